// The section "Crecimiento con N": every method's counts for the sizes up
// to the one chosen, on the order and seed of the page's input, from the
// worker a method at a time; a legend with each method's growth exponent,
// as the library fits it, and a box that hides it.
import { runJob } from "../module/jobs.js";
import { drawChart, drawMarker, styleOf } from "./chart.js";
import { announce } from "./announce.js";
import { fill, tr } from "../text/catalogue.js";

const $ = id => document.getElementById(id);

export class Growth {
  constructor(library, state) {
    this.library = library;
    this.state = state;
    this.series = [];
    $("dibujar").addEventListener("click", () => this.count());
  }

  count() {
    const input = this.state.input;
    const order = input && input.order !== undefined ? input.order : "aleatorio";
    const seed = input && input.seed !== undefined ? input.seed : 1;
    const methods = this.library.methods;
    const shown = this.series.map(series => series.shown);
    const progress = $("crecimiento-progreso");
    const series = [];
    const showProgress = () => {
      progress.textContent = fill(tr("contando: %1 de %2 métodos…"), [series.length, methods.length]);
    };
    showProgress();
    progress.hidden = false;
    runJob({ tarea: "crecimiento", orden: this.library.orderIndex(order), semilla: seed,
             hasta: Number($("hasta").value) }, ({ metodo, crecimiento }) => {
      series.push({ name: methods[metodo].nombre, colour: metodo,
                    shown: shown[metodo] === undefined ? true : shown[metodo],
                    points: crecimiento.puntos, exponents: crecimiento.exponentes });
      showProgress();
    }, () => {
      progress.hidden = true;
      this.series = series;
      $("graficos").hidden = false;
      this.show();
      announce(tr("gráfico de crecimiento listo"));
    });
  }

  show() {
    this.draw();
    const legend = $("leyenda-crecimiento");
    legend.textContent = "";
    for (const series of this.series) {
      const item = document.createElement("li");
      const label = document.createElement("label");
      const box = document.createElement("input");
      box.type = "checkbox";
      box.checked = series.shown;
      box.onchange = () => { series.shown = box.checked; this.draw(); };
      const swatch = document.createElement("canvas");
      swatch.className = "muestra";
      swatch.setAttribute("aria-hidden", "true");
      drawSwatch(swatch, styleOf(series.colour));
      const c = series.exponents.comparaciones.toFixed(2);
      const k = series.exponents.copias.toFixed(2);
      label.append(box, swatch, series.name + fill(tr(" (exponente %1 / %2)"), [c, k]));
      item.append(label);
      legend.append(item);
    }
    const references = document.createElement("li");
    references.className = "nota";
    references.textContent = tr("- - N²   ··· N log₂ N   (exponente: comparaciones / copias)");
    legend.append(references);
    this.figures();
  }

  // The charts' text alternative: every method's counts at every N.
  figures() {
    const table = document.createElement("table");
    const caption = document.createElement("caption");
    caption.textContent = tr("comparaciones y copias de cada método según N");
    const head = table.createTHead().insertRow();
    for (const text of [tr("método"), "N", tr("comparaciones"), tr("copias")]) {
      const th = document.createElement("th");
      th.scope = "col";
      th.textContent = text;
      head.append(th);
    }
    const body = table.createTBody();
    for (const series of this.series) {
      series.points.forEach((p, i) => {
        const row = body.insertRow();
        const name = document.createElement("th");
        name.scope = "row";
        name.textContent = i === 0 ? series.name : "";
        row.append(name);
        for (const value of [p.n, p.comparaciones, p.copias]) row.insertCell().textContent = String(value);
      });
    }
    table.prepend(caption);
    $("cifras-tabla").replaceChildren(table);
    $("cifras-crecimiento").hidden = false;
  }

  draw() {
    drawChart($("grafico-comparaciones"), this.series, "comparaciones", tr("comparaciones de claves"));
    drawChart($("grafico-copias"), this.series, "copias", tr("copias de registros"));
  }
}

// A legend's swatch: a short piece of the line with its marker.
function drawSwatch(canvas, { colour, dash, marker }) {
  const ratio = window.devicePixelRatio || 1, width = 33, height = 14;
  canvas.width = width * ratio;
  canvas.height = height * ratio;
  canvas.style.width = width + "px";
  canvas.style.height = height + "px";
  const g = canvas.getContext("2d");
  g.scale(ratio, ratio);
  g.strokeStyle = g.fillStyle = colour;
  g.lineWidth = 1.75;
  g.setLineDash(dash);
  g.beginPath();
  g.moveTo(1, height / 2);
  g.lineTo(width - 1, height / 2);
  g.stroke();
  g.setLineDash([]);
  drawMarker(g, marker, width / 2, height / 2);
}
