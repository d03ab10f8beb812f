"use strict";
// One panel of the player: a method's slots as bars on a canvas, with the
// slot numbers under them and the markers of its current step, its local
// records, counts and narration line, and for Monticulo its heap as a tree.
// Its events are trace.eventos, FIELDS numbers each (see player.js).
const OrdVectPanel = (() => {
  const FIELDS = 8;
  const KIND = 0, A = 1, B = 2, KEY = 3, COMPARISONS = 4, COPIES = 5, RECORD = 6, LINE = 7;
  const LABELS_UP_TO = 40;  // above this many slots, the bars carry no keys
  const HEIGHT = 240, BARS = 190;  // the canvas, and the bars' bottom edge in it

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  class Panel {
    constructor(trace, index, box, total) {
      this.trace = trace;
      this.index = index;
      this.events = trace.eventos;
      this.count = trace.cuantos;
      const slots = trace.inicial.length;
      this.keys = Int32Array.from(trace.inicial);
      this.records = Int32Array.from(trace.registros_iniciales);
      this.locals = new Map();
      this.done = 0;
      this.rememberOverwritten();
      this.finalFrom = OrdVectMarkers.finalFrom(trace, total);
      // The bars' scale: every key that a slot ever holds.
      this.lowest = Infinity;
      this.highest = -Infinity;
      const see = key => {
        if (key < this.lowest) this.lowest = key;
        if (key > this.highest) this.highest = key;
      };
      trace.inicial.forEach(see);
      for (let e = 0; e < this.count; ++e) if (this.events[e * FIELDS] === 1) see(this.events[e * FIELDS + KEY]);
      this.slotCount = slots;
      this.build(box);
    }

    // What each copy overwrote, found by replaying the events once, so that
    // a step back can restore it.
    rememberOverwritten() {
      const ev = this.events, n = this.count;
      this.beforeKey = new Int32Array(n);
      this.beforeRecord = new Int32Array(n);
      this.beforeUnset = new Uint8Array(n);  // a local record not yet written
      const keys = Int32Array.from(this.keys), records = Int32Array.from(this.records);
      const locals = new Map();
      for (let e = 0; e < n; ++e) {
        const o = e * FIELDS;
        if (ev[o] !== 1) continue;
        const a = ev[o + A];
        if (a >= 0) {
          this.beforeKey[e] = keys[a];
          this.beforeRecord[e] = records[a];
          keys[a] = ev[o + KEY];
          records[a] = ev[o + RECORD];
        } else {
          const before = locals.get(a);
          if (before) [this.beforeKey[e], this.beforeRecord[e]] = before;
          else this.beforeUnset[e] = 1;
          locals.set(a, [ev[o + KEY], ev[o + RECORD]]);
        }
      }
    }

    build(box) {
      const t = this.trace;
      box.className = "panel";
      box.append(element("h2", "", t.nombre));
      const rank = t.rango === null ? "" : ", buscando el rango k = " + t.rango;
      box.append(element("div", "resumen",
                         t.descripcion + (t.estable ? " (estable)" : " (no estable)") + rank));
      const pictures = element("div", "dibujos");
      this.canvas = element("canvas", "lienzo");
      this.canvas.setAttribute("role", "img");
      this.canvas.setAttribute("aria-label", "casillas de " + t.nombre);
      pictures.append(this.canvas);
      if (t.nombre === "Monticulo" && t.registros > 1) {
        this.tree = element("canvas", "arbol");
        this.tree.setAttribute("role", "img");
        this.tree.setAttribute("aria-label", "el montículo como árbol" +
                               (t.registros > OrdVectHeapTree.MOST ? " (sus primeros 31 nodos)" : ""));
        pictures.append(this.tree);
      }
      if (t.codigo && t.codigo.length) pictures.append(this.buildCode(t.codigo));
      box.append(pictures);
      this.groups = [
        ["centinelas", 0, t.centinelas, t.centinelas === 1 ? "centinela" : "centinelas"],
        ["registros", t.centinelas, t.registros, "registros"],
        ["zona", t.centinelas + t.registros, t.zona, "zona de trabajo"],
      ].filter(g => g[2] > 0);
      // The slots as text, for screen readers.
      const text = element("div", "solo-lectores");
      this.spans = [];
      for (const [name, from, count, title] of this.groups) {
        const group = element("div", "grupo " + name);
        const row = element("div", "barras");
        row.id = name + "-" + this.index;
        for (let s = from; s < from + count; ++s) {
          this.spans[s] = element("span", "barra");
          row.append(this.spans[s], " ");
        }
        group.append(row, element("div", "nombre", title + " " + from + " .. " + (from + count - 1)));
        text.append(group);
      }
      box.append(text);
      this.marks = element("div", "marcas");
      this.marks.id = "marcas-" + this.index;
      this.localsLine = element("div", "temporales");
      const counts = element("div", "cuentas");
      this.comparisons = element("span", "", "0");
      this.comparisons.id = "comparaciones-" + this.index;
      this.copies = element("span", "", "0");
      this.copies.id = "copias-" + this.index;
      counts.append("comparaciones: ", this.comparisons, " · copias: ", this.copies);
      this.step = element("div", "paso");
      this.step.id = "paso-" + this.index;
      box.append(this.marks, this.localsLine, counts, this.step);
    }

    // The method's code as the library compiles it, a row per line with its
    // number in its file; the statement of the current event is marked.
    buildCode(lines) {
      const box = element("div", "codigo");
      box.id = "codigo-" + this.index;
      box.setAttribute("aria-label", "el código de " + this.trace.nombre);
      box.tabIndex = 0;
      const list = element("ol", "lineas");
      let file = null;
      this.codeRows = lines.map(({ archivo, linea, texto }) => {
        if (archivo !== file) {
          file = archivo;
          list.append(element("li", "archivo", archivo));
        }
        const row = element("li", "linea");
        row.append(element("span", "numero", String(linea)), element("code", "", texto));
        list.append(row);
        return row;
      });
      box.append(list);
      this.codeBox = box;
      this.marked = null;
      return box;
    }

    markCode(event) {
      if (!this.codeRows) return;
      const row = event ? this.codeRows[event[LINE]] : undefined;
      if (row === this.marked) return;
      if (this.marked) this.marked.classList.remove("actual");
      this.marked = row || null;
      if (!row) return;
      row.classList.add("actual");
      // Scrolled inside its box only, never the page.
      const box = this.codeBox, top = row.offsetTop - box.offsetTop;
      if (top < box.scrollTop || top + row.offsetHeight > box.scrollTop + box.clientHeight) {
        box.scrollTop = Math.max(0, top - box.clientHeight / 2);
      }
    }

    // Equal keys carry a letter by their order in the input: 3a, 3b.
    label([key, record]) {
      return String(key) + (this.trace.etiquetas[record] || "");
    }
    slotLabel(s) {
      return this.label([this.keys[s], this.records[s]]);
    }

    go(to) {
      const ev = this.events;
      to = Math.min(to, this.count);
      while (this.done < to) {
        const o = this.done++ * FIELDS;
        if (ev[o] !== 1) continue;
        const a = ev[o + A];
        if (a >= 0) {
          this.keys[a] = ev[o + KEY];
          this.records[a] = ev[o + RECORD];
        } else {
          this.locals.set(a, [ev[o + KEY], ev[o + RECORD]]);
        }
      }
      while (this.done > to) {
        const e = --this.done, o = e * FIELDS;
        if (ev[o] !== 1) continue;
        const a = ev[o + A];
        if (a >= 0) {
          this.keys[a] = this.beforeKey[e];
          this.records[a] = this.beforeRecord[e];
        } else if (this.beforeUnset[e]) {
          this.locals.delete(a);
        } else {
          this.locals.set(a, [this.beforeKey[e], this.beforeRecord[e]]);
        }
      }
    }

    // The current event's fields, or null before the first.
    current() {
      if (this.done === 0) return null;
      const o = (this.done - 1) * FIELDS;
      return Array.from(this.events.subarray(o, o + FIELDS));
    }

    draw(stopped) {
      const event = this.current();
      const { step, part } = OrdVectSteps.at(this.trace.pasos, this.done - 1);
      this.indices = event && this.trace.codigo && this.trace.codigo[event[LINE]]
          ? OrdVectIndices.at(this.trace.codigo[event[LINE]].texto, event[KIND], event[A], event[B])
          : [];
      this.drawCanvas(event, step, part);
      if (this.tree) this.drawTree(event, step, part);
      this.markCode(event);
      this.marks.textContent =
          OrdVectMarkers.describe(this.trace, step, part, r => this.label(r), this.indices);
      this.localsLine.textContent = "";
      this.trace.temporales.forEach((name, i) => {
        const code = -1 - i;
        if (!this.locals.has(code)) return;
        const item = element("span", "temporal", name + " = " + this.label(this.locals.get(code)));
        if (event && event[KIND] === 1 && event[A] === code) item.classList.add("escrita");
        if (event && event[KIND] === 0 && (event[A] === code || event[B] === code)) {
          item.classList.add("comparada");
        }
        this.localsLine.append(item, "   ");
      });
      this.comparisons.textContent = event ? event[COMPARISONS] : 0;
      this.copies.textContent = event ? event[COPIES] : 0;
      let text = event ? this.trace.texto(this.done - 1) : "al principio: pulse reproducir o paso";
      if (this.done === this.count) {
        text += this.count ? " — terminado" : "terminado: no hay nada que hacer";
      }
      this.step.textContent = text;
      if (stopped) this.spans.forEach((span, s) => { span.textContent = this.slotLabel(s); });
    }

    drawTree(event, step, part) {
      const s = part || step;
      let heapEnd = this.trace.registros - 1;
      if (s && s.tipo === "intercambio_y_criba") heapEnd = s.de;
      if (this.done === this.count) heapEnd = -1;
      OrdVectHeapTree.draw(this.tree, {
        count: this.trace.registros,
        heapEnd,
        label: slot => this.slotLabel(slot),
        compared: slot => event !== null && event[KIND] === 0 && (event[A] === slot || event[B] === slot),
        written: slot => event !== null && event[KIND] === 1 && event[A] === slot,
      });
    }

    drawCanvas(event, step, part) {
      const colours = OrdVectMarkers.PALETTE;
      const { g, width } = OrdVectMarkers.sharpCanvas(this.canvas, 200, 400, HEIGHT);
      const gap = 10;
      const usable = width - gap * (this.groups.length - 1);
      const slotWidth = usable / Math.max(1, this.slotCount);
      const withLabels = this.slotCount <= LABELS_UP_TO;
      const top = withLabels ? 16 : 4, bottom = BARS;
      const span = this.highest === this.lowest ? 1 : this.highest - this.lowest;
      const keyY = key => bottom - (4 + (bottom - top - 4) * (key - this.lowest) / span);
      // Each slot's left edge, the groups set apart by the gap.
      const lefts = new Float64Array(this.slotCount + 1);
      let x = 0;
      for (const [, from, count] of this.groups) {
        for (let s = from; s < from + count; ++s) lefts[s] = x + (s - from) * slotWidth;
        x += count * slotWidth + gap;
      }
      const kind = event ? event[KIND] : -1;
      const records = [this.trace.centinelas, this.trace.centinelas + this.trace.registros];
      g.font = "10px sans-serif";
      g.textAlign = "center";
      for (const [name, from, count] of this.groups) {
        g.fillStyle = colours.fondo[name];
        g.fillRect(lefts[from], 0, count * slotWidth, bottom);
        for (let s = from; s < from + count; ++s) {
          const y = keyY(this.keys[s]), h = bottom - y;
          let colour = colours[name];
          if (s >= records[0] && s < records[1] && this.done >= this.finalFrom[s]) colour = colours.final;
          if (kind === 0 && (event[A] === s || event[B] === s)) colour = colours.comparada;
          if (kind === 1 && event[A] === s) colour = colours.escrita;
          g.fillStyle = colour;
          const barX = lefts[s];
          g.fillRect(barX + (slotWidth > 3 ? 1 : 0), y, Math.max(1, slotWidth - 2), h);
          if (kind === 1 && event[B] === s) {
            g.strokeStyle = colours.escrita;
            g.lineWidth = 2;
            g.setLineDash([3, 2]);
            g.strokeRect(barX + 1, y, Math.max(1, slotWidth - 2), h);
            g.setLineDash([]);
          }
          if (withLabels) {
            g.fillStyle = "#222";
            g.fillText(this.slotLabel(s), barX + slotWidth / 2, y - 3);
          }
        }
      }
      this.drawSlotNumbers(g, lefts, slotWidth, event);
      OrdVectMarkers.draw({ g, left: s => lefts[s], slotWidth, bottom, row: bottom + 16, keyY,
                            slots: this.slotCount, indices: this.indices || [] },
                          this.trace, step, part, r => this.label(r));
      this.drawGroupNames(g, lefts, slotWidth, width);
    }

    // Every slot's number when they fit, else every tenth or hundredth ...,
    // and always those of the current event.
    drawSlotNumbers(g, lefts, slotWidth, event) {
      const every = [1, 2, 5, 10, 20, 50, 100, 200, 500].find(k => k * slotWidth >= 16) || 1000;
      const y = BARS + 11;
      g.font = "9px sans-serif";
      g.textAlign = "center";
      const touched = new Set(event ? [event[A], event[B]] : []);
      for (let s = 0; s < this.slotCount; ++s) {
        const shown = s % every === 0, hit = touched.has(s);
        if (!shown && !hit) continue;
        g.fillStyle = hit ? "#000" : "#555";
        g.font = (hit ? "bold " : "") + "9px sans-serif";
        g.fillText(String(s), lefts[s] + slotWidth / 2, y);
      }
    }

    // "centinela 0", "registros 1 .. 20": kept whole inside the canvas even
    // when its group is narrower.
    drawGroupNames(g, lefts, slotWidth, width) {
      g.font = "10px sans-serif";
      g.fillStyle = "#555";
      for (const [, from, count, title] of this.groups) {
        const range = count === 1 ? String(from) : from + " .. " + (from + count - 1);
        const text = title + " " + range;
        const half = g.measureText(text).width / 2;
        const centre = Math.min(width - half, Math.max(half, lefts[from] + count * slotWidth / 2));
        g.textAlign = "center";
        g.fillText(text, centre, HEIGHT - 3);
      }
    }
  }

  // Event e of a trace as the player holds it: [kind, a, b, key,
  // comparisons, copies, record, line].
  const eventAt = (trace, e) => Array.from(trace.eventos.subarray(e * FIELDS, (e + 1) * FIELDS));

  return { Panel, FIELDS, eventAt };
})();
