"use strict";
// Slots as the student writes them: a label with its letter ("3b") must
// match the letter too, a bare key ("3") matches the key.  Shared by the
// practice and the predictions.
const OrdVectMarks = (() => {
  const words = text => text.split(/[\s,]+/).filter(w => w !== "");
  const matches = (given, label) =>
    given !== undefined &&
    (/[a-z]$/.test(given) ? given === label : given === String(parseInt(label, 10)));

  // One chip per slot into box, right or wrong; the numbers of the wrong slots.
  function mark(box, typed, labels, firstSlot) {
    const wrong = [];
    labels.forEach((label, i) => {
      const ok = matches(typed[i], label);
      const chip = document.createElement("span");
      chip.textContent = typed[i] === undefined ? "?" : typed[i];
      chip.className = ok ? "bien" : "mal";
      chip.title = "casilla " + (firstSlot + i) + (ok ? "" : ": es " + label);
      box.append(chip);
      if (!ok) wrong.push(firstSlot + i);
    });
    return wrong;
  }

  // "casillas 3 y 5 (son 4a y 2)", for what the student is told.
  function wrongSlots(wrong, labels, firstSlot) {
    const right = wrong.map(s => labels[s - firstSlot]);
    return (wrong.length === 1 ? "la casilla " : "las casillas ") + listed(wrong.map(String)) +
        " (" + (wrong.length === 1 ? "es " : "son ") + listed(right) + ")";
  }
  const listed = items =>
    items.length < 2 ? items.join("") : items.slice(0, -1).join(", ") + " y " + items.slice(-1);

  return { words, matches, mark, wrongSlots, listed };
})();

