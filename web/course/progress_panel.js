// The progress as the practice section shows it: a small table of the
// first-try scores per method and per kind in each way of doing, the note
// when the browser keeps nothing between visits, the attempts of all three
// exported as the file a teacher grades again, and a reset.
import { fill, tr } from "../text/catalogue.js";
import { MODES } from "./progress.js";

const FILE_NAME = "intentos-ordvect-lab.json";

const cell = score => (score && score.asked ? fill(tr("%1 de %2"), [score.right, score.asked]) : "—");

// The table's rows, each {group: "metodo", "tipo" or "total", name, cells:
// one text per mode}: the methods in the library's order, then the kinds,
// then the total, leaving out what has no answer yet.  kindLabel words a
// kind's name.
export function progressRows(scores, methods, kindLabel = kind => kind) {
  const rows = [];
  const add = (group, names, pick, label) => {
    for (const name of names) {
      const found = MODES.map(mode => pick(scores[mode])[name]);
      if (found.some(score => score && score.asked)) {
        rows.push({ group, name: label(name), cells: found.map(cell) });
      }
    }
  };
  const named = pick => new Set(MODES.flatMap(mode => Object.keys(pick(scores[mode]))));
  const byMethod = s => s.metodos, byKind = s => s.tipos;
  const others = [...named(byMethod)].filter(m => !methods.includes(m));
  add("metodo", [...methods, ...others], byMethod, m => m);
  add("tipo", [...named(byKind)], byKind, kindLabel);
  if (rows.length) rows.push({ group: "total", name: tr("total"), cells: MODES.map(m => cell(scores[m])) });
  return rows;
}

const $ = id => document.getElementById(id);

export class ProgressPanel {
  constructor(progress, methods, kindLabel) {
    this.progress = progress;
    this.methods = methods;
    this.kindLabel = kindLabel;
    $("progreso-exportar").addEventListener("click", () => this.download());
    $("progreso-borrar").addEventListener("click", () => {
      if (confirm(tr("¿Borrar el progreso y los intentos guardados en este navegador?"))) progress.reset();
    });
    progress.onChange(() => this.show());
    this.show();
  }

  show() {
    $("progreso-aviso").hidden = this.progress.persistent;
    $("progreso-aviso").textContent = this.progress.persistent ? "" : tr("Este navegador no deja " +
        "guardar el progreso (una ventana privada, una página abierta desde el disco sin " +
        "permiso): se cuenta mientras la página esté abierta. Exporte los intentos antes de " +
        "cerrarla.");
    const body = $("progreso-cuerpo");
    body.textContent = "";
    const groups = { metodo: tr("por método"), tipo: tr("por tipo") };
    let group = null;
    for (const row of progressRows(this.progress.scores(), this.methods, this.kindLabel)) {
      if (row.group !== group && groups[row.group]) {
        const heading = body.insertRow();
        const th = document.createElement("th");
        th.colSpan = 1 + MODES.length;
        th.scope = "rowgroup";
        th.textContent = groups[row.group];
        heading.append(th);
      }
      group = row.group;
      const line = body.insertRow();
      line.className = row.group;
      const th = document.createElement("th");
      th.scope = "row";
      th.textContent = row.name;
      line.append(th);
      for (const text of row.cells) line.insertCell().textContent = text;
    }
    $("progreso-tabla").hidden = body.rows.length === 0;
    $("progreso-vacio").hidden = body.rows.length > 0;
    // Whatever the table counts can be exported: the attempts of the three
    // ways of doing.
    $("progreso-exportar").disabled = body.rows.length === 0 && this.progress.attempts().length === 0;
  }

  // The attempts as a file, downloaded from a link to their text.
  download() {
    const url = URL.createObjectURL(new Blob([this.progress.exportJson()],
                                             { type: "application/json" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = FILE_NAME;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }
}
