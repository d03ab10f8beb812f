"use strict";
// Monticulo's heap drawn as a tree beside its bars: slot s has the children
// 2s + 1 and 2s + 2, the heap being slots 0 .. de of the current step; the
// slots past it, already sorted, are drawn pale.  Up to 31 nodes (five
// levels) are drawn.
const OrdVectHeapTree = (() => {
  const MOST = 31;

  // panel: {slots (keys), label(s), compared(s), written(s), heapEnd}
  function draw(canvas, view) {
    const colours = OrdVectMarkers.PALETTE;
    const height = 170;
    const { g, width } = OrdVectMarkers.sharpCanvas(canvas, 160, 240, height);
    const count = Math.min(MOST, view.count);
    const levels = Math.max(1, Math.ceil(Math.log2(count + 1)));
    const place = s => {
      const level = Math.floor(Math.log2(s + 1));
      const first = (1 << level) - 1, across = 1 << level;
      return [width * (s - first + 0.5) / across, 14 + level * (height - 28) / Math.max(1, levels - 1)];
    };
    g.strokeStyle = "#888";
    g.lineWidth = 1;
    for (let s = 1; s < count; ++s) {
      const [x, y] = place(s), [px, py] = place((s - 1) >> 1);
      g.beginPath();
      g.moveTo(px, py);
      g.lineTo(x, y);
      g.stroke();
    }
    const radius = Math.min(11, width / (2 * (1 << (levels - 1))) - 1);
    g.font = (radius < 8 ? 8 : 10) + "px sans-serif";
    g.textAlign = "center";
    g.textBaseline = "middle";
    for (let s = 0; s < count; ++s) {
      const [x, y] = place(s);
      let fill = s <= view.heapEnd ? colours.registros : colours.final;
      if (view.compared(s)) fill = colours.comparada;
      if (view.written(s)) fill = colours.escrita;
      g.fillStyle = fill;
      g.beginPath();
      g.arc(x, y, Math.max(3, radius), 0, 2 * Math.PI);
      g.fill();
      if (radius >= 6) {
        g.fillStyle = fill === colours.final || fill === colours.comparada ? "#000" : "#fff";
        g.fillText(view.label(s), x, y);
      }
    }
    g.textBaseline = "alphabetic";
  }

  return { MOST, draw };
})();
