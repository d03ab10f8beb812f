// The practice's side of grading, which the library does: every kind the
// library asks has its own form, whose answer holds the members the library
// reads; the verdict's slots as chips; and the moment of the run that shows
// the answer, up to the end of exactly the step or cycle asked.
import { test } from "node:test";
import assert from "node:assert/strict";
import { QUESTIONS } from "@ordvect/page-constants";
import { chipsOf, kindCode } from "../../web/modes/grading.js";
import { KIND_FORMS, formOf } from "../../web/modes/kinds/index.js";
import { eventOf } from "../../web/modes/moments.js";

test("the kinds the list and the address name", () => {
  const codes = [["", -1], ["todas", 0], ["casillas", 1], ["copias", 8], ["concepcion", 9],
                 ["<b>", -2]];
  for (const [name, code] of codes) assert.equal(kindCode(name), code, name);
});

test("every kind the library asks has a form of its own, and no other kind has one", () => {
  assert.deepEqual(Object.keys(KIND_FORMS).sort(), Object.keys(QUESTIONS).sort());
  const rows = Object.values(KIND_FORMS).map(form => form.row);
  assert.equal(new Set(rows).size, rows.length, "each its own row");
  for (const name of ["nuevo", "toString", "__proto__", ""]) assert.equal(formOf(name), null, name);
});

// One form filled in everywhere: each kind reads its own fields, as typed.
const fields = {
  "practica-casillas": " 1 2a 2B ", "practica-comparaciones": "12", "practica-copias": "",
  "practica-ciclos": "3 1\n\n2", "practica-devuelto": "2a", "practica-orden": "3 1 2",
  "practica-orden-comparaciones": "5",
};
// The rows that a form makes for the methods and the orders a question
// names, as typed and ticked.
const rows = {
  "#practica-metodos .practica-etapas": ["3 5", "", "1"],
  "#practica-ordenes .practica-cuenta": ["10", "", "4"],
  "#practica-ordenes .practica-mejor": ["directo", "inverso"],
  "#practica-ordenes .practica-peor": [],
};
const chosen = { "practica-estable": "no", "practica-menos": "ninguno",
                 "practica-concepcion": "criba-un-paso" };
const form = {
  text: id => fields[id],
  chosen: name => chosen[name] || "",
  ticked: id => (id === "practica-metodos" ? ["Shell", "Burbuja"] : []),
  texts: selector => rows[selector],
  tickedAs: selector => rows[selector],
  checked: id => id === "practica-no-depende",
};

test("each kind's answer holds the members the library reads, as typed", () => {
  const cases = [
    [{ tipo: "casillas" }, { casillas: " 1 2a 2B " }],
    [{ tipo: "cuentas" }, { comparaciones: "12", copias: "" }],
    [{ tipo: "estabilidad" }, { mantiene_orden: false }],
    [{ tipo: "ciclos" }, { ciclos: "3 1\n\n2", devuelto: "2a" }],
    // Each method ticked with the stages typed in its own row.
    [{ tipo: "metodo", candidatos: ["Burbuja", "Peinado", "Shell"] },
     { metodos: ["Shell", "Burbuja"], etapas: ["1", "3 5"] }],
    // The count is asked for the most and the fewest, not for an exact one.
    [{ tipo: "claves", objetivo: "exactamente" }, { orden: "3 1 2" }],
    [{ tipo: "claves", objetivo: "mayor" }, { orden: "3 1 2", comparaciones: "5" }],
    [{ tipo: "claves", objetivo: "menor" }, { orden: "3 1 2", comparaciones: "5" }],
    [{ tipo: "ordenes" },
     { comparaciones: ["10", "", "4"], mejor: ["directo", "inverso"], peor: [], no_depende: true }],
    [{ tipo: "copias" }, { menos: "ninguno" }],
    [{ tipo: "concepcion" }, { concepcion: "criba-un-paso" }],
  ];
  for (const [x, answer] of cases) {
    assert.deepEqual(formOf(x.tipo).answer(x, form), answer, JSON.stringify(x));
  }
  // Neither «sí» nor «no»: no answer; none chosen of the others: empty.
  const none = { ...form, chosen: () => "" };
  assert.deepEqual(formOf("estabilidad").answer({}, none), { mantiene_orden: null });
  assert.deepEqual(formOf("copias").answer({}, none), { menos: "" });
  assert.deepEqual(formOf("concepcion").answer({}, none), { concepcion: "" });
});

test("a verdict's slots as chips: what was written, and what is there where it is wrong", () => {
  const slots = [{ casilla: 1, escrita: "2", es: "2a", bien: true },
                 { casilla: 2, escrita: "2a", es: "2b", bien: false },
                 { casilla: 3, escrita: "", es: "5", bien: false }];
  assert.deepEqual(chipsOf(slots), [
    { text: "2", ok: true, title: "casilla 1" },
    { text: "2a", ok: false, title: "casilla 2: es 2b" },
    { text: "?", ok: false, title: "casilla 3: es 5" },
  ]);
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

  const momentOf = (x, answer = null, verdict = null) => formOf(x.tipo).moment(x, answer, verdict);
  const slots = { tipo: "casillas", metodo: "Encontrar", claves: [3, 1, 2], rango: 1, fin_paso: 5 };
  assert.deepEqual(momentOf(slots), { metodo: "Encontrar", claves: "3,1,2", step: 5, k: "1" });
  assert.equal(momentOf({ ...slots, tipo: "concepcion", metodo: "Shell" }).step, 5);
  const cycles = { ...slots, tipo: "ciclos" };
  assert.equal(momentOf(cycles, {}, { primer_ciclo_mal: 2 }).step.ciclo, 2);
  assert.equal(momentOf(cycles, {}, { primer_ciclo_mal: 0 }).step, "fin");
  assert.equal(momentOf(cycles).step, "fin");
  // The method the student left out, else the first that applies.
  const which = { tipo: "metodo", metodo: "Burbuja", claves: [3, 1, 2], rango: 1,
                  productores: [{ metodo: "Burbuja", paso: 1 }, { metodo: "Sacudida", paso: 2 }] };
  assert.deepEqual(momentOf(which, {}, { faltan: ["Sacudida"] }),
                   { metodo: "Sacudida", claves: "3,1,2", step: { paso: 2 } });
  assert.deepEqual(momentOf(which).step, { paso: 1 });
  // The order typed, when the library read one; else its example.
  const keys = { tipo: "claves", metodo: "InsDirecta", claves: [1, 2, 3], rango: 1, ejemplo: [2, 3, 1] };
  assert.equal(momentOf(keys, { orden: "3, 1 2" }, { orden_escrito: [3, 1, 2] }).claves, "3,1,2");
  assert.equal(momentOf(keys, { orden: "3 3" }, { orden_escrito: null }).claves, "2,3,1");
  assert.equal(momentOf(keys).claves, "2,3,1");
  const fewer = { tipo: "copias", metodo: "Shell", otro: "Sacudida", claves: [2, 1], rango: 1 };
  assert.equal(momentOf(fewer).metodo, "Shell,Sacudida");
  assert.deepEqual(momentOf({ tipo: "ordenes", metodo: "Shell", peores: ["inverso", "ordenado"] }),
                   { metodo: "Shell", orden: "inverso", talle: "32", semilla: "1", step: "fin" });
});
