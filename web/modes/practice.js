// The practice: an exercise from a seed, of a kind chosen or of any kind,
// asked, answered and graded by the library (as on the printed sheets).
// The page builds the answer from the form (grading.js), shows the
// library's verdict and worked solution and, after a wrong answer, plays
// the trace up to the moment it asks about.  The first answer to each
// exercise scores in the page's progress, which outlives the page
// (course/progress.js); an empty answer is no try, and an exercise whose
// trace was shown before any answer is not right at the first try.
import { InputError, seedOf } from "../lab/input.js";
import { queryOf } from "../lab/address.js";
import { answerOf, chipsOf, eventOf, kindCode, kindOf, missingOf, momentOf } from "./grading.js";
import { showChips } from "./chips.js";
import { pageProgress } from "../course/progress.js";
import { ProgressPanel } from "../course/progress_panel.js";

const $ = id => document.getElementById(id);

// The rows of the form, by the kind they answer.
const ROWS = {
  casillas: "practica-casillas-fila", cuentas: "practica-cuentas-fila",
  estabilidad: "practica-estabilidad-fila", ciclos: "practica-ciclos-fila",
  metodo: "practica-metodos-fila", claves: "practica-orden-fila",
  ordenes: "practica-ordenes-fila", copias: "practica-copias-fila",
};

