// The library's WebAssembly module as the page asks it: the method table,
// the orders, traces, exercises and their grading, the predictions'
// answers and verdicts, and the misconceptions that an action shows.  The page holds the module's script ahead of its own
// (crearModuloOrdVect); the module is compiled as the page loads (it is
// small), so that the page is usable as soon as it is shown.
import { moduleCalls } from "./calls.js";
import { FIELDS } from "../player/events.js";

// language: the code ("es", "en") of the language every sentence of the
// module is to be in, told before it writes any.
export function openLibrary(language) {
  return Promise.resolve(globalThis.crearModuloOrdVect()).then(module => libraryOf(module, language));
}

function libraryOf(module, language) {
  const { answer, withKeys, withTexts } = moduleCalls(module);
  withTexts([language], code => module._ov_idioma(code));
  const methods = answer(module._ov_metodos());
  const orders = answer(module._ov_ordenes());
  const methodIndex = name => methods.findIndex(m => m.nombre === name);
  const orderIndex = name => orders.findIndex(o => o.nombre === name);
  return {
    methods,  // [{nombre, maximo, ...}]
    orders,   // [{nombre, mostrado, descripcion}]
    methodIndex,
    orderIndex,
    // A panel's trace for the player, its events and their variables'
    // values left in the module's memory as 32-bit numbers and copied out of
    // it at once (the next call may move them).
    preparedTrace(panel, name, keys, rank) {
      const trace = withKeys(keys, p => answer(module._ov_preparar(panel, methodIndex(name), p,
                                                                     keys.length, rank)));
      const from = trace.memoria >> 2, values = trace.memoria_valores >> 2;
      trace.eventos = module.HEAP32.slice(from, from + trace.cuantos * FIELDS);
      trace.valores = module.HEAP32.slice(values, values + trace.cuantos * trace.variables.length);
      trace.texto = e => module.UTF8ToString(module._ov_texto(panel, e));
      // What a screen reader is told of event e (the keys, the outcome,
      // the slots final by then), in the library's words.
      trace.dicho = e => module.UTF8ToString(module._ov_dicho(panel, e));
      return trace;
    },
    // A whole trace as JSON (events and their lines).
    trace: (name, keys, rank) =>
      withKeys(keys, p => answer(module._ov_traza(methodIndex(name), p, keys.length, rank)))[0],
    exercise: (seed, kindCode) => answer(module._ov_practica(seed, kindCode)),
    // The page's input, from its fields as text, checked as the command line
    // checks its options: the input, or {mensaje}.
    checkedInput: fields =>
      withTexts([JSON.stringify(fields)], p => answer(module._ov_entrada(p))),
    // A seed typed for the practice or a run carried out: {valor} or {mensaje}.
    checkedSeed: (text, what) =>
      withTexts([text, what], (t, w) => answer(module._ov_semilla(t, w))),
    // The verdict on an answer (an object, see teaching/grading/grading.h) to the
    // exercise that exercise(seed, kindCode) gives.
    grade(seed, kindCode, given) {
      const text = JSON.stringify(given), size = module.lengthBytesUTF8(text) + 1;
      const pointer = module._malloc(size);
      try {
        module.stringToUTF8(text, pointer, size);
        return answer(module._ov_calificar(seed, kindCode, pointer));
      } finally {
        module._free(pointer);
      }
    },
    // What a prediction of step `number` of a panel's trace expects.
    stepPrediction: (panel, number) => answer(module._ov_paso(panel, number)),
    // The verdict on a prediction of `what` ("casillas", "comparaciones",
    // "pivote", "cambian") typed about that step: {veredicto, texto, mal,
    // marcas: [{texto, bien, titulo}]}.
    predictionVerdict: (panel, number, what, typed) =>
      withTexts([what, typed], (w, t) => answer(module._ov_predecir(panel, number, w, t))),
    // Keys on which each of a method's misconceptions parts from it early.
    methodKeys: (name, seed) => answer(module._ov_claves_metodo(methodIndex(name), seed)),
    // The misconception ({nombre, frase, suceso, paso}) or null that an
    // action shows, made after the method's first `done` events: kind 0
    // compares, 1 copies `second` into `first`, 2 exchanges two slots;
    // places as the trace writes them ("3", "x").
    misconception: (name, keys, done, kind, first, second) =>
      withKeys(keys, p => withTexts([first, second], (a, b) =>
        answer(module._ov_concepcion(methodIndex(name), p, keys.length, done, kind, a, b)))),
  };
}
