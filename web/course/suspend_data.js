// The progress as a course platform keeps it between visits, in SCORM 1.2's
// suspend data of at most 4096 characters: the first-try counts and the
// marks of the exercises answered and of those seen before an answer, in a
// compact text that holds a whole course.
//
//   o2|c<counts>|h<answered>|s<seen>
//
// counts: entries joined by ",", each a mode's letter and a method's name,
// "=", and that method's kinds joined by ";", each "kind:right:asked" (the
// numbers in base 36; the names as encodeURIComponent writes them).
// answered, seen: entries joined by ",", each a mode's letter, a group and
// "=" and the numbers of the group's exercises, sorted: "d" and the gaps
// between them in base 36 joined by ":", or "b", the first in base 36, ":"
// and a bitmap of the rest in base 64, whichever is shorter; nothing after
// "=" is an exercise named by its group alone.
//
// An exercise's name splits into a group and a number: "Burbuja/17/23" is
// the number 23 of group "Burbuja/17"; "5/cuentas", a practice's seed and
// choice, is the number 5 of group "*cuentas".  A group of other characters
// than letters, digits and "_-*/", or longer than 32, is named by a hash
// ("#" and 7 base-36 digits): the progress keeps every exercise under the
// name that this module gives it (canonicalName).

export const VERSION_TAG = "o2";
const LETTER = { practica: "p", prediccion: "d", hacer: "h" };
const MODE_OF = Object.fromEntries(Object.entries(LETTER).map(([mode, letter]) => [letter, mode]));
const SAFE_GROUP = /^[A-Za-z0-9_*/-]{0,32}$/;
const HASHED_GROUP = /^#[0-9a-z]{7}$/;
const BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// FNV-1a over the text's UTF-16 units, 7 base-36 digits.
function hashed(text) {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; ++i) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 0x01000193) >>> 0;
  }
  return "#" + hash.toString(36).padStart(7, "0");
}

const canonicalGroup = group => (SAFE_GROUP.test(group) || HASHED_GROUP.test(group) ? group : hashed(group));

// {group, number} of an exercise's name; number null when it has none.
function split(name) {
  let found = /^(.*)\/(\d{1,15})$/.exec(name);
  if (found) return { group: canonicalGroup(found[1]), number: Number(found[2]) };
  found = /^(\d{1,15})\/(.*)$/.exec(name);
  if (found) return { group: canonicalGroup("*" + found[2]), number: Number(found[1]) };
  return { group: canonicalGroup(name), number: null };
}

function joined({ group, number }) {
  if (number === null) return group;
  return group.startsWith("*") ? number + "/" + group.slice(1) : group + "/" + number;
}

// The name under which the progress keeps an exercise: the same exercise
// always gets the same one, and it survives the suspend data unchanged.
export const canonicalName = name => joined(split(name));

function numbersText(numbers) {
  const gaps = "d" + numbers.map((n, i) => (n - (i ? numbers[i - 1] : 0)).toString(36)).join(":");
  const first = numbers[0], span = numbers[numbers.length - 1] - first;
  if (span > 6 * gaps.length) return gaps;
  const bits = new Array(Math.ceil(span / 6)).fill(0);
  for (const n of numbers.slice(1)) bits[Math.floor((n - first - 1) / 6)] |= 1 << ((n - first - 1) % 6);
  const map = "b" + first.toString(36) + ":" + bits.map(b => BASE64[b]).join("");
  return map.length < gaps.length ? map : gaps;
}

function numbersRead(text) {
  const base36 = t => (/^[0-9a-z]{1,11}$/.test(t) ? Number.parseInt(t, 36) : NaN);
  if (text.startsWith("d")) {
    let at = 0;
    return text.slice(1).split(":").map((gap, i) => (at = (i ? at : 0) + base36(gap)));
  }
  const found = /^b([0-9a-z]{1,11}):([A-Za-z0-9_-]*)$/.exec(text);
  if (!found) return null;
  const first = base36(found[1]), numbers = [first];
  [...found[2]].forEach((c, i) => {
    const bits = BASE64.indexOf(c);
    for (let b = 0; b < 6; ++b) if (bits & (1 << b)) numbers.push(first + 1 + 6 * i + b);
  });
  return numbers;
}

