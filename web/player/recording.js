// What the player shows, kept for a lecture or a handout: «grabar» plays
// from where the player stands (from the start once it is at the end) to
// the end at the chosen speed, holding the first and last moments a
// little, and records it as a WebM video, through a
// canvas's stream and the browser's MediaRecorder; «foto» keeps the moment
// on the screen as an SVG picture.  Both draw one picture of every panel:
// its bars as the panel drew them, the method's name, the narration line,
// the counts and the marked line of code, read off the panel as shown.
import { button, element } from "./dom.js";
import { fill, tr } from "../text/catalogue.js";

const FRAME_RATE = 30;
const FINAL_HOLD_MS = 1000;  // the last moment stays this long at a video's end
// The first moment stays this long once the recorder has delivered its first
// data, so that a recorder slow to start loses nothing of the play.
const FIRST_HOLD_MS = 500;
const PAD = 16, TEXT = 20, LINE = 26;

// The lines of text under a panel's bars.
function captions(panel) {
  const lines = [panel.trace.nombre, panel.step.textContent,
                 fill(tr("comparaciones: %1 · copias: %2"),
                      [panel.comparisons.textContent, panel.copies.textContent])];
  const code = panel.code && panel.code.spoken();
  if (code) lines.push(code);
  return lines;
}

