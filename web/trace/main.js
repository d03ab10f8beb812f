// The workbench's page: plays the traces embedded in it.  At the end of the
// address, ?reproducir plays at the highest speed at once, ?auto goes to the
// end and ?paso=N shows event N.
import { Player } from "../player/player.js";
import { fill, setLanguage, tr } from "../text/catalogue.js";

// The page says in its <html lang> the language it is written in.
setLanguage(document.documentElement.lang);

const traces = JSON.parse(document.getElementById("datos-traza").textContent);
const player = new Player(document.getElementById("reproductor"), traces);
document.getElementById("titulo").textContent =
    fill(tr("OrdVect: %1 sobre %2 registros"), [traces.map(t => t.nombre).join(tr(" frente a ")),
                                                 traces[0].registros]);
const asked = new URLSearchParams(location.search);
if (asked.has("reproducir")) player.play();
else if (asked.has("auto")) player.go(player.total);
else if (asked.has("paso")) player.go(Number(asked.get("paso")) || 0);
