// A trace's slots in their groups, as the player and the board of being
// the method draw and caption them: [name, first slot, count, caption].
import { tr, trn } from "../text/catalogue.js";

export function slotGroups(trace) {
  return [
    ["centinelas", 0, trace.centinelas, trn("centinela", "centinelas", trace.centinelas)],
    ["registros", trace.centinelas, trace.registros, tr("registros")],
    ["zona", trace.centinelas + trace.registros, trace.zona, tr("zona de trabajo")],
  ].filter(g => g[2] > 0);
}
