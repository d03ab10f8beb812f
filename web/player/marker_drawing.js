// Draws the markers of the current step over a panel's bars, from what the
// library hands over for it: the bracket under the zone of slots the step
// works on (ticks under each slot of a chain), the method's variables that
// are slots under their slots, the triangle under the step's slot, the
// pivot's key as a dashed line, the runs of a merge pass and the half it
// writes.
import { PALETTE } from "./palette.js";

// at: the geometry {g, left(s), slotWidth, bottom (of the bars), row (y of
// the markers' row), names {first, lane, lanes} (the baselines of the names'
// lanes), keyY(key), slots, variables ([{nombre, valor, casilla}])}.
export function drawMarkers(at, step, part) {
  if (!step) return;
  const g = at.g, s = part || step;
  g.save();
  (s.tramos || []).forEach(([from, to], i) => {
    const x = at.left(from) + 1, width = (to - from + 1) * at.slotWidth - 2;
    if (i % 2 === 0) {
      g.fillStyle = PALETTE.tramo[0];
      g.fillRect(x, at.bottom + 1, width, 4);
    } else {
      g.strokeStyle = PALETTE.tramo[1];
      g.lineWidth = 1;
      g.strokeRect(x + 0.5, at.bottom + 1.5, width - 1, 3);
    }
  });
  if (s.escribe) {
    const [from, to] = s.escribe;
    g.strokeStyle = PALETTE.escrita;
    g.setLineDash([4, 3]);
    g.lineWidth = 2;
    const x0 = at.left(from), x1 = at.left(to) + at.slotWidth;
    g.strokeRect(x0 + 1, 1, x1 - x0 - 2, at.bottom - 2);
    g.setLineDash([]);
  }
  if (s.zona_del_paso) bracket(at, s.zona_del_paso);
  names(at, (at.variables || []).filter(v => v.casilla));
  if (s.casilla !== null && s.casilla !== undefined && s.casilla < at.slots) triangle(at, s.casilla);
  if (s.pivote && s.zona_del_paso) {
    const y = at.keyY(s.pivote.clave);
    const x0 = at.left(s.zona_del_paso.desde), x1 = at.left(s.zona_del_paso.hasta) + at.slotWidth;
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

// The zone's bracket: from its first slot to its last, with a tick up at
// both ends, and at each slot of a zone that takes every k-th slot.
function bracket(at, { desde, hasta, cada }) {
  if (desde > hasta || hasta >= at.slots) return;
  const g = at.g, y = at.row + 3;
  const x0 = at.left(desde) + 1, x1 = at.left(hasta) + at.slotWidth - 1;
  g.strokeStyle = PALETTE.marca;
  g.lineWidth = 1.5;
  g.beginPath();
  g.moveTo(x0, y - 3);
  g.lineTo(x0, y);
  g.lineTo(x1, y);
  g.lineTo(x1, y - 3);
  for (let slot = desde + cada; cada > 1 && slot < hasta; slot += cada) {
    const x = at.left(slot) + at.slotWidth / 2;
    g.moveTo(x, y);
    g.lineTo(x, y - 3);
  }
  g.stroke();
}

// The variables' names under the slots they stand for, those of one slot
// joined ("i,iz"), each in the first lane where it clears the names drawn
// before it (the last lane when none is clear).
function names(at, variables) {
  const g = at.g, bySlot = new Map();
  for (const v of variables) {
    if (v.valor < 0 || v.valor >= at.slots) continue;
    bySlot.set(v.valor, (bySlot.has(v.valor) ? bySlot.get(v.valor) + "," : "") + v.nombre);
  }
  g.fillStyle = PALETTE.marca;
  g.font = "italic 11px monospace";
  g.textAlign = "center";
  const ends = new Array(at.names.lanes).fill(-Infinity);  // each lane's right edge so far
  for (const slot of [...bySlot.keys()].sort((a, b) => a - b)) {
    const text = bySlot.get(slot), centre = at.left(slot) + at.slotWidth / 2;
    const half = g.measureText(text).width / 2;
    let lane = ends.findIndex(end => end + 2 <= centre - half);
    if (lane < 0) lane = ends.length - 1;
    ends[lane] = centre + half;
    g.fillText(text, centre, at.names.first + lane * at.names.lane);
  }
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
