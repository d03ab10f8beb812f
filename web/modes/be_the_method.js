// Being the method: the student carries a method out on the bars of keys
// drawn from a seed (in the address, so that each student can get their
// own; chosen by the module so that the method's misconceptions show
// early), one action at a time: compare two places, exchange two slots (the
// method's three copies through aux), or copy one place into another (a
// shift, an insertion, taking a record into x or min).  Each action is
// checked against the next events of the library's trace (actions.js); a
// wrong one is shown, named as a misconception when the module recognises
// one, the method's own action is made in its place, and the run goes on
// from there.  Beside the bars, the method's code marks the statement of
// the action just made (never of the next one), and a line gives the
// method's variables.  The last actions can be undone; a hint shows the
// next action at the cost of its first try.  The score counts the actions
// right at the first try.  Its keys: the arrows move among the places,
// Enter or space chooses one, C compares, I exchanges, M copies, Esc
// forgets the choice, D undoes, P asks for a hint; the focus stays where
// the student acts.
import { fill, tr } from "../text/catalogue.js";
import { InputError, seedOf } from "../lab/input.js";
import { LINE, countsAfter, labelOf, localName, packed } from "../player/events.js";
import { Replay } from "../player/replay.js";
import { at as stepAt } from "../player/steps.js";
import { CodeView } from "../player/code_view.js";
import { slotGroups } from "../player/groups.js";
import { element } from "../player/dom.js";
import { FirstTries, actionForModule, matched, methodVariables, misconceptionText, nextAction,
         placeName, whyNot } from "./actions.js";
import { firstTry } from "./first_try.js";

const $ = id => document.getElementById(id);

// An action as the exported attempts name it: the run's seed, the event
// where it begins and the action, its places as the trace writes them (a
// copy from the first into the second); a hint has none.
function actionFields(doing, at, action, chosen) {
  const text = code => (code >= 0 ? String(code) : localName(doing.trace, code) || "?");
  const respuesta = action === "pista" ? { accion: action } : { accion: action, lugares: chosen.map(text) };
  return { semilla: Number(doing.seed), suceso: at, respuesta };
}
const ACTIONS = { c: "comparar", i: "intercambiar", m: "copiar" };

export class BeTheMethod {
  constructor(library, state) {
    this.library = library;
    this.state = state;
    for (const m of library.methods) {
      const option = document.createElement("option");
      option.value = option.textContent = m.nombre;
      $("hacer-metodo").append(option);
    }
    const begin = () => {
      try {
        this.start($("hacer-metodo").value, seedFrom(this.library, $("hacer-semilla").value.trim()));
      } catch (error) {
        if (!(error instanceof InputError)) throw error;
        this.say(error.message, "mal");
      }
    };
    $("abrir-hacer").addEventListener("click", () => {
      $("seccion-hacer").hidden = false;
      if (!this.state.doing) begin();
      $("seccion-hacer").scrollIntoView({ block: "nearest" });
    });
    $("hacer-empezar").addEventListener("click", begin);
    $("hacer-comparar").addEventListener("click", () => this.act("comparar"));
    $("hacer-intercambiar").addEventListener("click", () => this.act("intercambiar"));
    $("hacer-copiar").addEventListener("click", () => this.act("copiar"));
    $("hacer-soltar").addEventListener("click", () => this.choose(null));
    $("hacer-deshacer").addEventListener("click", () => this.undo());
    $("hacer-pista").addEventListener("click", () => this.hint());
    $("seccion-hacer").addEventListener("keydown", e => this.onKey(e));
  }

  // The run that the address asks for ({method, seed} as text).
  startFrom(asked) {
    this.start(asked.method, seedFrom(this.library, asked.seed));
  }

  start(name, seed) {
    if (this.library.methodIndex(name) < 0) {
      throw new InputError(fill(tr("método desconocido: %1"), ["«" + name.slice(0, 40) + "»"]));
    }
    const keys = this.library.methodKeys(name, seed);
    const trace = packed(this.library.trace(name, keys, Math.floor(keys.length / 2)));
    this.state.change({ doing: { method: name, seed: String(seed), keys, trace, replay: new Replay(trace),
                                 chosen: [], marked: { right: [], wrong: [], hint: [] },
                                 history: [], tries: new FirstTries() } });
    $("hacer-metodo").value = name;
    $("hacer-semilla").value = seed;
    $("seccion-hacer").hidden = false;
    $("hacer-tablero").hidden = false;
    this.say("", "");
    this.build();
    this.draw();
  }

  get finished() {
    const doing = this.state.doing;
    return doing.replay.done >= doing.trace.cuantos;
  }

