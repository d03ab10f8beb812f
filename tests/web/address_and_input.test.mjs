// The lab page's address read and written, and the input that the library
// checks from its fields taken as the page holds it.  The checks themselves
// are the library's (tests/teaching/typed_input_test.cpp).
import { test } from "node:test";
import assert from "node:assert/strict";
import { MOST_KEYS_TEXT, addressesInLanguages, keysLeftOut, languageChosen, queryOf, readAddress }
  from "../../web/lab/address.js";
import { InputError, readInput, seedOf } from "../../web/lab/input.js";
import { DEFAULT_SPEED } from "../../web/player/speed.js";

test("the address's parts: the input's fields, the practice and the run carried out", () => {
  assert.deepEqual(readAddress("?metodo=Burbuja&claves=3,1&paso=fin&practica=7&tipo=ciclos&hacer=Rapido"), {
    run: { metodo: "Burbuja", claves: "3,1", paso: "fin" },
    practice: { seed: "7", kind: "ciclos" },
    doing: { method: "Rapido", seed: "1" }, language: null,
  });
  assert.deepEqual(readAddress("?practica=3&hacer=Shell&hacer_semilla=9&otro=1&idioma=en"), {
    run: {}, practice: { seed: "3", kind: "" }, doing: { method: "Shell", seed: "9" }, language: "en",
  });
});

test("a state written into the address reads back as the fields that ran it", () => {
  const cases = [
    [{ methods: ["Burbuja", "InsDirecta"], keys: [3, -1, 32767, 3] },
     { metodo: "Burbuja,InsDirecta", claves: "3,-1,32767,3" }],
    [{ methods: ["Encontrar"], order: "inverso", size: 12, seed: 5, rank: 4, runs: 101,
       keys: [12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1] },
     { metodo: "Encontrar", orden: "inverso", talle: "12", semilla: "5", k: "4", tiempos: "101" }],
  ];
  for (const [input, fields] of cases) {
    for (const [step, speed] of [[undefined, undefined], [17, undefined], [17, 40], [3, 100]]) {
      const query = queryOf({ input, step, speed, practice: null, doing: null });
      const moment = Object.fromEntries(Object.entries({ paso: step, velocidad: speed })
                                            .filter(([, v]) => v).map(([k, v]) => [k, String(v)]));
      assert.deepEqual(readAddress("?" + query).run, { ...fields, ...moment }, query);
    }
  }
  // The player's own speed goes without saying.
  const plain = queryOf({ input: cases[0][0], speed: DEFAULT_SPEED, practice: null, doing: null });
  assert.ok(!plain.includes("velocidad"), plain);
});

test("the practice and the run carried out go with the input, the step last", () => {
  const state = { input: { methods: ["Burbuja"], keys: [2, 1] }, step: 3,
                  practice: { seed: 7, kind: "" }, doing: { method: "Shell", seed: "2" } };
  assert.equal(queryOf(state), "metodo=Burbuja&claves=2%2C1&practica=7&hacer=Shell&hacer_semilla=2&paso=3");
  assert.equal(queryOf({ ...state, input: null, step: undefined, doing: null,
                         practice: { seed: 8, kind: "ciclos" } }), "practica=8&tipo=ciclos");
});

test("the language: the address's, else the browser's first that the page speaks, else Spanish", () => {
  const cases = [
    // [idioma in the address, the browser's languages, spoken, written back]
    ["en", ["es-AR"], "en", "en"], ["EN-gb", undefined, "en", "en"], ["es", ["en-US"], "es", "es"],
    [null, ["fr-FR", "en-US", "es"], "en", null], [null, ["de"], "es", null],
    [null, undefined, "es", null], ["fr", ["en"], "en", null], ["", [], "es", null],
  ];
  for (const [asked, browser, code, written] of cases) {
    assert.deepEqual(languageChosen(asked, browser), { code, written }, String(asked) + " " + browser);
  }
  assert.equal(readAddress("?metodo=Burbuja&idioma=en").language, "en");
  assert.equal(readAddress("?metodo=Burbuja").language, null);
});

test("the switch's addresses keep the whole moment and change the language alone", () => {
  const state = { input: { methods: ["Rapido"], order: "inverso", size: 8, seed: 3, keys: [] },
                  step: 9, speed: 40, practice: { seed: 5, kind: "ciclos" },
                  doing: { method: "Shell", seed: "2" }, language: null };
  const plain = new URLSearchParams(queryOf(state));
  assert.ok(!plain.has("idioma"), "a language the browser chose stays out of the address");
  const links = addressesInLanguages(state);
  assert.deepEqual(links.map(l => l.code), ["es", "en"]);
  for (const { code, query } of links) {
    const asked = new URLSearchParams(query);
    assert.equal(asked.get("idioma"), code);
    asked.delete("idioma");
    assert.equal(asked.toString(), plain.toString(), code);
    assert.equal(readAddress("?" + query).language, code);
  }
  // Once asked for, the language stays in the address the page writes.
  assert.equal(new URLSearchParams(queryOf({ ...state, language: "en" })).get("idioma"), "en");
});

