// The input's form: the fields it gives, the state shown in it (every value
// goes in as a value, never as markup), and the page's message, shown next
// to the field that is wrong.
import { tr, trn } from "../text/catalogue.js";

const $ = id => document.getElementById(id);

// The form's field of each of the address's names.
const FIELD_IDS = { metodo: "metodo1", claves: "claves", orden: "orden", talle: "talle",
                    semilla: "semilla", k: "rango" };

export function fillChoices(library) {
  for (const select of [$("metodo1"), $("metodo2")]) {
    for (const m of library.methods) {
      const option = document.createElement("option");
      option.value = m.nombre;
      option.textContent = m.presentado;
      select.append(option);
    }
  }
  for (const o of library.orders) {
    const option = document.createElement("option");
    option.value = o.nombre;
    option.textContent = o.mostrado + ": " + o.descripcion;
    $("orden").append(option);
  }
  $("orden").value = "aleatorio";
  foldOnAPhone();
  // Typing into a source's fields chooses that source.
  $("claves").addEventListener("input", () => { $("fuente-claves").checked = true; });
  for (const field of [$("orden"), $("talle"), $("semilla")]) {
    field.addEventListener("input", () => { $("fuente-orden").checked = true; });
  }
}

// The form's fields as the address names them.
export function formFields() {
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

// On a phone the form folds behind one button that says what runs, so that
// the stage is on the first screen; the button unfolds it.
function foldOnAPhone() {
  const toggle = $("abrir-entrada"), bar = toggle.parentElement;
  // The board's instructions, long on a phone, start folded there too.
  if (matchMedia("(max-width: 500px)").matches) {
    for (const notes of document.querySelectorAll("details.instrucciones")) notes.open = false;
  }
  toggle.addEventListener("click", () => {
    const open = !bar.classList.contains("abierta");
    bar.classList.toggle("abierta", open);
    toggle.setAttribute("aria-expanded", String(open));
    if (open) $("metodo1").focus();
  });
}

// After a run the form folds again, so that the stage is in view.
export function fold() {
  $("entrada").parentElement.classList.remove("abierta");
  $("abrir-entrada").setAttribute("aria-expanded", "false");
}

function summarise(input) {
  const n = input.keys.length;
  $("entrada-resumen").textContent = ": " + input.methods.join(tr(" y ")) + " · " + n + " " +
      trn("clave", "claves", n);
}

export function showInForm(input) {
  summarise(input);
  $("metodo1").value = input.methods[0];
  $("metodo2").value = input.methods[1] || "";
  $("fuente-claves").checked = input.order === undefined;
  $("fuente-orden").checked = input.order !== undefined;
  if (input.order === undefined) $("claves").value = input.keys.join(", ");
  else {
    $("orden").value = input.order;
    $("talle").value = input.size;
    $("semilla").value = input.seed;
  }
  $("rango").value = input.rank === undefined ? "" : input.rank;
}

// What the address asked for, as it was written, when it could not be read:
// the student sees it in the form and mends it there.
export function showFieldsInForm(fields) {
  const choose = (select, name) => {
    const option = [...select.options].find(o => o.value.toLowerCase() === name.toLowerCase());
    if (option) select.value = option.value;
  };
  const [first = "", second = ""] = (fields.metodo || "").split(",");
  choose($("metodo1"), first);
  $("metodo2").value = "";
  choose($("metodo2"), second);
  $("fuente-claves").checked = fields.claves !== undefined;
  $("fuente-orden").checked = fields.claves === undefined;
  if (fields.claves !== undefined) $("claves").value = fields.claves;
  if (fields.orden !== undefined) choose($("orden"), fields.orden);
  if (fields.talle !== undefined) $("talle").value = fields.talle;
  if (fields.semilla !== undefined) $("semilla").value = fields.semilla;
  $("rango").value = fields.k === undefined ? "" : fields.k;
}

// text: "" hides the message; field: the address's name of the value it is
// about, whose field it then stands under and describes.
export function showMessage(text, field) {
  const message = $("mensaje");
  for (const marked of document.querySelectorAll("#entrada [aria-invalid]")) {
    marked.removeAttribute("aria-invalid");
    marked.removeAttribute("aria-describedby");
  }
  message.textContent = text;
  message.hidden = !text;
  message.dataset.campo = text && field ? field : "";
  const input = text && FIELD_IDS[field] ? $(FIELD_IDS[field]) : null;
  // A message about a field unfolds the form that holds it.
  if (input) {
    $("entrada").parentElement.classList.add("abierta");
    $("abrir-entrada").setAttribute("aria-expanded", "true");
  }
  if (!input) {
    $("entrada").after(message);
    return;
  }
  input.setAttribute("aria-invalid", "true");
  input.setAttribute("aria-describedby", "mensaje");
  input.closest(".fila").after(message);
}

// Whether the message shown is about one of the form's fields.
export const fieldIsWrong = () => FIELD_IDS[$("mensaje").dataset.campo] !== undefined;

// Calls changed() whenever a field of the form changes.
export function onFieldInput(changed) {
  $("entrada").addEventListener("input", changed);
}

// Calls run(fields) with the form's fields when it is sent.
export function onSubmit(run) {
  $("entrada").addEventListener("submit", e => {
    e.preventDefault();
    run(formFields());
  });
}

export function showReady() {
  $("estado").textContent = tr("listo");
}
