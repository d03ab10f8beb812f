"use strict";
// The animated player of one or two traces of the record vector, shared by
// the workbench's page (traza --html) and the lab page.  A trace is what the
// library writes for it: the slots before the call, its steps ("pasos"), and
// its code ("codigo": [{archivo, linea, texto}]) and its events, either as
// JSON ("sucesos": [kind, a, b, key, comparisons, copies, text, record,
// code line] with the lines in "textos") or, from the lab page's
// module, already packed: "eventos", an Int32Array of FIELDS numbers per
// event (the same without the text), "cuantos" events, and texto(e) for an
// event's line.  Kind 0 compares places a and b, kind 1 copies the record
// `record` with key `key` from b into a; a place >= 0 is a slot, -1 - i the
// i-th local record.  Every panel is drawn on a canvas, once per animation
// frame however many events a frame plays; for screen readers, a text copy
// of its slots is brought up to date whenever the player stops, and a live
// region then says the step as the narration lines do.
const OrdVectPlayer = (() => {
  const FASTEST = 150000;  // events a second at the top speed: 500 records' bubble sort in 2 s

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // A JSON trace in the packed form.
  function packed(trace) {
    if (trace.eventos) return trace;
    const fields = OrdVectPanel.FIELDS, events = trace.sucesos;
    const eventos = new Int32Array(events.length * fields);
    events.forEach((e, i) => {
      eventos.set([e[0], e[1], e[2], e[3], e[4], e[5], e[7], e[8]], i * fields);
    });
    return Object.assign({}, trace, { eventos, cuantos: events.length,
                                      texto: i => trace.textos[events[i][6]] });
  }

  // Speed 1 .. 100: from one event a second to FASTEST, evenly in the logarithm.
  const perSecond = value => Math.pow(FASTEST, (Number(value) - 1) / 99);

  function button(text, title) {
    const b = element("button", "", text);
    b.type = "button";
    b.title = title;
    return b;
  }

  function buildControls() {
    const buttons = {
      start: button("inicio", "al principio (Inicio)"),
      stepBack: button("◀◀ etapa", "a la etapa anterior del método: pasada, inserción, " +
                       "partición, criba … (flecha arriba)"),
      back: button("◀ paso", "un suceso atrás (flecha izquierda)"),
      play: button("▶ reproducir", "reproducir o pausar (espacio)"),
      forward: button("paso ▶", "un suceso adelante (flecha derecha)"),
      stepForward: button("etapa ▶▶", "hasta el fin de la etapa del método (flecha abajo)"),
    };
    const speedLabel = element("label", "velocidad", "velocidad ");
    const speed = element("input");
    Object.assign(speed, { type: "range", min: 1, max: 100, value: 15 });
    speed.id = "velocidad";
    const rate = element("span", "ritmo");
    rate.id = "ritmo";
    speedLabel.append(speed, " ", rate);
    const position = element("span", "posicion");
    position.id = "posicion";
    const timeline = element("input");
    Object.assign(timeline, { type: "range", min: 0, value: 0, step: 1 });
    timeline.id = "linea-de-tiempo";
    timeline.setAttribute("aria-label", "línea de tiempo: el suceso que se muestra");
    const ticks = element("canvas", "marcas-de-pasos");
    ticks.setAttribute("aria-hidden", "true");
    const line = element("div", "linea");
    line.append(ticks, timeline);
    const controls = element("div", "controles");
    const row = element("div", "botones");
    row.append(buttons.start, buttons.stepBack, buttons.back, buttons.play, buttons.forward,
               buttons.stepForward, speedLabel, position);
    controls.append(row, line);
    return { controls, buttons, speed, rate, position, timeline, ticks };
  }

  // Builds the legend, the controls and one panel per trace inside root;
  // all panels share the position in their event lists.
  // options.onEvent(panel, event) is called for the last event of every move
  // forward (the lab page's sound), options.onMove(position, stopped) after
  // every move; a play stops where options.holdAt(position) is true.
  function create(root, rawTraces, options = {}) {
    const traces = rawTraces.map(packed);
    const total = traces.reduce((most, t) => Math.max(most, t.cuantos), 0);
    const ui = buildControls();
    const { buttons, speed, position, timeline } = ui;
    timeline.max = total;
    const row = element("div", "paneles");
    const spoken = element("p", "solo-lectores");
    spoken.setAttribute("aria-live", "polite");
    root.append(OrdVectMarkers.legend(), ui.controls, row, spoken);
    const panels = traces.map((trace, i) => {
      const box = element("div");
      row.append(box);
      return new OrdVectPanel.Panel(trace, i, box, trace.cuantos);
    });
    const stepEnds = traces.map(t => OrdVectSteps.ends(t.pasos));
    const tickColours = [OrdVectMarkers.PALETTE.registros, OrdVectMarkers.PALETTE.escrita];
    const drawTicks = () => OrdVectSteps.drawTicks(ui.ticks, traces, total, tickColours);
    let at = 0;
    let frame = null;
    let moves = 0;  // how many moves the player has made

    function go(to, stopped = true) {
      ++moves;
      const from = at;
      at = Math.max(0, Math.min(total, to));
      for (const panel of panels) {
        panel.go(at);
        panel.draw(stopped);
        if (options.onEvent && at > from && panel.current()) options.onEvent(panel, panel.current());
      }
      position.textContent = "suceso " + at + " de " + total;
      timeline.value = at;
      if (at === total) pause();
      else if (stopped) announce();
      if (options.onMove) options.onMove(at, stopped);
    }
    function pause() {
      if (frame !== null) cancelAnimationFrame(frame);
      frame = null;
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
    function showRate() {
      const r = perSecond(speed.value);
      ui.rate.textContent = (r < 10 ? r.toFixed(1) : Math.round(r).toLocaleString("es")) + " sucesos/s";
    }
    // Each frame plays the events that its time is worth, and draws once.
    function play() {
      if (at === total) go(0);
      buttons.play.textContent = "⏸ pausa";
      let last = null, owed = 1;
      const advance = now => {
        if (last !== null) owed += perSecond(speed.value) * Math.min(0.25, (now - last) / 1000);
        last = now;
        const whole = Math.floor(owed);
        frame = requestAnimationFrame(advance);
        if (whole >= 1) {
          owed -= whole;
          // A hold may move the player itself (back to the start of a step):
          // then that move stands.
          const movesBefore = moves;
          const { to, held } = heldBetween(at, at + whole);
          if (moves === movesBefore) go(to, false);
          if (held) pause();
        }
      };
      frame = requestAnimationFrame(advance);
    }
    // The first position after `from` and up to `to` where a play must stop
    // (asked once of each position: a hold may end itself when it answers).
    function heldBetween(from, to) {
      if (options.holdAt) {
        for (let p = from + 1; p <= to && p < total; ++p) {
          if (options.holdAt(p)) return { to: p, held: true };
        }
      }
      return { to, held: false };
    }
    const playing = () => frame !== null;
    const toggle = () => (playing() ? pause() : play());
    const stopAndGo = to => { pause(); go(to); };
    const nextStep = () => stopAndGo(Math.min(total, OrdVectSteps.next(stepEnds, at)));
    const previousStep = () => stopAndGo(OrdVectSteps.previous(stepEnds, at));
    buttons.start.onclick = () => stopAndGo(0);
    buttons.back.onclick = () => stopAndGo(at - 1);
    buttons.forward.onclick = () => stopAndGo(at + 1);
    buttons.stepBack.onclick = previousStep;
    buttons.stepForward.onclick = nextStep;
    buttons.play.onclick = toggle;
    timeline.addEventListener("input", () => {
      if (playing()) pause();
      go(Number(timeline.value), false);
    });
    timeline.addEventListener("change", () => go(Number(timeline.value)));
    speed.addEventListener("input", showRate);
    function onKey(e) {
      if (e.target && /^(INPUT|TEXTAREA|SELECT)$/.test(e.target.tagName) && e.target !== speed) return;
      const moves = {
        " ": toggle,
        ArrowRight: () => stopAndGo(at + 1),
        ArrowLeft: () => stopAndGo(at - 1),
        ArrowDown: nextStep,
        ArrowUp: previousStep,
        Home: () => stopAndGo(0),
      };
      if (!moves[e.key] || (e.target === speed && e.key !== " ")) return;
      e.preventDefault();
      moves[e.key]();
    }
    document.addEventListener("keydown", onKey);
    const onResize = () => {
      drawTicks();
      panels.forEach(p => p.draw(!playing()));
    };
    window.addEventListener("resize", onResize);
    showRate();
    drawTicks();
    go(0);
    return {
      total,
      panels,
      go: stopAndGo,
      play: () => { speed.value = 100; showRate(); play(); },
      resume: () => { if (!playing()) play(); },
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
