// The progress kept between visits: first tries only, seen before answering,
// per method and per kind, the attempts as `ordvect-lab calificar` reads
// them, suspend data for a course platform, storage that refuses, and the
// table the page shows.
import { test } from "node:test";
import assert from "node:assert/strict";

import { createProgress } from "../../web/course/progress.js";
import { progressRows } from "../../web/course/progress_panel.js";

// A storage as the browser's: strings by key.
function memoryStorage() {
  const items = new Map();
  return {
    getItem: key => (items.has(key) ? items.get(key) : null),
    setItem: (key, value) => items.set(key, String(value)),
    removeItem: key => items.delete(key),
    items,
  };
}

const clock = () => new Date("2025-03-04T10:00:00Z");

test("only the first answer to an exercise scores, per mode, method and kind", () => {
  const p = createProgress({ storage: memoryStorage(), now: clock });
  assert.equal(p.markFirstTry("prediccion", "Rapido/3/paso2", { metodo: "Rapido", correcta: false }),
               true);
  assert.equal(p.markFirstTry("prediccion", "Rapido/3/paso2", { metodo: "Rapido", correcta: true }),
               false);
  p.markFirstTry("hacer", "7", { metodo: "Burbuja", correcta: true });
  p.markFirstTry("hacer", "8", { metodo: "Burbuja", correcta: true });
  // The same exercise's key in another mode is another exercise.
  p.markFirstTry("practica", "7", { metodo: "Shell", tipo: "copias", correcta: true });
  const s = p.scores();
  assert.deepEqual([s.prediccion.right, s.prediccion.asked], [0, 1]);
  assert.deepEqual(s.hacer.metodos.Burbuja, { right: 2, asked: 2 });
  assert.deepEqual(s.practica.tipos.copias, { right: 1, asked: 1 });
  assert.deepEqual(s.practica.metodos.Shell, { right: 1, asked: 1 });
  assert.deepEqual(p.summary(), { right: 3, asked: 4 });
  assert.throws(() => p.markFirstTry("otro", "1", { metodo: "Rapido", correcta: true }), RangeError);
});

test("an exercise seen before its first answer is not a first-try success", () => {
  const p = createProgress({ storage: memoryStorage(), now: clock });
  p.markSeen("practica", "5/todas");
  const a = p.recordAttempt({ semilla: 5, tipo: "todas", metodo: "Rapido",
                              respuesta: { casillas: "1 2" }, veredicto: "correcta" }, "casillas");
  assert.equal(a.visto, true);
  assert.deepEqual(p.scores().practica.tipos.casillas, { right: 0, asked: 1 });
  // Seen after the first answer changes nothing.
  p.recordAttempt({ semilla: 6, tipo: "todas", metodo: "Rapido", respuesta: {},
                    veredicto: "correcta" }, "cuentas");
  p.markSeen("practica", "6/todas");
  assert.deepEqual(p.scores().practica.tipos.cuentas, { right: 1, asked: 1 });
});

test("the attempts export as the file the workbench grades again; empty answers are no try", () => {
  const p = createProgress({ storage: memoryStorage(), now: clock });
  assert.equal(p.recordAttempt({ semilla: 5, tipo: "cuentas", metodo: "Shell",
                                 respuesta: {}, veredicto: "vacia" }, "cuentas"), null);
  p.recordAttempt({ semilla: 5, tipo: "cuentas", metodo: "Shell",
                    respuesta: { comparaciones: "40", copias: "3" }, veredicto: "incorrecta" },
                  "cuentas");
  p.recordAttempt({ semilla: 5, tipo: "cuentas", metodo: "Shell",
                    respuesta: { comparaciones: "41", copias: "30" }, veredicto: "correcta" },
                  "cuentas");
  const exported = JSON.parse(p.exportJson());
  assert.deepEqual(exported, [
    { semilla: 5, tipo: "cuentas", metodo: "Shell", respuesta: { comparaciones: "40", copias: "3" },
      veredicto: "incorrecta", hora: "2025-03-04T10:00:00.000Z", primero: true },
    { semilla: 5, tipo: "cuentas", metodo: "Shell", respuesta: { comparaciones: "41", copias: "30" },
      veredicto: "correcta", hora: "2025-03-04T10:00:00.000Z", primero: false },
  ]);
  assert.deepEqual(p.scores().practica.tipos.cuentas, { right: 0, asked: 1 });
  assert.equal(createProgress({ storage: memoryStorage() }).exportJson(), "[]\n");
});

