// The practice's side of grading, which the library does: the answer built
// from the form as the library reads it, kind by kind; the verdict's slots
// as chips; what an empty answer leaves out; and the moment of the run that
// shows the answer, up to the end of exactly the step or cycle asked.
import { test } from "node:test";
import assert from "node:assert/strict";
import { answerOf, chipsOf, eventOf, kindCode, missingOf, momentOf } from "../../web/modes/grading.js";

test("the kinds the list and the address name", () => {
  const codes = [["", -1], ["todas", 0], ["casillas", 1], ["copias", 8], ["<b>", -2]];
  for (const [name, code] of codes) assert.equal(kindCode(name), code, name);
});

// One form filled in everywhere: each kind takes its own fields, as typed.
const form = {
  casillas: " 1 2a 2B ", comparaciones: "12", copias: "", estable: false, ciclos: "3 1\n\n2",
  devuelto: "2a", metodos: ["Shell", "Burbuja"], etapas: ["3 5", ""], orden: "3 1 2", cuantas: "5",
  cuentas_ordenes: ["10", "", "4"], mejor: ["directo", "inverso"], peor: [], no_depende: false,
  menos: "ninguno",
};

test("each kind's answer holds the members the library reads, as typed", () => {
  const cases = [
    [{ tipo: "casillas" }, { casillas: " 1 2a 2B " }],
    [{ tipo: "cuentas" }, { comparaciones: "12", copias: "" }],
    [{ tipo: "estabilidad" }, { mantiene_orden: false }],
    [{ tipo: "ciclos" }, { ciclos: "3 1\n\n2", devuelto: "2a" }],
    [{ tipo: "metodo" }, { metodos: ["Shell", "Burbuja"], etapas: ["3 5", ""] }],
    // The count is asked for the most and the fewest, not for an exact one.
    [{ tipo: "claves", objetivo: "exactamente" }, { orden: "3 1 2" }],
    [{ tipo: "claves", objetivo: "mas" }, { orden: "3 1 2", comparaciones: "5" }],
    [{ tipo: "claves", objetivo: "menos" }, { orden: "3 1 2", comparaciones: "5" }],
    [{ tipo: "ordenes" },
     { comparaciones: ["10", "", "4"], mejor: ["directo", "inverso"], peor: [], no_depende: false }],
    [{ tipo: "copias" }, { menos: "ninguno" }],
  ];
  for (const [x, answer] of cases) assert.deepEqual(answerOf(x, form), answer, JSON.stringify(x));
  assert.deepEqual(answerOf({ tipo: "estabilidad" }, { ...form, estable: null }), { mantiene_orden: null });
});

test("a verdict's slots as chips: what was written, and what is there where it is wrong", () => {
  const marks = [{ casilla: 1, escrita: "2", es: "2a", bien: true },
                 { casilla: 2, escrita: "2a", es: "2b", bien: false },
                 { casilla: 3, escrita: "", es: "5", bien: false }];
  assert.deepEqual(chipsOf(marks), [
    { text: "2", ok: true, title: "casilla 1" },
    { text: "2a", ok: false, title: "casilla 2: es 2b" },
    { text: "?", ok: false, title: "casilla 3: es 5" },
  ]);
});

test("an empty answer is told what it leaves out", () => {
  assert.equal(missingOf({ tipo: "casillas", primera_casilla: 1, casillas: ["1", "2", "3"] }),
               "Escriba las claves de las casillas 1 .. 3.");
  assert.equal(missingOf({ tipo: "claves", objetivo: "exactamente", claves: [2, 1, 3, 4] }),
               "Escriba un orden de las claves 1 .. 4.");
  assert.equal(missingOf({ tipo: "claves", objetivo: "mas", claves: [2, 1, 3] }),
               "Escriba un orden de las claves 1 .. 3 y cuántas comparaciones hace.");
  assert.equal(missingOf({ tipo: "copias", metodo: "Shell", otro: "Sacudida" }),
               "Elija Shell, Sacudida o «ninguno».");
});

test("the moment that shows the answer: the run, and the end of the step or cycle asked", () => {
  const trace = { pasos: [{ tipo: "ciclo_de_busqueda", desde: 0, hasta: 4 },
                          { tipo: "resultado", desde: 4, hasta: 4 },
                          { tipo: "ciclo_de_busqueda", desde: 4, hasta: 9 }] };
  // Steps and cycles from 1; each plays to its last event.
  assert.equal(eventOf({ paso: 1 }, trace, 12), 4);
  assert.equal(eventOf({ paso: 3 }, trace, 12), 9);
  assert.equal(eventOf({ ciclo: 1 }, trace, 12), 4);
  assert.equal(eventOf({ ciclo: 2 }, trace, 12), 9);
  assert.equal(eventOf("fin", trace, 12), 12);
  assert.equal(eventOf(7, trace, 12), 7);

  const slots = { tipo: "casillas", metodo: "Encontrar", claves: [3, 1, 2], rango: 1, fin_paso: 5 };
  assert.deepEqual(momentOf(slots), { metodo: "Encontrar", claves: "3,1,2", step: 5, k: "1" });
  const cycles = { ...slots, tipo: "ciclos" };
  assert.equal(momentOf(cycles, {}, { primer_ciclo_mal: 2 }).step.ciclo, 2);
  assert.equal(momentOf(cycles, {}, { primer_ciclo_mal: 0 }).step, "fin");
  // The method the student left out, else the first that applies.
  const which = { tipo: "metodo", metodo: "Burbuja", claves: [3, 1, 2], rango: 1,
                  productores: [{ metodo: "Burbuja", paso: 1 }, { metodo: "Sacudida", paso: 2 }] };
  assert.deepEqual(momentOf(which, {}, { faltan: ["Sacudida"] }),
                   { metodo: "Sacudida", claves: "3,1,2", step: { paso: 2 } });
  assert.deepEqual(momentOf(which).step, { paso: 1 });
  // The order typed, when the library could run it; else its example.
  const keys = { tipo: "claves", metodo: "InsDirecta", claves: [1, 2, 3], rango: 1, ejemplo: [2, 3, 1] };
  assert.equal(momentOf(keys, { orden: "3, 1 2" }, { comparaciones_del_orden: 3 }).claves, "3,1,2");
  assert.equal(momentOf(keys, { orden: "3 3" }, { comparaciones_del_orden: null }).claves, "2,3,1");
  const fewer = { tipo: "copias", metodo: "Shell", otro: "Sacudida", claves: [2, 1], rango: 1 };
  assert.equal(momentOf(fewer).metodo, "Shell,Sacudida");
});
