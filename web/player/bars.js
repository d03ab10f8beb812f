// A panel's bars on its canvas: each slot's key as a bar in its group's
// colour (sentinels, records, work area, set apart by a gap), a slot that
// holds no record yet as an empty outline, the slots of the current event
// and those already final marked, the slot numbers under them, the step's
// markers, and the groups' names.
import { COMPARE, COPY, A, B, KIND } from "./events.js";
import { PALETTE } from "./palette.js";
import { sharpCanvas } from "./canvas.js";
import { drawMarkers } from "./marker_drawing.js";
import { PATTERNS } from "./patterns.js";

const LABELS_UP_TO = 40;  // above this many slots, the bars carry no keys
const GAP = 10;  // between groups
const MIN_WIDTH = 200, FALLBACK = 400;  // the canvas's width: the least, and before layout
// The rows of the canvas, from the top: the bars down to BARS, the slots'
// numbers, the step's markers, up to NAME_LANES lanes of the method's
// variables under their slots, and the groups' captions at the bottom,
// below everything else.
export const BARS = 190;
const NUMBERS = BARS + 11;
const MARKS = BARS + 16;
const FIRST_NAME_LANE = BARS + 36, NAME_LANE = 12;
export const NAME_LANES = 3;
const CAPTIONS = FIRST_NAME_LANE + NAME_LANE * (NAME_LANES - 1) + 17;
export const HEIGHT = CAPTIONS + 3;

// Each slot's left edge, the groups [name, from, count] set apart by gap.
export function slotLefts(groups, slotWidth, gap) {
  const slots = groups.reduce((n, [, , count]) => n + count, 0);
  const lefts = new Float64Array(slots + 1);
  let x = 0;
  for (const [, from, count] of groups) {
    for (let s = from; s < from + count; ++s) lefts[s] = x + (s - from) * slotWidth;
    x += count * slotWidth + gap;
  }
  return lefts;
}

// Every how many slots a number is written so that numbers 16 px apart fit.
export const numberEvery = slotWidth =>
  [1, 2, 5, 10, 20, 50, 100, 200, 500].find(k => k * slotWidth >= 16) || 1000;

// The height scale: key -> y of the bar's top, from `bottom` up to `top`,
// the lowest key 4 px high.
export function keyScale(lowest, highest, top, bottom) {
  const span = highest === lowest ? 1 : highest - lowest;
  return key => bottom - (4 + (bottom - top - 4) * (key - lowest) / span);
}

// The slots' width and left edges on a canvas `width` CSS pixels wide.
function barLayout(panel, width) {
  const usable = width - GAP * (panel.groups.length - 1);
  const slotWidth = usable / Math.max(1, panel.slotCount);
  return { slotWidth, lefts: slotLefts(panel.groups, slotWidth, GAP) };
}

// The slot whose bar is under x (CSS pixels from the canvas's left edge),
// or null in a gap between groups or outside them.
export function slotUnder(panel, x) {
  const width = Math.max(MIN_WIDTH, panel.canvas.clientWidth || FALLBACK);
  const { slotWidth, lefts } = barLayout(panel, width);
  for (const [, from, count] of panel.groups) {
    const s = from + Math.floor((x - lefts[from]) / slotWidth);
    if (s >= from && s < from + count) return s;
  }
  return null;
}

