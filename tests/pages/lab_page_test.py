"""The lab page in Chromium, used as a person uses it (typing into its fields,
choosing from its lists, clicking, pressing keys) and compared with the native
library: counts and slots, the player and what a screen reader is told, bad
and hostile input, the practice mode, the growth chart, method names in any
case, and its layout on a phone and on a desk."""

import os
import re
import subprocess
import urllib.parse

import browser
import lab_page
from lab_page import PAGE, listed, native

from selenium.common.exceptions import NoSuchElementException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

LAB = os.environ.get("ORDVECT_LAB", "")
SCREENSHOTS = os.environ.get("ORDVECT_SCREENSHOTS", "")

# What the table shows of every method, read from its cells: the counts
# without the closed forms under them, the slots behind the method's name.
TABLE = """
return [...document.querySelectorAll("#tabla-cuerpo tr")].map(row => {
  const first = cell => (cell && cell.firstChild ? cell.firstChild.textContent : "");
  const summary = row.querySelector("summary"), slots = row.querySelector(".casillas-final");
  return { nombre: summary ? summary.textContent : row.cells[0].textContent,
           comparaciones: first(row.cells[1]), copias: first(row.cells[2]),
           casillas: slots ? slots.textContent : "", verificado: first(row.cells[4]) };
});"""


class LabPageTest(lab_page.LabPageTest):
    def choose(self, element_id, value):
        Select(self.field(element_id)).select_by_value(value)

    def choose_methods(self, first, second=""):
        self.choose("metodo1", first)
        self.choose("metodo2", second)

    def slot_labels(self, group):
        return [span.get_attribute("textContent")
                for span in self.driver.find_elements(By.CSS_SELECTOR, "#" + group + " .barra")]

    def keys_of_slots(self, group):
        return [int(re.sub("[a-z]+$", "", label)) for label in self.slot_labels(group)]

    def press(self, *keys):
        """Keys pressed with the focus on the page, not in a field."""
        self.driver.find_element(By.CSS_SELECTOR, "#seccion-animacion h2").click()
        ActionChains(self.driver).send_keys(*keys).perform()

    def wait_for_table(self):
        """The table is measured in a worker; its progress line goes away
        when every method is in."""
        self.wait_for(lambda: not self.field("tabla-progreso").is_displayed(),
                      lambda: "the table filled: %s" % self.text_of("#tabla-progreso"))

    def expect_table_as_native(self, keys):
        self.wait_for_table()
        shown = {row["nombre"]: row for row in self.script(TABLE)}
        for method in native("tabla", listed(keys)):
            with self.subTest(method=method["nombre"]):
                row = shown[method["nombre"]]
                self.assertEqual(row["comparaciones"], str(method["comparaciones"]))
                self.assertEqual(row["copias"], str(method["copias"]))
                self.assertEqual(row["casillas"], " ".join(str(k) for k in method["casillas"]))
                self.assertEqual(row["verificado"], "✓")
        self.assertEqual(len(shown), len(native("tabla", "1")), "a row per method")


class Counts(LabPageTest):
    """Every method's counts and slots, on a workbench order or typed keys,
    are the native library's."""

    def test_every_method_on_every_order(self):
        self.open()
        for order in ["aleatorio", "inverso", "pocos"]:
            for n in [20, 300]:
                with self.subTest(order=order, n=n):
                    self.choose_methods("Rapido")
                    self.choose("orden", order)
                    self.type_into("talle", str(n))
                    self.type_into("semilla", "3")
                    self.field("ejecutar").click()
                    keys = native("claves", order, n, 3)
                    self.assertEqual(self.keys_of_slots("registros-0"), keys,
                                     "the workbench's keys, in the player's slots")
                    self.expect_table_as_native(keys)

    def test_rapido_at_its_deepest_order(self):
        """The adversary order at the largest size, whose middle slot always
        holds the range's largest key: every method's counts and slots there,
        Rapido's among them, as the native library's."""
        self.open("?metodo=Rapido&orden=adverso&talle=13107&semilla=1")
        keys = native("claves", "adverso", 13107, 1)
        self.wait_for_table()
        rapido = {row["nombre"]: row for row in self.script(TABLE)}["Rapido"]
        counts = native("contar", "Rapido", listed(keys))
        self.assertEqual(rapido["comparaciones"], str(counts["comparaciones"]))
        self.assertEqual(rapido["copias"], str(counts["copias"]))
        self.assertEqual(rapido["casillas"], " ".join(str(k) for k in sorted(keys)))
        self.assertEqual(rapido["verificado"], "✓")

    def test_typed_keys_with_equal_keys(self):
        self.open()
        keys = [3, 1, 3, -2, 1, 2, 32767, -32768]
        self.choose_methods("InsDirecta", "SelDirecta")
        self.type_into("claves", listed(keys) + Keys.ENTER)
        self.assertEqual(self.slot_labels("registros-0"),
                         ["3a", "1a", "3b", "-2", "1b", "2", "32767", "-32768"])
        self.assertEqual(self.keys_of_slots("registros-1"), keys, "two panels")
        self.expect_table_as_native(keys)
        # The closed forms beside the counts agree with them.
        body = self.text_of("#tabla-cuerpo")
        self.assertIn("= N(N−1)/2 ✓", body)
        self.assertIn("= I + 3(N − 1) ✓", body)
        self.assertNotIn("✗", body, "no formula disagrees, no check fails")
        # A method's name opens the slots its run left.
        summary = self.driver.find_element(By.CSS_SELECTOR, "#tabla-cuerpo summary")
        slots = self.driver.find_element(By.CSS_SELECTOR, "#tabla-cuerpo .casillas-final")
        self.assertFalse(slots.is_displayed())
        summary.click()
        self.assertEqual(slots.text, " ".join(str(k) for k in sorted(keys)))


