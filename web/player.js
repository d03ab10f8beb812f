"use strict";
// The animated player of one or two traces of the record vector, shared by
// the workbench's page (traza --html) and the lab page.  A trace is the JSON
// that the library writes for it: the slots before the call, and every
// comparison and copy as [kind, a, b, key, comparisons, copies, text, record]
// (kind 0 compares places a and b, kind 1 copies the record `record` with
// key `key` from b into a; a place >= 0 is a slot, -1 - i the i-th local
// record).  Every panel is drawn on a canvas; for screen readers, a text copy
// of its slots is brought up to date whenever the player stops, and a live
// region then says the step as the narration lines do.
const OrdVectPlayer = (() => {
  const COLOURS = {
    registros: "#4a78a8",
    centinelas: "#8a6bb0",
    zona: "#5a9a68",
    comparada: "#f0a020",
    escrita: "#d0342c",
    fondo: { registros: "#eef3f8", centinelas: "#f4eefa", zona: "#eef8f0" },
  };
  const LABELS_UP_TO = 40;  // above this many slots, the bars carry no keys

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // What a copy overwrote, found by replaying the events once, so that a
  // step back can restore it.
  function overwritten(trace) {
    const slots = trace.inicial.map((key, s) => [key, trace.registros_iniciales[s]]);
    const locals = new Map();
    return trace.sucesos.map(([kind, a, , key, , , , record]) => {
      if (kind !== 1) return null;
      const before = a >= 0 ? slots[a] : locals.get(a);
      if (a >= 0) slots[a] = [key, record];
      else locals.set(a, [key, record]);
      return before;
    });
  }

  class Panel {
    constructor(trace, index, box) {
      this.trace = trace;
      this.index = index;
      this.before = overwritten(trace);
      this.slots = trace.inicial.map((key, s) => [key, trace.registros_iniciales[s]]);
      this.locals = new Map();
      this.done = 0;
      // The bars' scale: every key that a slot ever holds (a loop, since a
      // trace may have hundreds of thousands of events).
      this.lowest = Infinity;
      this.highest = -Infinity;
      const see = key => {
        if (key < this.lowest) this.lowest = key;
        if (key > this.highest) this.highest = key;
      };
      trace.inicial.forEach(see);
      for (const e of trace.sucesos) if (e[0] === 1) see(e[3]);
      this.build(box);
    }

    build(box) {
      const t = this.trace;
      box.className = "panel";
      box.append(element("h2", "", t.nombre));
      const rank = t.rango === null ? "" : ", buscando el rango k = " + t.rango;
      box.append(element("div", "resumen",
                         t.descripcion + (t.estable ? " (estable)" : " (no estable)") + rank));
      this.canvas = element("canvas", "lienzo");
      this.canvas.setAttribute("role", "img");
      this.canvas.setAttribute("aria-label", "casillas de " + t.nombre);
      box.append(this.canvas);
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
      this.localsLine = element("div", "temporales");
      const counts = element("div", "cuentas");
      this.comparisons = element("span", "", "0");
      this.comparisons.id = "comparaciones-" + this.index;
      this.copies = element("span", "", "0");
      this.copies.id = "copias-" + this.index;
      counts.append("comparaciones: ", this.comparisons, " · copias: ", this.copies);
      this.step = element("div", "paso");
      this.step.id = "paso-" + this.index;
      box.append(this.localsLine, counts, this.step);
    }

    // Equal keys carry a letter by their order in the input: 3a, 3b.
    label([key, record]) {
      return String(key) + (this.trace.etiquetas[record] || "");
    }

    go(to) {
      const events = this.trace.sucesos;
      to = Math.min(to, events.length);
      while (this.done < to) {
        const [kind, a, , key, , , , record] = events[this.done++];
        if (kind !== 1) continue;
        if (a >= 0) this.slots[a] = [key, record];
        else this.locals.set(a, [key, record]);
      }
      while (this.done > to) {
        const [kind, a] = events[--this.done];
        if (kind !== 1) continue;
        const before = this.before[this.done];
        if (a >= 0) this.slots[a] = before;
        else if (before === undefined) this.locals.delete(a);
        else this.locals.set(a, before);
      }
    }

    current() {
      return this.done > 0 ? this.trace.sucesos[this.done - 1] : null;
    }

    draw(stopped) {
      this.drawCanvas();
      const event = this.current();
      this.localsLine.textContent = "";
      this.trace.temporales.forEach((name, i) => {
        const code = -1 - i;
        if (!this.locals.has(code)) return;
        const item = element("span", "temporal", name + " = " + this.label(this.locals.get(code)));
        if (event && event[0] === 1 && event[1] === code) item.classList.add("escrita");
        if (event && event[0] === 0 && (event[1] === code || event[2] === code)) {
          item.classList.add("comparada");
        }
        this.localsLine.append(item, "   ");
      });
      this.comparisons.textContent = event ? event[4] : 0;
      this.copies.textContent = event ? event[5] : 0;
      let text = event ? this.trace.textos[event[6]] : "al principio: pulse reproducir o paso";
      if (this.done === this.trace.sucesos.length) {
        text += this.trace.sucesos.length ? " — terminado" : "terminado: no hay nada que hacer";
      }
      this.step.textContent = text;
      if (stopped) this.spans.forEach((span, s) => { span.textContent = this.label(this.slots[s]); });
    }

    drawCanvas() {
      const canvas = this.canvas;
      const ratio = window.devicePixelRatio || 1;
      const width = Math.max(200, canvas.clientWidth || 400);
      const height = 200;
      if (canvas.width !== Math.round(width * ratio)) {
        canvas.width = Math.round(width * ratio);
        canvas.height = Math.round(height * ratio);
      }
      const g = canvas.getContext("2d");
      g.setTransform(ratio, 0, 0, ratio, 0, 0);
      g.clearRect(0, 0, width, height);
      const slotCount = this.slots.length;
      const gap = 10;
      const usable = width - gap * (this.groups.length - 1);
      const slotWidth = usable / Math.max(1, slotCount);
      const withLabels = slotCount <= LABELS_UP_TO;
      const top = withLabels ? 16 : 4, bottom = height - 16;
      const event = this.current();
      const span = this.highest === this.lowest ? 1 : this.highest - this.lowest;
      let x = 0;
      g.font = "10px sans-serif";
      g.textAlign = "center";
      for (const [name, from, count, title] of this.groups) {
        g.fillStyle = COLOURS.fondo[name];
        g.fillRect(x, 0, count * slotWidth, bottom);
        for (let s = from; s < from + count; ++s) {
          const [key] = this.slots[s];
          const h = 4 + (bottom - top - 4) * (key - this.lowest) / span;
          let colour = COLOURS[name];
          if (event && event[0] === 0 && (event[1] === s || event[2] === s)) colour = COLOURS.comparada;
          if (event && event[0] === 1 && event[1] === s) colour = COLOURS.escrita;
          g.fillStyle = colour;
          const barX = x + (s - from) * slotWidth;
          g.fillRect(barX + (slotWidth > 3 ? 1 : 0), bottom - h, Math.max(1, slotWidth - 2), h);
          if (event && event[0] === 1 && event[2] === s) {
            g.strokeStyle = COLOURS.escrita;
            g.lineWidth = 2;
            g.strokeRect(barX + 1, bottom - h, Math.max(1, slotWidth - 2), h);
          }
          if (withLabels) {
            g.fillStyle = "#444";
            g.fillText(this.label(this.slots[s]), barX + slotWidth / 2, bottom - h - 3);
          }
        }
        g.fillStyle = "#666";
        g.fillText(title + " " + from + " .. " + (from + count - 1), x + count * slotWidth / 2,
                   height - 3);
        x += count * slotWidth + gap;
      }
    }
  }

  // Builds the controls and one panel per trace inside root; all panels
  // share the position in their event lists.  options.onEvent(panel, event)
  // is called for every event played forward (the lab page's sound),
  // options.onMove(position, stopped) after every move; a play stops where
  // options.holdAt(position) is true.
  function create(root, traces, options = {}) {
    const controls = element("div", "controles");
    const buttons = {
      start: element("button", "", "inicio"),
      back: element("button", "", "◀ paso"),
      play: element("button", "", "▶ reproducir"),
      forward: element("button", "", "paso ▶"),
    };
    buttons.start.title = "al principio (Inicio)";
    buttons.back.title = "un paso atrás (flecha izquierda)";
    buttons.play.title = "reproducir o pausar (espacio)";
    buttons.forward.title = "un paso adelante (flecha derecha)";
    const speedLabel = element("label", "", "velocidad ");
    const speed = element("input");
    Object.assign(speed, { type: "range", min: 1, max: 100, value: 30 });
    speed.id = "velocidad";
    speedLabel.append(speed);
    const position = element("span", "posicion");
    position.id = "posicion";
    controls.append(buttons.start, buttons.back, buttons.play, buttons.forward, speedLabel, position);
    const row = element("div", "paneles");
    const spoken = element("p", "solo-lectores");
    spoken.setAttribute("aria-live", "polite");
    root.append(controls, row, spoken);
    const panels = traces.map((trace, i) => {
      const box = element("div");
      row.append(box);
      return new Panel(trace, i, box);
    });
    const total = panels.reduce((most, p) => Math.max(most, p.trace.sucesos.length), 0);
    let at = 0;
    let timer = null;

    function go(to, stopped = true) {
      const from = at;
      at = Math.max(0, Math.min(total, to));
      for (const panel of panels) {
        panel.go(at);
        panel.draw(stopped);
        if (options.onEvent && at === from + 1 && panel.current()) options.onEvent(panel, panel.current());
      }
      position.textContent = "suceso " + at + " de " + total;
      if (at === total) pause();
      else if (stopped) announce();
      if (options.onMove) options.onMove(at, stopped);
    }
    function pause() {
      clearTimeout(timer);
      timer = null;
      buttons.play.textContent = "▶ reproducir";
      for (const panel of panels) panel.draw(true);
      announce();
    }
    // Said once the player stops, not at every event of a play.
    function announce() {
      const named = panels.length > 1;
      spoken.textContent = panels.map(p => (named ? p.trace.nombre + ": " : "") + p.step.textContent)
                               .join("; ");
    }
    // Speed 1 .. 100: from one event a second to a few hundred.
    function play() {
      if (at === total) go(0);
      buttons.play.textContent = "⏸ pausa";
      const held = () => options.holdAt && at < total && options.holdAt(at);
      const advance = () => {
        const perSecond = Math.pow(10, (Number(speed.value) - 1) / 99 * 2.6);
        const steps = Math.max(1, Math.round(perSecond / 30));
        for (let i = 0; i < steps - 1 && at + 1 < total; ++i) {
          go(at + 1, false);
          if (held()) return pause();
        }
        go(at + 1, false);
        if (held()) return pause();
        if (at < total) timer = setTimeout(advance, 1000 * steps / perSecond);
      };
      advance();
    }
    const toggle = () => (timer ? pause() : play());
    buttons.start.onclick = () => { pause(); go(0); };
    buttons.back.onclick = () => { pause(); go(at - 1); };
    buttons.forward.onclick = () => { pause(); go(at + 1); };
    buttons.play.onclick = toggle;
    function onKey(e) {
      if (e.target && /^(INPUT|TEXTAREA|SELECT)$/.test(e.target.tagName) && e.target !== speed) return;
      if (e.key === " ") { e.preventDefault(); toggle(); }
      else if (e.key === "ArrowRight") { e.preventDefault(); pause(); go(at + 1); }
      else if (e.key === "ArrowLeft") { e.preventDefault(); pause(); go(at - 1); }
      else if (e.key === "Home") { e.preventDefault(); pause(); go(0); }
    }
    document.addEventListener("keydown", onKey);
    const onResize = () => panels.forEach(p => p.draw(timer === null));
    window.addEventListener("resize", onResize);
    go(0);
    return {
      total,
      go: to => { pause(); go(to); },
      play: () => { speed.value = 100; play(); },
      resume: () => { if (!timer) play(); },
      position: () => at,
      speed,
      destroy() {
        pause();
        document.removeEventListener("keydown", onKey);
        window.removeEventListener("resize", onResize);
        root.textContent = "";
      },
    };
  }

  return { create };
})();
