// The lab page's long measurements, in a worker of their own so that the
// page stays responsive: the table's timed runs and the growth chart's
// counts.  The page makes the worker from the module's text and this
// script's (it opens from disk, where a worker cannot load another file),
// and asks by message, each message with the page's language in `idioma`:
//   {tarea: "tabla", claves, rango, tiempos, metodos}: posts {metodo, medida}
//     as each method is measured (those of the indices `metodos`, or all),
//     then {fin: true};
//   {tarea: "crecimiento", orden, semilla, hasta}: posts {metodo,
//     crecimiento: {puntos, exponentes}} for each method, then {fin: true}.
import { moduleCalls } from "./calls.js";

const module = globalThis.crearModuloOrdVect();
const { answer, withKeys, withTexts } = moduleCalls(module);
const methods = answer(module._ov_metodos());

// A few keys that every method takes.
const WARM_UP = Array.from({ length: 64 }, (_, i) => (i * 37) % 64);

const tasks = {
  tabla({ claves, rango, tiempos, metodos = methods.map((m, i) => i) }) {
    const n = claves.length;
    // The browser compiles a function's fast code once it has run a while:
    // each method first runs a short while on a few keys, so that the first
    // one timed on the page's keys is not timed in the slow code.
    if (n > WARM_UP.length) {
      for (const i of metodos) {
        if (n <= methods[i].maximo) withKeys(WARM_UP, p => module._ov_medir(i, p, WARM_UP.length, 32, 1));
      }
    }
    for (const i of metodos) {
      const medida = n > methods[i].maximo ? null
          : withKeys(claves, p => answer(module._ov_medir(i, p, n, rango, tiempos)));
      postMessage({ metodo: i, medida });
    }
  },
  crecimiento({ orden, semilla, hasta }) {
    methods.forEach((method, i) => {
      const crecimiento = answer(module._ov_crecimiento(i, orden, semilla, hasta));
      postMessage({ metodo: i, crecimiento });
    });
  },
};

onmessage = ({ data }) => {
  withTexts([data.idioma ?? "es"], code => module._ov_idioma(code));
  tasks[data.tarea](data);
  postMessage({ fin: true });
};
