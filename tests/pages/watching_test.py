"""Watching a run on the lab page as a student does: the markers of each step
against the steps that the workbench writes (traza --json), moving by the
method's steps, by the timeline and at the top speed, how soon two quadratic
methods on 500 records are ready to play, a long measurement that leaves the
page responsive, the method's code marked at its statement, and the table's
smaller details on a phone."""

import json
import os
import subprocess
import tempfile
import time

import browser
import lab_page
from lab_page import listed, native

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

LAB = os.environ.get("ORDVECT_LAB", "")
KEYS = [5, 3, 8, 1, 4, 3, 9, 2, 7, 6]


def workbench_trace(method, keys):
    """The trace that the workbench writes as JSON, with its steps."""
    with tempfile.TemporaryDirectory(prefix="ordvect-pasos-") as folder:
        path = os.path.join(folder, "traza.json")
        subprocess.run([LAB, "traza", method, "-c", listed(keys), "--json", path], check=True,
                       capture_output=True)
        with open(path, encoding="utf-8") as data:
            return json.load(data)[0]


def holding(steps, event):
    return next(s for s in steps if s["desde"] <= event < s["hasta"])


class WatchingTest(lab_page.LabPageTest):
    def button(self, text):
        return self.driver.find_element(By.XPATH, "//button[.='%s']" % text)

    def position(self):
        at, total = self.text_of("#posicion").split()[1::2]
        return int(at), int(total)

    def press(self, *keys):
        self.driver.find_element(By.CSS_SELECTOR, "#seccion-animacion h2").click()
        ActionChains(self.driver).send_keys(*keys).perform()

    def step_to(self, position):
        """Forward by single events with "paso ▶" to `position`."""
        self.script("""
          const forward = [...document.querySelectorAll("#reproductor button")]
              .find(b => b.textContent === "paso ▶");
          for (let n = arguments[0]; n > 0; --n) forward.click();""",
                    position - self.position()[0])


