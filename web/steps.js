"use strict";
// The steps that the methods mark in their traces (a pass, an insertion, a
// partition, a sift ...): which one holds an event, where each one ends for
// the player's "etapa" buttons, and the ticks of the timeline.  A step is
// {numero, tipo, nombre, iz, de, casilla, clave, registro, valor, desde,
// hasta, partes}, holding events desde .. hasta - 1.
const OrdVectSteps = (() => {
  // The last of the sorted list whose desde is at most e, or null.
  function holding(list, e) {
    let low = 0, high = list.length - 1, found = null;
    while (low <= high) {
      const middle = (low + high) >> 1;
      if (list[middle].desde <= e) {
        found = list[middle];
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    return found && e < found.hasta ? found : null;
  }

  // The step and part (or null) that hold event e.
  function at(steps, e) {
    const step = e >= 0 ? holding(steps, e) : null;
    const part = step && step.partes ? holding(step.partes, e) : null;
    return { step, part };
  }

  // Where the steps and their parts end, in order: the positions the
  // "etapa" buttons stop at, where each pass or insertion is complete.
  function ends(steps) {
    const all = new Set();
    for (const step of steps) {
      all.add(step.hasta);
      for (const part of step.partes || []) all.add(part.hasta);
    }
    return [...all].sort((a, b) => a - b);
  }

  // The next or previous end, of any panel's steps, from position `from`.
  function next(endLists, from) {
    let best = Infinity;
    for (const list of endLists) for (const end of list) if (end > from && end < best) best = end;
    return best;
  }
  function previous(endLists, from) {
    let best = 0;
    for (const list of endLists) for (const end of list) if (end < from && end > best) best = end;
    return best;
  }

  // The timeline's ticks: a row per panel, a tick where each step begins.
  function drawTicks(canvas, traces, total, colours) {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(100, canvas.clientWidth || 300), row = 6;
    const height = row * traces.length;
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    canvas.style.height = height + "px";
    const g = canvas.getContext("2d");
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, width, height);
    traces.forEach((trace, i) => {
      g.fillStyle = colours[i % colours.length];
      for (const step of trace.pasos) {
        const x = total ? Math.round(width * step.desde / total) : 0;
        g.fillRect(Math.min(x, width - 1), i * row, 1, row - 1);
      }
    });
  }

  return { at, ends, next, previous, drawTicks };
})();
