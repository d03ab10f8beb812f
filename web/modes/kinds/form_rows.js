// The rows that a kind's form makes for each exercise (a method or an order
// the question names, with its fields): a row, a label around its parts, an
// input with its properties.  Text goes in as text, never as markup.
export function row(...parts) {
  const div = document.createElement("div");
  div.className = "fila";
  div.append(...parts);
  return div;
}

export function labelled(...parts) {
  const label = document.createElement("label");
  label.append(...parts);
  return label;
}

export function input(type, { dataset = {}, ...properties }) {
  const field = document.createElement("input");
  field.type = type;
  Object.assign(field, properties);
  Object.assign(field.dataset, dataset);
  return field;
}