test("typed keys too long for the address are left out of it, with their moment", () => {
  // "-1234," is 8 characters in the address.
  const keys = n => Array.from({ length: n }, () => -1234);
  const fits = Math.floor(MOST_KEYS_TEXT / 8);
  for (const [n, left] of [[fits, false], [fits + 1, true], [13107, true]]) {
    const input = { methods: ["Burbuja", "Encontrar"], keys: keys(n), rank: 3 };
    const state = { input, step: 12, speed: 40, practice: null, doing: null };
    const asked = new URLSearchParams(queryOf(state));
    assert.equal(keysLeftOut(input), left, String(n));
    assert.deepEqual([...asked.keys()], left ? ["metodo", "velocidad"]
                                             : ["metodo", "claves", "k", "paso", "velocidad"]);
    assert.ok(queryOf(state).length < MOST_KEYS_TEXT + 100, n + " keys");
  }
  const order = { methods: ["Burbuja"], order: "inverso", size: 13107, seed: 1, keys: keys(13107) };
  assert.equal(keysLeftOut(order), false, "an order is short in the address whatever its size");
});

test("markup in a parameter stays text, and comes back whole", () => {
  const hostile = "<img src=x onerror=\"alert(1)\">&metodo=x";
  const query = queryOf({ input: null, practice: null, doing: { method: hostile, seed: "1" } });
  assert.ok(!query.includes("<"), query);
  assert.equal(readAddress("?" + query).doing.method, hostile);
});

test("the library's checked input as the page holds it, and its messages as errors", () => {
  const answers = {
    '{"metodo":"Encontrar","orden":"INVERSO","talle":"3","k":"1","paso":"fin"}':
        { metodos: ["Encontrar"], claves: [3, 2, 1], orden: "inverso", talle: 3, semilla: 1,
          rango: 1, rango_de_encontrar: 1, paso: "fin" },
    '{"metodo":"burbuja","claves":"2,1"}':
        { metodos: ["Burbuja"], claves: [2, 1], rango_de_encontrar: 1 },
    '{"metodo":"Burbujo","claves":"2,1"}': { mensaje: "método desconocido: «Burbujo»" },
  };
  const library = {
    checkedInput: fields => answers[JSON.stringify(fields)],
    checkedSeed: (text, what) => (text === "7" ? { valor: 7 } : { mensaje: what + " no es…" }),
  };
  assert.deepEqual(
      readInput({ metodo: "Encontrar", orden: "INVERSO", talle: "3", k: "1", paso: "fin" }, library),
      { methods: ["Encontrar"], keys: [3, 2, 1], rankToFind: 1, order: "inverso", size: 3, seed: 1,
        rank: 1, step: "fin" });
  assert.deepEqual(readInput({ metodo: "burbuja", claves: "2,1" }, library),
                   { methods: ["Burbuja"], keys: [2, 1], rankToFind: 1 }, "only what was asked");
  assert.throws(() => readInput({ metodo: "Burbujo", claves: "2,1" }, library),
                error => error instanceof InputError && error.message === "método desconocido: «Burbujo»");
  assert.equal(seedOf(library, "7", "la práctica"), 7);
  assert.throws(() => seedOf(library, "x", "la práctica"),
                error => error instanceof InputError && error.message === "la práctica no es…");
});

test("each message of the library's check is shown under the field the library names", () => {
  const refusing = { checkedInput: () => ({ mensaje: "orden desconocido: «x»", campo: "orden" }) };
  assert.throws(() => readInput({ metodo: "Burbuja", orden: "x" }, refusing),
                error => error.message === "orden desconocido: «x»" && error.field === "orden");
  // The player's speed is the page's own, never sent to the library.
  const library = {
    checkedInput: fields => (fields.velocidad === undefined ? { metodos: ["Burbuja"], claves: [1] }
                                                             : { mensaje: "velocidad" }),
  };
  assert.equal(readInput({ metodo: "Burbuja", claves: "1", velocidad: "40" }, library).speed, 40);
  assert.throws(() => readInput({ metodo: "Burbuja", claves: "1", velocidad: "101" }, library),
                error => error.field === "velocidad" && error.message.startsWith("la velocidad está fuera"));
});