class Player(LabPageTest):
    """The player as keys and buttons move it, and what a screen reader reads:
    the slots' text and a live region that says each step."""

    def expect_step(self, at, native_traces):
        total = max(len(t["textos"]) for t in native_traces)
        self.assertEqual(self.text_of("#posicion"), "suceso %d de %d" % (at, total))
        lines = [self.text_of("#paso-%d" % panel) for panel in range(len(native_traces))]
        said = []
        for line, trace in zip(lines, native_traces):
            if 0 < at <= len(trace["textos"]):
                self.assertTrue(line.startswith(trace["textos"][at - 1]), line)
            # A panel whose run is over stays at its last event.
            made = min(at, len(trace["dichos"]))
            said.append(trace["dichos"][made - 1] if made else line)
        # The live region says, once the player rests, the library's words
        # for each panel's event: the keys, the outcome, the slots final.
        self.wait_for(lambda: all(words in self.text_of("#reproductor [aria-live=polite]")
                                  for words in said),
                      lambda: "the live region to say %s, not %s" % (
                          said, self.text_of("#reproductor [aria-live=polite]")), seconds=5)

    def test_keys_buttons_and_what_is_read_aloud(self):
        self.open()
        keys = [5, 3, 8, 1, 4, 3]
        self.choose_methods("Burbuja", "Sacudida")
        self.type_into("claves", listed(keys))
        self.field("ejecutar").click()
        traces = [native("traza", name, listed(keys)) for name in ["Burbuja", "Sacudida"]]
        initial = ["5", "3a", "8", "1", "4", "3b"]
        self.assertEqual(self.slot_labels("registros-0"), initial)
        self.expect_step(0, traces)
        moves = [
            (lambda: self.press(Keys.ARROW_RIGHT), 1),
            (lambda: self.press(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT), 3),
            (lambda: self.press(Keys.ARROW_LEFT), 2),
            (lambda: self.press(Keys.HOME), 0),
            (lambda: self.driver.find_element(By.XPATH, "//button[.='paso ▶']").click(), 1),
            (lambda: self.driver.find_element(By.XPATH, "//button[.='◀ paso']").click(), 0),
        ]
        for move, at in moves:
            move()
            self.expect_step(at, traces)
        # Played with space at the highest speed, to the end.
        self.field("velocidad").send_keys(Keys.END)
        self.press(" ")
        total = max(len(t["textos"]) for t in traces)
        self.wait_for(lambda: self.text_of("#posicion") == "suceso %d de %d" % (total, total),
                      "played to the end")
        self.expect_step(total, traces)
        self.assertEqual(self.slot_labels("registros-0"), ["1", "3a", "3b", "4", "5", "8"])
        self.assertEqual(int(self.text_of("#comparaciones-0")), traces[0]["comparaciones"])
        self.assertEqual(int(self.text_of("#copias-1")), traces[1]["copias"])
        self.press(Keys.HOME)
        self.assertEqual(self.slot_labels("registros-0"), initial)

    # 500 records are still animated: a quadratic method's trace then has some
    # 300,000 events.
    def test_five_hundred_records_to_the_end(self):
        self.open("?metodo=Burbuja&orden=aleatorio&talle=500&semilla=1&paso=fin")
        keys = native("claves", "aleatorio", 500, 1)
        bubble = next(m for m in native("tabla", listed(keys)) if m["nombre"] == "Burbuja")
        at, total = re.fullmatch(r"suceso (\d+) de (\d+)", self.text_of("#posicion")).groups()
        self.assertEqual(at, total, "played to the end")
        self.assertEqual(self.text_of("#comparaciones-0"), str(bubble["comparaciones"]))
        self.assertEqual(self.text_of("#copias-0"), str(bubble["copias"]))
        self.assertEqual(self.keys_of_slots("registros-0"), sorted(keys))


