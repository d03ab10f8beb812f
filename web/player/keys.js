// The player's keys, where the player has the focus or no control has it
// (the page itself): space plays or pauses, the arrows move by events and
// by steps, Home goes to the start.  Everywhere else a key does what it
// does on any page: space and Enter press the button that has the focus,
// space and the arrows scroll the page, a field takes what is typed.  On
// the player's own buttons space and Enter press them too, and inside its
// sliders the arrows move the slider.
const EDITABLE = /^(INPUT|TEXTAREA|SELECT)$/;
const PRESSES = /^(BUTTON|A|SUMMARY)$/;

// Whether a key pressed with the focus on `target` is the player's.
export function playersKey(key, target, root) {
  const nowhere = !target || target === document.body || target === document.documentElement;
  if (nowhere) return true;
  if (!root.contains(target)) return false;
  // A field, and the code's box, which the arrows scroll.
  if (EDITABLE.test(target.tagName) || target.classList.contains("codigo")) return false;
  return !(PRESSES.test(target.tagName) && (key === " " || key === "Enter"));
}

// moves: {toggle, forward, back, nextStep, previousStep, start}; root: the
// player's element; returns what stops listening.
export function listenToKeys(moves, root) {
  const byKey = {
    " ": moves.toggle,
    ArrowRight: moves.forward,
    ArrowLeft: moves.back,
    ArrowDown: moves.nextStep,
    ArrowUp: moves.previousStep,
    Home: moves.start,
  };
  function onKey(e) {
    if (!byKey[e.key] || e.altKey || e.ctrlKey || e.metaKey) return;
    if (!playersKey(e.key, e.target, root)) return;
    e.preventDefault();
    byKey[e.key]();
  }
  document.addEventListener("keydown", onKey);
  return () => document.removeEventListener("keydown", onKey);
}
