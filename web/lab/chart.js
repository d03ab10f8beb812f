// The growth chart: one quantity of every method against N, on log-log
// axes fitted to the data, with N^2 and N log2 N reference curves through
// the middle of the smallest size's values.  Twelve lines are told apart by
// more than colour: Okabe and Ito's palette (safe under the common
// colour-blindnesses, each colour darkened where it is too light to reach
// 3:1 on white), then a dash and a marker of their own, and each line's
// name at its end.
import { tr } from "../text/catalogue.js";
export const COLOURS = ["#0072B2", "#B35900", "#007A5A", "#A8487E", "#000000", "#8A6A00",
                        "#3A7FA8", "#C23B00"];
// [the line's dash, the marker's shape] by the series' index.
export const DASHES = [[], [7, 3], [2, 2], [9, 3, 2, 3]];
export const MARKERS = ["cuadrado", "circulo", "triangulo", "rombo", "cruz", "aspa"];
// Two series that share a colour (8 apart) differ in dash and in marker.
export const styleOf = index => ({
  colour: COLOURS[index % COLOURS.length],
  dash: DASHES[Math.floor(index / 3) % DASHES.length],
  marker: MARKERS[index % MARKERS.length],
});

export function drawMarker(g, shape, x, y, r = 3.5) {
  g.beginPath();
  if (shape === "cuadrado") g.rect(x - r, y - r, 2 * r, 2 * r);
  else if (shape === "circulo") g.arc(x, y, r, 0, 2 * Math.PI);
  else if (shape === "triangulo") { g.moveTo(x, y - r - 1); g.lineTo(x + r + 1, y + r); g.lineTo(x - r - 1, y + r); g.closePath(); }
  else if (shape === "rombo") { g.moveTo(x, y - r - 1); g.lineTo(x + r + 1, y); g.lineTo(x, y + r + 1); g.lineTo(x - r - 1, y); g.closePath(); }
  if (shape === "cruz" || shape === "aspa") {
    const [dx, dy] = shape === "cruz" ? [r + 1, 0] : [r, r];
    g.moveTo(x - dx, y - dy); g.lineTo(x + dx, y + dy);
    g.moveTo(x + dy, y - dx); g.lineTo(x - dy, y + dx);
    g.lineWidth = 2;
    g.stroke();
    return;
  }
  g.fill();
}

export function powersOfTen(low, high) {
  const ticks = [];
  for (let e = Math.floor(Math.log10(low)); e <= Math.ceil(Math.log10(high)); ++e) {
    const v = Math.pow(10, e);
    if (v >= low && v <= high) ticks.push(v);
  }
  return ticks;
}

// The axes' logarithmic scales for the points [{n, quantity}] inside the
// plot's box {left, right, top, bottom}: x(n), y(value), and the ranges,
// the values' range widened by half on each side.
export function logScales(all, quantity, box) {
  const nLow = Math.min(...all.map(p => p.n)), nHigh = Math.max(...all.map(p => p.n));
  const yLow = Math.min(...all.map(p => p[quantity])) / 1.5;
  const yHigh = Math.max(...all.map(p => p[quantity])) * 1.5;
  const x = v => box.left + (box.right - box.left) *
      (Math.log(v / nLow) / Math.log(Math.max(nHigh / nLow, 1.0001)));
  const y = v => box.bottom - (box.bottom - box.top) * (Math.log(v / yLow) / Math.log(yHigh / yLow));
  return { x, y, nLow, nHigh, yLow, yHigh };
}

