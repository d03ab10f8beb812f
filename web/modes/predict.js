// Predicting: with the box ticked, the question is about the step the first
// method's player is in (its slots after it, its comparisons, where a
// partition leaves its pivot, or which slots it changes), asked again
// whenever the player moves into another step; a play stops at the end of
// each step and asks about the next one.  The answer is typed, or tapped on
// the bars of the first panel; once given, the player plays on from where
// it stands to the step's end and shows the module's verdict on it.  Only
// the first prediction of each step of a run scores.  It uses only the
// player's position, its moves and plays, a hold of its plays, and the
// module's answer and verdict for the step.
import { fill, tr } from "../text/catalogue.js";
import { slotUnder } from "../player/bars.js";
import { askedOf, questionText, stepAsked, tapped } from "./prediction.js";
import { showChips } from "./chips.js";
import { firstTry, keepTry } from "./first_try.js";

const $ = id => document.getElementById(id);

// A prediction as the exported attempts name it: the run (its method's
// keys and rank), the step, what was asked and the answer as typed, which
// the workbench's re-grading reads as the module read it here.
function predictionFields(trace, step, what, typed) {
  const keys = trace.inicial.slice(trace.centinelas, trace.centinelas + trace.registros);
  return { claves: keys, rango: trace.rango, paso: step.numero, pregunta: what, respuesta: typed };
}

export class Predict {
  constructor(state, runs) {
    this.state = state;
    this.runs = runs;
    this.scored = new Set();  // the step numbers of this run already scored
    this.refocus = false;     // whether the next question takes the focus
    this.from = 0;            // where the player stood when last asked
    this.tappedSlots = [];    // the bars tapped for the question asked
    runs.addEventListener("run", ({ detail }) => this.follow(detail.player));
    $("predecir").addEventListener("change", () => this.ask(this.position(), true));
    $("predecir-que").addEventListener("change", () => this.ask(this.position(), true));
    $("prediccion-forma").addEventListener("submit", e => {
      e.preventDefault();
      this.answered($("prediccion-respuesta").value);
    });
  }

  position() {
    return this.runs.player ? this.runs.player.position() : 0;
  }

  // A new player: nothing asked yet, its plays held where a prediction is
  // due, its moves followed, the bars of its first panel tappable.
  follow(player) {
    this.scored = new Set();
    this.state.change({ predict: null });
    $("prediccion-forma").hidden = true;
    $("prediccion-marcas").textContent = "";
    $("prediccion-resultado").textContent = "";
    player.addHold(at => this.holds(player, at));
    player.addEventListener("move", ({ detail }) => this.moved(detail.at));
    const panel = player.panels[0];
    panel.canvas.addEventListener("click", e => {
      const slot = slotUnder(panel, e.clientX - panel.canvas.getBoundingClientRect().left);
      if (slot !== null) this.tap(slot, panel.replay.slotLabel(slot));
    });
    this.ask(player.position(), true);
  }

  // The question on the step that holds the next event from `at`; `again`
  // asks anew even about the step already asked.
  ask(at, again = false) {
    const trace = this.runs.traces[0], asking = this.state.predict;
    if (!$("predecir").checked || !trace) {
      $("prediccion-forma").hidden = true;
      this.state.change({ predict: null });
      return;
    }
    const step = stepAsked(trace.pasos, at);
    // Where the question stands; kept out of the state, which the address
    // follows, since it changes with every move inside the step.
    this.from = at;
    if (!again && asking && asking.typed === null && step === asking.step) return;
    this.state.change({ predict: null });
    $("prediccion-forma").hidden = true;
    if (!step) {
      $("prediccion-pregunta").textContent = "";
      return;
    }
    const answer = this.runs.library.stepPrediction(0, step.numero);
    const what = askedOf(answer, $("predecir-que").value);
    this.state.change({ predict: { step, what, answer, typed: null, verdict: null } });
    this.showTapped([]);
    $("prediccion-pregunta").textContent = questionText(trace, step, what, answer.regla);
    $("prediccion-respuesta").value = "";
    $("prediccion-forma").hidden = false;
    if (this.refocus) $("prediccion-respuesta").focus({ preventScroll: true });
    this.refocus = false;
  }

