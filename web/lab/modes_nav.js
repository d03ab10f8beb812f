// The row of modes above the stage: watching, predicting, carrying the
// method out, practising and the progress, one pressed at a time.  Each
// mode's own module opens its part of the page when its button is pressed
// (the practice sets an exercise, being the method starts a board); this
// row only shows the part of the mode chosen, hides the others, and says
// which mode is open.
import { announce } from "./announce.js";
import { tr } from "../text/catalogue.js";

const $ = id => document.getElementById(id);

// [button, the sections it shows, what is said when it opens]; the words
// are looked up when said, in the language chosen by then.
const MODES = [
  ["abrir-ver", [], () => tr("Ver: el reproductor")],
  ["abrir-predecir", [], () => tr("Predecir: la pregunta está bajo el reproductor")],
  ["abrir-hacer", ["seccion-hacer"], () => tr("Hacer de método abierto")],
  ["abrir-practica", ["seccion-practica", "seccion-progreso"], () => tr("Práctica abierta")],
  ["abrir-progreso", ["seccion-progreso"], () => tr("Su progreso")],
];
const SECTIONS = ["seccion-hacer", "seccion-practica", "seccion-progreso"];

function press(chosen) {
  for (const [id] of MODES) $(id).setAttribute("aria-pressed", String(id === chosen));
}

function open(id, said) {
  const shown = MODES.find(([button]) => button === id)[1];
  for (const section of SECTIONS) $(section).hidden = !shown.includes(section);
  const predicting = id === "abrir-predecir";
  if ($("predecir").checked !== predicting) {
    $("predecir").checked = predicting;
    $("predecir").dispatchEvent(new Event("change"));
  }
  press(id);
  if (said) announce(said());
}

// The mode that the page shows now, as the address or a module opened it.
function shownMode() {
  if (!$("seccion-practica").hidden) return "abrir-practica";
  if (!$("seccion-hacer").hidden) return "abrir-hacer";
  if ($("predecir").checked) return "abrir-predecir";
  return "abrir-ver";
}

export function modesRow() {
  for (const [id, , said] of MODES) $(id).addEventListener("click", () => open(id, said));
  $("predecir").addEventListener("change", () => press(shownMode()));
  return { sync: () => open(shownMode(), null) };
}
