// One panel of the player: a method's slots as bars on a canvas with the
// markers of its current step, a heap as a tree when the trace says so, the
// method's code, its local records, counts and narration line, and the
// slots as text for screen readers.  It draws from its replay of the trace alone.
import { A, B, COMPARE, COMPARISONS, COPIES, COPY, FIELDS, KEY, KIND, LINE, labelOf, variablesAt }
  from "./events.js";
import { Replay } from "./replay.js";
import { at as stepAt } from "./steps.js";
import { describe } from "./markers.js";
import { drawBars } from "./bars.js";
import { CodeView } from "./code_view.js";
import { MOST as TREE_MOST, drawHeapTree, heapEnd } from "./heap_tree.js";
import { PANEL_IDS } from "./panel_ids.js";
import { element } from "./dom.js";
import { slotGroups } from "./groups.js";
import { fill, tr } from "../text/catalogue.js";

export class Panel {
  constructor(trace, index, box) {
    this.trace = trace;
    this.ids = PANEL_IDS[index];
    this.replay = new Replay(trace);
    this.slotCount = trace.inicial.length;
    // From how many events on each slot holds its final record, as the
    // library says; never, for the slots it does not.
    this.finalFrom = trace.fija_desde.map(from => (from === null ? Infinity : from));
    this.variables = [];
    // The bars' scale: every key that a slot ever holds.
    this.lowest = Infinity;
    this.highest = -Infinity;
    const see = key => {
      if (key < this.lowest) this.lowest = key;
      if (key > this.highest) this.highest = key;
    };
    // A slot without a record (a sentinel, the work area) holds no key yet.
    trace.inicial.forEach((key, s) => { if (trace.registros_iniciales[s]) see(key); });
    const events = trace.eventos;
    for (let o = 0; o < events.length; o += FIELDS) if (events[o + KIND] === COPY) see(events[o + KEY]);
    this.build(box);
  }

  build(box) {
    const t = this.trace;
    box.className = "panel";
    box.append(element("h2", "", t.nombre));
    const rank = t.rango === null ? "" : fill(tr(", buscando el rango k = %1"), [t.rango]);
    box.append(element("div", "resumen",
                       t.descripcion + (t.estable ? tr(" (estable)") : tr(" (no estable)")) + rank));
    const pictures = element("div", "dibujos");
    this.canvas = element("canvas", "lienzo");
    this.canvas.setAttribute("role", "img");
    this.canvas.setAttribute("aria-label", fill(tr("casillas de %1"), [t.nombre]));
    pictures.append(this.canvas);
    // The library says which methods' slots are a heap ("arbol").
    if (t.arbol && t.registros > 1) {
      this.tree = element("canvas", "arbol");
      this.tree.setAttribute("role", "img");
      this.tree.setAttribute("aria-label", t.registros > TREE_MOST
          ? tr("el montículo como árbol (sus primeros 31 nodos)") : tr("el montículo como árbol"));
      pictures.append(this.tree);
    }
    if (t.codigo && t.codigo.length) {
      this.code = new CodeView(t.codigo, this.ids.code, t.nombre, t.constantes);
      pictures.append(this.code.box);
    }
    box.append(pictures);
    this.groups = slotGroups(t);
    // The slots as text, for screen readers.
    const text = element("div", "solo-lectores");
    this.spans = [];
    for (const [name, from, count, title] of this.groups) {
      const group = element("div", "grupo " + name);
      const row = element("div", "barras");
      row.id = this.ids[name];
      for (let s = from; s < from + count; ++s) {
        this.spans[s] = element("span", "barra");
        row.append(this.spans[s], " ");
      }
      group.append(row, element("div", "nombre", title + " " + from + " .. " + (from + count - 1)));
      text.append(group);
    }
    box.append(text);
    this.marks = element("div", "marcas");
    this.marks.id = this.ids.marks;
    this.localsLine = element("div", "temporales");
    const counts = element("div", "cuentas");
    this.comparisons = element("span", "", "0");
    this.comparisons.id = this.ids.comparisons;
    this.copies = element("span", "", "0");
    this.copies.id = this.ids.copies;
    counts.append(tr("comparaciones: "), this.comparisons, tr(" · copias: "), this.copies);
    this.step = element("div", "paso");
    this.step.id = this.ids.step;
    box.append(this.marks, this.localsLine, counts, this.step);
  }

  go(to) {
    this.replay.go(to);
  }
  current() {
    return this.replay.current();
  }
  get finished() {
    return this.replay.done === this.replay.count;
  }

  // Draws the panel at its replay's position; stopped: the player does not
  // go on at once, so the slower parts (the text for screen readers) too.
  draw(stopped) {
    const event = this.current(), replay = this.replay, trace = this.trace;
    const label = ([key, record]) => labelOf(trace, key, record);
    const { step, part } = stepAt(trace.pasos, replay.done - 1);
    this.variables = variablesAt(trace, replay.done - 1);
    drawBars(this, event, step, part);
    if (this.tree) this.drawTree(event, step, part);
    if (this.code) this.code.mark(event ? event[LINE] : undefined);
    this.marks.textContent = describe(step, part, label, this.variables);
    this.drawLocals(event);
    this.comparisons.textContent = event ? event[COMPARISONS] : 0;
    this.copies.textContent = event ? event[COPIES] : 0;
    let text = event ? trace.texto(replay.done - 1) : tr("al principio: pulse reproducir o paso");
    // A run without events is over before it starts: one sentence says so.
    if (this.finished) text = replay.count ? text + tr(" — terminado") : tr("terminado: no hay nada que hacer");
    this.step.textContent = text;
    if (stopped) {
      this.spans.forEach((span, s) => {
        span.textContent = replay.records[s] ? replay.slotLabel(s) : tr("vacía");
      });
    }
  }

  // What a screen reader is told when the player stops here: the library's
  // words for the event (its step, the keys compared and which is larger or
  // the record copied, the slots final by then) where the library gives
  // them, else the narration line shown.
  spokenText() {
    const done = this.replay.done;
    if (done === 0 || !this.trace.dicho) return this.step.textContent;
    const said = this.trace.dicho(done - 1);
    return this.finished ? said + tr(" — terminado") : said;
  }

  drawLocals(event) {
    this.localsLine.textContent = "";
    this.trace.temporales.forEach((name, i) => {
      const code = -1 - i;
      if (!this.replay.locals.has(code)) return;
      const item = element("span", "temporal", name + " = " + this.replay.localLabel(code));
      if (event && event[KIND] === COPY && event[A] === code) item.classList.add("escrita");
      if (event && event[KIND] === COMPARE && (event[A] === code || event[B] === code)) {
        item.classList.add("comparada");
      }
      this.localsLine.append(item, "   ");
    });
  }

  drawTree(event, step, part) {
    const touches = (kind, slot) =>
      event !== null && event[KIND] === kind && (event[A] === slot || (kind === COMPARE && event[B] === slot));
    drawHeapTree(this.tree, {
      count: this.trace.registros,
      heapEnd: heapEnd(this.trace.registros, step, part, this.finished,
                       slot => this.replay.records[slot]),
      label: slot => this.replay.slotLabel(slot),
      compared: slot => touches(COMPARE, slot),
      written: slot => touches(COPY, slot),
    });
  }
}
