// Showing an input on the lab page: checked, shown in the form, measured in
// the table and, up to MOST_ANIMATED records, played in the player.  The
// parts of the page that use the player hear of each new one (a Runs is an
// EventTarget):
//   "run" detail {player, traces}: a new player, before it moves to the
//         step asked for.
import { Player } from "../player/player.js";
import { InputError, rankOf, readInput } from "./input.js";
import { fieldIsWrong, fold, formFields, onFieldInput, showFieldsInForm, showInForm,
         showMessage } from "./form.js";
import { clearTable, fillTable } from "./table.js";
import { soundFor } from "./sound.js";
import { fill, tr } from "../text/catalogue.js";

const MOST_ANIMATED = 500;  // records; above, the table still runs every method
const $ = id => document.getElementById(id);

export class Runs extends EventTarget {
  constructor(library, state) {
    super();
    this.library = library;
    this.state = state;
    this.player = null;
    this.traces = [];
    this.mending = false;  // a field was wrong, and nothing has run since
    onFieldInput(() => this.recheck());
  }

  // Shows the input that the fields (the address's, as text) ask for; false
  // with a message when they are wrong, the fields then shown as asked.
  show(fields) {
    try {
      showMessage("");
      if (fields.metodo === undefined) fields.metodo = "Burbuja";
      const input = readInput(fields, this.library);
      showInForm(input);
      this.run(input);
      this.mending = false;
      fold();
      return true;
    } catch (error) {
      if (!(error instanceof InputError)) throw error;
      // The run being watched stays in place; the message stands beside
      // the field, and nothing new runs until it is mended.
      showFieldsInForm(fields);
      showMessage(error.message, error.field);
      this.mending = fieldIsWrong();
      if (!this.player) {
        $("sin-animacion").textContent =
            tr("No se ejecuta nada mientras la entrada tenga un error: vea el mensaje junto al campo.");
        $("sin-animacion").hidden = false;
      }
      return false;
    }
  }

  // Once a field was wrong, the message follows what the student types until
  // the next run: it names the value that is wrong now, or goes while none is.
  recheck() {
    if (!this.mending) return;
    try {
      readInput(formFields(), this.library);
      showMessage("");
      $("sin-animacion").hidden = true;
    } catch (error) {
      if (!(error instanceof InputError)) throw error;
      showMessage(error.message, error.field);
    }
  }

  clear() {
    if (this.player) this.player.destroy();
    this.player = null;
    this.traces = [];
    clearTable();
    $("sin-animacion").hidden = true;
  }

  run(input) {
    this.clear();
    const { step, speed: asked, ...shown } = input;
    const speed = asked !== undefined ? asked : this.state.speed;
    const keys = input.keys, n = keys.length, rank = rankOf(input);
    fillTable(this.library.methods, keys, rank, input.runs);
    if (n > MOST_ANIMATED) {
      $("sin-animacion").textContent = fill(tr("Con más de %1 registros no se anima: la tabla da " +
                                               "las cuentas, el tiempo y la verificación."),
                                            [MOST_ANIMATED]);
      $("sin-animacion").hidden = false;
      this.state.change({ input: shown, step: undefined, speed });
      return;
    }
    const traces = input.methods.map((name, panel) =>
      this.library.preparedTrace(panel, name, keys, rank));
    const total = traces.reduce((most, t) => Math.max(most, t.cuantos), 0);
    if (typeof step === "number" && step > total) {
      this.clear();
      throw new InputError(fill(tr("el paso %1 pasa del final (%2 sucesos)"), [step, total]), "paso");
    }
    this.traces = traces;
    this.player = new Player($("reproductor"), traces);
    if (speed !== undefined) this.player.setSpeed(speed);
    this.state.change({ input: shown, step: undefined, speed });
    // The address follows the step whenever the player stops (a pause
    // too), and the speed whenever the student sets it.
    this.player.addEventListener("move", ({ detail }) => {
      if (detail.stopped) this.state.change({ step: detail.at || undefined });
    });
    this.player.addEventListener("speed", ({ detail }) => this.state.change({ speed: detail.value }));
    soundFor(this.player);
    this.dispatchEvent(new CustomEvent("run", { detail: { player: this.player, traces } }));
    if (step === "fin") this.player.go(this.player.total);
    else if (step !== undefined) this.player.go(step);
  }
}
