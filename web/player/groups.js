// A trace's slots in their groups, as the player and the board of being
// the method draw and caption them: [name, first slot, count, caption].
export function slotGroups(trace) {
  return [
    ["centinelas", 0, trace.centinelas, trace.centinelas === 1 ? "centinela" : "centinelas"],
    ["registros", trace.centinelas, trace.registros, "registros"],
    ["zona", trace.centinelas + trace.registros, trace.zona, "zona de trabajo"],
  ].filter(g => g[2] > 0);
}