  act(action) {
    const doing = this.state.doing;
    if (!doing || this.finished) return;
    if (doing.chosen.length !== 2) {
      this.say(action === "copiar" ? tr("Elija antes dos lugares: de dónde y a dónde.")
                                   : tr("Elija antes dos lugares."), "mal");
      return;
    }
    const { replay, trace, chosen } = doing, at = replay.done;
    const count = matched(trace, at, action, chosen);
    const method = nextAction(trace, at);
    const found = count ? null
        : this.library.misconception(doing.method, doing.keys, at, ...actionForModule(trace, action, chosen));
    // A wrong action is corrected in place: the method's own is made.
    replay.go(at + (count || method.events));
    if (doing.tries.note(at, count > 0)) {
      firstTry("hacer", doing.method + "/" + doing.seed + "/" + at, doing.method, count > 0,
               actionFields(doing, at, action, chosen));
    }
    this.state.change({ doing: { ...doing, chosen: [], history: [...doing.history, at],
      marked: count ? { right: chosen, wrong: [], hint: [] }
                    : { right: method.places, wrong: chosen.filter(p => !method.places.includes(p)), hint: [] } } });
    if (count) {
      this.say(fill(tr("Bien: %1."), [method.text]), "bien");
    } else {
      const why = whyNot(trace, at, action, chosen);
      this.say(fill(tr("No: el método %1."), [method.text]) + (why ? " " + why : "") +
               (found ? " " + misconceptionText(found) : "") + " " + tr("Así queda; siga desde aquí."),
               "mal");
    }
    this.draw();
  }

  // Back to where the last action began; its first try stays as it was.
  undo() {
    const doing = this.state.doing;
    if (!doing) return;
    if (doing.history.length === 0) {
      this.say(tr("No hay ninguna acción que deshacer."), "mal");
      return;
    }
    const to = doing.history[doing.history.length - 1];
    doing.replay.go(to);
    this.state.change({ doing: { ...doing, chosen: [], history: doing.history.slice(0, -1),
                                 marked: { right: [], wrong: [], hint: [] } } });
    this.say(tr("Deshecha la última acción."), "");
    this.draw();
  }

  // The method's next action, shown; it no longer counts as right at the
  // first try.
  hint() {
    const doing = this.state.doing;
    if (!doing || this.finished) return;
    const at = doing.replay.done, method = nextAction(doing.trace, at);
    if (doing.tries.note(at, false)) {
      firstTry("hacer", doing.method + "/" + doing.seed + "/" + at, doing.method, false,
               actionFields(doing, at, "pista", []));
    }
    this.state.change({ doing: { ...doing, marked: { right: [], wrong: [], hint: method.places } } });
    this.say(fill(tr("Pista: el método %1. Esta acción ya no cuenta como acertada a la primera."),
                  [method.text]), "");
    this.draw();
  }

  // The last two places chosen, which may be the same one twice: a method
  // may compare a slot with itself (InsDirecta2's sentinel) or copy it onto
  // itself (SelDirecta when the smallest key is in place already).  null
  // forgets the choice.
  choose(code) {
    const doing = this.state.doing;
    const chosen = code === null ? [] : [...doing.chosen, code].slice(-2);
    this.state.change({ doing: { ...doing, chosen,
                                 marked: code === null ? doing.marked : { right: [], wrong: [], hint: [] } } });
    this.draw();
  }

  say(text, className) {
    $("hacer-resultado").textContent = text;
    $("hacer-resultado").className = className;
  }

  // The places once per run, so that the focus stays on the one the student
  // is on while draw() brings them up to date: the slots as bars with their
  // numbers, the local records; and the method's code.
  build() {
    const { trace, method } = this.state.doing;
    const bars = $("hacer-barras"), aux = $("hacer-auxiliares");
    bars.textContent = aux.textContent = "";
    this.places = new Map();
    const groups = slotGroups(trace);
    trace.inicial.forEach((_, s) => {
      const button = this.placeButton(s);
      button.classList.add(groups.find(([, from, count]) => s >= from && s < from + count)[0]);
      bars.append(button);
    });
    // The groups' captions under their slots, as the player writes them.
    const captions = $("hacer-grupos");
    captions.textContent = "";
    for (const [name, from, count, title] of groups) {
      const caption = element("span", "grupo-hacer " + name,
                              title + " " + (count === 1 ? from : from + " .. " + (from + count - 1)));
      caption.style.flexGrow = count;
      captions.append(caption);
    }
    captions.hidden = groups.length < 2;
    trace.temporales.forEach((_, i) => aux.append(this.placeButton(-1 - i)));
    const box = $("hacer-codigo");
    box.textContent = "";
    this.code = trace.codigo && trace.codigo.length ? new CodeView(trace.codigo, "hacer-codigo-lineas", method)
                                                   : null;
    if (this.code) box.append(this.code.box);
  }