// panel: {canvas, groups, slotCount, replay, lowest, highest, finalFrom,
// trace, variables}
export function drawBars(panel, event, step, part) {
  const { g, width } = sharpCanvas(panel.canvas, MIN_WIDTH, FALLBACK, HEIGHT);
  const replay = panel.replay, trace = panel.trace;
  const { slotWidth, lefts } = barLayout(panel, width);
  const withLabels = panel.slotCount <= LABELS_UP_TO;
  const bottom = BARS;
  const keyY = keyScale(panel.lowest, panel.highest, withLabels ? 16 : 4, bottom);
  const kind = event ? event[KIND] : -1;
  const records = [trace.centinelas, trace.centinelas + trace.registros];
  g.font = "10px sans-serif";
  g.textAlign = "center";
  for (const [name, from, count] of panel.groups) {
    g.fillStyle = PALETTE.fondo[name];
    g.fillRect(lefts[from], 0, count * slotWidth, bottom);
    for (let s = from; s < from + count; ++s) {
      if (!replay.records[s]) {
        drawEmpty(g, lefts[s], slotWidth, bottom, PALETTE[name]);
        continue;
      }
      const y = keyY(replay.keys[s]), h = bottom - y;
      let mark = name;
      if (s >= records[0] && s < records[1] && replay.done >= panel.finalFrom[s]) mark = "final";
      if (kind === COMPARE && (event[A] === s || event[B] === s)) mark = "comparada";
      if (kind === COPY && event[A] === s) mark = "escrita";
      const barX = lefts[s];
      drawBar(g, barX + (slotWidth > 3 ? 1 : 0), y, Math.max(1, slotWidth - 2), h, mark);
      if (kind === COPY && event[B] === s) {
        g.strokeStyle = PALETTE.escrita;
        g.lineWidth = 2;
        g.setLineDash([3, 2]);
        g.strokeRect(barX + 1, y, Math.max(1, slotWidth - 2), h);
        g.setLineDash([]);
      }
      if (withLabels) {
        g.fillStyle = "#222";
        g.fillText(replay.slotLabel(s), barX + slotWidth / 2, y - 3);
      }
    }
  }
  for (const s of panel.tapped || []) drawTapped(g, lefts[s], slotWidth, bottom);
  drawSlotNumbers(g, panel.slotCount, lefts, slotWidth, event);
  drawMarkers({ g, left: s => lefts[s], slotWidth, bottom, row: MARKS, keyY,
                names: { first: FIRST_NAME_LANE, lane: NAME_LANE, lanes: NAME_LANES },
                slots: panel.slotCount, variables: panel.variables }, step, part);
  drawGroupNames(g, panel.groups, lefts, slotWidth, width);
}

// A bar in its mark's colour, with the mark's pattern over it and a dark
// edge, which sets it off from the background whatever its colour, where
// the bar is wide enough for them.
const patterns = new Map();
function drawBar(g, x, y, width, height, mark) {
  g.fillStyle = PALETTE[mark];
  g.fillRect(x, y, width, height);
  if (width < 4) return;
  const pattern = PATTERNS[mark];
  if (pattern) {
    if (!patterns.has(mark)) patterns.set(mark, pattern.canvas(g));
    g.fillStyle = patterns.get(mark);
    g.fillRect(x, y, width, height);
  }
  g.strokeStyle = PALETTE.borde;
  g.lineWidth = 1;
  g.strokeRect(x + 0.5, y + 0.5, width - 1, height - 1);
}

// A bar tapped for a prediction: a thick frame round its whole column.
function drawTapped(g, x, slotWidth, bottom) {
  g.strokeStyle = PALETTE.marca;
  g.lineWidth = 3;
  g.strokeRect(x + 1.5, 1.5, Math.max(1, slotWidth - 3), bottom - 3);
}

// A slot without a record: a low dashed outline, no key.
function drawEmpty(g, x, slotWidth, bottom, colour) {
  g.strokeStyle = colour;
  g.lineWidth = 1;
  g.setLineDash([3, 2]);
  g.strokeRect(x + 1.5, bottom - 10.5, Math.max(1, slotWidth - 3), 10);
  g.setLineDash([]);
}

// Every slot's number when they fit, else every tenth or hundredth ...,
// and always those of the current event.
function drawSlotNumbers(g, slots, lefts, slotWidth, event) {
  const every = numberEvery(slotWidth);
  const y = NUMBERS;
  g.font = "9px sans-serif";
  g.textAlign = "center";
  const touched = new Set(event ? [event[A], event[B]] : []);
  for (let s = 0; s < slots; ++s) {
    const shown = s % every === 0, hit = touched.has(s);
    if (!shown && !hit) continue;
    g.fillStyle = hit ? "#000" : "#555";
    g.font = (hit ? "bold " : "") + "9px sans-serif";
    g.fillText(String(s), lefts[s] + slotWidth / 2, y);
  }
}

// "centinela 0", "registros 1 .. 20": kept whole inside the canvas even
// when its group is narrower.
function drawGroupNames(g, groups, lefts, slotWidth, width) {
  g.font = "10px sans-serif";
  g.fillStyle = "#555";
  for (const [, from, count, title] of groups) {
    const range = count === 1 ? String(from) : from + " .. " + (from + count - 1);
    const text = title + " " + range;
    const half = g.measureText(text).width / 2;
    const centre = Math.min(width - half, Math.max(half, lefts[from] + count * slotWidth / 2));
    g.textAlign = "center";
    g.fillText(text, centre, CAPTIONS);
  }
}
