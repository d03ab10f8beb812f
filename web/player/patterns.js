// The patterns drawn over a bar's colour, so that a mark is told by its
// pattern as well as by its colour: oblique lines on the compared slots,
// level lines on the slot written, dots on the slots already final,
// upright lines on the sentinels.  Each is given twice: as a canvas pattern
// and as the CSS of the legend's swatch, drawn alike.
const INK = "rgba(0, 0, 0, 0.55)";

// A tile of `size` CSS pixels drawn by draw(g, size), as a canvas pattern.
function tile(size, draw) {
  return g => {
    const ratio = (typeof window !== "undefined" && window.devicePixelRatio) || 1;
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = Math.round(size * ratio);
    const t = canvas.getContext("2d");
    t.scale(ratio, ratio);
    t.strokeStyle = t.fillStyle = INK;
    t.lineWidth = 1.5;
    draw(t, size);
    const pattern = g.createPattern(canvas, "repeat");
    // Drawn in CSS pixels whatever the canvas's scale.
    if (pattern.setTransform) pattern.setTransform(new DOMMatrix([1 / ratio, 0, 0, 1 / ratio, 0, 0]));
    return pattern;
  };
}

const line = (t, x0, y0, x1, y1) => {
  t.beginPath();
  t.moveTo(x0, y0);
  t.lineTo(x1, y1);
  t.stroke();
};

export const PATTERNS = {
  comparada: {
    canvas: tile(6, (t, n) => { line(t, -1, n + 1, n + 1, -1); line(t, -1, 1, 1, -1); line(t, n - 1, n + 1, n + 1, n - 1); }),
    css: "repeating-linear-gradient(-45deg, " + INK + " 0 1.5px, transparent 1.5px 4.2px)",
  },
  escrita: {
    canvas: tile(5, (t, n) => line(t, 0, n / 2, n, n / 2)),
    css: "repeating-linear-gradient(0deg, " + INK + " 0 1.5px, transparent 1.5px 5px)",
  },
  final: {
    canvas: tile(6, t => { t.beginPath(); t.arc(3, 3, 1.2, 0, 2 * Math.PI); t.fill(); }),
    css: "radial-gradient(circle at 3px 3px, " + INK + " 1.2px, transparent 1.6px)",
    size: "6px 6px",
  },
  centinelas: {
    canvas: tile(5, (t, n) => line(t, n / 2, 0, n / 2, n)),
    css: "repeating-linear-gradient(90deg, " + INK + " 0 1.5px, transparent 1.5px 5px)",
  },
};