test("kept in storage for the next visit, and reset", () => {
  const storage = memoryStorage();
  const first = createProgress({ storage, now: clock });
  assert.equal(first.persistent, true);
  first.recordAttempt({ semilla: 1, tipo: "", metodo: "Burbuja", respuesta: {},
                        veredicto: "correcta" }, "casillas");
  let changes = 0;
  const again = createProgress({ storage, now: clock });
  again.onChange(() => ++changes);
  assert.deepEqual(again.summary(), { right: 1, asked: 1 });
  assert.equal(again.attempts().length, 1);
  again.reset();
  assert.equal(changes, 1);
  assert.deepEqual(createProgress({ storage }).summary(), { right: 0, asked: 0 });
  // A broken record is started afresh.
  storage.setItem("ordvect-lab.progreso", "{no es json");
  assert.deepEqual(createProgress({ storage }).summary(), { right: 0, asked: 0 });
});

test("storage that throws, or none at all: kept in memory, and said so", () => {
  const refusing = {
    getItem() { throw new Error("SecurityError"); },
    setItem() { throw new Error("SecurityError"); },
    removeItem() { throw new Error("SecurityError"); },
  };
  for (const storage of [refusing, null]) {
    const p = createProgress({ storage, now: clock });
    assert.equal(p.persistent, false);
    p.markFirstTry("hacer", "1", { metodo: "Shell", correcta: true });
    assert.deepEqual(p.summary(), { right: 1, asked: 1 });
  }
  // Storage that fills up while the page is open.
  const storage = memoryStorage();
  const p = createProgress({ storage, now: clock });
  storage.setItem = () => { throw new Error("QuotaExceededError"); };
  p.markFirstTry("hacer", "1", { metodo: "Shell", correcta: true });
  assert.equal(p.persistent, false);
  assert.deepEqual(p.summary(), { right: 1, asked: 1 });
});

test("suspend data fits SCORM 1.2's 4096 characters and restores the scores", () => {
  const p = createProgress({ storage: memoryStorage(), now: clock });
  for (let i = 0; i < 600; ++i) {
    p.markFirstTry("practica", i + "/todas", { metodo: "Rapido", tipo: "casillas",
                                               correcta: i % 3 === 0 });
  }
  const data = p.suspendData();
  assert.ok(data.length <= 4096, String(data.length));
  const other = createProgress({ storage: memoryStorage(), now: clock });
  assert.equal(other.restore(data), true);
  assert.deepEqual(other.summary(), { right: 200, asked: 600 });
  // Every exercise is still known as answered.
  for (const i of [0, 350, 599]) {
    assert.equal(other.markFirstTry("practica", i + "/todas",
                                    { metodo: "Rapido", tipo: "casillas", correcta: true }), false);
  }
  for (const bad of ["", "{}", "[1]", '{"v":1,"c":{"a":[3,1]},"h":[]}',
                     '{"v":2,"c":{},"h":[]}', '{"v":1,"c":{},"h":[1]}', "o2|c|h|",
                     "o2|cpRapido=casillas:3:1|h|s", "o2|c|hp*todas=dx:!|s", "o2|c|hq*todas=d1|s",
                     "o2|cp%E0=a:1:1|h|s", "o2|c|hp#12=d1|s"]) {
    assert.equal(other.restore(bad), false, bad);
  }
  assert.deepEqual(other.summary(), { right: 200, asked: 600 });
});

