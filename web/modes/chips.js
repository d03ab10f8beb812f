// The chips of marked slots ({text, ok, title}), appended to a box.
export function showChips(box, chips) {
  for (const { text, ok, title } of chips) {
    const chip = document.createElement("span");
    chip.textContent = text;
    chip.className = ok ? "bien" : "mal";
    chip.title = title;
    box.append(chip);
  }
}