// series: [{name, colour (an index), points: [{n, comparaciones, copias}], shown}]
export function drawChart(canvas, series, quantity, title) {
  const ratio = window.devicePixelRatio || 1;
  const width = Math.max(260, canvas.clientWidth || 480), height = 300;
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(height * ratio);
  const g = canvas.getContext("2d");
  g.setTransform(ratio, 0, 0, ratio, 0, 0);
  g.clearRect(0, 0, width, height);
  const shown = series.filter(s => s.shown && s.points.length);
  const all = shown.flatMap(s => s.points).filter(p => p[quantity] > 0);
  g.fillStyle = "#222";
  g.font = "bold 13px sans-serif";
  g.textAlign = "center";
  g.fillText(title, width / 2, 16);
  if (!all.length) return;
  // Room on the right for the names at the lines' ends.
  const left = 56, right = width - 92, top = 28, bottom = height - 36;
  const { x: lx, y: ly, nLow, nHigh, yLow, yHigh } = logScales(all, quantity, { left, right, top, bottom });
  g.strokeStyle = "#ddd";
  g.fillStyle = "#555";
  g.font = "11px sans-serif";
  g.lineWidth = 1;
  for (const v of powersOfTen(yLow, yHigh)) {
    g.beginPath(); g.moveTo(left, ly(v)); g.lineTo(right, ly(v)); g.stroke();
    g.textAlign = "right";
    g.fillText(v >= 1e6 ? "1e" + Math.log10(v) : String(v), left - 4, ly(v) + 4);
  }
  const sizes = [...new Set(all.map(p => p.n))].sort((a, b) => a - b);
  g.textAlign = "center";
  for (const n of sizes) {
    g.beginPath(); g.moveTo(lx(n), top); g.lineTo(lx(n), bottom); g.stroke();
    if (n === sizes[0] || n === sizes[sizes.length - 1] || Math.log2(n) % 2 === 0) {
      g.fillText(String(n), lx(n), bottom + 14);
    }
  }
  g.fillText(tr("registros (N)"), (left + right) / 2, height - 6);
  g.strokeStyle = "#999";
  g.strokeRect(left, top, right - left, bottom - top);
  g.save();
  g.beginPath(); g.rect(left, top, right - left, bottom - top); g.clip();
  // The reference curves start at the geometric mean of the smallest size's values.
  const first = shown.map(s => s.points[0][quantity]).filter(v => v > 0);
  const anchor = Math.exp(first.reduce((a, v) => a + Math.log(v), 0) / Math.max(1, first.length));
  const references = [[n => anchor * (n / nLow) ** 2, [6, 4], "#999"],
                      [n => anchor * (n * Math.log2(n)) / (nLow * Math.log2(nLow)), [2, 3], "#555"]];
  for (const [f, dash, colour] of references) {
    g.setLineDash(dash); g.strokeStyle = colour; g.beginPath();
    for (let i = 0; i <= 40; ++i) {
      const n = nLow * Math.pow(nHigh / nLow, i / 40);
      i === 0 ? g.moveTo(lx(n), ly(f(n))) : g.lineTo(lx(n), ly(f(n)));
    }
    g.stroke();
  }
  g.setLineDash([]);
  const ends = [];
  for (const s of shown) {
    const { colour, dash, marker } = styleOf(s.colour);
    const points = s.points.filter(p => p[quantity] > 0);
    g.strokeStyle = g.fillStyle = colour;
    g.lineWidth = 1.75;
    g.setLineDash(dash);
    g.beginPath();
    points.forEach((p, i) => {
      i === 0 ? g.moveTo(lx(p.n), ly(p[quantity])) : g.lineTo(lx(p.n), ly(p[quantity]));
    });
    g.stroke();
    g.setLineDash([]);
    for (const p of points) drawMarker(g, marker, lx(p.n), ly(p[quantity]));
    const last = points[points.length - 1];
    if (last) ends.push({ name: s.name, colour, x: lx(last.n), y: ly(last[quantity]) });
  }
  g.restore();
  endLabels(g, ends, top, bottom);
}

// Each line's name beside its last point, moved apart so that no two
// overlap.
function endLabels(g, ends, top, bottom) {
  const gap = 11;
  ends.sort((a, b) => a.y - b.y);
  let lowest = top - gap;
  for (const end of ends) {
    end.at = Math.max(end.y, lowest + gap);
    lowest = end.at;
  }
  // Pushed back up from the bottom where they ran past it.
  let highest = bottom + 3 + gap;
  for (let i = ends.length - 1; i >= 0; --i) {
    ends[i].at = Math.min(ends[i].at, highest - gap);
    highest = ends[i].at;
  }
  g.font = "10px sans-serif";
  g.textAlign = "left";
  for (const end of ends) {
    g.fillStyle = end.colour;
    g.fillText(end.name, end.x + 6, end.at + 3);
  }
}
