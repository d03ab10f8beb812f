// The student's progress, kept between visits: first-try scores per method
// and per kind of question in each of the page's three ways of doing
// (practice, predictions, carrying the method out), and the attempts of all
// three, which the student exports for the teacher to grade again
// (`ordvect-lab calificar`).  Kept in the browser's local storage; where
// storage is refused (a private window, a page opened from disk that may not
// use it) kept in memory, with `persistent` false for the page to say so.

import { canonicalName, decode, encode } from "./suspend_data.js";

export const MODES = ["practica", "prediccion", "hacer"];

const STORAGE_KEY = "ordvect-lab.progreso";
const VERSION = 1;
// What the suspend data of the pages before the compact form held.
const OLD_SUSPEND_VERSION = 1;
// The most attempts kept; the oldest go first.
const MAX_ATTEMPTS = 2000;
// SCORM 1.2 keeps at most 4096 characters of suspend data.
const MAX_SUSPEND = 4096;

function emptyState() {
  // cuentas: "modo|metodo|tipo" -> [right at the first try, asked];
  // hechos: the exercises answered, each "modo|ejercicio", oldest first;
  // vistos: those whose trace or solution was seen before any answer.
  return { version: VERSION, cuentas: {}, hechos: [], vistos: [], intentos: [] };
}

function validState(state) {
  return state !== null && typeof state === "object" && state.version === VERSION &&
      state.cuentas !== null && typeof state.cuentas === "object" &&
      Array.isArray(state.hechos) && Array.isArray(state.vistos) && Array.isArray(state.intentos);
}

