"use strict";
// The lab page.  Everything it shows comes from the library's WebAssembly
// module: the method table, the orders' keys, traces, counts, times and the
// contract check.  The address holds the state (methods, keys or order, size
// and seed, Encontrar's rank, the step), so that a link shows a precise
// moment; since links are shared, the address is outside input: it is
// checked like the form, and no text of it or of the form is ever inserted
// as HTML.
(() => {
  const MOST_ANIMATED = 500;  // records; above, the table still runs every method
  const $ = id => document.getElementById(id);
  let module = null, methods = [], orders = [], player = null, audio = null;
  let current = null;  // the last input that ran: {keys, order, seed, rank, methods, step}
  let traces = [];     // what the player shows

  // --- the module's answers -------------------------------------------------
  let calls = null;  // the module's, once it is made
  const answer = pointer => calls.answer(pointer);
  const withKeys = (keys, call) => calls.withKeys(keys, call);
  // A panel's trace, its events left in the module's memory as 32-bit
  // numbers and copied out of it at once (the next call may move them).
  function preparedTrace(panel, name, keys, rank) {
    const trace = withKeys(keys, p => answer(module._ov_preparar(panel, methodIndex(name), p,
                                                                   keys.length, rank)));
    const from = trace.memoria >> 2;
    trace.eventos = module.HEAP32.slice(from, from + trace.cuantos * OrdVectPanel.FIELDS);
    trace.texto = e => module.UTF8ToString(module._ov_texto(panel, e));
    return trace;
  }
  const methodIndex = name => methods.findIndex(m => m.nombre === name);
  const orderIndex = name => orders.findIndex(o => o.nombre === name);
  // Names are matched as the workbench matches them: in any case of the
  // letters A to Z (burbuja, BURBUJA); the table's spelling is kept.
  const lower = text => text.replace(/[A-Z]/g, c => c.toLowerCase());
  const methodNamed = name => methods.find(m => lower(m.nombre) === lower(name));
  const orderNamed = name => orders.find(o => o.nombre === lower(name));

  // --- input, from the form or the address ----------------------------------
  class InputError extends Error {}
  const quoted = text => "«" + (text.length > 40 ? text.slice(0, 40) + "…" : text) + "»";

  function integer(text, what, low, high) {
    if (!/^-?\d+$/.test(text)) throw new InputError(what + " no es un número entero: " + quoted(text));
    const value = Number(text);
    if (value < low || value > high) {
      throw new InputError(what + " está fuera de " + low + " .. " + high + ": " + quoted(text));
    }
    return value;
  }

  function parseKeys(text) {
    const words = text.split(/[\s,]+/).filter(w => w !== "");
    if (!words.length) throw new InputError("la lista de claves está vacía");
    return words.map(w => integer(w, "la clave", -32768, 32767));
  }

  function parseMethods(text) {
    const names = text.split(",").filter(n => n !== "");
    if (!names.length || names.length > 2) {
      throw new InputError("pida uno o dos métodos: " + quoted(text));
    }
    const found = names.map(name => {
      const method = methodNamed(name);
      if (!method) throw new InputError("método desconocido: " + quoted(name));
      return method.nombre;
    });
    if (found.length === 2 && found[0] === found[1]) {
      throw new InputError("método repetido: " + quoted(found[0]));
    }
    return found;
  }

  // The state as text fields (the address's parameters), checked.
  function readState(fields) {
    const state = { methods: parseMethods(fields.metodo || "") };
    if (fields.claves !== undefined) {
      state.keys = parseKeys(fields.claves);
    } else {
      const named = orderNamed(fields.orden || "aleatorio");
      if (!named) throw new InputError("orden desconocido: " + quoted(fields.orden));
      const order = named.nombre;
      state.order = order;
      state.size = integer(fields.talle || "20", "el talle", 1, 13107);
      state.seed = integer(fields.semilla || "1", "la semilla", 0, 2147483647);
      state.keys = answer(module._ov_claves(orderIndex(order), state.size, state.seed));
    }
    const n = state.keys.length;
    for (const name of state.methods) {
      const most = methods[methodIndex(name)].maximo;
      if (n > most) {
        throw new InputError(name + " admite a lo sumo " + most + " registros: " + n);
      }
    }
    if (fields.k !== undefined && fields.k !== "") {
      state.rank = integer(fields.k, "el rango k", 0, n - 1);
    }
    if (fields.tiempos !== undefined) state.runs = integer(fields.tiempos, "tiempos", 1, 101);
    if (fields.paso !== undefined && fields.paso !== "fin") {
      state.step = integer(fields.paso, "el paso", 0, 1e9);
    } else if (fields.paso === "fin") {
      state.step = "fin";
    }
    return state;
  }

  function formFields() {
    const fields = { metodo: [$("metodo1").value, $("metodo2").value].filter(v => v).join(",") };
    if ($("fuente-claves").checked) {
      fields.claves = $("claves").value;
    } else {
      fields.orden = $("orden").value;
      fields.talle = $("talle").value.trim();
      fields.semilla = $("semilla").value.trim();
    }
    if ($("rango").value.trim() !== "") fields.k = $("rango").value.trim();
    return fields;
  }

  function addressFields() {
    const fields = {};
    const asked = new URLSearchParams(location.search);
    for (const name of ["metodo", "claves", "orden", "talle", "semilla", "k", "paso", "tiempos"]) {
      if (asked.has(name)) fields[name] = asked.get(name);
    }
    return fields;
  }

  // The form shows the state; every value goes in as a value, never as markup.
  function showInForm(state) {
    $("metodo1").value = state.methods[0];
    $("metodo2").value = state.methods[1] || "";
    $("fuente-claves").checked = state.order === undefined;
    $("fuente-orden").checked = state.order !== undefined;
    if (state.order === undefined) $("claves").value = state.keys.join(", ");
    else {
      $("orden").value = state.order;
      $("talle").value = state.size;
      $("semilla").value = state.seed;
    }
    $("rango").value = state.rank === undefined ? "" : state.rank;
  }

  function writeAddress(state, step) {
    const asked = new URLSearchParams();
    asked.set("metodo", state.methods.join(","));
    if (state.order === undefined) asked.set("claves", state.keys.join(","));
    else {
      asked.set("orden", state.order);
      asked.set("talle", state.size);
      asked.set("semilla", state.seed);
    }
    if (state.rank !== undefined) asked.set("k", state.rank);
    if (state.runs !== undefined) asked.set("tiempos", state.runs);
    // What the page's other parts keep there (the practice's seed ...).
    for (const [name, value] of Object.entries(lab.address)) {
      if (value !== undefined) asked.set(name, value);
    }
    if (step) asked.set("paso", step);
    history.replaceState(null, "", "?" + asked.toString());
  }

  function showMessage(text) {
    $("mensaje").textContent = text;
    $("mensaje").hidden = !text;
  }

  // --- running ----------------------------------------------------------------
  const rankFor = (state, n) => (state.rank !== undefined ? state.rank : Math.floor(n / 2));

  function clearResults() {
    if (player) player.destroy();
    player = null;
    OrdVectJobs.cancel("tabla");
    $("tabla-cuerpo").textContent = "";
    $("tabla-nota").textContent = "";
    $("sin-animacion").hidden = true;
  }

  function run(state) {
    clearResults();
    current = state;
    const keys = state.keys, n = keys.length;
    fillTable(keys, rankFor(state, n), state.runs);
    if (n > MOST_ANIMATED) {
      $("sin-animacion").textContent = "Con más de " + MOST_ANIMATED +
          " registros no se anima: la tabla da las cuentas, el tiempo y la verificación.";
      $("sin-animacion").hidden = false;
      writeAddress(state);
      return;
    }
    traces = state.methods.map((name, panel) => preparedTrace(panel, name, keys, rankFor(state, n)));
    player = OrdVectPlayer.create($("reproductor"), traces, {
      onEvent: (panel, event) => sound(panel, event),
      // The address follows the step whenever the player stops.
      onMove: (at, stopped) => { if (stopped) writeAddress(state, at || undefined); },
      holdAt: at => [...lab.holds].filter(hold => hold(at)).length > 0,
    });
    lab.runs.forEach(listener => listener(traces));
    if (state.step === "fin") player.go(player.total);
    else if (state.step !== undefined) {
      const total = player.total;
      if (state.step > total) {
        clearResults();
        throw new InputError("el paso " + state.step + " pasa del final (" + total + " sucesos)");
      }
      player.go(state.step);
    }
  }

  // --- the table ----------------------------------------------------------------
  function inversions(keys) {
    let count = 0;
    for (let i = 0; i < keys.length; ++i)
      for (let j = i + 1; j < keys.length; ++j) if (keys[i] > keys[j]) ++count;
    return count;
  }

  // The closed forms that hold exactly, from N and the inversions I of the
  // input: [comparisons, copies], each [text, value] or null.
  function closedForms(name, n, I) {
    const steps = Math.max(0, n - 1);
    const pairs = n * (n - 1) / 2;
    switch (name) {
      case "Burbuja": return [["N(N−1)/2", pairs], ["3·I (a lo sumo 3N(N−1)/2)", 3 * I]];
      case "Sacudida": return [null, ["3·I (a lo sumo 3N(N−1)/2)", 3 * I]];
      case "SelDirecta": return [["N(N−1)/2", pairs], null];
      case "InsDirecta": return [["I + N − 1", I + steps], ["I + 3(N − 1)", I + 3 * steps]];
      case "InsDirecta2": return [["I + N − 1", I + steps], ["I + 2(N − 1)", I + 2 * steps]];
      case "InsBinaria": return [null, ["I + 2(N − 1)", I + 2 * steps]];
      default: return [null, null];
    }
  }

  function cell(row, text, formula) {
    const td = document.createElement("td");
    td.textContent = text;
    if (formula) {
      const note = document.createElement("div");
      note.className = "formula";
      note.textContent = "= " + formula[0] + (formula[1] === Number(text) ? " ✓" : " ✗ " + formula[1]);
      td.append(note);
    }
    row.append(td);
    return td;
  }

  // The method's name, which opens the slots its run left; Encontrar's
  // result is shown beside it.
  function slotsLeft(name, m) {
    const details = document.createElement("details");
    const summary = document.createElement("summary");
    summary.textContent = name;
    const slots = document.createElement("div");
    slots.className = "casillas-final";
    slots.textContent = m.casillas.join(" ");
    details.append(summary, "casillas al terminar: ", slots);
    if (m.resultado === null) return [details];
    const result = document.createElement("div");
    result.className = "resultado";
    result.textContent = "devuelve la clave " + m.resultado;
    return [details, result];
  }

  // A method's row from its measurement; null: too many records for it.
  function fillRow(row, method, m, forms) {
    row.textContent = "";
    const name = cell(row, "");
    if (m === null) {
      name.textContent = method.nombre;
      const td = cell(row, "admite a lo sumo " + method.maximo + " registros");
      td.colSpan = 4;
      return;
    }
    cell(row, String(m.comparaciones), forms[0]);
    cell(row, String(m.copias), forms[1]);
    cell(row, m.tiempo_us.toFixed(m.tiempo_us < 10 ? 2 : 1));
    const verified = cell(row, m.verificado ? "✓" : "✗ " + m.fallo);
    if (!m.verificado) verified.className = "falla";
    name.append(...slotsLeft(method.nombre, m));
  }

  // The counts, times and checks come from the worker, a method at a time:
  // the rows wait with "…" meanwhile.  runs: how many timed runs give the
  // median (by default 5, and 1 above 4096 records, where the quadratic
  // methods take long).
  function fillTable(keys, rank, asked) {
    const n = keys.length;
    const heavy = n > 4096;
    const runs = asked || (heavy ? 1 : 5);
    // Counted once, and only where it is quick: the closed forms need it.
    const I = heavy ? null : inversions(keys);
    const note = "N = " + n + (n > 1 ? ", I = " + (heavy ? "…" : I) + " (inversiones)" : "") +
        "; Encontrar busca el rango " + rank + "; tiempo: mediana de " + runs +
        (runs === 1 ? " ejecución" : " ejecuciones");
    $("tabla-nota").textContent = note + ".";
    const rows = methods.map(method => {
      const row = document.createElement("tr");
      cell(row, method.nombre);
      for (let c = 0; c < 4; ++c) cell(row, "…");
      $("tabla-cuerpo").append(row);
      return row;
    });
    let measured = 0, resolution = null;
    const progress = $("tabla-progreso");
    const showProgress = () => {
      progress.textContent = "midiendo: " + measured + " de " + methods.length + " métodos…";
    };
    showProgress();
    progress.hidden = false;
    OrdVectJobs.run({ tarea: "tabla", claves: keys, rango: rank, tiempos: runs }, ({ metodo, medida }) => {
      const method = methods[metodo];
      fillRow(rows[metodo], method, medida, heavy ? [null, null] : closedForms(method.nombre, n, I));
      if (medida) resolution = medida.resolucion_us;
      ++measured;
      showProgress();
    }, () => {
      progress.hidden = true;
      if (resolution !== null) {
        $("tabla-nota").textContent = note + ", cada una de tantas llamadas como hagan falta " +
            "para medirla (con la carga de los registros), dividida por ellas; el reloj marca " +
            "de a " + (resolution >= 1 ? Math.round(resolution) : resolution.toPrecision(2)) + " µs.";
      }
    });
  }

  // --- the growth chart -------------------------------------------------------
  let growth = [];
  // The counts for every size come from the worker, a method at a time.
  function drawGrowth() {
    const order = current && current.order !== undefined ? current.order : "aleatorio";
    const seed = current && current.seed !== undefined ? current.seed : 1;
    const limit = Number($("hasta").value);
    const shown = growth.map(series => series.shown);
    const progress = $("crecimiento-progreso");
    const series = [];
    const showProgress = () => {
      progress.textContent = "contando: " + series.length + " de " + methods.length + " métodos…";
    };
    showProgress();
    progress.hidden = false;
    OrdVectJobs.run({ tarea: "crecimiento", orden: orderIndex(order), semilla: seed, hasta: limit },
                    ({ metodo, puntos }) => {
      series.push({ name: methods[metodo].nombre, colour: metodo,
                    shown: shown[metodo] === undefined ? true : shown[metodo], points: puntos });
      showProgress();
    }, () => {
      progress.hidden = true;
      growth = series;
      $("graficos").hidden = false;
      showGrowth();
    });
  }
  function showGrowth() {
    redrawGrowth();
    const legend = $("leyenda-crecimiento");
    legend.textContent = "";
    growth.forEach(series => {
      const item = document.createElement("li");
      const label = document.createElement("label");
      const box = document.createElement("input");
      box.type = "checkbox";
      box.checked = series.shown;
      box.onchange = () => { series.shown = box.checked; redrawGrowth(); };
      const swatch = document.createElement("span");
      swatch.className = "muestra";
      swatch.style.background = OrdVectChart.COLOURS[series.colour % OrdVectChart.COLOURS.length];
      const c = OrdVectChart.exponent(series.points, "comparaciones").toFixed(2);
      const k = OrdVectChart.exponent(series.points, "copias").toFixed(2);
      label.append(box, swatch, series.name + " (exponente " + c + " / " + k + ")");
      item.append(label);
      legend.append(item);
    });
    const references = document.createElement("li");
    references.className = "nota";
    references.textContent = "- - N²   ··· N log₂ N   (exponente: comparaciones / copias)";
    legend.append(references);
  }
  function redrawGrowth() {
    OrdVectChart.draw($("grafico-comparaciones"), growth, "comparaciones", "comparaciones de claves");
    OrdVectChart.draw($("grafico-copias"), growth, "copias", "copias de registros");
  }

  // --- sound: a short tone per comparison and write, pitched by the key ------
  function sound(panel, event) {
    if (!$("sonido").checked) return;
    if (!audio) audio = new (window.AudioContext || window.webkitAudioContext)();
    const [kind, , , key] = event;
    const shown = kind === 1 ? key : panel.keys[Math.max(0, event[1])];
    const span = panel.highest - panel.lowest || 1;
    const pitch = 220 + 660 * (shown - panel.lowest) / span;
    const length = 0.05;
    const tone = audio.createOscillator(), gain = audio.createGain();
    tone.type = kind === 1 ? "triangle" : "sine";
    tone.frequency.value = pitch;
    gain.gain.setValueAtTime(0.05, audio.currentTime);
    gain.gain.exponentialRampToValueAtTime(0.0001, audio.currentTime + length);
    tone.connect(gain).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + length);
  }

  // --- what the page's other parts see (web/practice.js, predict.js ...) -------
  // Each registers a function in window.OrdVectModes, called once the module
  // is loaded with this object and the address's parameters; it returns
  // whether it takes the page, so that nothing runs at first.
  const lab = {
    answer, withKeys, methodIndex, orderIndex, InputError, integer,
    get module() { return module; },
    get methods() { return methods; },
    get orders() { return orders; },
    player: () => player,
    traces: () => traces,
    // Shows a state given as the address's fields; false with a message
    // when they are wrong.
    show: fields => attempt(fields),
    address: {},       // parameter name -> value (undefined: none), written with the state
    // Writes lab.address into the address at once, keeping the rest.
    keepInAddress() {
      const asked = new URLSearchParams(location.search);
      for (const [name, value] of Object.entries(lab.address)) {
        if (value === undefined) asked.delete(name);
        else asked.set(name, value);
      }
      history.replaceState(null, "", "?" + asked.toString());
    },
    holds: [],         // at => whether a play stops at that event
    runs: [],          // traces => ..., after each run
    // Plays from the start and stops at event `to`, in a few seconds at most.
    playTo(to) {
      if (!player) return;
      const playing = player;
      // Once: it stops this play, and no later one.
      const hold = at => {
        if (player === playing && at < to) return false;
        lab.holds.splice(lab.holds.indexOf(hold), 1);
        return player === playing;
      };
      lab.holds.push(hold);
      const needed = 1 + 99 * Math.log10(Math.max(1, to / 4)) / 2.6;
      player.speed.value = Math.max(Number(player.speed.value), Math.ceil(needed));
      player.go(0);
      if (to > 0) player.resume();
    },
  };

  // --- start --------------------------------------------------------------------
  function attempt(fields) {
    try {
      showMessage("");
      if (fields.metodo === undefined) fields.metodo = "Burbuja";
      const state = readState(fields);
      showInForm(state);
      run(state);
      return true;
    } catch (error) {
      if (!(error instanceof InputError)) throw error;
      clearResults();
      showMessage(error.message);
      return false;
    }
  }

  function fillSelects() {
    for (const select of [$("metodo1"), $("metodo2")]) {
      for (const m of methods) {
        const option = document.createElement("option");
        option.value = option.textContent = m.nombre;
        select.append(option);
      }
    }
    for (const o of orders) {
      const option = document.createElement("option");
      option.value = o.nombre;
      option.textContent = o.nombre + ": " + o.descripcion;
      $("orden").append(option);
    }
    $("orden").value = "aleatorio";
  }

  // The module is compiled as the page loads (it is small), so that the page
  // is usable as soon as it is shown.
  Promise.resolve(crearModuloOrdVect()).then(loaded => {
    module = loaded;
    calls = OrdVectModuleCalls(module);
    methods = answer(module._ov_metodos());
    orders = answer(module._ov_ordenes());
    fillSelects();
    $("entrada").addEventListener("submit", e => { e.preventDefault(); attempt(formFields()); });
    $("claves").addEventListener("input", () => { $("fuente-claves").checked = true; });
    for (const id of ["orden", "talle", "semilla"]) {
      $(id).addEventListener("input", () => { $("fuente-orden").checked = true; });
    }
    $("dibujar").addEventListener("click", drawGrowth);
    // Read before anything runs: running writes the state into the address.
    const asked = new URLSearchParams(location.search);
    const fields = addressFields();
    const given = Object.keys(fields).length > 0;
    if (given) attempt(fields);
    let taken = given;
    for (const start of window.OrdVectModes || []) {
      try {
        taken = start(lab, asked) || taken;
      } catch (error) {
        if (!(error instanceof InputError)) throw error;
        showMessage(error.message);
        taken = true;
      }
    }
    if (!taken) {
      attempt({ metodo: "Burbuja,Sacudida", claves: "5, 3, 8, 1, 4, 3, 9, 2, 7, 3" });
    }
    // The chart is drawn at once, for the page's first input.
    drawGrowth();
    $("estado").textContent = "listo";
  });
})();