class Markers(WatchingTest):
    """After every step and every part of one of Rapido, MezclaDir and Shell,
    the marks read the zone of slots the step works on under a name of the
    page's own, the method's own variables that the step's mark holds
    (Rapido's iz and de, MezclaDir's p, Shell's k and i), the pivot or the
    runs of the step the workbench wrote; the legend names the marks of the
    methods shown, and no other."""

    def test_each_step_as_the_workbench_wrote_it(self):
        for method in ["Rapido", "MezclaDir", "Shell"]:
            with self.subTest(method=method):
                trace = workbench_trace(method, KEYS)
                self.open("?metodo=%s&claves=%s" % (method, listed(KEYS)))
                ends = sorted({s["hasta"] for s in trace["pasos"]} |
                              {p["hasta"] for s in trace["pasos"] for p in s.get("partes", [])})
                for end in ends:
                    self.step_to(end)
                    self.assertEqual(self.position()[0], end, "at the end of a step or part")
                    step = holding(trace["pasos"], end - 1)
                    part = next((p for p in step.get("partes", []) if p["desde"] <= end - 1 <
                                 p["hasta"]), None)
                    shown = part or step
                    marks = self.text_of("#marcas-0")
                    # A chain of Shell's takes every k-th slot up to its record's.
                    every = " cada %d" % step["valor"] if part and step["valor"] > 1 else ""
                    self.assertIn("zona del paso %d .. %d%s" % (shown["iz"], shown["de"], every),
                                  marks)
                    if method != "Rapido":
                        self.assertNotIn("iz =", marks, "no iz where the method has none")
                    if shown["tipo"] == "particion":
                        self.assertIn("iz = %d · de = %d" % (shown["iz"], shown["de"]), marks)
                        tag = "" if KEYS.count(shown["clave"]) == 1 else "ab"[
                            [i + 1 for i, k in enumerate(KEYS) if k == shown["clave"]]
                            .index(shown["registro"])]
                        self.assertIn("pivote = %d%s (de la casilla %d)"
                                      % (shown["clave"], tag, shown["casilla"]), marks)
                    if shown["tipo"] == "pasada_de_mezcla":
                        self.assertIn("p = %d" % shown["valor"], marks)
                        self.assertIn("tramos de %d" % shown["valor"], marks)
                        half = "superior" if shown["iz"] == 0 else "inferior"
                        self.assertIn("escribe en la mitad " + half, marks)
                    if method == "Shell":
                        self.assertIn("k = %d" % step["valor"], marks)
                    if shown["tipo"] == "insercion_en_la_cadena":
                        self.assertIn("i = %d" % shown["casilla"], marks)

    def test_the_legend_names_the_marks_of_the_methods_shown(self):
        every = ["casillas comparadas", "casilla escrita", "casilla de donde sale la copia",
                 "ya en su lugar final", "sentencia del suceso", "variable del método"]
        own = {"Rapido": ["clave del pivote"],
               "MezclaDir": ["tramos de la mezcla", "mitad que se escribe", "zona de trabajo",
                             "casilla sin registro"],
               "Shell": ["centinelas", "casilla sin registro"],
               "Burbuja": []}
        for methods in [["Burbuja"], ["Rapido"], ["MezclaDir"], ["Shell"], ["Rapido", "Shell"]]:
            with self.subTest(methods=methods):
                self.open("?metodo=%s&claves=%s" % (",".join(methods), listed(KEYS)))
                legend = self.text_of("#reproductor .leyenda")
                shown = {name for m in methods for name in own[m]}
                for name in every + sorted(shown):
                    self.assertIn(name, legend)
                for name in {n for names in own.values() for n in names} - shown:
                    self.assertNotIn(name, legend)

    def test_the_methods_indices_at_each_comparison(self):
        """The index that each method's comparison statement names: Burbuja
        compares a[j - 1] with a[j], InsBinaria a[m] with x, SelDirecta a[j]
        with min."""
        cases = [("Burbuja", "j", "derecha"), ("InsBinaria", "m", "izquierda"),
                 ("SelDirecta", "j", "izquierda")]
        for method, name, side in cases:
            with self.subTest(method=method):
                events = workbench_trace(method, KEYS)["sucesos"][:12]
                self.open("?metodo=%s&claves=%s" % (method, listed(KEYS)))
                for event in events:
                    self.button("paso ▶").click()
                    if event["tipo"] != "comparacion":
                        continue
                    self.assertIn("%s = %d" % (name, event[side]["casilla"]),
                                  self.text_of("#marcas-0"))

    def test_heap_tree_and_code(self):
        self.open("?metodo=Monticulo,Burbuja&claves=%s&paso=1" % listed(KEYS))
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, ".panel canvas.arbol")), 1,
                         "a tree beside Monticulo's bars only")
        # Burbuja's first event compares two slots: its marked line compares.
        marked = self.text_of("#codigo-1 .actual code")
        self.assertRegex(marked, r"[<>]", marked)
        self.press(Keys.ARROW_RIGHT)
        # Its next copies a record: the line assigns.
        line = self.text_of("#paso-1")
        if line.split(": ")[-1].startswith("copia"):
            self.assertIn("=", self.text_of("#codigo-1 .actual code"))


