// The lab page's input, checked by the library: from the form's fields or
// the address's parameters, both text.  Since links are shared, the address
// is outside input, checked like the form, by the rules the command line
// checks its options with; a message quotes what was wrong, and no text of
// it is ever inserted as markup.
import { fill, tr } from "../text/catalogue.js";

export class InputError extends Error {
  // field: the address's name of the value that is wrong ("talle"), if any.
  constructor(message, field) {
    super(message);
    this.field = field;
  }
}

// The player's own setting, which the library does not check.
const MOST_SPEED = 100;
function speedOf(text) {
  const value = /^\d+$/.test(text) ? Number(text) : NaN;
  if (!(value >= 1 && value <= MOST_SPEED)) {
    const shown = "«" + (text.length > 40 ? text.slice(0, 40) + "…" : text) + "»";
    throw new InputError(fill(tr("la velocidad está fuera de 1 .. %1: %2"), [MOST_SPEED, shown]),
                         "velocidad");
  }
  return value;
}

// The input that the fields ask for: {methods, keys, order, size, seed,
// rank, runs, step, speed}, the last six only when asked, and rankToFind
// (Encontrar's rank: the one asked for, else the median's).  library:
// {checkedInput}.
export function readInput(fields, library) {
  const { velocidad, ...checkedFields } = fields;
  const checked = library.checkedInput(checkedFields);
  if (checked.mensaje !== undefined) {
    // The library names the field its message is about, to show it under.
    throw new InputError(checked.mensaje, checked.campo);
  }
  const input = { methods: checked.metodos, keys: checked.claves,
                  rankToFind: checked.rango_de_encontrar };
  const asked = [["orden", "order"], ["talle", "size"], ["semilla", "seed"], ["rango", "rank"],
                 ["tiempos", "runs"], ["paso", "step"]];
  for (const [from, to] of asked) if (checked[from] !== undefined) input[to] = checked[from];
  if (velocidad !== undefined) input.speed = speedOf(velocidad);
  return input;
}

// A seed typed for the practice or a run carried out; what names it in the
// message.  library: {checkedSeed}.
export function seedOf(library, text, what) {
  const checked = library.checkedSeed(text, what);
  if (checked.mensaje !== undefined) throw new InputError(checked.mensaje);
  return checked.valor;
}

// Encontrar's rank: the one asked for, else the median's.
export const rankOf = input => input.rankToFind;
