"use strict";
// Predicting: with the box ticked, a play of the first method stops at the
// end of each step and asks about the next one (its slots, its comparisons,
// or where a partition leaves its pivot); the answer given, the player plays
// that step and marks what was wrong.  Only the player's position, its
// play and the holds of a play are used.
(window.OrdVectModes = window.OrdVectModes || []).push(lab => {
  const $ = id => document.getElementById(id);
  let asking = null;  // {step, what, typed}: typed is null until answered
  const score = { right: 0, asked: 0 };

  // The player's trace's first `events` events.
  function* eventsOf(trace, events) {
    for (let e = 0; e < events; ++e) yield OrdVectPanel.eventAt(trace, e);
  }
  // The slots from the first sentinel-free one, after `events` events.
  function labelsAfter(trace, events) {
    const slots = trace.inicial.map((key, s) => [key, trace.registros_iniciales[s]]);
    for (const [kind, a, , key, , , record] of eventsOf(trace, events)) {
      if (kind === 1 && a >= 0) slots[a] = [key, record];
    }
    return slots.map(([key, record]) => key + (trace.etiquetas[record] || ""))
                .slice(trace.centinelas);
  }
  const recordsAfter = (trace, events) => {
    const records = [...trace.registros_iniciales];
    for (const [kind, a, , , , , record] of eventsOf(trace, events)) {
      if (kind === 1 && a >= 0) records[a] = record;
    }
    return records;
  };
  const comparisonsBefore = (trace, events) =>
      (events > 0 ? OrdVectPanel.eventAt(trace, events - 1)[4] : 0);
  const isPartition = step => step.tipo === "particion" || step.tipo === "ciclo_de_busqueda";

  function answerOf(trace, step, what) {
    if (what === "comparaciones") {
      return String(comparisonsBefore(trace, step.hasta) - comparisonsBefore(trace, step.desde));
    }
    if (what === "pivote") return String(recordsAfter(trace, step.hasta).indexOf(step.registro));
    return labelsAfter(trace, step.hasta);
  }

  function questionText(trace, step, what) {
    const opening = "Paso " + step.numero + " de " + trace.nombre + " (" + step.nombre + "): ";
    if (what === "comparaciones") return opening + "¿cuántas comparaciones de claves hace?";
    if (what === "pivote") {
      return opening + "¿en qué casilla queda el pivote " + step.clave +
          (trace.etiquetas[step.registro] || "") + "?";
    }
    const last = trace.centinelas + trace.registros + trace.zona - 1;
    return opening + "escriba las claves de las casillas " + trace.centinelas + " .. " + last +
        " al terminar.";
  }

  // The next step with events, from where the player stands.
  function ask() {
    const trace = lab.traces()[0], player = lab.player();
    $("prediccion-forma").hidden = true;
    asking = null;
    if (!$("predecir").checked || !trace) return;
    const at = player.position();
    const step = trace.pasos.find(s => s.desde >= at && s.hasta > s.desde);
    if (!step) {
      $("prediccion-pregunta").textContent = "";
      return;
    }
    let what = $("predecir-que").value;
    if (what === "pivote" && !isPartition(step)) what = "casillas";
    asking = { step, what, typed: null };
    $("prediccion-pregunta").textContent = questionText(trace, step, what);
    $("prediccion-respuesta").value = "";
    $("prediccion-forma").hidden = false;
  }

  function mark() {
    const trace = lab.traces()[0];
    const { step, what, typed } = asking;
    const right = answerOf(trace, step, what);
    const box = $("prediccion-marcas");
    box.textContent = "";
    let wrong;
    if (what === "casillas") {
      const slots = OrdVectMarks.mark(box, OrdVectMarks.words(typed), right, trace.centinelas);
      wrong = slots.length ? "mal " + OrdVectMarks.wrongSlots(slots, right, trace.centinelas) : "";
    } else {
      wrong = typed.trim() === right ? "" : "es " + right + ", no " + (typed.trim() || "«»");
    }
    score.asked++;
    if (!wrong) score.right++;
    const result = $("prediccion-resultado");
    result.textContent = "Paso " + step.numero + ": " + (wrong ? "no es correcto: " + wrong + "."
                                                               : "¡correcto!");
    result.className = wrong ? "mal" : "bien";
    $("prediccion-puntos").textContent = "predicciones correctas: " + score.right + " de " +
        score.asked;
  }

  // A play stops at the end of the step predicted; it does not go into a
  // step before the prediction is given.
  lab.holds.push(at => {
    if (!asking || !$("predecir").checked) return false;
    if (asking.typed === null) {
      if (at <= asking.step.desde) return false;
      lab.player().go(asking.step.desde);
      $("prediccion-resultado").textContent = "Escriba su predicción antes de ver el paso.";
      $("prediccion-resultado").className = "mal";
      return true;
    }
    if (at < asking.step.hasta) return false;
    mark();
    ask();
    return true;
  });
  lab.runs.push(() => {
    asking = null;
    $("prediccion-forma").hidden = true;
    $("prediccion-marcas").textContent = "";
    $("prediccion-resultado").textContent = "";
    // After the run's own first moves (the step in the address).
    setTimeout(ask);
  });
  $("predecir").addEventListener("change", ask);
  $("predecir-que").addEventListener("change", ask);
  $("prediccion-forma").addEventListener("submit", e => {
    e.preventDefault();
    if (!asking) return;
    asking.typed = $("prediccion-respuesta").value;
    $("prediccion-forma").hidden = true;
    $("prediccion-resultado").textContent = "";
    if (lab.player().position() >= asking.step.hasta) lab.player().go(asking.step.desde);
    lab.player().resume();
  });
  $("prediccion").addEventListener("keydown", e => e.stopPropagation());
  return false;
});