# Steps a panel's run event by event with the "paso ▶" button, and after
# every event gives what is wrong: a marked row of the code outside its box's
# visible rectangle, a mark not carried as aria-current or not described to a
# screen reader, or a pixel drawn into the band of the groups' captions
# under the bars (that band as it is at the start, with nothing else drawn).
STEP_AND_LOOK = """
const panels = arguments[0];
const forward = [...document.querySelectorAll("#reproductor button")]
    .find(b => b.textContent === "paso ▶");
const total = Number(document.getElementById("posicion").textContent.split(" ")[3]);
const canvases = [...document.querySelectorAll("#reproductor .panel canvas.lienzo")];
const band = canvas => {
  const g = canvas.getContext("2d"), w = canvas.width, h = canvas.height;
  const pixels = g.getImageData(0, 0, w, h).data;
  const inked = y => { for (let x = 0; x < w; ++x) if (pixels[4 * (y * w + x) + 3]) return true;
                       return false; };
  let y = h - 1;
  while (y > 0 && !inked(y)) --y;
  while (y > 0 && inked(y)) --y;
  return Math.max(0, y - Math.round(devicePixelRatio));
};
const tops = canvases.map(band);
const captions = (canvas, i) => Array.from(canvas.getContext("2d")
    .getImageData(0, tops[i], canvas.width, canvas.height - tops[i]).data).join();
const start = canvases.map(captions);
const wrong = [];
for (let at = 1; at <= total && wrong.length < 5; ++at) {
  forward.click();
  for (const p of panels) {
    const box = document.getElementById("codigo-" + p);
    const rows = box.querySelectorAll(".actual");
    const row = rows[0];
    if (rows.length !== 1 || row.getAttribute("aria-current") !== "true" ||
        box.querySelectorAll("[aria-current]").length !== 1) {
      wrong.push([at, p, "marked rows: " + rows.length]);
      continue;
    }
    const b = box.getBoundingClientRect(), r = row.getBoundingClientRect();
    const top = b.top + box.clientTop, bottom = top + box.clientHeight;
    if (r.top < top - 0.5 || r.bottom > bottom + 0.5) {
      wrong.push([at, p, "row " + row.textContent + " at " + [r.top, r.bottom] +
                  " outside " + [top, bottom]]);
    }
    const said = document.getElementById(box.getAttribute("aria-describedby")).textContent;
    if (!said.endsWith(row.querySelector("code").textContent.trim())) {
      wrong.push([at, p, "described as " + said]);
    }
    if (captions(canvases[p], p) !== start[p]) wrong.push([at, p, "drawn over the captions"]);
  }
}
return [total, wrong];"""

# An input with repeated keys, of ten records.
REPEATS = [5, 3, 8, 3, 1, 9, 2, 5, 7, 3]


class InSight(WatchingTest):
    """Stepping every event of every method on an input with repeats, on a
    desk and on a phone, one method alone and two side by side: the line of
    code of each event is marked, described to a screen reader and in sight
    inside its box, and nothing is drawn over the captions under the bars."""

    def methods(self):
        return [o.get_attribute("value") for o in
                self.driver.find_elements(By.CSS_SELECTOR, "#metodo1 option")]

    def expect_in_sight(self, names):
        self.open("?metodo=%s&claves=%s" % (",".join(names), listed(REPEATS)))
        total, wrong = self.script(STEP_AND_LOOK, list(range(len(names))))
        self.assertGreater(total, 0)
        self.assertEqual(wrong, [], names)

    def run_all(self, metrics):
        self.browser.screen(metrics)
        self.open()
        methods = self.methods()
        self.assertEqual(len(methods), 12)
        for name in methods:
            with self.subTest(method=name, panels=1):
                self.expect_in_sight([name])
        # Each method beside another whose code is as long or longer.
        for pair in zip(methods[:6], reversed(methods[6:])):
            with self.subTest(methods=pair):
                self.expect_in_sight(list(pair))

    def test_on_a_desk(self):
        self.run_all(browser.DESK)

    def test_on_a_phone(self):
        self.run_all(browser.PHONE)


# The marks line after every event of a panel's run, stepped with "paso ▶".
MARKS_AT_EVERY_EVENT = """
const forward = [...document.querySelectorAll("#reproductor button")]
    .find(b => b.textContent === "paso ▶");
const total = Number(document.getElementById("posicion").textContent.split(" ")[3]);
const lines = [];
for (let at = 1; at <= total; ++at) {
  forward.click();
  lines.push(document.getElementById("marcas-0").textContent);
}
return lines;"""


class Variables(WatchingTest):
    """At every event of every method on an input with repeats, the marks line
    opens with exactly the variables in use there, as the independent stepper
    has them, by their names and values, a local record with its letter where
    the bars show one, and then the step's zone: no variable the method does
    not have or no longer uses."""

    def test_every_event_of_every_method(self):
        self.open()
        methods = [o.get_attribute("value") for o in
                   self.driver.find_elements(By.CSS_SELECTOR, "#metodo1 option")]
        for method in methods:
            with self.subTest(method=method):
                expected = native("variables", method, listed(REPEATS))
                self.open("?metodo=%s&claves=%s" % (method, listed(REPEATS)))
                lines = self.script(MARKS_AT_EVERY_EVENT)
                self.assertEqual(len(lines), len(expected))
                for event, (line, known) in enumerate(zip(lines, expected)):
                    words = "".join("%s = %s · " % (name, value) for name, value in known)
                    self.assertIn("zona del paso", line)
                    self.assertEqual(line.split("zona del paso")[0], words,
                                     "event %d: %s" % (event + 1, line))