def many_ones(n):
    return ",".join(["1"] * n)


class BadInput(LabPageTest):
    """Bad input, typed or in the address, and markup or script in any
    parameter: an inline message that names the value, nothing run, nothing
    injected."""

    def expect_message(self, named):
        message = self.field("mensaje")
        self.assertTrue(message.is_displayed(), "the message is shown")
        self.assertIn(named, message.text)
        inner = message.get_attribute("innerHTML")
        self.assertNotIn("<img", inner, "no markup inserted")
        self.assertNotIn("<script", inner, "no script inserted")
        self.assertTrue(self.driver.title.startswith("OrdVect: laboratorio"), "no script ran")

    def expect_rejected(self, named):
        self.expect_message(named)
        self.assertEqual(self.text_of("#tabla-cuerpo"), "", "nothing ran")
        with self.assertRaises(NoSuchElementException, msg="no trace"):
            self.field("comparaciones-0")

    def test_typed_keys(self):
        # A long list is pasted: typed, it would take half a minute.
        cases = [("5,x,3", "Burbuja", "«x»"), ("1,40000", "Burbuja", "-32768 .. 32767"),
                 (" , ", "Burbuja", "vacía"), (many_ones(6554), "MezclaDir", "6553")]
        for text, method, named in cases:
            with self.subTest(text=text[:20]):
                self.open("?metodo=Burbuja,Sacudida&claves=5,3,8,1,4,3&paso=7")
                watched = [self.slot_labels("registros-0"), self.text_of("#posicion")]
                self.choose_methods(method)
                if len(text) < 100:
                    self.type_into("claves", text)
                else:
                    self.field("claves").clear()
                    self.field("claves").click()
                    self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
                self.field("ejecutar").click()
                self.expect_message(named)
                # The run being watched stays where it was, nothing new ran,
                # and the message stands beside the keys' field.
                self.assertEqual([self.slot_labels("registros-0"), self.text_of("#posicion")],
                                 watched)
                self.assertTrue(watched[1].startswith("suceso 7 de "), watched[1])
                self.assertEqual([p.text for p in self.driver.find_elements(
                    By.CSS_SELECTOR, ".panel h2")], ["Burbuja", "Sacudida"])
                self.assertFalse(self.field("sin-animacion").is_displayed())
                self.assertEqual(self.script(
                    "return document.getElementById('mensaje').previousElementSibling"
                    ".contains(document.getElementById('claves'))"), True)

    def test_hostile_addresses(self):
        script = "<script>document.title='inyectado'</script>"
        image = "<img src=x onerror=\"document.title='inyectado'\">"
        cases = [
            ("metodo=Burbujo&claves=3,1", "Burbujo"),
            ("metodo=" + image + "&claves=3,1", "método desconocido"),
            ("metodo=Burbuja&claves=" + script, "la clave"),
            ("metodo=Burbuja&orden=" + image, "orden desconocido"),
            ("metodo=Burbuja&orden=aleatorio&talle=" + script, "el talle"),
            ("metodo=Burbuja&orden=aleatorio&talle=20&semilla=" + image, "la semilla"),
            ("metodo=Encontrar&claves=3,1,2&k=" + script, "el rango k"),
            ("metodo=Encontrar&claves=3,1,2&k=3", "0 .. 2"),
            ("metodo=Burbuja&claves=3,1&paso=" + image, "el paso"),
            ("metodo=Burbuja&claves=3,1&paso=99", "pasa del final"),
            ("metodo=MezclaDir&orden=aleatorio&talle=6554", "6553"),
        ]
        for query, named in cases:
            with self.subTest(query=query):
                self.open("?" + urllib.parse.quote(query, safe="=&,"))
                self.expect_rejected(named)
        # Every kind the sheets ask, the misconceptions' too, has its form.
        self.open("?practica=3&tipo=concepcion")
        self.wait_for(lambda: native("practica", 3, "concepcion")["enunciado"] in
                      self.text_of("#practica-pregunta"), "the misconceptions' question")
        self.assertTrue(self.field("practica-concepcion-fila").is_displayed())