  // A place's button reads as it shows: its number (after a hidden
  // "casilla"), its record, and whether it is chosen; the bar is drawn by
  // the stylesheet, above the record's name and the number.
  placeButton(code) {
    const button = element("button", "lugar");
    button.type = "button";
    button.dataset.lugar = code;
    if (code >= 0) {
      const bar = element("span", "barra-clave");
      bar.setAttribute("aria-hidden", "true");
      button.append(bar, element("span", "solo-lectores", tr("casilla") + " "),
                    element("span", "numero-lugar", String(code)),
                    element("span", "solo-lectores", ": "));
    }
    button.append(element("span", "nombre-lugar"), element("span", "solo-lectores eleccion-lugar"));
    button.addEventListener("click", () => this.choose(code));
    this.places.set(code, button);
    return button;
  }

  drawPlace(code, text, height) {
    const { chosen, marked, trace } = this.state.doing;
    const button = this.places.get(code);
    const order = chosen.indexOf(code);
    button.setAttribute("aria-pressed", order >= 0 ? "true" : "false");
    button.classList.toggle("elegida", order >= 0);
    button.classList.toggle("correcta", marked.right.includes(code));
    button.classList.toggle("equivocada", marked.wrong.includes(code));
    button.classList.toggle("pista", marked.hint.includes(code));
    button.classList.toggle("vacia", height === null);
    if (height !== undefined) button.querySelector(".barra-clave").style.height = (height || 0) + "%";
    button.querySelector(".nombre-lugar").textContent = text;
    button.querySelector(".eleccion-lugar").textContent =
        order >= 0 ? fill(tr(", elegida %1.ª"), [order + 1]) : "";
  }

  // Everything from the state.
  draw() {
    const { trace, replay, chosen, tries } = this.state.doing;
    const locals = [...replay.locals.values()];
    // A slot without a record (a sentinel, the work area) is drawn empty, as
    // the player draws it, and holds no key for the scale.
    const keys = [...replay.keys].filter((_, s) => replay.records[s])
        .concat(locals.map(([key]) => key));
    const low = Math.min(...keys), high = Math.max(...keys);
    replay.keys.forEach((key, s) => {
      if (!replay.records[s]) this.drawPlace(s, tr("vacía"), null);
      else this.drawPlace(s, replay.slotLabel(s), 15 + 85 * (key - low) / (high - low || 1));
    });
    trace.temporales.forEach((name, i) => {
      const code = -1 - i;
      this.drawPlace(code, name + " = " + (replay.locals.has(code) ? replay.localLabel(code) : "—"));
    });
    const event = replay.current();
    if (this.code) this.code.mark(event ? event[LINE] : undefined);
    $("hacer-variables").textContent = fill(tr("variables del método: %1"),
                                            [methodVariables(trace, replay) || "—"]);
    const finished = this.finished;
    const { step } = stepAt(trace.pasos, replay.done);
    $("hacer-paso").textContent = finished ? fill(tr("Terminado: %1 no hace nada más."), [trace.nombre])
        : step ? fill(tr("Paso %1: %2"), [step.numero, step.nombre]) : "";
    $("hacer-eleccion").textContent = chosen.length
        ? fill(tr("elegidas: %1"), [chosen.map(code => placeName(trace, code)).join(tr(", luego "))])
        : tr("nada elegido");
    const score = tries.score;
    $("hacer-puntos").textContent = fill(tr("acciones correctas a la primera: %1 de %2"),
                                         [score.right, score.asked]);
    const [comparisons, copies] = countsAfter(trace, replay.done);
    $("hacer-cuentas").textContent = fill(tr("comparaciones: %1 · copias: %2"), [comparisons, copies]);
    const lost = document.activeElement;
    for (const id of ["hacer-comparar", "hacer-intercambiar", "hacer-copiar", "hacer-pista"]) {
      $(id).disabled = finished;
    }
    // A button disabled under the focus would leave it to the page.
    if (lost && lost.disabled) this.places.get(0).focus();
  }

  onKey(e) {
    if (!this.state.doing || /^(INPUT|SELECT)$/.test(e.target.tagName)) return;
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    const places = [...document.querySelectorAll("#hacer-tablero .lugar")];
    const at = places.indexOf(document.activeElement);
    const key = e.key.toLowerCase();
    if ((e.key === "ArrowRight" || e.key === "ArrowLeft") && at >= 0) {
      e.preventDefault();
      const next = at + (e.key === "ArrowRight" ? 1 : -1);
      places[(next + places.length) % places.length].focus();
    } else if (ACTIONS[key]) {
      e.preventDefault();
      this.act(ACTIONS[key]);
    } else if (key === "d") {
      e.preventDefault();
      this.undo();
    } else if (key === "p") {
      e.preventDefault();
      this.hint();
    } else if (e.key === "Escape") {
      this.choose(null);
    }
  }
}

const seedFrom = (library, text) => seedOf(library, text, tr("la semilla de las claves"));
