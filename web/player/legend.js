// The legend that names the colours, patterns and markers of the player,
// only those that the methods shown can draw: sentinels and a work area
// only where a method has them, a pivot only where a step partitions, the
// runs of a merge only where a step merges.  Each swatch is drawn as the
// canvas draws the mark, its pattern included, so that no mark is told by
// colour alone; in forced colours the swatches keep their colours, as the
// canvas does.
import { PALETTE } from "./palette.js";
import { PATTERNS } from "./patterns.js";
import { element } from "./dom.js";
import { tr } from "../text/catalogue.js";

const anyStep = (traces, has) =>
  traces.some(t => t.pasos.some(s => has(s) || (s.partes || []).some(has)));

// [shape, colour, text, whether the traces draw it], in the language
// chosen when the legend is drawn.
const legendRows = () => [
  ["caja", "comparada", tr("casillas comparadas (rayas oblicuas)"), () => true],
  ["caja", "escrita", tr("casilla escrita (rayas horizontales)"), () => true],
  ["borde", PALETTE.escrita, tr("casilla de donde sale la copia (borde)"), () => true],
  ["caja", "registros", tr("registros"), () => true],
  ["caja", "final", tr("ya en su lugar final (puntos)"),
   ts => ts.some(t => t.fija_desde.some(from => from !== null))],
  ["caja", "centinelas", tr("centinelas (rayas verticales)"), ts => ts.some(t => t.centinelas > 0)],
  ["caja", "zona", tr("zona de trabajo"), ts => ts.some(t => t.zona > 0)],
  ["borde", PALETTE.centinelas, tr("casilla sin registro todavía"),
   ts => ts.some(t => t.centinelas + t.zona > 0)],
  ["corchete", PALETTE.marca, tr("zona del paso: las casillas en que trabaja"),
   ts => anyStep(ts, s => s.zona_del_paso)],
  ["triangulo", PALETTE.marca, tr("casilla del paso (registro que se inserta, casilla que " +
      "se llena o se criba, de donde sale el pivote)"),
   ts => anyStep(ts, s => s.casilla !== null && s.casilla !== undefined)],
  ["guiones", PALETTE.marca, tr("clave del pivote"), ts => anyStep(ts, s => s.pivote)],
  ["indice", PALETTE.marca, tr("variable del método (i, j, iz, de, k, m ...) bajo su casilla"),
   () => true],
  ["tramos", PALETTE.tramo, tr("tramos de la mezcla (lleno y hueco, por turnos)"),
   ts => anyStep(ts, s => s.tramos)],
  ["mitad", PALETTE.escrita, tr("mitad que se escribe"), ts => anyStep(ts, s => s.escribe)],
  ["codigo", PALETTE.comparada, tr("en el código, la sentencia del suceso"),
   ts => ts.some(t => t.codigo && t.codigo.length)],
];

// traces: the player's traces, as packed (events.js).
export function legend(traces) {
  const box = element("div", "leyenda");
  box.setAttribute("role", "group");
  box.setAttribute("aria-label", tr("leyenda"));
  for (const [shape, colour, text, drawn] of legendRows()) {
    if (!drawn(traces)) continue;
    const item = element("span", "item");
    const swatch = element("span", "muestra " + shape);
    swatch.setAttribute("aria-hidden", "true");
    if (shape === "caja") {
      swatch.style.backgroundColor = PALETTE[colour];
      const pattern = PATTERNS[colour];
      if (pattern) swatch.style.backgroundImage = pattern.css;
      if (pattern && pattern.size) swatch.style.backgroundSize = pattern.size;
    } else if (shape === "codigo") {
      swatch.style.background = colour;
    } else if (shape === "indice") {
      swatch.textContent = "j";
    } else if (shape === "tramos") {
      swatch.style.background = "linear-gradient(90deg," + colour[0] + " 50%, transparent 50%)";
      swatch.style.borderColor = colour[1];
    } else {
      swatch.style.borderColor = colour;
    }
    item.append(swatch, text);
    box.append(item);
  }
  return box;
}
