// The animated player of one or two traces of the record vector, shared by
// the workbench's page (traza --html) and the lab page.  A trace is what the
// library writes for it: the slots before the call, its steps ("pasos"),
// its code ("codigo": [{archivo, linea, texto}]) and its events (see
// events.js).  All panels share one position in their event lists; the
// player's state is that position and whether it plays, and draw() shows
// everything from it.  Every panel is drawn on a canvas, once per animation
// frame however many events a frame plays; for screen readers, a text copy
// of its slots is brought up to date whenever the player stops, and a live
// region then says the step as the narration lines do, with the line of
// code that made its event.
//
// What it tells (a Player is an EventTarget):
//   "move"    detail {at, stopped}: after every move, and when a play is
//             paused; stopped unless it goes on playing;
//   "advance" detail {panel, event}: after a move forward, for each panel
//             that has made an event, with its last one;
//   "speed"   detail {value}: the student has set the speed slider (1 .. 100).
// A play stops where a hold (addHold) says so.
import { packed } from "./events.js";
import { Panel } from "./panel.js";
import { legend } from "./legend.js";
import { ends, next, previous } from "./steps.js";
import { drawTicks } from "./ticks.js";
import { PALETTE } from "./palette.js";
import { buildControls } from "./controls.js";
import { listenToKeys } from "./keys.js";
import { perSecond, rateText, rateWords, speedToReach } from "./speed.js";
import { element } from "./dom.js";
import { panelTabs } from "./panel_tabs.js";
import { addRecording } from "./recording.js";
import { addProjector } from "./projector.js";
import { fill, tr } from "../text/catalogue.js";

// How long the moves rest before the player says where it stands: a burst
// of key presses is said once.
const SAY_AFTER_MS = 400;

const reducedMotion = () =>
  typeof matchMedia === "function" && matchMedia("(prefers-reduced-motion: reduce)").matches;

export class Player extends EventTarget {
  constructor(root, rawTraces) {
    super();
    this.root = root;
    this.traces = rawTraces.map(packed);
    this.total = this.traces.reduce((most, t) => Math.max(most, t.cuantos), 0);
    this.at = 0;
    this.frame = null;   // the animation frame asked for while it plays
    this.moves = 0;      // how many moves it has made
    this.holds = new Set();  // position => whether a play stops there
    this.stopAt = null;  // where playTo's play stops
    this.ui = buildControls();
    this.ui.timeline.max = this.total;
    const row = element("div", "paneles");
    this.spoken = element("p", "solo-lectores");
    this.spoken.setAttribute("aria-live", "polite");
    this.saying = null;  // the timer of the announcement due once moves pause
    root.append(this.ui.controls, row, this.spoken);
    this.panels = this.traces.map((trace, i) => {
      const box = element("div");
      row.append(box);
      return new Panel(trace, i, box);
    });
    root.append(legend(this.traces));
    panelTabs(row, this.panels, () => this.panels.forEach(p => p.draw(!this.playing)));
    this.stepEnds = this.traces.map(ends);
    this.listen();
    addRecording(this);
    addProjector(this);
    this.showRate();
    this.drawTicks();
    this.move(0);
  }

  // --- what the pages call ---------------------------------------------------
  position() {
    return this.at;
  }
  go(to) {
    this.pause();
    this.move(to);
  }
  // At the top speed.
  play() {
    this.ui.speed.value = 100;
    this.showRate();
    this.startPlaying();
  }
  // Plays on from here; where the reader asks for reduced motion, jumps to
  // where the play would stop.
  resume() {
    if (this.playing) return;
    if (!reducedMotion()) {
      this.startPlaying();
      return;
    }
    const movesBefore = this.moves;
    const { to } = this.heldBetween(this.at, this.total);
    if (this.moves === movesBefore) this.move(to);
  }
  // Plays from the start and stops at event `to`, in a few seconds at most;
  // at once where the reader asks for reduced motion.
  playTo(to) {
    if (reducedMotion()) {
      this.go(to);
      return;
    }
    this.stopAt = to;
    this.ui.speed.value = Math.max(Number(this.ui.speed.value), speedToReach(to));
    this.showRate();
    this.go(0);
    if (to > 0) this.resume();
  }
  // The slider's position, 1 .. 100.
  setSpeed(value) {
    this.ui.speed.value = value;
    this.showRate();
  }
  // hold(position) => true stops a play there; returns what removes it.
  addHold(hold) {
    this.holds.add(hold);
    return () => this.holds.delete(hold);
  }
  // The marked line of each panel's code, read aloud when asked for.
  sayCode() {
    const named = this.panels.length > 1;
    const lines = this.panels.filter(p => p.code && p.code.spoken())
        .map(p => (named ? p.trace.nombre + ": " : "") + p.code.spoken());
    this.say(lines.length ? lines.join("; ") : tr("ninguna línea marcada todavía"));
  }
  destroy() {
    clearTimeout(this.saying);
    this.pause();
    this.stopListening();
    this.root.textContent = "";
  }

  // --- the state and its one drawing ---------------------------------------
  get playing() {
    return this.frame !== null;
  }

