"""What the player draws of a method's code and of its slots, against the
workbench and the native library: the helper and the constants that the
code names, shown beside it; code boxes that neither scroll sideways nor cut
a line; one sentence for a run with nothing to do; slots that hold no record
drawn empty; and Monticulo's tree keeping in the heap the slot whose record
is on its way to the root."""

import json
import os
import subprocess
import tempfile

import browser
import lab_page
from lab_page import listed, native

from selenium.webdriver.common.by import By

LAB = os.environ.get("ORDVECT_LAB", "")
KEYS = [5, 3, 8, 3, 1, 9, 2, 5, 7, 3]
WIDE = {"width": 1400, "height": 900, "deviceScaleFactor": 1, "mobile": False}


def workbench_trace(method, keys):
    with tempfile.TemporaryDirectory(prefix="ordvect-codigo-") as folder:
        path = os.path.join(folder, "traza.json")
        subprocess.run([LAB, "traza", method, "-c", listed(keys), "--json", path], check=True,
                       capture_output=True)
        with open(path, encoding="utf-8") as data:
            return json.load(data)[0]


# Each code line that sticks out of its box or out of its own row, and each
# wrapped line whose rest does not stand right of where its statement
# begins: [line, what].
BADLY_LAID = """
const faults = [];
for (const box of document.querySelectorAll(".codigo")) {
  if (box.scrollWidth > box.clientWidth) faults.push([box.id, "the box scrolls sideways"]);
  const right = box.getBoundingClientRect().right;
  for (const code of box.querySelectorAll(".lineas code")) {
    const text = code.firstChild;
    if (code.scrollWidth > code.clientWidth || code.getBoundingClientRect().right > right + 0.5)
      faults.push([code.textContent, "cut"]);
    if (!text) continue;
    const first = text.textContent.search(/\\S/);
    const range = document.createRange();
    range.setStart(text, first);
    range.setEnd(text, text.textContent.length);
    const rects = [...range.getClientRects()];
    const tops = [...new Set(rects.map(r => Math.round(r.top)))];
    if (tops.length < 2) continue;
    const start = rects[0].left;
    const rest = Math.min(...rects.filter(r => Math.round(r.top) > tops[0]).map(r => r.left));
    if (rest <= start) faults.push([code.textContent, "its rest not indented"]);
  }
}
return faults;"""


class Code(lab_page.LabPageTest):
    def test_the_helper_and_the_constants_beside_the_code(self):
        self.browser.screen(WIDE)
        self.open("?metodo=Shell,Peinado&claves=%s" % listed(KEYS))
        shell = workbench_trace("Shell", KEYS)
        increments = [s["valor"] for s in shell["pasos"] if s["tipo"] == "pasada_con_incremento"]
        values = [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, "#codigo-0 .constantes li")]
        self.assertEqual(values, [
            "kShellIncrements = {%s}" % ", ".join(str(k) for k in increments),
            "kShellIncrementCount = %d" % len(increments),
            "kFirstRecordSlot = %d" % shell["centinelas"]])
        comb = self.text_of("#codigo-1")
        self.assertIn("next_comb_gap(paso)", comb, "the call")
        self.assertIn("constexpr Indice next_comb_gap(Indice paso) {", comb, "and its code")
        self.assertIn("(10 * paso - 1) / 13", comb, "with the factor 1.3 in it")
        # Two methods side by side at 1400 px: every line whole in its box.
        self.assertEqual(self.script(BADLY_LAID), [])
        for method in ["Rapido,MezclaDir", "InsDirecta2,Monticulo"]:
            with self.subTest(methods=method):
                self.open("?metodo=%s&claves=%s" % (method, listed(KEYS)))
                self.assertEqual(self.script(BADLY_LAID), [])

    def test_the_code_as_written(self):
        """Every method's code box: no developer's comment (they are English),
        each file's lines in the order they are written, each file once; so
        Rapido reads partition, Rapid, Rapido as partition.h has them."""
        names = [m["nombre"] for m in native("tabla", "7")]
        for pair in zip(names[0::2], names[1::2]):
            self.open("?metodo=%s&claves=%s" % (",".join(pair), listed(KEYS)))
            for panel, method in enumerate(pair):
                with self.subTest(method=method):
                    rows = self.script("""
                      return [...document.querySelectorAll("#codigo-" + arguments[0] + " .lineas > li")]
                          .map(li => li.classList.contains("archivo") ? [li.textContent]
                               : [li.querySelector(".numero").textContent,
                                  li.querySelector("code").textContent]);""", panel)
                    files, numbers = [], []
                    for row in rows:
                        if len(row) == 1:
                            files.append(row[0])
                            numbers = []
                            continue
                        self.assertNotIn("//", row[1])
                        numbers.append(int(row[0]))
                        self.assertEqual(numbers, sorted(numbers), "%s, %s" % (files[-1], row))
                    self.assertEqual(len(files), len(set(files)), files)
                    if method == "Rapido":
                        heads = [r[1] for r in rows if len(r) == 2 and not r[1].startswith(" ")
                                 and r[1] != "}"]
                        self.assertEqual([h.split("(")[0].split("::")[-1] for h in heads],
                                         ["partition", "Rapid", "Rapido", "inline void exchange"])

    def test_a_run_with_nothing_to_do_says_it_once(self):
        for method in [m["nombre"] for m in native("tabla", "7")]:
            if native("traza", method, "7")["textos"]:
                continue
            with self.subTest(method=method):
                self.open("?metodo=%s&claves=7" % method)
                self.assertEqual(self.text_of("#paso-0"), "terminado: no hay nada que hacer")
        self.open("?metodo=Burbuja&claves=2,1&paso=fin")
        self.assertTrue(self.text_of("#paso-0").endswith(" — terminado"), self.text_of("#paso-0"))