// A whole course: the practice's exercises one after the other from a seed,
// every step of twelve predicted runs on keys of twelve, and every action of
// twelve methods carried out, some seen before their answer.
test("a whole course's marks fit, every one kept, the seen ones too", () => {
  const p = createProgress({ storage: memoryStorage(), now: clock });
  const methods = ["Burbuja", "Sacudida", "Peinado", "InsDirecta", "InsDirecta2", "InsBinaria",
                   "Shell", "SelDirecta", "Monticulo", "Rapido", "Encontrar", "MezclaDir"];
  const kinds = ["casillas", "cuentas", "estabilidad", "ciclos", "metodo", "claves", "ordenes",
                 "copias", "concepcion"];
  const exercises = [];
  for (let i = 0; i < 300; ++i) exercises.push(["practica", (4711 + i) + "/" + kinds[i % 9], kinds[i % 9]]);
  methods.forEach((m, k) => {
    const keys = Array.from({ length: 12 }, (_, j) => (j * 7 + k) % 13 - 6).join(",");
    for (let step = 1; step <= 40; ++step) exercises.push(["prediccion", m + "/" + keys + "/" + step, ""]);
    for (let at = 0; at < 400; at += 1 + (at % 3)) exercises.push(["hacer", m + "/" + (900 + k) + "/" + at, ""]);
  });
  exercises.forEach(([mode, name, tipo], i) => {
    if (i % 7 === 0) p.markSeen(mode, name);
    p.markFirstTry(mode, name, { metodo: methods[i % 12], tipo, correcta: i % 2 === 0 });
  });
  // And some looked at, not answered yet.
  for (let i = 0; i < 40; ++i) p.markSeen("practica", (9000 + i) + "/todas");
  const data = p.suspendData();
  assert.ok(data.length <= 4096, String(data.length));
  const other = createProgress({ storage: memoryStorage(), now: clock });
  assert.equal(other.restore(data), true);
  assert.deepEqual(other.summary(), p.summary());
  assert.deepEqual(other.scores(), p.scores());
  for (const [mode, name] of exercises) assert.equal(other.answered(mode, name), true, name);
  // Seen and left: its first answer scores as not right.
  other.markFirstTry("practica", "9003/todas", { metodo: "Rapido", tipo: "casillas", correcta: true });
  assert.deepEqual(other.scores().practica.tipos.casillas.right, p.scores().practica.tipos.casillas.right);
});

test("the suspend data of the pages before the compact form is still read", () => {
  const p = createProgress({ storage: memoryStorage(), now: clock });
  assert.equal(p.restore('{"v":1,"c":{"practica|Rapido|cuentas":[1,2]},"h":["practica|4/todas"]}'),
               true);
  assert.deepEqual(p.summary(), { right: 1, asked: 2 });
  assert.equal(p.answered("practica", "4/todas"), true);
});

test("the progress table: methods in the library's order, then kinds, then the total", () => {
  const p = createProgress({ storage: memoryStorage(), now: clock });
  p.markFirstTry("practica", "1/todas", { metodo: "Shell", tipo: "cuentas", correcta: true });
  p.markFirstTry("practica", "2/todas", { metodo: "Burbuja", tipo: "cuentas", correcta: false });
  p.markFirstTry("hacer", "Shell/1", { metodo: "Shell", correcta: true });
  p.markFirstTry("prediccion", "x", { metodo: "Shell", tipo: "pivote", correcta: false });
  assert.equal(p.answered("practica", "1/todas"), true);
  assert.equal(p.answered("hacer", "1/todas"), false);
  const label = kind => ({ cuentas: "comparaciones y copias" })[kind] ?? kind;
  assert.deepEqual(progressRows(p.scores(), ["Burbuja", "Rapido", "Shell"], label), [
    { group: "metodo", name: "Burbuja", cells: ["0 de 1", "—", "—"] },
    { group: "metodo", name: "Shell", cells: ["1 de 1", "0 de 1", "1 de 1"] },
    { group: "tipo", name: "comparaciones y copias", cells: ["1 de 2", "—", "—"] },
    { group: "tipo", name: "pivote", cells: ["—", "0 de 1", "—"] },
    { group: "total", name: "total", cells: ["1 de 2", "0 de 1", "1 de 1"] },
  ]);
  assert.deepEqual(progressRows(createProgress({ storage: null }).scores(), ["Shell"]), []);
});
