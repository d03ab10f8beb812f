// The practice: an exercise from a seed, of a kind chosen or of any kind,
// asked, answered and graded by the library (as on the printed sheets).
// The page builds the answer from the kind's form (kinds/), shows the
// library's verdict and worked solution and, after a wrong answer, plays
// the trace up to the moment it asks about.  The first answer to each
// exercise scores in the page's progress, which outlives the page
// (course/progress.js); an empty answer is no try, and an exercise whose
// trace was shown before any answer is not right at the first try.
import { fill, tr, trn } from "../text/catalogue.js";
import { InputError, seedOf } from "../lab/input.js";
import { queryOf } from "../lab/address.js";
import { chipsOf, kindCode } from "./grading.js";
import { KIND_FORMS, formOf } from "./kinds/index.js";
import { eventOf } from "./moments.js";
import { showChips } from "./chips.js";
import { pageProgress } from "../course/progress.js";
import { ProgressPanel } from "../course/progress_panel.js";

const $ = id => document.getElementById(id);

// The form's fields, as the kinds' modules read them.
const FORM = {
  text: id => $(id).value,
  chosen: name => {
    const checked = document.querySelector("input[name=" + name + "]:checked");
    return checked ? checked.value : "";
  },
  ticked: id => [...document.querySelectorAll("#" + id + " input:checked")].map(box => box.value),
  // The values of the fields that a selector finds, in the page's order;
  // those of the boxes it finds that are ticked; whether one box is.
  texts: selector => [...document.querySelectorAll(selector)].map(field => field.value),
  tickedAs: selector => [...document.querySelectorAll(selector)].filter(box => box.checked)
      .map(box => box.value),
  checked: id => $(id).checked,
};

// The exercise as the progress and the attempts name it.
const exerciseId = practice => practice.seed + "/" + practice.kind;

export class Practice {
  // runs: the page's runs (runs.js), to show an exercise's moment.
  constructor(library, state, runs) {
    this.library = library;
    this.state = state;
    this.runs = runs;
    this.progress = pageProgress();
    this.shown = null;  // the input that the practice last put in the player
    this.panel = new ProgressPanel(this.progress, library.methods.map(m => m.nombre),
                                   kind => this.kindLabel(kind));
    this.progress.onChange(() => this.showScore());
    $("abrir-practica").addEventListener("click", () => {
      const practice = this.state.practice;
      this.practise(practice ? practice.seed : 1 + Math.floor(Math.random() * 10000), "todas");
      $("seccion-practica").scrollIntoView({ block: "nearest" });
    });
    $("otro-ejercicio").addEventListener("click", () => {
      this.practise(this.state.practice.seed + 1, this.state.practice.kind);
    });
    $("practica-tipo").addEventListener("change", () => {
      this.practise(this.state.practice.seed, $("practica-tipo").value);
    });
    // A number typed (a teacher's, say) gives that exercise.
    $("practica-semilla").addEventListener("change", () => {
      try {
        this.practise(seedFrom(this.library, $("practica-semilla").value.trim()), this.state.practice.kind);
      } catch (error) {
        if (!(error instanceof InputError)) throw error;
        this.say(error.message, "mal");
      }
    });
    $("practica-forma").addEventListener("submit", e => { e.preventDefault(); this.check(); });
    $("ver-traza").addEventListener("click", () => this.showTrace());
    // Any run started anew takes the place of the one the practice showed.
    runs.addEventListener("run", () => { $("animacion-ejercicio").hidden = true; });
  }

  // The exercise that the address asks for ({seed, kind} as text), alone:
  // its trace comes when the student asks for it.
  startFrom(asked) {
    if (kindCode(asked.kind) === -2) {
      throw new InputError(fill(tr("tipo de pregunta desconocido: %1"),
                                ["«" + asked.kind.slice(0, 40) + "»"]));
    }
    // A kind the library knows and the page has no form for.
    if (asked.kind !== "" && asked.kind !== "todas" && formOf(asked.kind) === null) {
      throw new InputError(fill(tr("la página aún no pregunta el tipo «%1»: está en las hojas de " +
                                   "ejercicios (ordvect-lab ejercicio --tipos %1)"), [asked.kind]));
    }
    this.practise(seedFrom(this.library, asked.seed), asked.kind);
  }

  // A kind's name as the practice's list of kinds words it, or else the
  // predictions' list.
  kindLabel(kind) {
    const lists = ["practica-tipo", "predecir-que"].map($).filter(list => list !== null);
    const options = lists.flatMap(list => [...list.options]);
    const option = options.find(o => o.value === kind);
    return option ? option.textContent.trim() : kind;
  }

