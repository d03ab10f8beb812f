// The method's code as the library compiles it beside a panel's bars: a
// row per line with its number in its file, the statement of the current
// event marked (aria-current) and scrolled into the box's sight, its text
// in a hidden line that the box names as its description, for screen
// readers, and the values of the constants it names pinned at the box's
// top.  A line too long for the box wraps, the rest indented under its
// statement.
import { element } from "./dom.js";
import { fill, tr } from "../text/catalogue.js";

// A line that carries on the statement above it, which the formatter aligns
// under that line's open parenthesis, shown four columns in from that line
// instead, so that a narrow box does not push it past its edge.
function carriedOn(line, above) {
  const indent = text => text.search(/\S|$/);
  const continues = above.trim() !== "" && !/[;{}]\s*$/.test(above) && !/^\s*\/\//.test(above);
  const inner = indent(above) + 4;
  return continues && indent(line) > inner ? " ".repeat(inner) + line.trimStart() : line;
}

export class CodeView {
  // lines: [{archivo, linea, texto}]; values: [{nombre, valor}]
  constructor(lines, id, methodName, values = []) {
    this.lines = lines;
    this.box = element("div", "codigo");
    this.box.id = id;
    this.box.setAttribute("role", "region");
    this.box.setAttribute("aria-label", fill(tr("el código de %1"), [methodName]));
    this.box.tabIndex = 0;
    this.said = element("span", "solo-lectores");
    this.said.id = id + "-linea";
    this.box.setAttribute("aria-describedby", this.said.id);
    const list = element("ol", "lineas");
    let file = null, above = "";
    this.rows = lines.map(({ archivo, linea, texto: written }) => {
      if (archivo !== file) {
        file = archivo;
        list.append(element("li", "archivo", archivo));
      }
      const texto = carriedOn(written, above);
      above = written;
      const row = element("li", "linea");
      const code = element("code", "", texto);
      code.style.setProperty("--sangria", texto.search(/\S|$/) + "ch");
      row.append(element("span", "numero", String(linea)), code);
      list.append(row);
      return row;
    });
    this.pinned = null;
    if (values.length) {
      this.pinned = element("ul", "constantes");
      this.pinned.setAttribute("aria-label", tr("los valores de las constantes del código"));
      for (const { nombre, valor } of values) {
        const item = element("li");
        item.append(element("code", "", nombre + " = " + valor));
        this.pinned.append(item);
      }
      this.box.append(this.pinned);
    }
    this.box.append(this.said, list);
    this.marked = null;
  }

  // line: the index of the line to mark, or undefined for none.
  mark(line) {
    const row = line === undefined ? undefined : this.rows[line];
    if (row !== this.marked) {
      if (this.marked) {
        this.marked.classList.remove("actual");
        this.marked.removeAttribute("aria-current");
      }
      this.marked = row || null;
      if (row) {
        row.classList.add("actual");
        row.setAttribute("aria-current", "true");
      }
      const { archivo, linea, texto } = row ? this.lines[line] : {};
      this.said.textContent =
          row ? fill(tr("línea %1 de %2: %3"), [linea, archivo, texto.trim()]) : "";
    }
    this.scrollToMarked();
  }

  // Scrolled inside its box only, never the page, clear of the pinned
  // constants; the row's place is taken from both rectangles, whatever the
  // box's offset parent.  A box not laid out (hidden, or not yet in the
  // page) has no rectangle to scroll in.
  scrollToMarked() {
    const box = this.box, row = this.marked;
    if (!row || box.clientHeight === 0) return;
    const top = row.getBoundingClientRect().top - box.getBoundingClientRect().top -
        box.clientTop + box.scrollTop;
    const bottom = top + row.offsetHeight;
    const pinned = this.pinned ? this.pinned.offsetHeight : 0;
    if (top < box.scrollTop + pinned || bottom > box.scrollTop + box.clientHeight) {
      box.scrollTop = Math.max(0, top - (box.clientHeight + pinned - row.offsetHeight) / 2);
    }
  }

  // The marked line's text as it is read aloud: "línea 23 de exchange.h: ...".
  spoken() {
    return this.said.textContent;
  }
}