class OneStep(WatchingTest):
    """«etapa ▶▶» moves by the steps that the practice, the predictions and the
    sheets count: after n presses on Sacudida the player stands at the end of
    cycle n, its bars as the independent stepper leaves them after its step n,
    and the narration names that cycle; Shell's stops are its increments."""

    def test_a_step_is_one_thing(self):
        for method, name in [("Sacudida", "ciclo %d"), ("Shell", "incremento")]:
            with self.subTest(method=method):
                steps = native("pasos", method, listed(KEYS))
                self.open("?metodo=%s&claves=%s" % (method, listed(KEYS)))
                ends = sorted({s["hasta"] for s in steps})
                for n, end in enumerate(ends, start=1):
                    self.button("etapa ▶▶").click()
                    self.assertEqual(self.position()[0], end, "press %d" % n)
                    step = [s for s in steps if s["hasta"] == end][-1]
                    bars = [b.get_attribute("textContent") for b in self.driver.find_elements(
                        By.CSS_SELECTOR, "#registros-0 .barra")]
                    self.assertEqual(bars, step["esperado"]["casillas"],
                                     "press %d: the stepper's slots after its step" % n)
                    narrated = self.text_of("#paso-0")
                    self.assertTrue(narrated.startswith(name % n if "%" in name else name),
                                    narrated)
                    self.assertTrue(narrated.startswith(step["nombre"]), narrated)


