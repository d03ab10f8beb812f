// The parts where the student acts: the predictions' questions and taps,
// and being the method's actions against the trace (the practice's answers:
// grading.test.mjs; what is typed is read and graded by the library).
import { test } from "node:test";
import assert from "node:assert/strict";
import { askedOf, questionText, stepAsked, tapped } from "../../web/modes/prediction.js";
import { FirstTries, actionForModule, exchangeAt, matched, methodVariables, misconceptionText, nextAction,
         whyNot } from "../../web/modes/actions.js";
import { Replay } from "../../web/player/replay.js";
import { packed } from "../../web/player/events.js";
import { bubble, partition } from "./fixtures.mjs";

test("a prediction asks about the step that holds the next event, wherever the player stands", () => {
  const steps = packed(bubble()).pasos;
  // [position, the step asked about]
  for (const [at, number] of [[0, 1], [3, 1], [4, 1], [5, 2], [6, null]]) {
    const step = stepAsked(steps, at);
    assert.equal(step ? step.numero : null, number, "at " + at);
  }
});

test("a prediction's question on a pass's slots and on a pivot's slot", () => {
  const trace = packed(bubble()), pass = trace.pasos[0];
  // As the module answers for the pass (ov_paso).
  const answer = { paso: 1, casillas: ["1", "2a", "2b"], comparaciones: 2, pivote: null, cambian: [0, 1] };
  assert.equal(questionText(trace, pass, "casillas"),
               "Paso 1 de Burbuja (pasada 1): escriba las claves de las casillas 0 .. 2 al terminar " +
               "(o toque las barras en el orden en que quedarán).");
  assert.ok(questionText(trace, pass, "casillas", "Basta con las claves: ...").endsWith(
    "quedarán). Basta con las claves: ..."));
  assert.equal(askedOf(answer, "pivote"), "casillas", "a pass has no pivot");
  assert.equal(askedOf({ ...answer, pivote: 0 }, "pivote"), "pivote");
  const quick = packed(partition()), split = quick.pasos[0];
  assert.equal(questionText(quick, split, "pivote"),
               "Paso 1 de Rapido (partición 1): ¿en qué casilla queda el pivote 2? Toque su barra o " +
               "escriba su número.");
});

test("a tap on a bar answers as typing its slot does", () => {
  // [what, the field before, slot tapped, its label now, the field after]
  const cases = [
    ["pivote", "3", 5, "4", "5"],
    ["cambian", "", 4, "4", "4"],
    ["cambian", "4 1", 2, "4", "1 2 4"],
    ["cambian", "1 2 4", 2, "4", "1 4"],
    ["casillas", "1 2a", 0, "2b", "1 2a 2b"],
    ["comparaciones", "7", 1, "3", "7"],
  ];
  for (const [what, before, slot, label, after] of cases) {
    assert.equal(tapped(what, before, slot, label), after, what + " " + before + " +" + slot);
  }
});
test("being the method: the three copies of an exchange are one action, or three", () => {
  const trace = packed(partition());
  assert.equal(exchangeAt(trace, 0), null);
  assert.deepEqual(exchangeAt(trace, 3), { p: 0, q: 1, local: -2 });
  assert.equal(exchangeAt(trace, 4), null, "not from its second copy");
  assert.deepEqual(nextAction(trace, 0), { events: 1, places: [0, -1], text: "copia la casilla 0 en x" });
  assert.deepEqual(nextAction(trace, 2), { events: 1, places: [-1, 1], text: "compara x con la casilla 1" });
  assert.deepEqual(nextAction(trace, 3), {
    events: 3, places: [0, 1], text: "intercambia la casilla 0 y la casilla 1 (tres copias a través de aux)",
  });
  // [after, action, chosen, events it stands for]
  const cases = [
    [0, "copiar", [0, -1], 1], [0, "copiar", [-1, 0], 0], [0, "comparar", [0, -1], 0],
    [1, "comparar", [-1, 0], 1], [1, "comparar", [0, -1], 1], [1, "comparar", [0, 1], 0],
    [3, "intercambiar", [1, 0], 3], [3, "copiar", [0, -2], 1], [3, "intercambiar", [0, -2], 0],
    [4, "copiar", [1, 0], 1], [4, "intercambiar", [0, 1], 0],
  ];
  for (const [done, action, chosen, events] of cases) {
    assert.equal(matched(trace, done, action, chosen), events, action + " " + chosen + " after " + done);
  }
});

test("being the method: the right places the wrong way are told apart, and as the module takes them", () => {
  const trace = packed(partition());
  // [after, action, chosen, why]
  const cases = [
    [0, "copiar", [-1, 0], "Su copia va al revés."],
    [0, "copiar", [1, -1], ""],
    [3, "comparar", [1, 0], "Aquí no se comparan: se intercambian."],
    [3, "comparar", [0, 2], ""],
    [1, "intercambiar", [0, 1], ""],
  ];
  for (const [done, action, chosen, why] of cases) {
    assert.equal(matched(trace, done, action, chosen), 0, action + " " + chosen);
    assert.equal(whyNot(trace, done, action, chosen), why, action + " " + chosen + " after " + done);
  }
  assert.deepEqual(actionForModule(trace, "copiar", [0, -1]), [1, "x", "0"], "into x from slot 0");
  assert.deepEqual(actionForModule(trace, "comparar", [-2, 1]), [0, "aux", "1"]);
  assert.deepEqual(actionForModule(trace, "intercambiar", [1, 0]), [2, "1", "0"]);
  assert.equal(misconceptionText({ nombre: "n", frase: "Falla así.", suceso: 6, paso: 2 }),
               "Es una idea equivocada frecuente: Falla así. Aquí se separan el método y esa idea: " +
               "en el suceso 7, en el paso 2.");
});

test("being the method: first tries survive undoing and hints", () => {
  const tries = new FirstTries();
  // [event where the action begins, right, whether it is a first try]
  const made = [[0, true, true], [1, false, true], [1, true, false], [4, false, true], [4, true, false],
                [0, false, false]];
  for (const [e, right, first] of made) assert.equal(tries.note(e, right), first, e + " " + right);
  assert.deepEqual(tries.score, { right: 1, asked: 3 });
});

test("before its first event a run shows no variable, and none once undone back to it", () => {
  const trace = packed(partition());
  const replay = new Replay(trace);
  assert.equal(methodVariables(trace, replay), "");
  replay.go(1);
  assert.deepEqual([...replay.locals.keys()], [-1], "x written by the first event");
  assert.notEqual(methodVariables(trace, replay), "");
  replay.go(2);
  assert.match(methodVariables(trace, replay), /^iz = 0 · de = 1 · up = 0( · |$)/,
               "the locals that the trace gives after the second event, in its order");
  replay.go(0);
  assert.deepEqual([...replay.locals.keys()], [], "x not yet written at the start");
  assert.equal(methodVariables(trace, replay), "");
});
