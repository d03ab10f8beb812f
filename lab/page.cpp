#include "lab/page.h"

#include <sstream>

#include "lab/json.h"
#include "lab/narration.h"

namespace lab {
namespace {

// A place as a number: the slot, or -1 - i for the i-th temporary name.
int place_code(const ordvect::Place& place, std::vector<std::string>& temporaries) {
  if (place.is_slot) return place.slot;
  for (std::size_t i = 0; i < temporaries.size(); ++i) {
    if (temporaries[i] == place.name) return -1 - static_cast<int>(i);
  }
  temporaries.push_back(place.name);
  return -static_cast<int>(temporaries.size());
}

std::string one_trace_json(const Trace& trace) {
  std::vector<std::string> temporaries;
  std::vector<std::string> texts;
  std::ostringstream events;
  const std::vector<std::string> lines = narrate(trace);
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    const TraceEvent& event = trace.events[e];
    if (texts.empty() || texts.back() != lines[e]) texts.push_back(lines[e]);
    if (e > 0) events << ',';
    events << '[' << (event.is_copy ? 1 : 0) << ',' << place_code(event.first, temporaries) << ','
           << place_code(event.second, temporaries) << ',' << (event.is_copy ? event.second.key : 0)
           << ',' << event.counts.comparisons << ',' << event.counts.copies << ','
           << texts.size() - 1 << ',' << trace.copied_records[e] << ']';
  }
  std::ostringstream json;
  json << "{\"nombre\":" << json_string(trace.info->name)
       << ",\"descripcion\":" << json_string(description_of(trace.info->method))
       << ",\"estable\":" << (trace.info->is_stable() ? "true" : "false")
       << ",\"centinelas\":" << trace.groups.sentinels << ",\"registros\":" << trace.groups.records
       << ",\"zona\":" << trace.groups.work_area << ",\"inicial\":" << json_numbers(trace.initial)
       << ",\"registros_iniciales\":" << json_numbers(trace.initial_records) << ",\"rango\":";
  if (trace.info->selects()) {
    json << trace.rank;
  } else {
    json << "null";
  }
  json << ",\"temporales\":[";
  for (std::size_t i = 0; i < temporaries.size(); ++i) {
    json << (i > 0 ? "," : "") << json_string(temporaries[i]);
  }
  json << "],\"etiquetas\":[";
  for (std::size_t i = 0; i < trace.tags.size(); ++i)
    json << (i > 0 ? "," : "") << json_string(trace.tags[i]);
  json << "],\"textos\":[";
  for (std::size_t i = 0; i < texts.size(); ++i)
    json << (i > 0 ? "," : "") << json_string(texts[i]);
  json << "],\"sucesos\":[" << events.str() << "]}";
  return json.str();
}

const char* kPageHead = R"PAGE(<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>OrdVect: traza animada</title>
<style>
  body { font-family: system-ui, sans-serif; margin: 1.5em; color: #222; background: #fafafa; }
  h1 { font-size: 1.3em; margin: 0 0 0.3em; }
  .controles { display: flex; flex-wrap: wrap; gap: 0.5em; align-items: center; margin: 0.8em 0; }
  .controles button { font-size: 1em; padding: 0.3em 0.8em; }
  .metodos { display: flex; flex-wrap: wrap; gap: 1.5em; }
  .metodo { flex: 1 1 420px; background: #fff; border: 1px solid #ddd; border-radius: 6px; padding: 0.8em; }
  .metodo h2 { font-size: 1.1em; margin: 0; }
  .resumen { color: #555; font-size: 0.9em; margin: 0.2em 0 0.6em; }
  .grupos { display: flex; gap: 0.8em; align-items: flex-end; }
  .grupo { display: flex; flex-direction: column; }
  .grupo .barras { display: flex; align-items: flex-end; gap: 2px; height: 180px;
                   padding: 18px 4px 4px; border-radius: 4px; }
  .grupo.registros .barras { background: #eef3f8; }
  .grupo.centinelas .barras { background: #f4eefa; }
  .grupo.zona .barras { background: #eef8f0; }
  .grupo .nombre { font-size: 0.75em; color: #666; text-align: center; margin-top: 2px; }
  .barra { width: 12px; background: #4a78a8; position: relative; }
  .con-claves .barra::after { content: attr(data-clave); position: absolute; top: -1.3em;
                              left: -4px; right: -4px; text-align: center; font-size: 10px;
                              color: #444; }
  .grupo.centinelas .barra { background: #8a6bb0; }
  .grupo.zona .barra { background: #5a9a68; }
  .barra.comparada { background: #f0a020 !important; }
  .barra.escrita { background: #d0342c !important; }
  .barra.origen { outline: 2px solid #d0342c; }
  .temporales { font-family: monospace; font-size: 0.9em; margin-top: 0.5em; min-height: 1.2em; }
  .temporal.escrita { color: #d0342c; font-weight: bold; }
  .temporal.comparada { color: #b07000; font-weight: bold; }
  .cuentas { font-family: monospace; margin-top: 0.4em; }
  .paso { font-size: 0.9em; margin-top: 0.3em; min-height: 2.4em; }
  .leyenda span { display: inline-block; width: 0.9em; height: 0.9em; vertical-align: middle; margin: 0 0.2em 0 0.8em; }
</style>
</head>
<body>
<h1 id="titulo">OrdVect: traza animada</h1>
<div class="leyenda">
  <span style="background:#f0a020"></span>casillas comparadas
  <span style="background:#d0342c"></span>casilla escrita
  <span style="background:#8a6bb0"></span>centinelas
  <span style="background:#5a9a68"></span>zona de trabajo
</div>
<div class="controles">
  <button id="inicio" title="al principio">inicio</button>
  <button id="atras" title="un paso atrás">&#x25C0; paso</button>
  <button id="reproducir">&#x25B6; reproducir</button>
  <button id="adelante" title="un paso adelante">paso &#x25B6;</button>
  <label>velocidad <input id="velocidad" type="range" min="1" max="100" value="30"></label>
  <span id="posicion"></span>
</div>
<div class="metodos" id="metodos"></div>
<script type="application/json" id="datos-traza">
)PAGE";

const char* kPageTail = R"PAGE(
</script>
<script>
"use strict";
const datos = JSON.parse(document.getElementById("datos-traza").textContent);

// One panel per traced method; all share the position in their event lists.
const paneles = datos.map((traza, indice) => prepararPanel(traza, indice));
const total = Math.max(...paneles.map(p => p.traza.sucesos.length));
let posicion = 0;
let temporizador = null;

function prepararPanel(traza, indice) {
  // Replays the events once to know, for every copy, what its destination
  // held before (key and record), so that a step back can restore it.
  const casillas = traza.inicial.map((clave, s) => [clave, traza.registros_iniciales[s]]);
  const temporales = new Map();
  const anteriores = traza.sucesos.map(([tipo, a, b, clave, , , , registro]) => {
    if (tipo !== 1) return null;
    const antes = a >= 0 ? casillas[a] : temporales.get(a);
    if (a >= 0) casillas[a] = [clave, registro]; else temporales.set(a, [clave, registro]);
    return antes;
  });
  const claves = traza.inicial.concat(traza.sucesos.filter(s => s[0] === 1).map(s => s[3]));
  const menor = Math.min(...claves), mayor = Math.max(...claves);

  const caja = document.createElement("div");
  caja.className = "metodo";
  const rango = traza.rango === null ? "" : ", buscando el rango k = " + traza.rango;
  caja.innerHTML =
    '<h2></h2><div class="resumen"></div><div class="grupos"></div>' +
    '<div class="temporales"></div>' +
    '<div class="cuentas">comparaciones: <span id="comparaciones-' + indice + '">0</span>' +
    ' &middot; copias: <span id="copias-' + indice + '">0</span></div>' +
    '<div class="paso" id="paso-' + indice + '"></div>';
  caja.querySelector("h2").textContent = traza.nombre;
  caja.querySelector(".resumen").textContent =
    traza.descripcion + (traza.estable ? " (estable)" : " (no estable)") + rango;
  const grupos = caja.querySelector(".grupos");
  const ancho = Math.max(4, Math.min(22, Math.floor(560 / traza.inicial.length)));
  if (traza.inicial.length <= 40) grupos.classList.add("con-claves");
  const barras = [];
  const secciones = [
    ["centinelas", 0, traza.centinelas, traza.centinelas === 1 ? "centinela" : "centinelas"],
    ["registros", traza.centinelas, traza.registros, "registros"],
    ["zona", traza.centinelas + traza.registros, traza.zona, "zona de trabajo"],
  ];
  for (const [clase, desde, cuantas, nombre] of secciones) {
    if (cuantas === 0) continue;
    const grupo = document.createElement("div");
    grupo.className = "grupo " + clase;
    const fila = document.createElement("div");
    fila.className = "barras";
    fila.id = clase + "-" + indice;
    for (let s = desde; s < desde + cuantas; ++s) {
      const barra = document.createElement("div");
      barra.className = "barra";
      barra.title = "casilla " + s;
      barra.style.width = ancho + "px";
      fila.appendChild(barra);
      barras[s] = barra;
    }
    const etiqueta = document.createElement("div");
    etiqueta.className = "nombre";
    etiqueta.textContent = nombre + " " + desde + " .. " + (desde + cuantas - 1);
    grupo.append(fila, etiqueta);
    grupos.appendChild(grupo);
  }
  document.getElementById("metodos").appendChild(caja);
  return { traza, indice, caja, barras, anteriores, menor, mayor,
           casillas: traza.inicial.map((clave, s) => [clave, traza.registros_iniciales[s]]),
           temporales: new Map(), hecho: 0 };
}

function aplicar(panel, hasta) {
  const sucesos = panel.traza.sucesos;
  hasta = Math.min(hasta, sucesos.length);
  while (panel.hecho < hasta) {
    const [tipo, a, , clave, , , , registro] = sucesos[panel.hecho++];
    if (tipo === 1) {
      if (a >= 0) panel.casillas[a] = [clave, registro];
      else panel.temporales.set(a, [clave, registro]);
    }
  }
  while (panel.hecho > hasta) {
    const [tipo, a] = sucesos[--panel.hecho];
    if (tipo === 1) {
      const antes = panel.anteriores[panel.hecho];
      if (a >= 0) panel.casillas[a] = antes;
      else if (antes === undefined) panel.temporales.delete(a);
      else panel.temporales.set(a, antes);
    }
  }
}

function dibujar(panel) {
  const { traza, barras, casillas, menor, mayor } = panel;
  const suceso = panel.hecho > 0 ? traza.sucesos[panel.hecho - 1] : null;
  const alto = v => 8 + 92 * (mayor === menor ? 1 : (v - menor) / (mayor - menor));
  // Equal keys carry a letter by their order in the input: 3a, 3b.
  const rotulo = ([clave, registro]) => String(clave) + (traza.etiquetas[registro] || "");
  barras.forEach((barra, s) => {
    barra.style.height = alto(casillas[s][0]) + "%";
    barra.dataset.clave = rotulo(casillas[s]);
    barra.className = "barra";
    if (!suceso) return;
    const [tipo, a, b] = suceso;
    if (tipo === 0 && (s === a || s === b)) barra.classList.add("comparada");
    if (tipo === 1 && s === a) barra.classList.add("escrita");
    if (tipo === 1 && s === b) barra.classList.add("origen");
  });
  const temporales = panel.caja.querySelector(".temporales");
  temporales.textContent = "";
  traza.temporales.forEach((nombre, i) => {
    const codigo = -1 - i;
    if (!panel.temporales.has(codigo)) return;
    const item = document.createElement("span");
    item.className = "temporal";
    if (suceso && suceso[0] === 1 && suceso[1] === codigo) item.classList.add("escrita");
    if (suceso && suceso[0] === 0 && (suceso[1] === codigo || suceso[2] === codigo)) {
      item.classList.add("comparada");
    }
    item.textContent = nombre + " = " + rotulo(panel.temporales.get(codigo)) + "   ";
    temporales.appendChild(item);
  });
  document.getElementById("comparaciones-" + panel.indice).textContent = suceso ? suceso[4] : 0;
  document.getElementById("copias-" + panel.indice).textContent = suceso ? suceso[5] : 0;
  document.getElementById("paso-" + panel.indice).textContent =
    suceso ? traza.textos[suceso[6]] : "al principio: pulse reproducir o paso";
  if (panel.hecho === traza.sucesos.length) {
    document.getElementById("paso-" + panel.indice).textContent +=
      traza.sucesos.length ? " \u2014 terminado" : "terminado: no hay nada que hacer";
  }
}

function ir(nueva) {
  posicion = Math.max(0, Math.min(total, nueva));
  for (const panel of paneles) {
    aplicar(panel, posicion);
    dibujar(panel);
  }
  document.getElementById("posicion").textContent = "suceso " + posicion + " de " + total;
  document.body.dataset.terminado = posicion === total ? "si" : "no";
  if (posicion === total) pausar();
}

function pausar() {
  clearTimeout(temporizador);
  temporizador = null;
  document.getElementById("reproducir").innerHTML = "&#x25B6; reproducir";
}

// Speed 1 .. 100: from one event a second to a few hundred.
function reproducir() {
  if (posicion === total) ir(0);
  document.getElementById("reproducir").innerHTML = "&#x23F8; pausa";
  const avanzar = () => {
    const v = Number(document.getElementById("velocidad").value);
    const porSegundo = Math.pow(10, (v - 1) / 99 * 2.6);
    const pasos = Math.max(1, Math.round(porSegundo / 30));
    ir(posicion + pasos);
    if (posicion < total) temporizador = setTimeout(avanzar, 1000 * pasos / porSegundo);
  };
  avanzar();
}

document.getElementById("inicio").onclick = () => { pausar(); ir(0); };
document.getElementById("atras").onclick = () => { pausar(); ir(posicion - 1); };
document.getElementById("adelante").onclick = () => { pausar(); ir(posicion + 1); };
document.getElementById("reproducir").onclick = () => (temporizador ? pausar() : reproducir());
document.getElementById("titulo").textContent =
  "OrdVect: " + datos.map(t => t.nombre).join(" frente a ") + " sobre " +
  datos[0].registros + " registros";

ir(0);
// ?reproducir plays the trace at the highest speed as soon as the page opens
// (the browser test plays it so); ?auto goes to the end at once; ?paso=N
// shows event N.
const pedido = new URLSearchParams(location.search);
if (pedido.has("reproducir")) {
  document.getElementById("velocidad").value = 100;
  reproducir();
} else if (pedido.has("auto")) {
  ir(total);
} else if (pedido.has("paso")) {
  ir(Number(pedido.get("paso")) || 0);
}
</script>
</body>
</html>
)PAGE";

}  // namespace

std::string trace_json(const std::vector<Trace>& traces) {
  std::string json = "[";
  for (std::size_t i = 0; i < traces.size(); ++i) {
    if (i > 0) json += ",\n";
    json += one_trace_json(traces[i]);
  }
  return json + "]";
}

std::string page_html(const std::vector<Trace>& traces) {
  return kPageHead + trace_json(traces) + kPageTail;
}

}  // namespace lab