class PracticeAnswers(LabPageTest):
    """A right answer is marked right, a wrong one wrong with its wrong slot,
    typed and submitted by click or by Enter; the trace plays up to the
    exercise's moment."""

    def seed_asking(self, question):
        return next(seed for seed in range(1, 100)
                    if native("practica", seed)["pregunta"] == question)

    def answer(self, exercise, given, submit):
        if exercise["pregunta"] == 1:
            self.type_into("practica-casillas", given)
        else:
            self.type_into("practica-comparaciones", given[0])
            self.type_into("practica-copias", given[1])
        if submit == "click":
            self.field("comprobar").click()
        else:
            self.driver.switch_to.active_element.send_keys(Keys.ENTER)

    def test_answers(self):
        slots_seed, counts_seed = self.seed_asking(1), self.seed_asking(2)
        slots, counts = native("practica", slots_seed), native("practica", counts_seed)
        right = " ".join(slots["casillas"])
        wrong = " ".join(["99"] + slots["casillas"][1:])
        c, k = str(counts["comparaciones"]), str(counts["copias"])
        # Seed 1666 asks for Rapido's partition 5, which takes the same key
        # from the same slot as partition 4.
        cases = [
            (1666, native("practica", 1666), "1 2a 2b 3 5 7 6b 8c 6a 6c 8b 8a", "click", True),
            (slots_seed, slots, right, "click", True),
            (slots_seed, slots, wrong, "enter", False),
            (counts_seed, counts, (c, k), "enter", True),
            (counts_seed, counts, (str(int(c) + 1), k), "click", False),
        ]
        for seed, exercise, given, submit, correct in cases:
            with self.subTest(given=given, submit=submit):
                self.open("?practica=%d" % seed)
                self.assertIn(exercise["enunciado"], self.text_of("#practica-pregunta"),
                              "the question in the library's words")
                self.answer(exercise, given, submit)
                verdict = self.text_of("#practica-resultado")
                if correct:
                    self.assertEqual(verdict, "¡Correcto!")
                else:
                    self.assertTrue(verdict.startswith("No es correcto"), verdict)
                if given == wrong:
                    marked = self.driver.find_elements(By.CSS_SELECTOR, "#practica-respuesta .mal")
                    self.assertEqual(len(marked), 1, "one slot marked")
        self.open("?practica=%d" % slots_seed)
        self.field("ver-traza").click()
        self.wait_for(lambda: self.text_of("#posicion").startswith("suceso %d de " %
                                                                   slots["fin_paso"]),
                      "the trace played to where the exercise asks")


# The growth section as it stands: its progress line, the names in its
# legend, and whether the button stays where it is between two frames.
GROWTH = """
const done = arguments[arguments.length - 1], button = document.getElementById("dibujar");
const top = button.getBoundingClientRect().top;
requestAnimationFrame(() => requestAnimationFrame(() => done({
  progress: document.getElementById("crecimiento-progreso").hidden ? "" :
      document.getElementById("crecimiento-progreso").textContent,
  legend: [...document.querySelectorAll("#leyenda-crecimiento li label")].map(l => l.textContent),
  still: button.getBoundingClientRect().top === top })));"""


class Growth(LabPageTest):
    def growth(self):
        return self.driver.execute_async_script(GROWTH)

    def test_every_method_in_the_legend_and_its_boxes(self):
        names = [m["nombre"] for m in native("tabla", "1")]
        self.open("?metodo=Burbuja&claves=3,1")
        # The page counts the chart as it opens; the table above it fills
        # meanwhile and moves the button.  Clicked once both are done and
        # the button has kept its place for a frame.
        self.wait_for(lambda: not self.field("tabla-progreso").is_displayed() and
                      self.growth()["legend"] and not self.growth()["progress"] and
                      self.growth()["still"],
                      lambda: "the table and the first chart: %s, %s" % (
                          self.text_of("#tabla-progreso"), self.growth()))
        self.field("dibujar").click()
        self.wait_for(lambda: [t.split(" ")[0] for t in self.growth()["legend"]] == names and
                      not self.growth()["progress"],
                      lambda: "a legend of every method, %s: %s" % (names, self.growth()))
        legend = self.growth()["legend"]
        self.assertTrue(legend[0].startswith("Burbuja (exponente 2.0"),
                        "its fitted exponent: %s" % legend[0])
        drawn = "return document.getElementById('grafico-comparaciones').toDataURL()"
        before = self.script(drawn)
        box = self.driver.find_element(By.CSS_SELECTOR, "#leyenda-crecimiento li input")
        box.click()
        self.assertFalse(box.is_selected(), "the box unticked")
        self.wait_for(lambda: self.script(drawn) != before,
                      "the chart drawn again without Burbuja", seconds=10)


