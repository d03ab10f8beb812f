// The language the page speaks.  The page's own sentences are written in
// Spanish where they are shown, marked by tr() (trn() where they agree with
// a count), and looked up in the catalogue of the language chosen: the one
// catalogue per language (po/*.po) that the library reads too, which the
// build writes into the page's constants.  A sentence with parts that vary
// is one pattern with %1, %2 ... in place of the parts.
import { CATALOGUES } from "@ordvect/page-constants";

let chosen = "es";

// The languages the page speaks, Spanish first.
export const LANGUAGES = Object.freeze(["es", ...Object.keys(CATALOGUES)]);

// A language by a code as an address or a browser gives it ("en", "en-GB",
// "es_AR"), or null for one with no catalogue.
export function languageNamed(name) {
  const code = String(name ?? "").toLowerCase().split(/[-_.@]/)[0];
  return LANGUAGES.includes(code) ? code : null;
}

// The first of the browser's languages that the page speaks, else Spanish.
export function preferredLanguage(browserLanguages) {
  for (const name of browserLanguages ?? []) {
    const code = languageNamed(name);
    if (code) return code;
  }
  return "es";
}

export function setLanguage(code) {
  chosen = languageNamed(code) ?? "es";
  return chosen;
}

export function language() {
  return chosen;
}

function entry(spanish) {
  return chosen === "es" ? undefined : CATALOGUES[chosen]?.[spanish];
}

export function tr(spanish) {
  const found = entry(spanish);
  return typeof found === "string" ? found : spanish;
}

export function trn(one, many, count) {
  const found = entry(one);
  if (!Array.isArray(found)) return count === 1 ? one : many;
  return count === 1 ? found[0] : found[1];
}

// pattern with %1 .. %9 replaced by the parts, in order; "%%" is "%".
export function fill(pattern, parts) {
  return pattern.replace(/%(%|[1-9])/g, (whole, mark) => {
    if (mark === "%") return "%";
    const index = Number(mark) - 1;
    return index < parts.length ? String(parts[index]) : whole;
  });
}