class Moving(WatchingTest):
    """By the method's steps with buttons and keys, by the timeline, and a
    500-record run played to its end at the top speed in a few seconds."""

    def test_steps_keys_and_timeline(self):
        trace = workbench_trace("Burbuja", KEYS)
        ends = [s["hasta"] for s in trace["pasos"]]
        self.open("?metodo=Burbuja&claves=%s" % listed(KEYS))
        self.press(Keys.ARROW_DOWN)
        self.assertEqual(self.position()[0], ends[0])
        self.press(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.assertEqual(self.position()[0], ends[2])
        self.assertTrue(self.text_of("#paso-0").startswith("pasada 3"), self.text_of("#paso-0"))
        self.button("◀◀ etapa").click()
        self.assertEqual(self.position()[0], ends[1])
        self.press(Keys.ARROW_UP, Keys.ARROW_UP)
        self.assertEqual(self.position()[0], 0)
        total = self.position()[1]
        timeline = self.driver.find_element(By.ID, "linea-de-tiempo")
        timeline.send_keys(Keys.END)
        self.assertEqual(self.position(), (total, total))
        self.assertEqual([s.get_attribute("textContent") for s in
                          self.driver.find_elements(By.CSS_SELECTOR, "#registros-0 .barra")],
                         ["1", "2", "3a", "3b", "4", "5", "6", "7", "8", "9"])
        # Dragged back to its start: the input again.
        ActionChains(self.driver).click_and_hold(timeline).move_by_offset(
            -timeline.size["width"] // 2 - 10, 0).release().perform()
        self.assertEqual(self.position()[0], 0)

    def test_five_hundred_records_in_seconds(self):
        self.open("?metodo=Burbuja&orden=aleatorio&talle=500")
        total = self.position()[1]
        self.assertGreater(total, 200000)
        self.driver.find_element(By.ID, "velocidad").send_keys(Keys.END)
        self.assertIn("150.000 sucesos/s", self.text_of("#ritmo"))
        start = time.monotonic()
        self.button("▶ reproducir").click()
        self.wait_for(lambda: self.position()[0] == total, "played to the end", seconds=30)
        seconds = time.monotonic() - start
        print("500 records of Burbuja, %d events, played in %.1f s" % (total, seconds))
        self.assertLess(seconds, 10)
        keys = native("claves", "aleatorio", 500, 1)
        shown = [int(s.get_attribute("textContent").rstrip("abcdefghijklmnopqrstuvwxyz"))
                 for s in self.driver.find_elements(By.CSS_SELECTOR, "#registros-0 .barra")]
        self.assertEqual(shown, sorted(keys))


class Speed(WatchingTest):
    """Two quadratic methods on 500 records are ready to play as soon as
    "ejecutar" returns, with every event there; the time it took is printed
    for docs/viendo-una-traza.md, never held to a bound, since a test's
    timing says more about the machine's load than about the page."""

    CLICK_TO_READY = """
    const t0 = performance.now();
    document.getElementById("ejecutar").click();
    const ready = document.getElementById("posicion").textContent;
    return [performance.now() - t0, ready];"""

    def test_ready_when_ejecutar_returns(self):
        self.open("?metodo=Burbuja&claves=3,1")
        Select(self.driver.find_element(By.ID, "metodo1")).select_by_value("Burbuja")
        Select(self.driver.find_element(By.ID, "metodo2")).select_by_value("InsDirecta")
        self.driver.find_element(By.ID, "fuente-orden").click()
        talle = self.driver.find_element(By.ID, "talle")
        talle.clear()
        talle.send_keys("500")
        figures = []
        for _ in range(3):
            milliseconds, ready = self.script(self.CLICK_TO_READY)
            self.assertRegex(ready, r"^suceso 0 de \d{6}$")
            figures.append(milliseconds)
        print("click to ready, Burbuja and InsDirecta on 500 records: %s ms" %
              ", ".join("%.0f" % f for f in figures))


class Responsive(WatchingTest):
    """101 timed runs of every method on 13107 records: the page takes what
    is typed while the worker measures (typing ends before the measuring
    does, which a busy main thread would not allow), and says how far it
    got."""

    def test_long_measurement_in_the_worker(self):
        self.open("?metodo=Rapido&orden=aleatorio&talle=13107&tiempos=101")
        self.assertIn("no se anima", self.text_of("#sin-animacion"))
        self.assertTrue(self.text_of("#tabla-progreso").startswith("midiendo: "))
        field = self.driver.find_element(By.ID, "semilla")
        for seed in ["7", "42", "1234"]:
            field.clear()
            field.send_keys(seed)
            self.assertEqual(field.get_attribute("value"), seed)
        self.assertTrue(self.text_of("#tabla-progreso").startswith("midiendo: "),
                        "still measuring")


class Details(WatchingTest):
    """The table's note with one key, Encontrar's result in sight, and on a
    phone headings that break between words and controls that stay in sight
    while a run plays."""

    def test_table_details_on_a_phone(self):
        self.open("?metodo=Burbuja&claves=5")
        self.wait_for(lambda: not self.driver.find_element(By.ID, "tabla-progreso").is_displayed(),
                      "the table filled")
        self.assertNotIn("inversiones", self.text_of("#tabla-nota"))
        self.browser.screen(browser.PHONE)
        self.open("?metodo=Burbuja,Sacudida&orden=aleatorio&talle=60&k=7")
        self.wait_for(lambda: not self.driver.find_element(By.ID, "tabla-progreso").is_displayed(),
                      "the table filled", seconds=120)
        row = self.driver.find_element(By.XPATH, "//tr[.//summary[.='Encontrar']]")
        result = row.find_element(By.CLASS_NAME, "resultado")
        keys = native("claves", "aleatorio", 60, 1)
        self.assertTrue(result.is_displayed())
        self.assertEqual(result.text, "devuelve la clave %d" % sorted(keys)[7])
        broken = self.script("""
          const broken = [];
          for (const th of document.querySelectorAll("#tabla th")) {
            const text = th.firstChild;
            for (const m of text.textContent.matchAll(/\\S+/g)) {
              const range = document.createRange();
              range.setStart(text, m.index);
              range.setEnd(text, m.index + m[0].length);
              if (new Set([...range.getClientRects()].map(r => Math.round(r.top))).size > 1)
                broken.push(m[0]);
            }
          }
          return broken;""")
        self.assertEqual(broken, [], "no heading breaks inside a word")
        self.button("▶ reproducir").click()
        self.script("document.getElementById('paso-1').scrollIntoView({block: 'end'})")
        play = self.button("⏸ pausa")
        top = self.script("return arguments[0].getBoundingClientRect().top", play)
        self.assertTrue(0 <= top < 667, "the controls stay in sight: %s" % top)
        play.click()
        self.assertEqual(self.button("▶ reproducir").text, "▶ reproducir")


if __name__ == "__main__":
    browser.main()
