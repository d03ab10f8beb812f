// The projector's view of the player: one method, its bars, code and
// narration in large type, with the legend, the second method and the
// controls out of the way (the controls come back under the pointer or the
// keyboard's focus).  «proyector» or Escape leaves it; «otro método»
// switches between two.
import { button } from "./dom.js";
import { fill, tr } from "../text/catalogue.js";

export function addProjector(player) {
  const toggle = button(tr("proyector"), tr("vista para proyectar en clase: un método, letra " +
                                            "grande, sin leyenda (Escape para salir)"));
  toggle.id = "proyector";
  const other = button(tr("otro método"), tr("proyectar el otro método"));
  other.id = "proyector-otro";
  other.hidden = true;
  const row = player.root.querySelector(".grabacion") || player.ui.controls;
  row.append(toggle, other);
  let shown = 0;
  const redraw = () => player.panels.forEach(p => p.draw(!player.playing));
  const show = () => {
    player.panels.forEach((p, i) => {
      p.canvas.closest(".panel").classList.toggle("fuera-del-proyector", i !== shown);
    });
    redraw();
  };
  const set = on => {
    player.root.classList.toggle("en-proyector", on);
    toggle.setAttribute("aria-pressed", String(on));
    other.hidden = !on || player.panels.length < 2;
    if (!on) player.panels.forEach(p => p.canvas.closest(".panel").classList.remove("fuera-del-proyector"));
    if (on) show();
    else redraw();
  };
  toggle.setAttribute("aria-pressed", "false");
  toggle.onclick = () => set(!player.root.classList.contains("en-proyector"));
  other.onclick = () => {
    shown = (shown + 1) % player.panels.length;
    show();
  };
  document.addEventListener("keydown", e => {
    if (e.key === "Escape" && player.root.classList.contains("en-proyector")) set(false);
  });
}
