// Two panels on a narrow screen take turns: a pair of buttons above them,
// one per method, shows one panel at a time (player.css hides the other and
// the buttons on a wide screen).  The row's data-mostrado says which panel
// is shown.
import { button, element } from "./dom.js";
import { fill, tr } from "../text/catalogue.js";

// row: the panels' row; panels: the Panel of each of its boxes; redraw():
// draws them again, since a canvas hidden while it was drawn has no width.
export function panelTabs(row, panels, redraw) {
  if (panels.length < 2) return;
  const tabs = element("div", "pestanas");
  tabs.setAttribute("role", "group");
  tabs.setAttribute("aria-label", tr("el método que se ve"));
  const choices = panels.map((panel, i) => {
    const choice = button(panel.trace.nombre, fill(tr("ver %1"), [panel.trace.nombre]));
    choice.id = "ver-panel-" + i;
    choice.onclick = () => {
      show(i);
      redraw();
    };
    tabs.append(choice);
    return choice;
  });
  function show(i) {
    row.dataset.mostrado = String(i);
    choices.forEach((choice, c) => choice.setAttribute("aria-pressed", String(c === i)));
  }
  row.before(tabs);
  show(0);
}
