// Being the method, action by action: the method's next action in a trace
// (compare two places, exchange two slots, copy one place into another),
// whether an action the student chose is it and why not, the run's history
// of actions, undone one by one, and its first tries.  An exchange is three
// copies: a slot into a local record, the other slot into the first, the
// local into the other.
import { fill, tr } from "../text/catalogue.js";
import { A, B, COMPARE, COPY, KIND, eventAt, labelOf, localName, variablesAt } from "../player/events.js";
import { at as stepAt } from "../player/steps.js";
import { describe } from "../player/markers.js";

export const placeName = (trace, code) =>
  (code >= 0 ? fill(tr("la casilla %1"), [code]) : localName(trace, code) || tr("un registro auxiliar"));

// The exchange that events e .. e + 2 make, {p, q, local}, or null.
export function exchangeAt(trace, e) {
  if (e + 3 > trace.cuantos) return null;
  const [first, second, third] = [0, 1, 2].map(i => eventAt(trace, e + i));
  if (first[KIND] !== COPY || second[KIND] !== COPY || third[KIND] !== COPY) return null;
  const local = first[A], p = first[B], q = second[B];
  const fits = local < 0 && p >= 0 && q >= 0 && second[A] === p && third[A] === q &&
               third[B] === local;
  return fits ? { p, q, local } : null;
}

// The method's next action after `done` events: {events (how many it
// makes), text (what it is, in words), places}.
export function nextAction(trace, done) {
  const exchange = exchangeAt(trace, done);
  if (exchange) {
    return { events: 3, places: [exchange.p, exchange.q],
             text: fill(tr("intercambia %1 y %2 (tres copias a través de %3)"),
                        [placeName(trace, exchange.p), placeName(trace, exchange.q),
                         placeName(trace, exchange.local)]) };
  }
  const event = eventAt(trace, done), a = event[A], b = event[B];
  return event[KIND] === COMPARE
      ? { events: 1, places: [a, b],
          text: fill(tr("compara %1 con %2"), [placeName(trace, a), placeName(trace, b)]) }
      : { events: 1, places: [b, a],
          text: fill(tr("copia %1 en %2"), [placeName(trace, b), placeName(trace, a)]) };
}

const samePair = (x, y) => x.length === 2 && ((x[0] === y[0] && x[1] === y[1]) ||
                                              (x[0] === y[1] && x[1] === y[0]));

// How many events the student's action ("comparar", "intercambiar",
// "copiar" from chosen[0] into chosen[1]) stands for after `done` events;
// 0 when it is not the method's.
export function matched(trace, done, action, chosen) {
  const event = eventAt(trace, done), a = event[A], b = event[B];
  if (action === "comparar") return event[KIND] === COMPARE && samePair(chosen, [a, b]) ? 1 : 0;
  if (action === "copiar") return event[KIND] === COPY && chosen[0] === b && chosen[1] === a ? 1 : 0;
  const exchange = exchangeAt(trace, done);
  return exchange && samePair(chosen, [exchange.p, exchange.q]) ? 3 : 0;
}

// Why a wrong action is not the method's, when it is the right places in
// the wrong way: a copy the wrong way round, a comparison of the two slots
// that the method exchanges.  "" otherwise.
export function whyNot(trace, done, action, chosen) {
  const event = eventAt(trace, done);
  if (action === "copiar" && event[KIND] === COPY && chosen[0] === event[A] && chosen[1] === event[B]) {
    return tr("Su copia va al revés.");
  }
  const exchange = exchangeAt(trace, done);
  if (action === "comparar" && exchange && samePair(chosen, [exchange.p, exchange.q])) {
    return tr("Aquí no se comparan: se intercambian.");
  }
  return "";
}

// An action as the module's ov_concepcion takes it: [kind, first, second],
// kind 0 compares, 1 copies second into first, 2 exchanges; places as the
// trace writes them.  chosen: copies go from chosen[0] into chosen[1].
export function actionForModule(trace, action, chosen) {
  const text = code => (code >= 0 ? String(code) : localName(trace, code) || "?");
  if (action === "copiar") return [1, text(chosen[1]), text(chosen[0])];
  return [action === "comparar" ? 0 : 2, text(chosen[0]), text(chosen[1])];
}

// The misconception the module recognised, in the words the student reads:
// its sentence and where the method and it part.
export const misconceptionText = found =>
  fill(tr("Es una idea equivocada frecuente: %1 Aquí se separan el método y esa idea: en el " +
          "suceso %2, en el paso %3."), [found.frase, found.suceso + 1, found.paso]);

// The first tries of a run: the event where each action began, and whether
// its first try was right.  A hint counts as a wrong first try; an action
// undone and made again keeps its first try.
export class FirstTries {
  constructor() {
    this.tries = new Map();
  }
  // true when this is the first try at the action beginning at event e.
  note(e, right) {
    if (this.tries.has(e)) return false;
    this.tries.set(e, right);
    return true;
  }
  get score() {
    let right = 0;
    for (const ok of this.tries.values()) right += ok ? 1 : 0;
    return { right, asked: this.tries.size };
  }
}

// The method's variables after `done` events, in words: its locals as the
// library reports them at the last event, and what the player marks of its
// step; "" before the first event, when nothing is written.
export function methodVariables(trace, replay) {
  if (replay.done <= 0) return "";
  const { step, part } = stepAt(trace.pasos, replay.done - 1);
  return describe(step, part, ([key, record]) => labelOf(trace, key, record),
                  variablesAt(trace, replay.done - 1));
}
