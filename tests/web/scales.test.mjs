// The numbers behind the drawings and the table: the growth chart's log
// scales, the bars' geometry, the player's speed, and the notes of the
// closed forms under the counts.
import { test } from "node:test";
import assert from "node:assert/strict";
import { COLOURS, logScales, powersOfTen, styleOf } from "../../web/lab/chart.js";
import { keyScale, numberEvery, slotLefts } from "../../web/player/bars.js";
import { FASTEST, perSecond, speedToReach } from "../../web/player/speed.js";
import { formulaNote } from "../../web/lab/formulas.js";
import { heapEnd, place } from "../../web/player/heap_tree.js";
import { shares } from "../../web/lab/table.js";
import { bubble } from "./fixtures.mjs";

const close = (got, want, what) => assert.ok(Math.abs(got - want) < 1e-9, what + ": " + got);

test("the chart's axes: powers of ten inside the range, the extremes at the box's edges", () => {
  assert.deepEqual(powersOfTen(3, 2000), [10, 100, 1000]);
  assert.deepEqual(powersOfTen(1, 10), [1, 10]);
  const points = [{ n: 16, copias: 30 }, { n: 256, copias: 6000 }];
  const box = { left: 56, right: 456, top: 28, bottom: 264 };
  const scales = logScales(points, "copias", box);
  close(scales.x(16), 56, "the smallest N at the left");
  close(scales.x(256), 456, "the largest at the right");
  close(scales.x(64), 256, "halfway in the logarithm");
  close(scales.y(30 / 1.5), 264, "the lowest value, widened, at the bottom");
  close(scales.y(6000 * 1.5), 28, "the highest at the top");
});

test("bars: groups set apart by the gap, numbers that fit, keys scaled to the height", () => {
  const groups = [["centinelas", 0, 1], ["registros", 1, 3], ["zona", 4, 2]];
  assert.deepEqual([...slotLefts(groups, 10, 5)], [0, 15, 25, 35, 50, 60, 0]);
  assert.deepEqual([20, 16, 10, 4, 0.01].map(numberEvery), [1, 1, 2, 5, 1000]);
  const y = keyScale(-3, 5, 16, 190);
  assert.equal(y(-3), 186, "the lowest key 4 px high");
  assert.equal(y(5), 16, "the highest up to the top");
  assert.equal(keyScale(7, 7, 16, 190)(7), 186, "one key alone");
});

test("speed: one event a second to FASTEST; playTo reaches any event in seconds", () => {
  close(perSecond(1), 1, "slowest");
  close(perSecond(100), FASTEST, "fastest");
  for (const to of [1, 4, 10, 100, 1000, 10000, 300000]) {
    const speed = Math.min(100, speedToReach(to));
    assert.ok(to / perSecond(speed) <= 4, to + " events at speed " + speed);
  }
});

test("a closed form's note: a tick where the count is the form's value, else the value", () => {
  const form = { texto: "3·I (a lo sumo 3N(N−1)/2)", valor: 3 };
  assert.equal(formulaNote(form, 3), "= 3·I (a lo sumo 3N(N−1)/2) ✓");
  assert.equal(formulaNote(form, 4), "= 3·I (a lo sumo 3N(N−1)/2) ✗ 3");
});

test("the heap tree: a node's children a level down, its extent by the step", () => {
  const [x0, y0] = place(0, 200, 170, 3), [x1, y1] = place(1, 200, 170, 3), [x2] = place(2, 200, 170, 3);
  assert.equal(x0, 100);
  assert.ok(y1 > y0 && x1 < x0 && x2 > x0, "children below, left and right");
  assert.equal(heapEnd(7, null, null, false), 6, "every record before the first step");
  assert.equal(heapEnd(7, { tipo: "intercambio_y_criba", monticulo: 4 }, null, false), 4,
               "as the library gives it for the step");
  assert.equal(heapEnd(7, { tipo: "intercambio_y_criba", monticulo: 4 }, null, true), -1,
               "none at the end");
  // The root's exchange with slot 5: slot 5 holds record 3, the one that
  // goes to the root, until the root's record is written into it.
  const exchange = { tipo: "intercambio_y_criba", monticulo: 4, casilla: 5, registro: 3 };
  assert.equal(heapEnd(7, exchange, null, false, slot => (slot === 5 ? 3 : 1)), 5, "in transit");
  assert.equal(heapEnd(7, exchange, null, false, slot => (slot === 5 ? 6 : 3)), 4, "exchanged");
});

test("the table's methods dealt out among its workers: each once, the quadratic ones spread", () => {
  const methods = [true, true, false, true, true, true, false, true, false, false, false, false]
    .map(cuadratico => ({ cuadratico }));
  for (const workers of [1, 2, 3, 20]) {
    const parts = shares(methods, workers);
    assert.deepEqual(parts.flat().sort((a, b) => a - b), methods.map((m, i) => i), String(workers));
    const quadratic = parts.map(part => part.filter(i => methods[i].cuadratico).length);
    assert.ok(Math.max(...quadratic) - Math.min(...quadratic) <= 1, JSON.stringify(parts));
    assert.equal(parts.length, Math.min(workers, methods.length));
  }
});

// WCAG's contrast ratio of a colour "#rrggbb" against white.
function contrastOnWhite(hex) {
  const channel = c => {
    const v = parseInt(hex.slice(c, c + 2), 16) / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  };
  const luminance = 0.2126 * channel(1) + 0.7152 * channel(3) + 0.0722 * channel(5);
  return 1.05 / (luminance + 0.05);
}

test("the growth chart's twelve lines differ by more than colour, each at 3:1 on white", () => {
  const styles = Array.from({ length: 12 }, (_, i) => styleOf(i));
  const key = s => s.colour + "|" + s.dash.join(",") + "|" + s.marker;
  assert.equal(new Set(styles.map(key)).size, 12);
  styles.forEach((a, i) => styles.forEach((b, j) => {
    if (i < j && a.colour === b.colour) {
      assert.notDeepEqual(a.dash, b.dash, "series " + i + " and " + j + ": the dash");
      assert.notEqual(a.marker, b.marker, "series " + i + " and " + j + ": the marker");
    }
  }));
  for (const colour of COLOURS) assert.ok(contrastOnWhite(colour) >= 3, colour);
});