// The browser's local storage, or null where even asking for it throws.
function browserStorage() {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

// Whether the storage takes a write and gives it back.
function usable(storage) {
  if (!storage) return false;
  try {
    const probe = STORAGE_KEY + ".prueba";
    storage.setItem(probe, "1");
    const read = storage.getItem(probe);
    storage.removeItem(probe);
    return read === "1";
  } catch {
    return false;
  }
}

function addTo(cuentas, key, right) {
  const count = cuentas[key] ?? [0, 0];
  cuentas[key] = [count[0] + (right ? 1 : 0), count[1] + 1];
}

function emptyScore() {
  return { right: 0, asked: 0 };
}

// The scores of a course platform's first visit: none yet.
export const NO_SCORES = encode({ cuentas: {}, hechos: [], vistos: [] });

// The suspend data of the pages before the compact form: {v: 1, c: counts,
// h: the exercises answered}; null for another text.
function oldSuspendData(text) {
  let data;
  try {
    data = JSON.parse(text);
  } catch {
    return null;
  }
  const counts = data?.c;
  if (data?.v !== OLD_SUSPEND_VERSION || counts === null || typeof counts !== "object" ||
      !Array.isArray(data.h) || !data.h.every(k => typeof k === "string") ||
      !Object.values(counts).every(c => Array.isArray(c) && c.length === 2 &&
                                        c.every(Number.isInteger) && c[0] <= c[1])) {
    return null;
  }
  return { cuentas: counts, hechos: data.h, vistos: [] };
}

const canonicalKey = key => {
  const bar = key.indexOf("|");
  return key.slice(0, bar + 1) + canonicalName(key.slice(bar + 1));
};

// storage: an object with getItem, setItem and removeItem (the browser's
// local storage by default); now: the clock, for the attempts' times.
export function createProgress({ storage = browserStorage(), now = () => new Date() } = {}) {
  let persistent = usable(storage);
  let state = emptyState();
  const listeners = [];

  if (persistent) {
    try {
      const saved = JSON.parse(storage.getItem(STORAGE_KEY) ?? "null");
      if (validState(saved)) {
        state = saved;
        state.hechos = state.hechos.map(canonicalKey);
        state.vistos = state.vistos.map(canonicalKey);
      }
    } catch {
      // A broken record is started afresh.
    }
  }

  function save() {
    if (persistent) {
      try {
        storage.setItem(STORAGE_KEY, JSON.stringify(state));
      } catch {
        // Full or taken away while the page was open: in memory from now on.
        persistent = false;
      }
    }
    for (const listener of listeners) listener();
  }

  const exerciseKey = (mode, exercise) => mode + "|" + canonicalName(String(exercise));

  function checkMode(mode) {
    if (!MODES.includes(mode)) throw new RangeError("modo desconocido: " + mode);
  }

  // The first answer to an exercise scores, right or wrong; later ones do
  // not.  Seen before the first answer, the exercise scores as not right.
  // Returns whether this answer was the first.
  function markFirstTry(mode, exercise, { metodo, tipo = "", correcta }) {
    checkMode(mode);
    const key = exerciseKey(mode, exercise);
    if (state.hechos.includes(key)) return false;
    const seen = state.vistos.includes(key);
    state.hechos.push(key);
    state.vistos = state.vistos.filter(k => k !== key);
    addTo(state.cuentas, [mode, metodo, tipo].join("|"), correcta && !seen);
    save();
    return true;
  }

  // The trace or the solution shown before the exercise was answered.
  function markSeen(mode, exercise) {
    checkMode(mode);
    const key = exerciseKey(mode, exercise);
    if (state.hechos.includes(key) || state.vistos.includes(key)) return;
    state.vistos.push(key);
    save();
  }

  // A practice answer with the module's verdict (ov_calificar): kept in the
  // attempts, and scored if it is the exercise's first.  An empty answer is
  // no try and is not kept.  Returns the attempt kept, or null.
  function recordAttempt({ semilla, tipo, metodo, respuesta, veredicto }, tipoDePregunta) {
    if (veredicto === "vacia" || veredicto === "no_valida") return null;
    const exercise = semilla + "/" + tipo;
    const visto = state.vistos.includes(exerciseKey("practica", exercise));
    const attempt = { semilla, tipo, metodo, respuesta, veredicto, hora: now().toISOString() };
    if (visto) attempt.visto = true;
    // Whether this try is the one that scores, for the teacher's re-grading
    // to tell a deleted first try from one that is there.
    attempt.primero = !answered("practica", exercise);
    state.intentos.push(attempt);
    if (state.intentos.length > MAX_ATTEMPTS) state.intentos.shift();
    if (!markFirstTry("practica", exercise,
                      { metodo, tipo: tipoDePregunta, correcta: veredicto === "correcta" })) {
      save();
    }
    return attempt;
  }

  // An answer of the predictions or of carrying a method out, with the
  // page's verdict: kept in the attempts, with `fields` (what names the
  // exercise and the answer, as `ordvect-lab calificar` reads them), and
  // scored if it is the exercise's first.  Returns the attempt kept.
  function recordTry(mode, exercise, fields, { metodo, correcta }) {
    checkMode(mode);
    const attempt = { modo: mode, metodo, ...fields, veredicto: correcta ? "correcta" : "incorrecta",
                      hora: now().toISOString(), primero: !answered(mode, exercise) };
    state.intentos.push(attempt);
    if (state.intentos.length > MAX_ATTEMPTS) state.intentos.shift();
    if (!markFirstTry(mode, exercise, { metodo, correcta })) save();
    return attempt;
  }

  // Whether the exercise has had its first answer, the one that scores.
  const answered = (mode, exercise) => state.hechos.includes(exerciseKey(mode, exercise));

  // Per mode: the first-try score, and the same per method and per kind.
  function scores() {
    const all = {};
    for (const mode of MODES) all[mode] = { ...emptyScore(), metodos: {}, tipos: {} };
    for (const [key, [right, asked]] of Object.entries(state.cuentas)) {
      const [mode, method, kind] = key.split("|");
      if (!all[mode]) continue;
      const add = score => {
        score.right += right;
        score.asked += asked;
      };
      add(all[mode]);
      add(all[mode].metodos[method] ??= emptyScore());
      if (kind !== "") add(all[mode].tipos[kind] ??= emptyScore());
    }
    return all;
  }

  // Over the three modes together.
  function summary() {
    const total = emptyScore();
    for (const score of Object.values(scores())) {
      total.right += score.right;
      total.asked += score.asked;
    }
    return total;
  }

  // The scores for a course platform to keep between visits, with the marks
  // of what was answered and of what was seen before an answer, in at most
  // 4096 characters.  A whole course fits; past that, the oldest marks of
  // what was seen drop out first, then those of what was answered (the
  // scores stay; only a first try at one of those could count again).
  function suspendData() {
    const data = { cuentas: state.cuentas, hechos: state.hechos.slice(), vistos: state.vistos.slice() };
    let text = encode(data);
    while (text.length > MAX_SUSPEND && (data.vistos.length > 0 || data.hechos.length > 0)) {
      const list = data.vistos.length > 0 ? data.vistos : data.hechos;
      list.splice(0, Math.max(1, Math.ceil(list.length / 10)));
      text = encode(data);
    }
    return text.length <= MAX_SUSPEND ? text : "";
  }

  // The scores a course platform kept, with their marks: they replace those
  // of this browser, the attempts stay.  False, and nothing changed, for a
  // text that is not suspend data of this page.
  function restore(text) {
    const data = decode(text) ?? oldSuspendData(text);
    if (!data) return false;
    state.cuentas = data.cuentas;
    state.hechos = data.hechos.map(canonicalKey);
    state.vistos = data.vistos.map(canonicalKey).filter(k => !state.hechos.includes(k));
    save();
    return true;
  }

  function reset() {
    state = emptyState();
    save();
  }

  return {
    get persistent() { return persistent; },
    markFirstTry,
    markSeen,
    answered,
    recordAttempt,
    recordTry,
    scores,
    summary,
    attempts: () => state.intentos.map(a => ({ ...a })),
    // The attempts as the file that `ordvect-lab calificar` reads.
    exportJson: () => "[" + state.intentos.map(a => JSON.stringify(a)).join(",\n ") + "]\n",
    suspendData,
    restore,
    reset,
    onChange: listener => listeners.push(listener),
  };
}

// The page's one progress, which every mode scores into.  The first answer
// to an exercise: pageProgress().markFirstTry(mode, exercise, {metodo,
// tipo, correcta}), mode one of MODES and exercise a text that names the
// exercise within its mode; the answer shown before it (the trace, a
// hint): pageProgress().markSeen(mode, exercise).
let ofThePage = null;
export const pageProgress = () => (ofThePage ??= createProgress());