# The colour of the canvas's pixel at x, y (CSS pixels), as "#rrggbb".
PIXEL = """
const [canvas, x, y] = arguments, ratio = canvas.width / canvas.clientWidth;
const [r, g, b] = canvas.getContext("2d").getImageData(Math.round(x * ratio),
                                                       Math.round(y * ratio), 1, 1).data;
return "#" + [r, g, b].map(v => v.toString(16).padStart(2, "0")).join("");"""

# Monticulo's tree node s on its canvas, as heap_tree.js places it, for
# count nodes: [x, y] of a point inside its circle, left of its label.
NODE = """
const [canvas, s, count] = arguments, width = canvas.clientWidth, height = 170;
const levels = Math.max(1, Math.ceil(Math.log2(count + 1)));
const level = Math.floor(Math.log2(s + 1)), first = (1 << level) - 1, across = 1 << level;
const x = width * (s - first + 0.5) / across;
const y = 14 + level * (height - 28) / Math.max(1, levels - 1);
return [x - 7, y];"""

SKY_BLUE = "#56b4e9"  # the slots already final
HEAP_BLUE = "#0072b2"  # the records, in the heap


class Slots(lab_page.LabPageTest):
    def slot_labels(self, group):
        return [s.get_attribute("textContent")
                for s in self.driver.find_elements(By.CSS_SELECTOR, "#%s .barra" % group)]

    def test_slots_without_a_record_are_empty(self):
        self.open("?metodo=Shell,MezclaDir&claves=%s" % listed(KEYS))
        self.assertEqual(self.slot_labels("centinelas-0"), ["vacía"] * 9)
        self.assertEqual(self.slot_labels("zona-1"), ["vacía"] * len(KEYS))
        canvas = self.driver.find_element(By.CSS_SELECTOR, "#reproductor .lienzo")
        # No bar stands in the sentinels' half of the group: above the
        # outline only the group's background.
        background = self.script(PIXEL, canvas, 5, 150)
        self.assertEqual(background, "#f7eef4", "the sentinels' background")
        self.assertEqual({self.script(PIXEL, canvas, x, 175) for x in range(2, 40, 3)},
                         {background}, "no bar of key 0 over the first sentinels")
        # Written at last, a sentinel holds a key.
        self.open("?metodo=Shell&claves=%s&paso=fin" % listed(KEYS))
        used = [label for label in self.slot_labels("centinelas-0") if label != "vacía"]
        self.assertTrue(used, self.slot_labels("centinelas-0"))

    def test_the_heap_keeps_the_slot_whose_record_is_in_transit(self):
        # A node is drawn past the heap, settled, only once its slot holds
        # the record it ends with.
        self.open("?metodo=Monticulo&claves=%s&paso=fin" % listed(KEYS))
        settled = self.slot_labels("registros-0")
        self.open("?metodo=Monticulo&claves=%s&paso=30" % listed(KEYS))
        tree = self.driver.find_element(By.CSS_SELECTOR, "#reproductor .arbol")
        forward = self.driver.find_element(By.XPATH, "//button[.='paso ▶']")
        seen = {}
        for at in range(30, 42):
            labels = self.slot_labels("registros-0")
            colours = [self.script(PIXEL, tree, *self.script(NODE, tree, s, len(KEYS)))
                       for s in range(len(KEYS))]
            pale = [s for s, colour in enumerate(colours) if colour == SKY_BLUE]
            seen[at] = colours
            for s in pale:
                self.assertEqual(labels[s], settled[s], "at event %d node %d is drawn settled "
                                 "while its slot holds %s: %s" % (at, s, labels[s], labels))
            forward.click()
        # The root's exchange with slot 9: x = a[0] (event 31), a[0] = a[9]
        # (32), a[9] = x (33, drawn as written).
        self.assertEqual(seen[32][9], HEAP_BLUE, "slot 9 holds the record bound for the root")
        self.assertEqual(seen[34][9], SKY_BLUE, "slot 9 holds the root's record")


if __name__ == "__main__":
    browser.main()
