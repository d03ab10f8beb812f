// The table of every method on the page's input: counts with their closed
// forms, the median time, the contract check, and the slots each run left.
// The measurements come from a few workers, each measuring its share of the
// methods one at a time, with the input's inversions and each closed form's
// value on it; the rows wait with "…" meanwhile.
import { cancelJob, runJob } from "../module/jobs.js";
import { formulaNote } from "./formulas.js";
import { announce } from "./announce.js";
import { fill, tr, trn } from "../text/catalogue.js";

const $ = id => document.getElementById(id);
const HEAVY = 4096;  // records; above, the quadratic methods take long
// One worker a core, but one core left to the page, and at most three:
// each times its own runs, which a busy core would slow.
const WORKERS = Math.max(1, Math.min(3, ((globalThis.navigator || {}).hardwareConcurrency || 2) - 1));

// The methods' indices dealt out among `count` workers, the quadratic
// methods first, so that each worker has its share of the long runs.
export function shares(methods, count) {
  const order = methods.map((m, i) => i).sort((a, b) => methods[b].cuadratico - methods[a].cuadratico);
  const parts = Array.from({ length: count }, () => []);
  order.forEach((index, k) => parts[k % count].push(index));
  return parts.filter(part => part.length).map(part => part.sort((a, b) => a - b));
}

function cell(row, text, formula) {
  const td = document.createElement("td");
  td.textContent = text;
  if (formula) {
    const note = document.createElement("div");
    note.className = "formula";
    note.textContent = formulaNote(formula, Number(text));
    td.append(note);
  }
  row.append(td);
  return td;
}

// The method's name, which opens the slots its run left; Encontrar's
// result is shown beside it.
function slotsLeft(name, m) {
  const details = document.createElement("details");
  const summary = document.createElement("summary");
  summary.textContent = name;
  const slots = document.createElement("div");
  slots.className = "casillas-final";
  slots.textContent = m.casillas.join(" ");
  details.append(summary, tr("casillas al terminar: "), slots);
  if (m.resultado === null) return [details];
  const result = document.createElement("div");
  result.className = "resultado";
  result.textContent = fill(tr("devuelve la clave %1"), [m.resultado]);
  return [details, result];
}

// A method's row from its measurement; null: too many records for it.
function fillRow(row, method, m) {
  row.textContent = "";
  const name = cell(row, "");
  if (m === null) {
    name.textContent = method.nombre;
    const td = cell(row, fill(tr("admite a lo sumo %1 registros"), [method.maximo]));
    td.colSpan = 4;
    return;
  }
  cell(row, String(m.comparaciones), m.formulas.comparaciones);
  cell(row, String(m.copias), m.formulas.copias);
  cell(row, m.tiempo_us.toFixed(m.tiempo_us < 10 ? 2 : 1));
  const verified = cell(row, m.verificado ? "✓" : "✗ " + m.fallo);
  if (!m.verificado) verified.className = "falla";
  name.append(...slotsLeft(method.nombre, m));
}

export function clearTable() {
  for (let w = 0; w < WORKERS; ++w) cancelJob("tabla-" + w);
  $("tabla-cuerpo").textContent = "";
  $("tabla-nota").textContent = "";
}

// runs: how many timed runs give the median (by default 5, and 1 above
// HEAVY records).
export function fillTable(methods, keys, rank, asked) {
  const n = keys.length;
  const runs = asked || (n > HEAVY ? 1 : 5);
  // The inversions as the first measurement gives them.
  let inversions = "…";
  const note = () => "N = " + n + (n > 1 ? fill(tr(", I = %1 (inversiones)"), [inversions]) : "") +
      fill(trn("; Encontrar busca el rango %1; tiempo: mediana de %2 ejecución",
               "; Encontrar busca el rango %1; tiempo: mediana de %2 ejecuciones", runs), [rank, runs]);
  $("tabla-nota").textContent = note() + ".";
  const rows = methods.map(method => {
    const row = document.createElement("tr");
    cell(row, method.nombre);
    for (let c = 0; c < 4; ++c) cell(row, "…");
    $("tabla-cuerpo").append(row);
    return row;
  });
  let measured = 0, resolution = null;
  const progress = $("tabla-progreso");
  const showProgress = () => {
    progress.textContent = fill(tr("midiendo: %1 de %2 métodos…"), [measured, methods.length]);
  };
  showProgress();
  progress.hidden = false;
  const parts = shares(methods, WORKERS);
  let ended = 0;
  const onResult = ({ metodo, medida }) => {
    fillRow(rows[metodo], methods[metodo], medida);
    if (medida) {
      resolution = medida.resolucion_us;
      inversions = medida.inversiones;
      $("tabla-nota").textContent = note() + ".";
    }
    ++measured;
    showProgress();
  };
  const onEnd = () => {
    if (++ended < parts.length) return;
    progress.hidden = true;
    announce(fill(tr("tabla lista: %1 métodos medidos"), [methods.length]));
    $("tabla-nota").textContent = note() + (resolution === null ? "." :
        fill(tr(", cada una de tantas llamadas como hagan falta para medirla (con la carga de los " +
                "registros), dividida por ellas; el reloj marca de a %1 µs."),
             [resolution >= 1 ? Math.round(resolution) : resolution.toPrecision(2)]));
  };
  parts.forEach((part, w) => {
    runJob({ tarea: "tabla", claves: keys, rango: rank, tiempos: runs, metodos: part },
           onResult, onEnd, "tabla-" + w);
  });
}