  practise(seed, kind) {
    const x = this.library.exercise(seed, kindCode(kind));
    // In the address at once, so that the exercise can be passed on.
    this.state.change({ practice: { seed, kind, exercise: x } });
    $("practica-tipo").value = kind;
    $("practica-semilla").value = seed;
    $("seccion-practica").hidden = false;
    // The question is worded by the library, as on the printed sheets; the
    // keys are shown above it where the library says what they are.
    $("practica-pregunta").textContent = x.presentacion + x.enunciado +
        (x.habla_de_cuentas ? " " + x.reglas : "");
    $("practica-como").textContent = x.como_responder;
    $("practica-como").hidden = x.como_responder === "";
    $("practica-claves").textContent = x.presentacion !== "" ? x.entrada.join("  ") : "";
    const form = formOf(x.tipo);
    for (const other of Object.values(KIND_FORMS)) $(other.row).hidden = other !== form;
    $("practica-forma").reset();
    form.show(x, $);
    this.clearVerdict();
    $("practica-solucion").hidden = true;
    this.showScore();
  }

  clearVerdict() {
    for (const id of ["practica-resultado", "practica-detalle", "practica-respuesta",
                      "practica-solucion", "practica-nota"]) {
      $(id).textContent = "";
    }
  }

  check() {
    const practice = this.state.practice, x = practice.exercise;
    const form = formOf(x.tipo);
    const answer = form.answer(x, FORM);
    const verdict = this.library.grade(practice.seed, kindCode(practice.kind), answer);
    this.clearVerdict();
    if (verdict.veredicto === "vacia" || verdict.veredicto === "no_valida") {
      this.say(verdict.texto, "mal");
      return;
    }
    const first = !this.progress.answered("practica", exerciseId(practice));
    const attempt = this.progress.recordAttempt({
      semilla: practice.seed, tipo: practice.kind, metodo: x.metodo, respuesta: answer,
      veredicto: verdict.veredicto,
    }, x.tipo);
    const right = verdict.veredicto === "correcta";
    this.say(verdict.texto, right ? "bien" : "mal");
    $("practica-nota").textContent = !first ? tr("Solo cuenta el primer intento de cada ejercicio.")
        : attempt.visto ? tr("No cuenta como correcta a la primera: vio la traza antes de responder.")
        : "";
    this.showWrongParts(verdict);
    this.showSolution(x);
    if (!right) this.showMoment(form.moment(x, answer, verdict));
  }

  // The trace up to the moment asked about, before or after answering;
  // before, the exercise is seen and no longer right at the first try.
  showTrace() {
    const practice = this.state.practice;
    this.progress.markSeen("practica", exerciseId(practice));
    const x = practice.exercise;
    this.showMoment(formOf(x.tipo).moment(x, null, null));
  }

  // What the verdict finds wrong, and the slots as chips, right or wrong.
  showWrongParts(verdict) {
    for (const line of verdict.mal) {
      const item = document.createElement("li");
      item.textContent = line;
      $("practica-detalle").append(item);
    }
    if (verdict.casillas) showChips($("practica-respuesta"), chipsOf(verdict.casillas));
    (verdict.ciclos || []).forEach((cycle, c) => {
      const box = document.createElement("div");
      box.append(fill(tr("ciclo %1: "), [c + 1]));
      showChips(box, chipsOf(cycle));
      $("practica-respuesta").append(box);
    });
  }

  say(text, className) {
    $("practica-resultado").textContent = text;
    $("practica-resultado").className = className;
  }

  showScore() {
    const score = this.progress.scores().practica;
    $("practica-puntos").textContent = fill(tr("correctas a la primera: %1 de %2"),
                                            [score.right, score.asked]);
  }

  // The library's worked solution, paragraph by paragraph.
  showSolution(x) {
    const box = $("practica-solucion");
    box.textContent = "";
    const heading = document.createElement("h3");
    heading.textContent = tr("La respuesta");
    box.append(heading);
    for (const paragraph of x.solucion) {
      const p = document.createElement(paragraph.casillas ? "pre" : "p");
      p.textContent = paragraph.texto;
      if (paragraph.casillas) p.className = "claves";
      box.append(p);
    }
    box.hidden = false;
  }

  // The run in the player, played from the start to the moment asked
  // about.  Where it takes the place of a run that the student chose, or
  // that the page opened with, the page says so and offers it back.
  showMoment(fields) {
    const { step, ...run } = fields;
    const before = this.state.input, beforeStep = this.state.step;
    if (!this.runs.show(run)) return;
    const replaced = before !== null && before !== this.shown &&
        queryOf({ input: before }) !== queryOf({ input: this.state.input });
    this.shown = this.state.input;
    if (replaced) this.offerBack(before, beforeStep);
    const player = this.runs.player;
    player.playTo(eventOf(step, this.runs.traces[0], player.total));
  }

  offerBack(input, step) {
    const n = input.keys.length;
    const what = fill(trn("%1 sobre %2 clave", "%1 sobre %2 claves", n), [input.methods.join(tr(" y ")), n]);
    $("animacion-ejercicio-texto").textContent = fill(tr("La animación muestra ahora el ejercicio " +
        "de la práctica, en lugar de la ejecución que mostraba (%1)."), [what]);
    $("animacion-ejercicio").hidden = false;
    $("animacion-volver").onclick = () => {
      this.runs.show(Object.fromEntries(new URLSearchParams(queryOf({ input, step }))));
      // The button goes with the note: the focus goes to the player it brought back.
      if (this.runs.player) this.runs.player.ui.buttons.play.focus();
    };
  }
}

const seedFrom = (library, text) => seedOf(library, text, tr("la práctica"));
