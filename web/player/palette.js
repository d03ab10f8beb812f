// The player's colours, from Okabe and Ito's palette, which readers with
// any common colour-blindness tell apart.
export const PALETTE = {
  registros: "#0072B2",  // blue
  centinelas: "#CC79A7",  // reddish purple
  zona: "#009E73",  // bluish green
  comparada: "#E69F00",  // orange
  escrita: "#D55E00",  // vermillion
  final: "#56B4E9",  // sky blue
  // The runs of a merge, taking turns: one filled, the next hollow, both
  // dark enough to stand out against the background.
  tramo: ["#6b5a00", "#4d4d4d"],
  marca: "#000000",
  borde: "#1a1a1a",  // the edge of every bar wide enough for one
  fondo: { registros: "#eef3f8", centinelas: "#f7eef4", zona: "#eaf6f1" },
};
