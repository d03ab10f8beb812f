"use strict";
// Being the method: the student carries a method out on the bars of keys
// drawn from a seed (in the address, so that each student can get their
// own), one action at a time: compare two places, exchange two slots (the
// method's three copies through aux), or copy one place into another (a
// shift, an insertion, taking a record into x or min).  Each action is
// checked against the next events of the library's trace; a wrong one is
// shown, the method's own action is made in its place, and the run goes on
// from there.  The score counts the actions right at the first try.
(window.OrdVectModes = window.OrdVectModes || []).push((lab, asked) => {
  const $ = id => document.getElementById(id);
  let trace = null, done = 0, slots = [], locals = new Map(), chosen = [];
  let score = { right: 0, asked: 0 };
  let marked = { right: [], wrong: [] };  // the places the last check marks

  const events = () => trace.sucesos;
  const placeName = code =>
    (code >= 0 ? "la casilla " + code : trace.temporales[-1 - code] || "un registro auxiliar");

  // An exchange: the lower slot into a local, the higher into the lower,
  // the local into the higher.
  function exchangeAt(e) {
    const [first, second, third] = events().slice(e, e + 3);
    if (!third || first[0] !== 1 || second[0] !== 1 || third[0] !== 1) return null;
    const local = first[1], p = first[2], q = second[2];
    const fits = local < 0 && p >= 0 && q >= 0 && second[1] === p && third[1] === q &&
                 third[2] === local;
    return fits ? { p, q } : null;
  }

  // The method's next action: [how many events, what it is in words, places].
  function nextAction() {
    const exchange = exchangeAt(done);
    if (exchange) {
      return [3, "intercambia " + placeName(exchange.p) + " y " + placeName(exchange.q) +
                 " (tres copias a través de " + placeName(events()[done][1]) + ")",
              [exchange.p, exchange.q]];
    }
    const [kind, a, b] = events()[done];
    return kind === 0 ? [1, "compara " + placeName(a) + " con " + placeName(b), [a, b]]
                      : [1, "copia " + placeName(b) + " en " + placeName(a), [b, a]];
  }

  const samePair = (x, y) => x.length === 2 && ((x[0] === y[0] && x[1] === y[1]) ||
                                                (x[0] === y[1] && x[1] === y[0]));

  // How many events the student's action stands for, 0 when it is not the
  // method's.
  function matched(action) {
    const [kind, a, b] = events()[done];
    if (action === "comparar") return kind === 0 && samePair(chosen, [a, b]) ? 1 : 0;
    if (action === "copiar") return kind === 1 && chosen[0] === b && chosen[1] === a ? 1 : 0;
    const exchange = exchangeAt(done);
    return exchange && samePair(chosen, [exchange.p, exchange.q]) ? 3 : 0;
  }

  function apply(count) {
    for (const [kind, a, , key, , , , record] of events().slice(done, done + count)) {
      if (kind !== 1) continue;
      if (a >= 0) slots[a] = [key, record];
      else locals.set(a, [key, record]);
    }
    done += count;
  }

  function act(action) {
    if (!trace || done >= events().length) return;
    const needed = action === "copiar" ? "dos lugares: de dónde y a dónde" : "dos lugares";
    if (chosen.length !== 2) {
      say("Elija antes " + needed + ".", "mal");
      return;
    }
    const count = matched(action);
    const [length, text, places] = nextAction();
    score.asked++;
    if (count) {
      score.right++;
      marked = { right: chosen, wrong: [] };
      apply(count);
      say("Bien: " + text + ".", "bien");
    } else {
      // Corrected in place: the method's own action is made.
      marked = { right: places, wrong: chosen.filter(p => !places.includes(p)) };
      apply(length);
      say("No: el método " + text + ". Así queda; siga desde aquí.", "mal");
    }
    chosen = [];
    draw();
  }

  function say(text, className) {
    $("hacer-resultado").textContent = text;
    $("hacer-resultado").className = className;
  }

  const label = ([key, record]) => key + (trace.etiquetas[record] || "");

  function placeButton(code, text, height) {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.lugar = code;
    button.setAttribute("aria-pressed", chosen.includes(code) ? "true" : "false");
    const order = chosen.indexOf(code);
    button.className = "lugar" + (order >= 0 ? " elegida" : "") +
        (marked.right.includes(code) ? " correcta" : "") +
        (marked.wrong.includes(code) ? " equivocada" : "");
    if (height !== undefined) {
      const bar = document.createElement("span");
      bar.className = "barra-clave";
      bar.style.height = height + "%";
      button.append(bar);
    }
    const name = document.createElement("span");
    name.className = "nombre-lugar";
    name.textContent = text;
    button.append(name);
    button.setAttribute("aria-label", (code >= 0 ? "casilla " + code : trace.temporales[-1 - code])
                        + ": " + text + (order >= 0 ? ", elegida " + (order + 1) + ".ª" : ""));
    button.addEventListener("click", () => choose(code));
    return button;
  }

  // The last two places chosen, which may be the same one twice: a method
  // may compare a slot with itself (InsDirecta2's sentinel) or copy it onto
  // itself (SelDirecta when the smallest key is in place already).
  function choose(code) {
    marked = { right: [], wrong: [] };
    chosen = [...chosen, code].slice(-2);
    draw(code);
  }

  function draw(focused) {
    const keys = slots.map(([key]) => key).concat([...locals.values()].map(([key]) => key));
    const low = Math.min(...keys), high = Math.max(...keys);
    const bars = $("hacer-barras"), aux = $("hacer-auxiliares");
    bars.textContent = aux.textContent = "";
    slots.forEach((slot, s) => {
      const height = 15 + 85 * (slot[0] - low) / (high - low || 1);
      bars.append(placeButton(s, label(slot), height));
    });
    trace.temporales.forEach((name, i) => {
      const code = -1 - i;
      aux.append(placeButton(code, name + " = " + (locals.has(code) ? label(locals.get(code)) : "—")));
    });
    const finished = done >= events().length;
    const step = trace.pasos.find(p => p.desde <= done && done < p.hasta);
    $("hacer-paso").textContent = finished ? "Terminado: " + trace.nombre + " no hace nada más."
        : step ? "Paso " + step.numero + ": " + step.nombre : "";
    $("hacer-eleccion").textContent = chosen.length
        ? "elegidas: " + chosen.map(placeName).join(", luego ") : "nada elegido";
    $("hacer-puntos").textContent = "acciones correctas a la primera: " + score.right + " de " +
        score.asked;
    const last = done > 0 ? events()[done - 1] : null;
    $("hacer-cuentas").textContent = "comparaciones: " + (last ? last[4] : 0) + " · copias: " +
        (last ? last[5] : 0);
    for (const id of ["hacer-comparar", "hacer-intercambiar", "hacer-copiar"]) {
      $(id).disabled = finished;
    }
    if (focused !== undefined) {
      const again = document.querySelector("#hacer-tablero [data-lugar='" + focused + "']");
      if (again) again.focus();
    }
  }

  function start(name, seed) {
    const method = lab.methods[lab.methodIndex(name)];
    if (!method) throw new lab.InputError("método desconocido: «" + name.slice(0, 40) + "»");
    const keys = lab.answer(lab.module._ov_claves_practica(seed));
    trace = lab.withKeys(keys, p => lab.answer(lab.module._ov_traza(
        lab.methodIndex(name), p, keys.length, Math.floor(keys.length / 2))))[0];
    slots = trace.inicial.map((key, s) => [key, trace.registros_iniciales[s]]);
    locals = new Map();
    done = 0;
    chosen = [];
    score = { right: 0, asked: 0 };
    marked = { right: [], wrong: [] };
    $("hacer-metodo").value = name;
    $("hacer-semilla").value = seed;
    lab.address.hacer = name;
    lab.address.hacer_semilla = String(seed);
    lab.keepInAddress();
    $("seccion-hacer").hidden = false;
    $("hacer-tablero").hidden = false;
    say("", "");
    draw();
  }

  // Arrows move among the places; C, I and M act, Esc forgets the choice.
  function onKey(e) {
    e.stopPropagation();  // the player's keys are not these
    if (!trace || /^(INPUT|SELECT)$/.test(e.target.tagName)) return;
    const places = [...document.querySelectorAll("#hacer-tablero .lugar")];
    const at = places.indexOf(document.activeElement);
    const actions = { c: "comparar", i: "intercambiar", m: "copiar" };
    if ((e.key === "ArrowRight" || e.key === "ArrowLeft") && at >= 0) {
      e.preventDefault();
      const next = at + (e.key === "ArrowRight" ? 1 : -1);
      places[(next + places.length) % places.length].focus();
    } else if (actions[e.key.toLowerCase()]) {
      e.preventDefault();
      act(actions[e.key.toLowerCase()]);
    } else if (e.key === "Escape") {
      chosen = [];
      draw();
    }
  }

  for (const m of lab.methods) {
    const option = document.createElement("option");
    option.value = option.textContent = m.nombre;
    $("hacer-metodo").append(option);
  }
  const seedFrom = text => lab.integer(text, "la semilla de las claves", 0, 2147483647);
  const begin = () => {
    try {
      start($("hacer-metodo").value, seedFrom($("hacer-semilla").value.trim()));
    } catch (error) {
      if (!(error instanceof lab.InputError)) throw error;
      say(error.message, "mal");
    }
  };
  $("abrir-hacer").addEventListener("click", () => {
    $("seccion-hacer").hidden = false;
    if (!trace) begin();
    $("seccion-hacer").scrollIntoView({ block: "start" });
  });
  $("hacer-empezar").addEventListener("click", begin);
  $("hacer-comparar").addEventListener("click", () => act("comparar"));
  $("hacer-intercambiar").addEventListener("click", () => act("intercambiar"));
  $("hacer-copiar").addEventListener("click", () => act("copiar"));
  $("hacer-soltar").addEventListener("click", () => { chosen = []; draw(); });
  $("seccion-hacer").addEventListener("keydown", onKey);
  if (!asked.has("hacer")) return false;
  start(asked.get("hacer"), seedFrom(asked.get("hacer_semilla") || "1"));
  return true;
});
