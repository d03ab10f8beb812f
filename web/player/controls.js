// The player's controls: its buttons, the speed, where it stands, and the
// timeline with the steps' ticks.  A button's sign and its word are apart
// (a "palabra" span), so that a narrow screen shows the signs alone while
// the button keeps its whole name.
import { button, element } from "./dom.js";
import { DEFAULT_SPEED } from "./speed.js";
import { tr } from "../text/catalogue.js";

// text: the word, with "◀" signs before it or "▶" signs after it.
function signed(text, title) {
  const b = button("", title);
  const [, before, word, after] = text.match(/^([◀]+ )?(.*?)( [▶]+)?$/);
  if (before) b.append(element("span", "signo", before.trim()), " ");
  b.append(element("span", "palabra", word));
  if (after) b.append(" ", element("span", "signo", after.trim()));
  return b;
}

export function buildControls() {
  const buttons = {
    start: signed(tr("inicio"), tr("al principio (Inicio)")),
    stepBack: signed(tr("◀◀ etapa"), tr("a la etapa anterior del método: pasada, inserción, " +
                                        "partición, criba … (flecha arriba)")),
    back: signed(tr("◀ paso"), tr("un suceso atrás (flecha izquierda)")),
    play: button(tr("▶ reproducir"), tr("reproducir o pausar (espacio)")),
    forward: signed(tr("paso ▶"), tr("un suceso adelante (flecha derecha)")),
    stepForward: signed(tr("etapa ▶▶"), tr("hasta el fin de la etapa del método (flecha abajo)")),
    line: button(tr("línea"), tr("leer en voz alta la línea del código marcada")),
  };
  buttons.line.classList.add("leer-linea");
  buttons.start.classList.add("al-inicio");
  const speedLabel = element("label", "velocidad");
  const speed = element("input");
  Object.assign(speed, { type: "range", min: 1, max: 100, value: DEFAULT_SPEED });
  speed.id = "velocidad";
  const rate = element("span", "ritmo");
  rate.id = "ritmo";
  speedLabel.append(element("span", "palabra", tr("velocidad")), " ", speed, " ", rate);
  const position = element("span", "posicion");
  position.id = "posicion";
  const timeline = element("input");
  Object.assign(timeline, { type: "range", min: 0, value: 0, step: 1 });
  timeline.id = "linea-de-tiempo";
  timeline.setAttribute("aria-label", tr("línea de tiempo: el suceso que se muestra"));
  const ticks = element("canvas", "marcas-de-pasos");
  ticks.setAttribute("aria-hidden", "true");
  const line = element("div", "linea");
  line.append(ticks, timeline);
  const controls = element("div", "controles");
  const row = element("div", "botones");
  row.append(buttons.start, buttons.stepBack, buttons.back, buttons.play, buttons.forward,
             buttons.stepForward, buttons.line, speedLabel, position);
  controls.append(row, line);
  return { controls, buttons, speed, rate, position, timeline, ticks };
}
