// A trace's events as the player holds them: FIELDS numbers per event in
// one Int32Array ("eventos", "cuantos" of them), with texto(e) for an
// event's narration line.  The layout is the library's (the module that
// the build writes from it, @ordvect/page-constants): KIND, the places A and B,
// KEY, the running COMPARISONS and COPIES, RECORD and the code's LINE.  The
// lab page's module hands traces over already packed; a trace written as
// JSON ("sucesos": each event's FIELDS numbers, then the index of its line
// in "textos") is packed here.  A COMPARE event compares places a and b; a
// COPY copies the record `record` with key `key` from b into a.  A place
// >= 0 is a slot, -1 - i the i-th local record (x, aux, min ...).  With each
// event go the values of the method's locals, its "variables" ({nombre,
// papel}; papel "casilla" for a slot's number, "registro" for a local
// record, by the record it holds), known after it, as many per event in one
// Int32Array ("valores"), NO_VALUE for one not in use there (in the JSON, an
// array per event with null).
import { A, B, COMPARE, COMPARISONS, COPIES, COPY, FIELDS, KEY, KIND, LINE, NO_VALUE, RECORD }
  from "@ordvect/page-constants";

export { A, B, COMPARE, COMPARISONS, COPIES, COPY, FIELDS, KEY, KIND, LINE, RECORD };

export function packed(trace) {
  if (trace.eventos) return trace;
  const events = trace.sucesos, width = trace.variables.length;
  const eventos = new Int32Array(events.length * FIELDS);
  events.forEach((e, i) => eventos.set(e.slice(0, FIELDS), i * FIELDS));
  const valores = new Int32Array(events.length * width).fill(NO_VALUE);
  trace.valores.forEach((row, i) => row.forEach((value, c) => {
    if (value !== null) valores[i * width + c] = value;
  }));
  return Object.assign({}, trace, { eventos, valores, cuantos: events.length,
                                    texto: i => trace.textos[events[i][FIELDS]] });
}

// The method's variables in use after event e, in the library's order:
// [{nombre, valor, casilla}], casilla true for a slot's number, a local
// record's valor its label, as the bars write it ("3b"); none before the
// first event.
export function variablesAt(trace, e) {
  const known = [];
  if (e < 0 || e >= trace.cuantos) return known;
  const width = trace.variables.length;
  trace.variables.forEach(({ nombre, papel }, c) => {
    const value = trace.valores[e * width + c];
    if (value === NO_VALUE) return;
    const valor = papel === "registro" ? labelOf(trace, trace.claves[value - 1], value) : value;
    known.push({ nombre, valor, casilla: papel === "casilla" });
  });
  return known;
}

// Event e: its FIELDS numbers.
export const eventAt = (trace, e) =>
  Array.from(trace.eventos.subarray(e * FIELDS, (e + 1) * FIELDS));

// The counts after the first `events` events: [comparisons, copies].
export function countsAfter(trace, events) {
  if (events <= 0) return [0, 0];
  const o = (events - 1) * FIELDS;
  return [trace.eventos[o + COMPARISONS], trace.eventos[o + COPIES]];
}

// Equal keys carry a letter by their order in the input: 3a, 3b.
export const labelOf = (trace, key, record) => String(key) + (trace.etiquetas[record] || "");

// A local record's name, from its place code.
export const localName = (trace, code) => trace.temporales[-1 - code];