class MethodNames(LabPageTest):
    """The page takes method and order names as the workbench does."""

    def test_names_in_any_case(self):
        cases = [("burbuja", "3,1"), ("RAPIDO,insdirecta", "3,1,2"), ("Burbujas", "3,1"),
                 ("Rapido,rapido", "3,1"), ("sacudida", "aleatorio"), ("Peinado", "INVERSO")]
        for names, keys in cases:
            with self.subTest(names=names, keys=keys):
                by_order = not keys[0].isdigit()
                source = ["-o", keys, "-n", "5"] if by_order else ["-c", keys]
                program = subprocess.run([LAB, "tabla", "-m", names] + source,
                                         capture_output=True, text=True)
                query = "?metodo=" + names + ("&talle=5&orden=" if by_order else "&claves=") + keys
                self.open(query)
                if program.returncode == 0:
                    self.assertFalse(self.field("mensaje").is_displayed())
                    first = Select(self.field("metodo1")).first_selected_option.text
                    self.assertEqual(first.lower(), names.split(",")[0].lower())
                    self.assertIn("metodo=" + first, self.driver.current_url)
                    self.assertNotEqual(self.text_of("#tabla-cuerpo"), "")
                else:
                    self.assertTrue(self.field("mensaje").is_displayed(), program.stderr)


# The element that sticks out past the viewport's right edge, of those not
# inside an element that clips them.
OVERFLOWING = """
const width = arguments[0];
const clips = e => { for (let a = e.parentElement; a; a = a.parentElement) {
  const s = getComputedStyle(a); if (s.overflowX !== "visible" || s.clip !== "auto") return true; }
  return false; };
return [...document.body.querySelectorAll("*")]
  .filter(e => !clips(e) && e.getBoundingClientRect().right > width + 0.5)
  .map(e => e.tagName + "#" + e.id + "." + e.className);"""

# The controls that cannot be reached: outside the width, or covered where a
# tap would land.
OUT_OF_REACH = """
const width = arguments[0];
return [...document.querySelectorAll("button, input, select, summary, a")]
  .filter(e => e.getClientRects().length && !e.closest("[hidden]"))
  .filter(e => {
    e.scrollIntoView({ block: "center" });
    const r = e.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return r.left < 0 || r.right > width || !(hit === e || e.contains(hit) || hit.contains(e));
  })
  .map(e => e.tagName + "#" + e.id + " " + e.textContent.slice(0, 20));"""

# The headings with a word split across two lines.
BROKEN_HEADINGS = """
const broken = [];
for (const h of document.querySelectorAll("h1, h2")) {
  if (!h.getClientRects().length) continue;
  const walker = document.createTreeWalker(h, NodeFilter.SHOW_TEXT);
  for (let node; (node = walker.nextNode());) {
    for (const m of node.textContent.matchAll(/\\S+/g)) {
      const range = document.createRange();
      range.setStart(node, m.index);
      range.setEnd(node, m.index + m[0].length);
      const lines = new Set([...range.getClientRects()].map(r => Math.round(r.top)));
      if (lines.size > 1) broken.push(m[0]);
    }
  }
}
return broken;"""


class Layout(LabPageTest):
    """One file that needs nothing else, and fits a phone of 375 px and a
    desk; the screenshots go beside the build, for the README."""

    def test_one_file(self):
        with open(PAGE, encoding="utf-8") as page:
            text = page.read()
        self.assertNotIn("http", text, "nothing from the network")
        self.assertNotIn("src=", text, "no other file")

    def test_phone_and_desk(self):
        query = "?metodo=Burbuja,Sacudida&claves=5,3,8,1,4,3,9,2,7,3&paso=40"
        for screen in [browser.PHONE, browser.DESK]:
            width = screen["width"]
            with self.subTest(width=width):
                self.browser.screen(screen)
                self.open(query)
                self.assertEqual(self.script("return [innerWidth, "
                                             "document.documentElement.clientWidth]"),
                                 [width, width], "the viewport is the screen's")
                self.assertLessEqual(self.script("return document.documentElement.scrollWidth"),
                                     width, "nothing scrolls sideways")
                self.assertEqual(self.script(OVERFLOWING, width), [])
                self.assertEqual(self.script(BROKEN_HEADINGS), [])
                self.assertEqual(self.script(OUT_OF_REACH, width), [])
                self.script("scrollTo(0, 0)")
                self.browser.screen(dict(screen, height=1400, deviceScaleFactor=1))
                shot = os.path.join(SCREENSHOTS, "lab-%d.png" % width)
                self.assertTrue(self.driver.save_screenshot(shot), shot)


if __name__ == "__main__":
    browser.main()