// A form's row, a label around its parts, an input with its properties.
const row = (...parts) => {
  const div = document.createElement("div");
  div.className = "fila";
  div.append(...parts);
  return div;
};
const labelled = (...parts) => {
  const label = document.createElement("label");
  label.append(...parts);
  return label;
};
const input = (type, properties) => {
  const field = document.createElement("input");
  field.type = type;
  const { dataset = {}, ...rest } = properties;
  Object.assign(field, rest);
  Object.assign(field.dataset, dataset);
  return field;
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
      $("seccion-practica").scrollIntoView({ block: "start" });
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
      throw new InputError("tipo de pregunta desconocido: «" + asked.kind.slice(0, 40) + "»");
    }
    // A kind the library knows and the page's form does not ask yet (the
    // misconceptions' question is on the sheets only).
    const offered = [...$("practica-tipo").options].map(option => option.value);
    if (!offered.includes(asked.kind)) {
      throw new InputError("la página aún no pregunta el tipo «" + asked.kind + "»: está en las hojas " +
                           "de ejercicios (ordvect-lab ejercicio --tipos " + asked.kind + ")");
    }
    this.practise(seedFrom(this.library, asked.seed), asked.kind);
  }

  // The methods the question names, each with a field for its stages; the
  // orders it shows, each with a field for its count and its two cases.
  // Each exercise carries its own kind's fields alone.
  fillChoices(x) {
    $("practica-metodos").replaceChildren();
    $("practica-ordenes").replaceChildren();
    if (kindOf(x) === "metodo") this.fillMethods(x);
    if (kindOf(x) === "ordenes") this.fillOrders(x);
  }

  fillMethods(x) {
    $("practica-metodos").replaceChildren(...x.candidatos.map(name => row(
        labelled(input("checkbox", { value: name, className: "practica-metodo" }), " " + name),
        labelled("etapas ", input("text", { size: 8, placeholder: "3 5", dataset: { metodo: name },
                                             className: "practica-etapas" })))));
  }

  fillOrders(x) {
    $("practica-ordenes").replaceChildren(...x.ordenes_claves.map(({ orden }) => row(
        labelled(orden + ": comparaciones ", input("text", { size: 5, dataset: { orden },
                                                           className: "practica-cuenta" })),
        labelled(input("checkbox", { value: orden, className: "practica-mejor" }), " mejor caso"),
        labelled(input("checkbox", { value: orden, className: "practica-peor" }), " peor caso"))));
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
    const shown = x.entrada.length > 0 && kindOf(x) !== "claves" && kindOf(x) !== "ordenes";
    // Which method it was, and which copies less, are asked of the keys alone.
    const keysOnly = kindOf(x) === "metodo" || kindOf(x) === "copias";
    const opening = keysOnly ? "Las claves, en el orden de entrada" : "Método " + x.metodo +
        " sobre estas claves";
    // The question is worded by the library, as on the printed sheets.
    $("practica-pregunta").textContent = (shown ? opening + " (las repetidas llevan una letra " +
        "por su orden). " : "") + x.enunciado + (x.habla_de_cuentas ? " " + x.reglas : "");
    $("practica-como").textContent = x.como_responder;
    $("practica-como").hidden = x.como_responder === "";
    $("practica-claves").textContent = shown ? x.entrada.join("  ") : "";
    for (const [kindOfRow, id] of Object.entries(ROWS)) $(id).hidden = kindOf(x) !== kindOfRow;
    $("practica-orden-cuenta").hidden = x.objetivo === "exactamente";
    this.fillChoices(x);
    $("practica-menos-0-nombre").textContent = x.metodo;
    $("practica-menos-1-nombre").textContent = x.otro;
    $("practica-forma").reset();
    $("practica-menos-0").value = x.metodo;
    $("practica-menos-1").value = x.otro;
    $("practica-tipo").value = kind;
    this.clearVerdict();
    $("practica-solucion").hidden = true;
    this.showScore();
  }

  // What the student gave, from the form, as grading.js's answerOf takes it.
  form() {
    const fewer = document.querySelector("input[name=practica-menos]:checked");
    const ticked = [...document.querySelectorAll("#practica-metodos .practica-metodo:checked")]
        .map(box => box.value);
    const stagesOf = name => [...document.querySelectorAll("#practica-metodos .practica-etapas")]
        .find(field => field.dataset.metodo === name).value;
    const chosen = kind => [...document.querySelectorAll("#practica-ordenes .practica-" + kind)]
        .filter(box => box.checked).map(box => box.value);
    return {
      casillas: $("practica-casillas").value,
      comparaciones: $("practica-comparaciones").value,
      copias: $("practica-copias").value,
      estable: $("practica-si").checked ? true : $("practica-no").checked ? false : null,
      ciclos: $("practica-ciclos").value,
      devuelto: $("practica-devuelto").value,
      metodos: ticked,
      etapas: ticked.map(stagesOf),
      orden: $("practica-orden").value,
      cuantas: $("practica-orden-comparaciones").value,
      cuentas_ordenes: [...document.querySelectorAll("#practica-ordenes .practica-cuenta")]
          .map(field => field.value),
      mejor: chosen("mejor"),
      peor: chosen("peor"),
      no_depende: $("practica-no-depende").checked,
      menos: fewer ? fewer.value : "",
    };
  }

  clearVerdict() {
    for (const id of ["practica-resultado", "practica-detalle", "practica-respuesta",
                      "practica-solucion", "practica-nota"]) {
      $(id).textContent = "";
    }
  }

  check() {
    const practice = this.state.practice, x = practice.exercise;
    const answer = answerOf(x, this.form());
    const verdict = this.library.grade(practice.seed, kindCode(practice.kind), answer);
    this.clearVerdict();
    if (verdict.veredicto === "vacia" || verdict.veredicto === "no_valida") {
      this.say(verdict.texto + (verdict.veredicto === "vacia" ? " " + missingOf(x) : ""), "mal");
      return;
    }
    const first = !this.progress.answered("practica", exerciseId(practice));
    const attempt = this.progress.recordAttempt({
      semilla: practice.seed, tipo: practice.kind, metodo: x.metodo, respuesta: answer,
      veredicto: verdict.veredicto,
    }, x.tipo);
    const right = verdict.veredicto === "correcta";
    this.say(verdict.texto, right ? "bien" : "mal");
    $("practica-nota").textContent = !first ? "Solo cuenta el primer intento de cada ejercicio."
        : attempt.visto ? "No cuenta como correcta a la primera: vio la traza antes de responder."
        : "";
    this.showMarks(verdict);
    this.showSolution(x);
    if (!right) this.showMoment(momentOf(x, answer, verdict));
  }

  // The trace up to the moment asked about, before or after answering;
  // before, the exercise is seen and no longer right at the first try.
  showTrace() {
    const practice = this.state.practice;
    this.progress.markSeen("practica", exerciseId(practice));
    this.showMoment(momentOf(practice.exercise));
  }

  showMarks(verdict) {
    for (const line of verdict.mal) {
      const item = document.createElement("li");
      item.textContent = line;
      $("practica-detalle").append(item);
    }
    if (verdict.casillas) showChips($("practica-respuesta"), chipsOf(verdict.casillas));
    (verdict.ciclos || []).forEach((cycle, c) => {
      const box = document.createElement("div");
      box.append("ciclo " + (c + 1) + ": ");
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
    $("practica-puntos").textContent = "correctas a la primera: " + score.right + " de " + score.asked;
  }

  // The library's worked solution, paragraph by paragraph.
  showSolution(x) {
    const box = $("practica-solucion");
    box.textContent = "";
    const heading = document.createElement("h3");
    heading.textContent = "La respuesta";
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
    $("seccion-animacion").scrollIntoView({ block: "start" });
  }

  offerBack(input, step) {
    const what = input.methods.join(" y ") + " sobre " + input.keys.length +
        (input.keys.length === 1 ? " clave" : " claves");
    $("animacion-ejercicio-texto").textContent = "La animación muestra ahora el ejercicio de la " +
        "práctica, en lugar de la ejecución que mostraba (" + what + ").";
    $("animacion-ejercicio").hidden = false;
    $("animacion-volver").onclick = () => {
      this.runs.show(Object.fromEntries(new URLSearchParams(queryOf({ input, step }))));
    };
  }
}

const seedFrom = (library, text) => seedOf(library, text, "la práctica");