// Words on lines that fit `width` pixels in g's font.
function wrapped(g, text, width) {
  const lines = [];
  let line = "";
  for (const word of text.split(/\s+/)) {
    const longer = line ? line + " " + word : word;
    if (line && g.measureText(longer).width > width) {
      lines.push(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (line) lines.push(line);
  return lines;
}

// Every panel's bars side by side, their captions under them.
export function paintMoment(canvas, shown) {
  // A panel hidden behind its tab has nothing drawn to show.
  const panels = shown.filter(p => p.canvas.width > 0 && p.canvas.height > 0);
  if (panels.length === 0) return;
  const widths = panels.map(p => p.canvas.width), heights = panels.map(p => p.canvas.height);
  const width = widths.reduce((sum, w) => sum + w + PAD, PAD);
  const g = canvas.getContext("2d");
  g.font = TEXT + "px sans-serif";
  const texts = panels.map((p, i) => captions(p).flatMap(t => wrapped(g, t, widths[i])));
  const most = Math.max(...texts.map(t => t.length));
  const height = Math.max(...heights) + PAD * 2 + most * LINE;
  // An even size, as video encoders want it.
  const even = n => Math.ceil(n / 2) * 2;
  if (canvas.width !== even(width) || canvas.height !== even(height)) {
    canvas.width = even(width);
    canvas.height = even(height);
  }
  g.fillStyle = "#fff";
  g.fillRect(0, 0, canvas.width, canvas.height);
  let x = PAD;
  panels.forEach((panel, i) => {
    g.drawImage(panel.canvas, x, PAD);
    g.fillStyle = "#222";
    g.font = TEXT + "px sans-serif";
    texts[i].forEach((line, l) => g.fillText(line, x, PAD + heights[i] + PAD + LINE * l + TEXT));
    x += widths[i] + PAD;
  });
}

// The slots of every panel as text, for the picture's description.
function described(panels) {
  return panels.map(p => {
    const slots = p.spans.map((_, s) => (p.replay.records[s] ? p.replay.slotLabel(s) : tr("vacía")));
    return captions(p)[0] + fill(tr(". Casillas: %1. "), [slots.join(" ")]) + captions(p).slice(1).join(". ");
  }).join(" | ");
}

// SVG's namespace, as the page's own parser gives an svg element.
function svgNamespace() {
  const box = document.createElement("div");
  box.innerHTML = "<svg></svg>";
  return box.firstChild.namespaceURI;
}

const escaped = text => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
  .replace(/"/g, "&quot;");

// The moment as an SVG picture: the painted moment, and its slots, narration
// and counts as the picture's title and description, for those who read it
// out and for copying.
export function stillSvg(panels, position) {
  const canvas = document.createElement("canvas");
  paintMoment(canvas, panels);
  return '<?xml version="1.0" encoding="UTF-8"?>\n' +
    '<svg xmlns="' + svgNamespace() + '" width="' + canvas.width + '" height="' +
    canvas.height + '" viewBox="0 0 ' + canvas.width + " " + canvas.height + '">\n' +
    "<title>" + escaped(position) + "</title>\n<desc>" + escaped(described(panels)) + "</desc>\n" +
    '<image width="' + canvas.width + '" height="' + canvas.height + '" href="' +
    canvas.toDataURL("image/png") + '"/>\n</svg>\n';
}

// A link that saves the blob under the name, and is followed at once.
function offer(box, blob, name, text) {
  const old = box.querySelector("a[download='" + name + "']");
  if (old) {
    URL.revokeObjectURL(old.href);
    old.remove();
  }
  const link = element("a", "", text);
  link.href = URL.createObjectURL(blob);
  link.download = name;
  box.append(link);
  link.click();
}

const canRecord = () => typeof MediaRecorder !== "undefined" &&
  typeof HTMLCanvasElement.prototype.captureStream === "function";

function webmType() {
  // VP8 first: the quicker encoder to start, and sharp enough for bars.
  return ["video/webm;codecs=vp8", "video/webm;codecs=vp9", "video/webm"]
    .find(t => MediaRecorder.isTypeSupported(t));
}

class Recording {
  constructor(player, saved, done) {
    this.player = player;
    this.saved = saved;
    this.canvas = document.createElement("canvas");
    this.chunks = [];
    paintMoment(this.canvas, player.panels);
    this.recorder = new MediaRecorder(this.canvas.captureStream(FRAME_RATE), { mimeType: webmType() });
    this.recorder.ondataavailable = e => {
      if (e.data.size === 0) return;
      this.chunks.push(e.data);
      if (this.chunks.length === 1) this.starting = setTimeout(() => this.play(), FIRST_HOLD_MS);
    };
    this.recorder.onstop = () => {
      offer(saved, new Blob(this.chunks, { type: "video/webm" }), "ordvect-grabacion.webm",
            tr("descargar la grabación (WebM)"));
      done();
    };
    this.onMove = e => {
      if (e.detail.at === player.total && e.detail.stopped) this.endSoon();
    };
    player.addEventListener("move", this.onMove);
    // A frame of every animation frame, so that a paused or final moment
    // lasts as long in the video as on the screen.
    const paint = () => {
      paintMoment(this.canvas, player.panels);
      this.frame = requestAnimationFrame(paint);
    };
    this.frame = requestAnimationFrame(paint);
    if (player.position() === player.total) player.go(0);
    player.pause();
    this.recorder.start(100);
  }

  play() {
    if (this.player.position() === this.player.total) this.endSoon();
    else this.player.resume();
  }

  endSoon() {
    if (!this.ending) this.ending = setTimeout(() => this.stop(), FINAL_HOLD_MS);
  }

  stop() {
    clearTimeout(this.starting);
    clearTimeout(this.ending);
    cancelAnimationFrame(this.frame);
    this.player.removeEventListener("move", this.onMove);
    this.player.pause();
    if (this.recorder.state !== "inactive") this.recorder.stop();
  }
}

// The row of «grabar» and «foto» under the panels, out of the first
// screen's way, and where the files are offered.
export function addRecording(player) {
  const record = button(tr("● grabar"), tr("graba en video (WebM) lo que muestra el reproductor, " +
                                          "a la velocidad elegida, hasta el final; pulse otra vez " +
                                          "para parar"));
  record.id = "grabar";
  const still = button(tr("foto"), tr("guarda una imagen (SVG) del momento que se ve, para un apunte"));
  still.id = "foto";
  const saved = element("span", "guardados");
  saved.setAttribute("role", "status");
  const row = element("div", "grabacion");
  row.append(record, still, saved);
  const panels = player.root.querySelector(".paneles");
  if (panels) panels.after(row);
  else player.ui.controls.append(row);
  if (!canRecord() || !webmType()) {
    record.disabled = true;
    record.title = tr("este navegador no puede grabar video (WebM con MediaRecorder)");
  }
  let recording = null;
  record.onclick = () => {
    if (recording) {
      recording.stop();
      return;
    }
    record.textContent = tr("■ parar");
    recording = new Recording(player, saved, () => {
      recording = null;
      record.textContent = tr("● grabar");
    });
  };
  still.onclick = () => {
    const svg = stillSvg(player.panels, fill(tr("suceso %1 de %2"), [player.position(), player.total]));
    offer(saved, new Blob([svg], { type: "image/svg+xml" }), "ordvect-foto.svg",
          tr("descargar la foto (SVG)"));
  };
}
