"use strict";
// The markers of a method's state over its bars: the bounds iz .. de of the
// current step, the slot it centres on, the pivot of a partition, the slots
// already in their final place, the runs of a merge pass and the half it
// writes; their colours, from Okabe and Ito's palette that readers with any
// common colour-blindness tell apart, and the legend that names every one.
const OrdVectMarkers = (() => {
  const PALETTE = {
    registros: "#0072B2",  // blue
    centinelas: "#CC79A7",  // reddish purple
    zona: "#009E73",  // bluish green
    comparada: "#E69F00",  // orange
    escrita: "#D55E00",  // vermillion
    final: "#56B4E9",  // sky blue
    tramo: ["#F0E442", "#999999"],  // yellow and grey, the runs of a merge taking turns
    marca: "#000000",
    fondo: { registros: "#eef3f8", centinelas: "#f7eef4", zona: "#eaf6f1" },
  };

  // Swatches: a filled box, an outline, a line, a dashed line, a triangle.
  const LEGEND = [
    ["caja", PALETTE.comparada, "casillas comparadas"],
    ["caja", PALETTE.escrita, "casilla escrita"],
    ["borde", PALETTE.escrita, "casilla de donde sale la copia (borde)"],
    ["caja", PALETTE.registros, "registros"],
    ["caja", PALETTE.final, "ya en su lugar final"],
    ["caja", PALETTE.centinelas, "centinelas"],
    ["caja", PALETTE.zona, "zona de trabajo"],
    ["corchete", PALETTE.marca, "límites iz .. de del paso"],
    ["triangulo", PALETTE.marca, "casilla del paso (registro que se inserta, casilla que se " +
     "llena o se criba, de donde sale el pivote)"],
    ["guiones", PALETTE.marca, "clave del pivote"],
    ["indice", PALETTE.marca, "índice del método (i, j, k, m, p ...) bajo su casilla"],
    ["tramos", PALETTE.tramo, "tramos de la mezcla"],
    ["mitad", PALETTE.escrita, "mitad que se escribe"],
    ["caja", PALETTE.comparada, "en el código, la sentencia del suceso"],
  ];

  function legend() {
    const box = document.createElement("div");
    box.className = "leyenda";
    for (const [shape, colour, text] of LEGEND) {
      const item = document.createElement("span");
      item.className = "item";
      const swatch = document.createElement("span");
      swatch.className = "muestra " + shape;
      if (shape === "caja") swatch.style.background = colour;
      else if (shape === "indice") swatch.textContent = "j";
      else if (shape === "tramos") {
        swatch.style.background = "linear-gradient(90deg," + colour[0] + " 50%," + colour[1] + " 50%)";
      } else swatch.style.borderColor = colour;
      item.append(swatch, text);
      box.append(item);
    }
    return box;
  }

  // The kinds of step that put one slot in its final place when they end:
  // which slot.
  const FIXES = {
    pasada: s => s.iz,
    pasada_hacia_abajo: s => s.iz,
    pasada_hacia_arriba: s => s.de,
    seleccion: s => s.casilla,
    intercambio_y_criba: s => s.casilla,
  };

  // For every slot, the position from which it holds its final record
  // (Infinity when the run never says so before its end).
  function finalFrom(trace, total) {
    const slots = trace.inicial.length;
    const first = trace.centinelas, last = trace.centinelas + trace.registros - 1;
    const since = new Array(slots).fill(Infinity);
    if (trace.rango === null) for (let s = first; s <= last; ++s) since[s] = total;
    const settle = (s, at) => { if (s >= first && s <= last) since[s] = Math.min(since[s], at); };
    let partitions = false;
    for (const step of trace.pasos) {
      const fixes = FIXES[step.tipo];
      if (fixes) settle(fixes(step), step.hasta);
      for (const part of step.partes || []) if (FIXES[part.tipo]) settle(FIXES[part.tipo](part), part.hasta);
      if (step.tipo === "particion") partitions = true;
    }
    // A partition leaves a slot final once no later partition covers it.
    if (partitions) {
      const covered = new Array(slots).fill(0);
      for (const step of trace.pasos) {
        if (step.tipo !== "particion") continue;
        for (let s = step.iz; s <= step.de; ++s) covered[s] = Math.max(covered[s], step.hasta);
      }
      for (let s = first; s <= last; ++s) since[s] = Math.min(since[s], covered[s]);
    }
    return since;
  }

  // The runs of a merge pass of length p over slots iz .. de, taken in turns
  // from the low end upwards and from the high end downwards: [from, to].
  function mergeRuns(iz, de, p) {
    const runs = [];
    let m = de - iz + 1, low = iz, high = de;
    while (m > 0) {
      const q = Math.min(p, m);
      m -= q;
      runs.push([low, low + q - 1]);
      low += q;
      const r = Math.min(p, m);
      m -= r;
      if (r > 0) runs.push([high - r + 1, high]);
      high -= r;
    }
    return runs;
  }

  // The state of the step at this moment, in words: the method's indices
  // at the event, bounds, gap, pivot.
  function describe(trace, step, part, label, indices = []) {
    if (!step) return "";
    const s = part || step;
    const words = indices.map(v => v.name + " = " + v.slot);
    if (s.tipo !== "resultado") words.push("iz = " + s.iz, "de = " + s.de);
    if (s.tipo === "pasada_con_paso") words.push("paso = " + s.valor);
    if (s.tipo === "pasada_con_incremento") words.push("incremento = " + s.valor);
    if (part && part.tipo === "insercion_en_la_cadena") words.push("incremento = " + step.valor);
    if (s.tipo === "pasada_de_mezcla") {
      words.push("tramos de " + s.valor,
                 "escribe en la mitad " + (s.iz === 0 ? "superior" : "inferior"));
    }
    if (s.tipo === "particion" || s.tipo === "ciclo_de_busqueda") {
      words.push("pivote = " + label([s.clave, s.registro]) + " (de la casilla " + s.casilla + ")");
    } else if (s.casilla !== null && s.casilla !== undefined) {
      words.push("casilla del paso = " + s.casilla);
    }
    return words.join(" · ");
  }

  // Draws the markers of the step on the panel's canvas.  at: geometry
  // {g, left(s), slotWidth, bottom (of the bars), row (y of the markers'
  // row), keyY(key), slots}.
  function draw(at, trace, step, part, label) {
    if (!step) return;
    const g = at.g, s = part || step;
    g.save();
    if (s.tipo === "pasada_de_mezcla") {
      mergeRuns(s.iz, s.de, s.valor).forEach(([from, to], i) => {
        g.fillStyle = PALETTE.tramo[i % 2];
        g.fillRect(at.left(from), at.bottom + 1, (to - from + 1) * at.slotWidth, 3);
      });
      const written = s.iz === 0 ? [s.de + 1, 2 * s.de + 1] : [0, s.iz - 1];
      g.strokeStyle = PALETTE.escrita;
      g.setLineDash([4, 3]);
      g.lineWidth = 2;
      const x0 = at.left(written[0]), x1 = at.left(written[1]) + at.slotWidth;
      g.strokeRect(x0 + 1, 1, x1 - x0 - 2, at.bottom - 2);
      g.setLineDash([]);
    }
    if (s.tipo !== "resultado" && s.iz <= s.de) bracket(at, s.iz, s.de);
    (at.indices || []).forEach(v => name(at, v.slot, v.name));
    if (s.casilla !== null && s.casilla !== undefined && s.casilla < at.slots) triangle(at, s.casilla);
    if (s.tipo === "particion" || s.tipo === "ciclo_de_busqueda") {
      const y = at.keyY(s.clave);
      const x0 = at.left(s.iz), x1 = at.left(s.de) + at.slotWidth;
      g.strokeStyle = PALETTE.marca;
      g.lineWidth = 1;
      g.setLineDash([5, 3]);
      g.beginPath();
      g.moveTo(x0, y);
      g.lineTo(x1, y);
      g.stroke();
      g.setLineDash([]);
    }
    g.restore();
  }

  function bracket(at, iz, de) {
    const g = at.g, y = at.row + 3;
    const x0 = at.left(iz) + 1, x1 = at.left(de) + at.slotWidth - 1;
    g.strokeStyle = PALETTE.marca;
    g.lineWidth = 1.5;
    g.beginPath();
    g.moveTo(x0, y - 3);
    g.lineTo(x0, y);
    g.lineTo(x1, y);
    g.lineTo(x1, y - 3);
    g.stroke();
    g.fillStyle = PALETTE.marca;
    g.font = "10px sans-serif";
    g.textAlign = "left";
    g.fillText("iz", x0, y + 10);
    g.textAlign = "right";
    g.fillText("de", x1, y + 10);
  }

  // An index variable's name under the slot it stands for.
  function name(at, slot, text) {
    if (slot < 0 || slot >= at.slots) return;
    const g = at.g;
    g.fillStyle = PALETTE.marca;
    g.font = "italic 11px monospace";
    g.textAlign = "center";
    g.fillText(text, at.left(slot) + at.slotWidth / 2, at.row + 30);
  }

  function triangle(at, slot) {
    const g = at.g, x = at.left(slot) + at.slotWidth / 2, y = at.row + 5;
    g.fillStyle = PALETTE.marca;
    g.beginPath();
    g.moveTo(x, y - 5);
    g.lineTo(x - 4, y + 3);
    g.lineTo(x + 4, y + 3);
    g.closePath();
    g.fill();
  }

  // A canvas sized to its box (at least minWidth, `fallback` before it is
  // laid out) in device pixels, so that the drawing stays sharp; its context,
  // cleared and scaled to CSS pixels, and its width.
  function sharpCanvas(canvas, minWidth, fallback, height) {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(minWidth, canvas.clientWidth || fallback);
    if (canvas.width !== Math.round(width * ratio)) {
      canvas.width = Math.round(width * ratio);
      canvas.height = Math.round(height * ratio);
    }
    const g = canvas.getContext("2d");
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, width, height);
    return { g, width };
  }

  return { PALETTE, legend, finalFrom, mergeRuns, describe, draw, sharpCanvas };
})();
