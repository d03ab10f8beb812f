// Where the steps end, which step holds an event, the variables known at an
// event, and the marks line, from what the library hands over.  What it
// works out (the zone, the pivot, the runs, the settled slots, the
// variables) is tested in tests/teaching/step_view_test.cpp.
import { test } from "node:test";
import assert from "node:assert/strict";
import { at, ends, next, nextWithEvents, previous } from "../../web/player/steps.js";
import { describe, isPartition } from "../../web/player/markers.js";
import { packed, variablesAt } from "../../web/player/events.js";
import { bubble, partition } from "./fixtures.mjs";

// Sacudida's cycles hold a downward and an upward sweep each; a step ends
// where a cycle does, as the library says.
const shaker = [
  { tipo: "ciclo", desde: 0, hasta: 8, partes: [{ tipo: "pasada_hacia_abajo", desde: 0, hasta: 5 },
                                                { tipo: "pasada_hacia_arriba", desde: 5, hasta: 8 }] },
  { tipo: "ciclo", desde: 8, hasta: 8, partes: [] },
  { tipo: "ciclo", desde: 8, hasta: 11, partes: [{ tipo: "pasada_hacia_abajo", desde: 8, hasta: 11 }] },
];
const shakerEnds = [8, 11];

test("the step and part that hold an event", () => {
  const cases = [[-1, null, null], [0, 0, 0], [4, 0, 0], [5, 0, 1], [7, 0, 1], [8, 2, 0], [10, 2, 0],
                 [11, null, null]];
  for (const [event, step, part] of cases) {
    const found = at(shaker, event);
    assert.equal(found.step, step === null ? null : shaker[step], "step of " + event);
    assert.equal(found.part, part === null ? null : found.step.partes[part], "part of " + event);
  }
});

test("the etapa buttons stop where the library ends a step, of either panel", () => {
  const lists = [ends({ pasos: shaker, etapas: shakerEnds }), ends(bubble())];
  assert.deepEqual(lists[0], [8, 11], "a cycle, not each of its sweeps");
  assert.deepEqual([0, 5, 6, 8].map(from => next(lists, from)), [5, 6, 8, 11]);
  assert.equal(next(lists, 11), Infinity);
  assert.deepEqual([11, 8, 6, 5, 0].map(from => previous(lists, from)), [8, 6, 5, 0, 0]);
  assert.equal(nextWithEvents(shaker, 6), shaker[2], "the empty cycle skipped");
});

test("the variables known after an event, none before the first or past the last", () => {
  const trace = packed(bubble());
  assert.deepEqual(variablesAt(trace, 0), [{ nombre: "i", valor: 1, casilla: true },
                                           { nombre: "j", valor: 2, casilla: true }]);
  assert.deepEqual(variablesAt(trace, 3), [{ nombre: "i", valor: 1, casilla: true }],
                   "j not known in the exchange's copies");
  assert.deepEqual(variablesAt(trace, -1), []);
  assert.deepEqual(variablesAt(trace, 6), []);
});

test("a local record is shown with its letter, as the bars show it", () => {
  const trace = packed(Object.assign(bubble(), {
    variables: [{ nombre: "x", papel: "registro" }],
    valores: [[3], [3], [1], [2], [2], [null]],
  }));
  assert.deepEqual(variablesAt(trace, 0), [{ nombre: "x", valor: "2b", casilla: false }]);
  assert.deepEqual(variablesAt(trace, 2), [{ nombre: "x", valor: "2a", casilla: false }]);
  assert.deepEqual(variablesAt(trace, 3), [{ nombre: "x", valor: "1", casilla: false }]);
  assert.deepEqual(variablesAt(trace, 5), [], "no longer in use");
});

test("the marks line: the variables, the step's zone, a merge's runs, the pivot or the step's slot", () => {
  const label = ([key, record]) => key + ["", "", "", "b"][record];
  const pass = bubble().pasos[0];
  assert.equal(describe(pass, null, label, [{ nombre: "i", valor: 1 }, { nombre: "j", valor: 2 }]),
               "i = 1 · j = 2 · zona del paso 0 .. 2");
  const quick = partition().pasos[0];
  assert.ok(isPartition(quick) && !isPartition(pass));
  assert.equal(describe(quick, null, label),
               "zona del paso 0 .. 1 · pivote = 2 (de la casilla 0)");
  const merge = { tipo: "pasada_de_mezcla", valor: 4, casilla: null,
                  zona_del_paso: { desde: 8, hasta: 15, cada: 1 },
                  tramos: [[8, 11], [12, 15]], escribe: [0, 7] };
  assert.equal(describe(merge, null, label, [{ nombre: "p", valor: 4 }]),
               "p = 4 · zona del paso 8 .. 15 · tramos de 4 · escribe en la mitad inferior");
  const shell = { tipo: "pasada_con_incremento", valor: 5, casilla: null,
                  zona_del_paso: { desde: 9, hasta: 20, cada: 1 } };
  const chain = { tipo: "insercion_en_la_cadena", casilla: 15,
                  zona_del_paso: { desde: 10, hasta: 15, cada: 5 } };
  assert.equal(describe(shell, chain, label, [{ nombre: "k", valor: 5 }, { nombre: "i", valor: 15 }]),
               "k = 5 · i = 15 · zona del paso 10 .. 15 cada 5 · casilla del paso = 15");
  assert.equal(describe(null, null, label), "");
});