  move(to, stopped = true) {
    ++this.moves;
    const from = this.at;
    this.at = Math.max(0, Math.min(this.total, to));
    for (const panel of this.panels) panel.go(this.at);
    if (this.at === this.total) this.stopPlaying();
    this.draw(stopped || this.at === this.total);
    if (this.at > from) {
      for (const panel of this.panels) {
        const event = panel.current();
        if (event) this.dispatchEvent(new CustomEvent("advance", { detail: { panel, event } }));
      }
    }
    const ended = this.at === this.total;
    this.dispatchEvent(new CustomEvent("move", { detail: { at: this.at, stopped: stopped || ended } }));
  }

  draw(stopped) {
    for (const panel of this.panels) panel.draw(stopped);
    const where = fill(tr("suceso %1 de %2"), [this.at, this.total]);
    this.ui.position.textContent = where;
    this.ui.timeline.value = this.at;
    this.ui.timeline.setAttribute("aria-valuetext", where);
    if (stopped) this.announce();
  }

  // Said once the player stops, not at every event of a play, and once for
  // a burst of moves: when they pause for a moment.  What each panel says
  // is the library's: the narration of the event, what its slots hold and
  // which slots are settled.
  announce() {
    clearTimeout(this.saying);
    this.saying = setTimeout(() => {
      const named = this.panels.length > 1;
      this.say(this.panels.map(p => (named ? p.trace.nombre + ": " : "") + p.spokenText())
          .join("; "));
    }, SAY_AFTER_MS);
  }

  say(text) {
    this.spoken.textContent = text;
  }

  pause() {
    const was = this.playing;
    this.stopPlaying();
    if (!was) return;
    this.draw(true);
    this.dispatchEvent(new CustomEvent("move", { detail: { at: this.at, stopped: true } }));
  }

  stopPlaying() {
    if (this.frame !== null) cancelAnimationFrame(this.frame);
    this.frame = null;
    this.ui.buttons.play.textContent = tr("▶ reproducir");
  }

  // Each frame plays the events that its time is worth, and draws once.
  startPlaying() {
    if (this.at === this.total) this.move(0);
    this.ui.buttons.play.textContent = tr("⏸ pausa");
    let last = null, owed = 1;
    const advance = now => {
      if (last !== null) owed += perSecond(this.ui.speed.value) * Math.min(0.25, (now - last) / 1000);
      last = now;
      const whole = Math.floor(owed);
      this.frame = requestAnimationFrame(advance);
      if (whole >= 1) {
        owed -= whole;
        // A hold may move the player itself (back to the start of a step):
        // then that move stands.
        const movesBefore = this.moves;
        const { to, held } = this.heldBetween(this.at, this.at + whole);
        if (this.moves === movesBefore) this.move(to, false);
        if (held) this.pause();
      }
    };
    this.frame = requestAnimationFrame(advance);
  }

  // The first position after `from` and up to `to` where a play must stop.
  // Every hold is asked once of each position, since a hold may end itself
  // when it answers.
  heldBetween(from, to) {
    for (let p = from + 1; p <= to && p < this.total; ++p) {
      let held = false;
      for (const hold of [...this.holds]) held = hold(p) || held;
      if (this.stopAt !== null && p >= this.stopAt) {
        this.stopAt = null;
        held = true;
      }
      if (held) return { to: p, held: true };
    }
    return { to, held: false };
  }

  // --- controls ------------------------------------------------------------
  listen() {
    const { buttons, speed, timeline } = this.ui;
    const toggle = () => (this.playing ? this.pause() : this.startPlaying());
    const nextStep = () => this.go(Math.min(this.total, next(this.stepEnds, this.at)));
    const previousStep = () => this.go(previous(this.stepEnds, this.at));
    buttons.start.onclick = () => this.go(0);
    buttons.back.onclick = () => this.go(this.at - 1);
    buttons.forward.onclick = () => this.go(this.at + 1);
    buttons.stepBack.onclick = previousStep;
    buttons.stepForward.onclick = nextStep;
    buttons.play.onclick = toggle;
    buttons.line.onclick = () => this.sayCode();
    timeline.addEventListener("input", () => {
      if (this.playing) this.pause();
      this.move(Number(timeline.value), false);
    });
    timeline.addEventListener("change", () => this.move(Number(timeline.value)));
    speed.addEventListener("input", () => this.showRate());
    speed.addEventListener("change", () => {
      this.dispatchEvent(new CustomEvent("speed", { detail: { value: Number(speed.value) } }));
    });
    const stopKeys = listenToKeys({
      toggle, nextStep, previousStep,
      forward: () => this.go(this.at + 1),
      back: () => this.go(this.at - 1),
      start: () => this.go(0),
    }, this.root);
    const onResize = () => {
      this.drawTicks();
      this.panels.forEach(p => p.draw(!this.playing));
    };
    window.addEventListener("resize", onResize);
    this.stopListening = () => {
      stopKeys();
      window.removeEventListener("resize", onResize);
    };
  }

  showRate() {
    this.ui.rate.textContent = rateText(this.ui.speed.value);
    this.ui.speed.setAttribute("aria-valuetext", rateWords(this.ui.speed.value));
  }

  drawTicks() {
    drawTicks(this.ui.ticks, this.traces, this.total, [PALETTE.registros, PALETTE.escrita]);
  }
}
