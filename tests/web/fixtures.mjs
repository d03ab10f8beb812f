// Small traces written by hand from the methods' descriptions, in the
// library's JSON layout (see web/player/events.js): every event [kind, a, b,
// key, comparisons, copies, record, code line, text], and the values of the
// method's variables after it; records numbered by their place in the input
// from 1.

// Burbuja on 2, 1, 2: pass 1 compares slots 1 and 2, then 0 and 1, and
// exchanges 0 and 1 through aux; pass 2 compares slots 1 and 2 (2a with 2b:
// no exchange).
export const bubble = () => ({
  nombre: "Burbuja", centinelas: 0, registros: 3, zona: 0,
  inicial: [2, 1, 2], registros_iniciales: [1, 2, 3], claves: [2, 1, 2], rango: null,
  temporales: ["aux"], etiquetas: ["", "a", "", "b"],
  textos: ["compara", "compara", "aux", "a0", "a1", "compara"],
  pasos: [
    { numero: 1, tipo: "pasada", nombre: "pasada 1", iz: 0, de: 2, casilla: null, valor: 1,
      desde: 0, hasta: 5, zona_del_paso: { desde: 0, hasta: 2, cada: 1 } },
    { numero: 2, tipo: "pasada", nombre: "pasada 2", iz: 1, de: 2, casilla: null, valor: 2,
      desde: 5, hasta: 6, zona_del_paso: { desde: 1, hasta: 2, cada: 1 } },
  ],
  etapas: [5, 6],
  // Pass 1 leaves slot 0 final; the end, every slot.
  fija_desde: [5, 6, 6],
  // The pass's i; j where a comparison names it, not in the exchange's copies.
  variables: [{ nombre: "i", papel: "casilla" }, { nombre: "j", papel: "casilla" }],
  valores: [[1, 2], [1, 1], [1, null], [1, null], [1, null], [2, 2]],
  sucesos: [
    [0, 1, 2, 0, 1, 0, 0, 0, 0],
    [0, 0, 1, 0, 2, 0, 0, 0, 1],
    [1, -1, 0, 2, 2, 1, 1, 1, 2],
    [1, 0, 1, 1, 2, 2, 2, 2, 3],
    [1, 1, -1, 2, 2, 3, 1, 3, 4],
    [0, 1, 2, 0, 3, 3, 0, 0, 5],
  ],
});

// Rapido on 2, 1: the pivot 2 (slot 0) into x; the upward scan stops at
// slot 0 (2 is not below 2), the downward one at slot 1 (2 is not below
// 1); slots 0 and 1 are exchanged through aux, and the pivot's record ends
// in slot 1.
export const partition = () => ({
  nombre: "Rapido", centinelas: 0, registros: 2, zona: 0,
  inicial: [2, 1], registros_iniciales: [1, 2], rango: null,
  temporales: ["x", "aux"], etiquetas: ["", "", ""],
  textos: ["x", "compara", "compara", "aux", "a0", "a1"],
  pasos: [
    { numero: 1, tipo: "particion", nombre: "partición 1", iz: 0, de: 1, casilla: 0, clave: 2,
      registro: 1, valor: 0, desde: 0, hasta: 6, zona_del_paso: { desde: 0, hasta: 1, cada: 1 },
      pivote: { casilla: 0, clave: 2, registro: 1, queda: 1 } },
  ],
  fija_desde: [6, 6],
  variables: [{ nombre: "iz", papel: "casilla" }, { nombre: "de", papel: "casilla" },
              { nombre: "up", papel: "casilla" }, { nombre: "down", papel: "casilla" }],
  valores: [[0, 1, null, null], [0, 1, 0, null], [0, 1, null, 1], [0, 1, null, null],
            [0, 1, null, null], [0, 1, null, null]],
  sucesos: [
    [1, -1, 0, 2, 0, 1, 1, 0, 0],
    [0, 0, -1, 0, 1, 1, 0, 0, 1],
    [0, -1, 1, 0, 2, 1, 0, 0, 2],
    [1, -2, 0, 2, 2, 2, 1, 0, 3],
    [1, 0, 1, 1, 2, 3, 2, 0, 4],
    [1, 1, -2, 2, 2, 4, 1, 0, 5],
  ],
});
