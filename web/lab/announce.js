// The page's one live region for what happens away from the focus: the
// module ready, a mode opened, the table and the chart done.  Each is said
// once.
export function announce(text) {
  const region = document.getElementById("anuncio");
  // Emptied first, so that the same words said twice are said again.
  region.textContent = "";
  requestAnimationFrame(() => { region.textContent = text; });
}