// The practice: an exercise from a seed, of a kind chosen or of any kind,
// asked and answered by the library (as on the printed sheets); the answer
// checked part by part, the library's worked solution shown after a wrong
// one and the trace played up to the moment it asks about.  The score of
// first-try answers lives only as long as the page.
(window.OrdVectModes = window.OrdVectModes || []).push((lab, asked) => {
  const $ = id => document.getElementById(id);
  const KINDS = ["casillas", "cuentas", "estabilidad", "ciclos", "metodo", "claves", "ordenes",
                 "copias"];
  const ROWS = ["casillas", "cuentas", "estabilidad", "ciclos", "metodos", "orden", "ordenes",
                "copias"];
  let exercise = null, seed = 1, kind = "todas", tried = false;
  const score = { right: 0, asked: 0 };

  // -1: the first two kinds (the links made before there were more), 0: any
  // kind, -2: no kind.
  const kindCode = name => {
    if (name === "") return -1;
    if (name === "todas") return 0;
    return KINDS.includes(name) ? KINDS.indexOf(name) + 1 : -2;
  };

  function fillChoices() {
    for (const m of lab.methods) {
      const label = document.createElement("label");
      const box = document.createElement("input");
      box.type = "checkbox";
      box.value = m.nombre;
      box.id = "practica-metodo-" + m.nombre;
      label.append(box, " " + m.nombre);
      $("practica-metodos").append(label);
    }
    for (const select of [$("practica-mejor"), $("practica-peor")]) {
      for (const o of lab.orders) {
        const option = document.createElement("option");
        option.value = option.textContent = o.nombre;
        select.append(option);
      }
    }
  }

  function showScore() {
    $("practica-puntos").textContent = "correctas a la primera: " + score.right + " de " +
        score.asked;
  }

  function practise(newSeed, newKind) {
    seed = newSeed;
    kind = newKind;
    exercise = lab.answer(lab.module._ov_practica(seed, kindCode(kind)));
    tried = false;
    // In the address at once, so that the exercise can be passed on.
    lab.address.practica = String(seed);
    lab.address.tipo = kind === "" ? undefined : kind;
    lab.keepInAddress();
    $("practica-tipo").value = kind;
    $("practica-semilla").value = seed;
    $("seccion-practica").hidden = false;
    const x = exercise;
    const shown = x.entrada.length > 0 && x.pregunta !== 6 && x.pregunta !== 7;
    // Which method it was, and which copies less, are asked of the keys alone.
    const keysOnly = x.pregunta === 5 || x.pregunta === 8;
    const opening = keysOnly ? "Las claves, en el orden de entrada" : "Método " + x.metodo +
        " sobre estas claves";
    // The question is worded by the library, as on the printed sheets.
    $("practica-pregunta").textContent = (shown ? opening + " (las repetidas llevan una letra " +
        "por su orden). " : "") + x.enunciado +
        (x.habla_de_cuentas ? " " + x.reglas : "");
    $("practica-claves").textContent = shown ? x.entrada.join("  ") : "";
    ROWS.forEach((row, i) => { $("practica-" + row + "-fila").hidden = x.pregunta !== i + 1; });
    $("practica-orden-cuenta").hidden = x.objetivo === "exactamente";
    $("practica-menos-0-nombre").textContent = x.metodo;
    $("practica-menos-1-nombre").textContent = x.otro;
    $("practica-forma").reset();
    $("practica-tipo").value = kind;
    for (const id of ["practica-resultado", "practica-detalle", "practica-respuesta",
                      "practica-solucion"]) {
      $(id).textContent = "";
    }
    $("practica-solucion").hidden = true;
    showScore();
  }

  // --- checking, kind by kind: the wrong parts and where the trace shows it --
  // Each gives {wrong: [what is wrong, in words], moment: fields of the run
  // to show and the event to play up to}.
  // Encontrar looks for the exercise's rank.
  function moment(x, step, extra = {}) {
    const fields = Object.assign({ metodo: x.metodo, claves: x.claves.join(","), step }, extra);
    if (fields.metodo.split(",").includes("Encontrar")) fields.k = String(x.rango);
    return fields;
  }

  function checkSlots(x) {
    const typed = OrdVectMarks.words($("practica-casillas").value);
    const wrong = OrdVectMarks.mark($("practica-respuesta"), typed, x.casillas, x.primera_casilla);
    const said = wrong.length ? ["mal: " + OrdVectMarks.wrongSlots(wrong, x.casillas,
                                                                  x.primera_casilla)] : [];
    if (typed.length > x.casillas.length) said.push("sobran claves: hay " + x.casillas.length);
    return { wrong: said, moment: moment(x, x.fin_paso) };
  }

  function checkCounts(x) {
    const said = [];
    const c = $("practica-comparaciones").value.trim(), k = $("practica-copias").value.trim();
    if (c !== String(x.comparaciones)) said.push("las comparaciones no son " + (c || "«»"));
    if (k !== String(x.copias)) said.push("las copias no son " + (k || "«»"));
    return { wrong: said, moment: moment(x, "fin") };
  }

  function checkStability(x) {
    const chosen = $("practica-si").checked ? true : $("practica-no").checked ? false : null;
    const said = chosen === x.mantiene_orden ? [] :
        [chosen === null ? "falta la respuesta: sí o no" : "la respuesta es «" +
         (x.mantiene_orden ? "sí" : "no") + "»"];
    return { wrong: said, moment: moment(x, "fin") };
  }

  function checkCycles(x) {
    const lines = $("practica-ciclos").value.split("\n").map(OrdVectMarks.words)
                      .filter(l => l.length);
    const said = [];
    let first = null;  // the first wrong cycle, from 0
    x.ciclos.forEach((labels, c) => {
      const box = document.createElement("div");
      box.append("ciclo " + (c + 1) + ": ");
      const wrong = OrdVectMarks.mark(box, lines[c] || [], labels, x.primera_casilla);
      $("practica-respuesta").append(box);
      if (wrong.length || (lines[c] || []).length > labels.length) {
        said.push("ciclo " + (c + 1) + ": " + (lines[c] ? "mal " +
                  OrdVectMarks.wrongSlots(wrong, labels, x.primera_casilla) : "falta"));
        if (first === null) first = c;
      }
    });
    if (lines.length > x.ciclos.length) {
      said.push("sobran ciclos: son " + x.ciclos.length);
      if (first === null) first = x.ciclos.length - 1;
    }
    const returned = $("practica-devuelto").value.trim();
    if (!OrdVectMarks.matches(returned, x.devuelto)) {
      said.push("devuelve " + x.devuelto + ", no " + (returned || "«»"));
    }
    return { wrong: said, moment: moment(x, first === null ? "fin" : { ciclo: first }) };
  }

  function checkMethods(x) {
    const chosen = [...document.querySelectorAll("#practica-metodos input:checked")]
                       .map(box => box.value);
    const right = x.productores.map(p => p.metodo);
    const missing = right.filter(m => !chosen.includes(m));
    const extra = chosen.filter(m => !right.includes(m));
    const said = [];
    if (missing.length) said.push("falta " + OrdVectMarks.listed(missing));
    if (extra.length) said.push("sobra " + OrdVectMarks.listed(extra) + ": ningún paso suyo " +
                                "deja los registros así");
    // The trace of a method that the student missed, else of the first one.
    const shown = x.productores.find(p => missing.includes(p.metodo)) || x.productores[0];
    return { wrong: said, moment: moment(x, { paso: shown.paso }, { metodo: shown.metodo }) };
  }

  // The order typed is run by the library: its count decides.
  function checkKeysForCount(x) {
    const typed = OrdVectMarks.words($("practica-orden").value);
    const n = x.claves.length;
    const keys = typed.map(Number);
    const said = [];
    const isOrder = typed.length === n && typed.every(w => /^\d+$/.test(w)) &&
                    [...keys].sort((a, b) => a - b).every((k, i) => k === i + 1);
    if (!isOrder) {
      said.push("escriba cada clave de 1 a " + n + " una vez");
    } else {
      const made = lab.withKeys(keys, p => lab.answer(lab.module._ov_contar(
          lab.methodIndex(x.metodo), p, n, x.rango))).comparaciones;
      const wanted = x.objetivo === "exactamente" ? x.objetivo_comparaciones
                                                  : x.objetivo === "mas" ? x.mas : x.menos;
      if (made !== wanted) {
        said.push("sobre ese orden " + x.metodo + " hace " + made + " comparaciones, no " + wanted);
      }
      const told = $("practica-orden-comparaciones").value.trim();
      if (x.objetivo !== "exactamente" && told !== String(wanted)) {
        said.push("el número de comparaciones no es " + (told || "«»"));
      }
    }
    return { wrong: said,
             moment: moment(x, "fin", { claves: (isOrder ? keys : x.ejemplo).join(",") }) };
  }

  function checkBestAndWorst(x) {
    const said = [];
    const best = $("practica-mejor").value, worst = $("practica-peor").value;
    if (!x.mejores.includes(best)) said.push("el mejor caso no es «" + best + "»");
    if (!x.peores.includes(worst)) said.push("el peor caso no es «" + worst + "»");
    return { wrong: said, moment: { metodo: x.metodo, orden: x.peores[0], talle: "32",
                                    semilla: "1", step: "fin" } };
  }

  function checkFewerCopies(x) {
    const right = x.copias_metodo < x.copias_otro ? "0" : x.copias_metodo > x.copias_otro ? "1"
                                                                                           : "2";
    const chosen = document.querySelector("input[name=practica-menos]:checked");
    const said = chosen && chosen.value === right ? [] : [chosen ? "no es esa respuesta" :
                                                          "falta la respuesta"];
    return { wrong: said, moment: moment(x, "fin", { metodo: x.metodo + "," + x.otro }) };
  }

  const CHECKS = [checkSlots, checkCounts, checkStability, checkCycles, checkMethods,
                  checkKeysForCount, checkBestAndWorst, checkFewerCopies];

  function check() {
    const x = exercise;
    for (const id of ["practica-detalle", "practica-respuesta"]) $(id).textContent = "";
    const { wrong, moment } = CHECKS[x.pregunta - 1](x);
    const right = wrong.length === 0;
    if (!tried) {
      score.asked++;
      if (right) score.right++;
      tried = true;
      showScore();
    }
    const result = $("practica-resultado");
    result.textContent = right ? "¡Correcto!" : "No es correcto: " + wrong.join("; ") + ".";
    result.className = right ? "bien" : "mal";
    for (const line of wrong) {
      const item = document.createElement("li");
      item.textContent = line;
      $("practica-detalle").append(item);
    }
    showSolution(x);
    if (!right) showMoment(moment, true);
  }

  // The library's worked solution, paragraph by paragraph.
  function showSolution(x) {
    const box = $("practica-solucion");
    box.textContent = "";
    const heading = document.createElement("h3");
    heading.textContent = "La respuesta";
    box.append(heading);
    for (const paragraph of x.solucion) {
      const p = document.createElement(paragraph.casillas ? "pre" : "p");
      p.textContent = paragraph.texto;
      if (paragraph.casillas) p.className = "claves";
      box.append(p);
    }
    box.hidden = false;
  }

  // The run in the player, at the moment asked about: played there, or
  // moved there at once.  A step or a cycle is found among the trace's steps.
  function showMoment(fields, played) {
    const { step, ...shown } = fields;
    if (!lab.show(shown)) return;
    const trace = lab.traces()[0];
    let to = lab.player().total;
    if (typeof step === "number") to = step;
    else if (step && step.paso !== undefined) to = trace.pasos[step.paso - 1].hasta;
    else if (step && step.ciclo !== undefined) {
      to = trace.pasos.filter(p => p.tipo === "ciclo_de_busqueda")[step.ciclo].hasta;
    }
    if (played) lab.playTo(to);
    else lab.player().go(to);
    document.getElementById("seccion-animacion").scrollIntoView({ block: "start" });
  }

  function seedFrom(text) {
    return lab.integer(text, "la práctica", 0, 2147483647);
  }

  fillChoices();
  // Keys pressed here are the section's, not the player's (space on a button).
  $("seccion-practica").addEventListener("keydown", e => e.stopPropagation());
  $("abrir-practica").addEventListener("click", () => {
    practise(exercise ? seed : 1 + Math.floor(Math.random() * 10000), "todas");
    $("seccion-practica").scrollIntoView({ block: "start" });
  });
  $("otro-ejercicio").addEventListener("click", () => practise(seed + 1, kind));
  $("practica-tipo").addEventListener("change", () => practise(seed, $("practica-tipo").value));
  // A number typed (a teacher's, say) gives that exercise.
  $("practica-semilla").addEventListener("change", () => {
    try {
      practise(seedFrom($("practica-semilla").value.trim()), kind);
    } catch (error) {
      if (!(error instanceof lab.InputError)) throw error;
      $("practica-resultado").textContent = error.message;
      $("practica-resultado").className = "mal";
    }
  });
  $("practica-forma").addEventListener("submit", e => { e.preventDefault(); check(); });
  $("ver-traza").addEventListener("click", () => {
    const { moment } = CHECKS[exercise.pregunta - 1](exercise);
    $("practica-respuesta").textContent = "";
    showMoment(moment, false);
  });
  if (!asked.has("practica")) return false;
  const named = asked.has("tipo") ? asked.get("tipo") : "";
  if (kindCode(named) === -2) {
    throw new lab.InputError("tipo de pregunta desconocido: «" + named.slice(0, 40) + "»");
  }
  practise(seedFrom(asked.get("practica")), named);
  // The exercise alone: its trace comes when the student asks for it.
  return true;
});