// "modo|ejercicio" keys as the entries of a section.
function marksText(keys) {
  const groups = new Map();
  for (const key of keys) {
    const bar = key.indexOf("|");
    const { group, number } = split(key.slice(bar + 1));
    const entry = LETTER[key.slice(0, bar)] + group;
    if (!groups.has(entry)) groups.set(entry, []);
    if (number !== null) groups.get(entry).push(number);
  }
  return [...groups].map(([entry, numbers]) => {
    const sorted = [...new Set(numbers)].sort((a, b) => a - b);
    return entry + "=" + (sorted.length ? numbersText(sorted) : "");
  }).join(",");
}

function marksRead(text) {
  const keys = [];
  for (const entry of text === "" ? [] : text.split(",")) {
    const found = /^([pdh])([^=]*)=(.*)$/.exec(entry);
    if (!found || !(SAFE_GROUP.test(found[2]) || HASHED_GROUP.test(found[2]))) return null;
    const mode = MODE_OF[found[1]], group = found[2];
    if (found[3] === "") {
      keys.push(mode + "|" + group);
      continue;
    }
    const numbers = numbersRead(found[3]);
    if (!numbers || !numbers.every(Number.isSafeInteger)) return null;
    for (const number of numbers) keys.push(mode + "|" + joined({ group, number }));
  }
  return keys;
}

function countsText(cuentas) {
  const methods = new Map();
  for (const [key, [right, asked]] of Object.entries(cuentas)) {
    const [mode, method, kind] = key.split("|");
    const entry = LETTER[mode] + encodeURIComponent(method);
    if (!methods.has(entry)) methods.set(entry, []);
    methods.get(entry).push(encodeURIComponent(kind) + ":" + right.toString(36) + ":" + asked.toString(36));
  }
  return [...methods].map(([entry, kinds]) => entry + "=" + kinds.join(";")).join(",");
}

function countsRead(text) {
  const cuentas = {};
  for (const entry of text === "" ? [] : text.split(",")) {
    const found = /^([pdh])([^=]+)=(.+)$/.exec(entry);
    if (!found) return null;
    for (const kind of found[3].split(";")) {
      const parts = /^([^:]*):([0-9a-z]{1,11}):([0-9a-z]{1,11})$/.exec(kind);
      if (!parts) return null;
      const right = Number.parseInt(parts[2], 36), asked = Number.parseInt(parts[3], 36);
      if (right > asked) return null;
      cuentas[[MODE_OF[found[1]], decodeURIComponent(found[2]), decodeURIComponent(parts[1])].join("|")] =
          [right, asked];
    }
  }
  return cuentas;
}

// The text of {cuentas, hechos, vistos}: cuentas "modo|metodo|tipo" ->
// [right, asked], hechos and vistos lists of "modo|ejercicio".
export function encode({ cuentas, hechos, vistos }) {
  return [VERSION_TAG, "c" + countsText(cuentas), "h" + marksText(hechos), "s" + marksText(vistos)].join("|");
}

// The same, read back; null for a text that is not one.
export function decode(text) {
  const parts = typeof text === "string" ? text.split("|") : [];
  if (parts.length !== 4 || parts[0] !== VERSION_TAG || parts[1][0] !== "c" || parts[2][0] !== "h" ||
      parts[3][0] !== "s") {
    return null;
  }
  try {
    const cuentas = countsRead(parts[1].slice(1));
    const hechos = marksRead(parts[2].slice(1)), vistos = marksRead(parts[3].slice(1));
    return cuentas && hechos && vistos ? { cuentas, hechos, vistos } : null;
  } catch {
    return null;  // a name that does not decode
  }
}