  // A move of the player: a step seen to its end is marked, and the
  // question follows the step the player is in.
  moved(at) {
    const asking = this.state.predict;
    if (!$("predecir").checked) return;
    if (asking && asking.typed !== null) {
      if (at >= asking.step.hasta) {
        this.mark();
        this.ask(at, true);
      } else if (at < asking.step.desde) {
        this.ask(at, true);
      }
      return;
    }
    this.ask(at);
  }

  // A bar tapped is marked on the bars, and the question and its field come
  // into view (on a phone they are below the bars).
  tap(slot, label) {
    const asking = this.state.predict;
    if (!asking || asking.typed !== null) return;
    const field = $("prediccion-respuesta");
    field.value = tapped(asking.what, field.value, slot, label);
    const marked = this.tappedSlots;
    if (asking.what === "pivote") this.tappedSlots = [slot];
    else if (asking.what === "cambian" && marked.includes(slot)) this.tappedSlots = marked.filter(s => s !== slot);
    else if (asking.what !== "comparaciones") this.tappedSlots = [...marked, slot];
    this.showTapped();
    $("prediccion-forma").scrollIntoView({ block: "nearest" });
  }

  showTapped(slots = this.tappedSlots) {
    this.tappedSlots = slots;
    const player = this.runs.player;
    if (!player) return;
    player.panels[0].tapped = slots;
    player.panels[0].draw(!player.playing);
  }

  // The module's verdict on what is typed about the step asked.
  verdictOn(typed) {
    const { step, what } = this.state.predict;
    return this.runs.library.predictionVerdict(0, step.numero, what, typed);
  }

  // An empty answer is no try, nor one that cannot be read: the player
  // waits for one.
  answered(typed) {
    const asking = this.state.predict, player = this.runs.player;
    if (!asking || asking.typed !== null) return;
    const verdict = this.verdictOn(typed);
    if (verdict.veredicto === "vacia" || verdict.veredicto === "no_valida") {
      this.say(verdict.texto, "mal");
      return;
    }
    this.state.change({ predict: { ...asking, typed, verdict } });
    // Typed in the field, the next answer is typed there too; meanwhile the
    // focus waits on the player's play button, not on the hidden form.
    this.refocus = document.activeElement === $("prediccion-respuesta");
    if ($("prediccion-forma").contains(document.activeElement)) {
      player.ui.buttons.play.focus({ preventScroll: true });
    }
    this.showTapped([]);
    $("prediccion-forma").hidden = true;
    $("prediccion-resultado").textContent = "";
    player.resume();
  }

  // A play stops at the end of the step predicted; it goes no further than
  // where the question was asked before the prediction is given.
  holds(player, at) {
    const asking = this.state.predict;
    if (!asking || !$("predecir").checked) return false;
    if (asking.typed === null) {
      if (at <= this.from) return false;
      player.go(this.from);
      this.say(this.verdictOn("").texto, "mal");
      return true;
    }
    if (at < asking.step.hasta) return false;
    this.mark();
    this.ask(at, true);
    return true;
  }

  mark() {
    const trace = this.runs.traces[0];
    const { step, what, typed, verdict } = this.state.predict;
    const wrong = verdict.veredicto !== "correcta";
    const box = $("prediccion-marcas");
    box.textContent = "";
    showChips(box, verdict.marcas.map(m => ({ text: m.texto, ok: m.bien, title: m.titulo })));
    const first = !this.scored.has(step.numero);
    if (first) {
      this.scored.add(step.numero);
      const score = this.state.predictScore;
      this.state.change({ predictScore: { right: score.right + (wrong ? 0 : 1), asked: score.asked + 1 } });
    }
    (first ? firstTry : keepTry)("prediccion", trace.nombre + "/" + trace.inicial + "/" + step.numero,
                                 trace.nombre, !wrong, predictionFields(trace, step, what, typed));
    this.say(fill(tr("Paso %1: %2"), [step.numero, verdict.texto]) +
             (first ? "" : tr(" (ya predicho: no cuenta otra vez)")), wrong ? "mal" : "bien");
    $("prediccion-puntos").textContent = fill(tr("predicciones correctas: %1 de %2"),
                                              [this.state.predictScore.right, this.state.predictScore.asked]);
  }

  say(text, className) {
    $("prediccion-resultado").textContent = text;
    $("prediccion-resultado").className = className;
  }
}
