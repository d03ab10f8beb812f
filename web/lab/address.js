// The lab page's address: the one place that reads its parameters and the
// one that writes them, from the page's state, so that a link shows a
// precise moment (the methods, the keys or the order with its size and
// seed, Encontrar's rank, the timed runs, the step, the player's speed, the
// practice's exercise and kind, the run the student carries out, the
// language asked for).
import { DEFAULT_SPEED } from "../player/speed.js";
import { LANGUAGES, fill, language, languageNamed, preferredLanguage, tr } from "../text/catalogue.js";

const RUN = ["metodo", "claves", "orden", "talle", "semilla", "k", "paso", "tiempos", "velocidad"];
// Typed keys longer than this, written as the address writes them, are
// left out of it: an order and a seed reproduce a long input in a short one.
export const MOST_KEYS_TEXT = 2000;

// Whether the input's typed keys are too long for the address.
export const keysLeftOut = input => Boolean(input) && input.order === undefined &&
    encodeURIComponent(input.keys.join(",")).length > MOST_KEYS_TEXT;

// What the address asks for, as text: {run: the input's fields (empty when
// none), practice: {seed, kind} or null, doing: {method, seed} or null,
// language: the language's code as written, or null}.
export function readAddress(search) {
  const asked = new URLSearchParams(search);
  const run = {};
  for (const name of RUN) if (asked.has(name)) run[name] = asked.get(name);
  return {
    run,
    practice: asked.has("practica")
        ? { seed: asked.get("practica"), kind: asked.has("tipo") ? asked.get("tipo") : "" } : null,
    doing: asked.has("hacer")
        ? { method: asked.get("hacer"), seed: asked.get("hacer_semilla") || "1" } : null,
    language: asked.get("idioma"),
  };
}

// The query for a state (see state.js), without its "?".
export function queryOf(state) {
  const asked = new URLSearchParams();
  const input = state.input;
  // Without its keys, the address holds no moment of the run either.
  const whole = input && !keysLeftOut(input);
  if (input) {
    asked.set("metodo", input.methods.join(","));
    if (input.order === undefined) {
      if (whole) asked.set("claves", input.keys.join(","));
    } else {
      asked.set("orden", input.order);
      asked.set("talle", input.size);
      asked.set("semilla", input.seed);
    }
    if (input.rank !== undefined && whole) asked.set("k", input.rank);
    if (input.runs !== undefined) asked.set("tiempos", input.runs);
  }
  if (state.practice) {
    asked.set("practica", state.practice.seed);
    if (state.practice.kind !== "") asked.set("tipo", state.practice.kind);
  }
  if (state.doing) {
    asked.set("hacer", state.doing.method);
    asked.set("hacer_semilla", state.doing.seed);
  }
  if (state.step && (!input || whole)) asked.set("paso", state.step);
  if (state.speed !== undefined && state.speed !== DEFAULT_SPEED) asked.set("velocidad", state.speed);
  if (state.language) asked.set("idioma", state.language);
  return asked.toString();
}

// The language the page speaks: the one the address asks for, if the page
// speaks it, else the first of the browser's languages that it speaks, else
// Spanish.  Only a language asked for by the address goes back into it.
export function languageChosen(asked, browserLanguages) {
  const named = languageNamed(asked);
  return { code: named ?? preferredLanguage(browserLanguages), written: named };
}

// The address of the same moment in each language the page speaks:
// [{code, query}], the query without its "?".
export const addressesInLanguages = state =>
  LANGUAGES.map(code => ({ code, query: queryOf({ ...state, language: code }) }));

// The address follows the state from now on, and so do the links to the
// page in each language (`links`: code -> link); the note `aviso` says when
// it holds the methods but not the keys.
export function writeAddressOnChange(state, aviso, links) {
  // Until the state first changes, each language's link is the address as
  // it was opened, in that language.
  for (const [code, link] of Object.entries(links)) {
    const asked = new URLSearchParams(location.search);
    asked.set("idioma", code);
    link.href = "?" + asked.toString();
  }
  state.addEventListener("change", () => {
    history.replaceState(null, "", "?" + queryOf(state));
    for (const { code, query } of addressesInLanguages(state)) links[code].href = "?" + query;
    aviso.hidden = !keysLeftOut(state.input);
    if (!aviso.hidden) {
      aviso.textContent = fill(tr("Las %1 claves no caben en la dirección de la página: la " +
                                  "dirección guarda los métodos, no las claves. Para guardar o " +
                                  "mandar una entrada tan larga, use «un orden» con su talle y " +
                                  "su semilla."),
                               [state.input.keys.length.toLocaleString(language())]);
    }
  });
}
