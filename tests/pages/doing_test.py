"""The lab page's parts where the student acts, in Chromium, driven by clicks
and keys and compared with the native library: the practice of every kind of
question (a wrong answer told part by part and the trace played to its
moment, a right one, the score of first tries), the predictions while a
method plays, and carrying a method out on the bars, with a right and a
wrong action of each kind."""

import itertools
import json
import os
import re
import subprocess

import browser
import lab_page
from lab_page import listed, native

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

class DoingTest(lab_page.LabPageTest):
    # Keeps every first try that the page tells ("ordvect:primer-intento")
    # in window.primerosIntentos.
    LISTEN_TO_FIRST_TRIES = """
    window.primerosIntentos = [];
    document.addEventListener("ordvect:primer-intento",
                              e => window.primerosIntentos.push(e.detail));"""

    def first_tries(self):
        return self.script("return window.primerosIntentos")

    def position(self):
        return int(re.match(r"suceso (\d+) de", self.text_of("#posicion")).group(1))

    def total(self):
        return int(re.match(r"suceso \d+ de (\d+)", self.text_of("#posicion")).group(1))

    def wait_for_position(self, at, what):
        self.wait_for(lambda: self.text_of("#posicion").startswith("suceso %d de" % at), what)


def listed_words(items):
    """Slots as the page lists them: "1, 2 y 3"."""
    words = [str(i) for i in items]
    return words[0] if len(words) == 1 else ", ".join(words[:-1]) + " y " + words[-1]


def ordered_by_other_count(method, keys, rank_count, different):
    """An order of keys 1 .. n whose count is (or, with different, is not)
    rank_count, other than keys itself; None when there is none."""
    for order in itertools.permutations(range(1, len(keys) + 1)):
        if list(order) == keys:
            continue
        made = native("contar", method, listed(order))["comparaciones"]
        if (made != rank_count) == different:
            return list(order), made
    return None, None


class PracticeKinds(DoingTest):
    """Every kind, chosen in the list after the "Practicar" button: a wrong
    answer names its wrong part, shows the library's solution and plays the
    trace; the right one is marked right; only first tries score."""

    def answer_rightly(self, kind, x):
        if kind == "casillas":
            self.type_into("practica-casillas", " ".join(x["casillas"]))
        elif kind == "cuentas":
            self.type_into("practica-comparaciones", str(x["comparaciones"]))
            self.type_into("practica-copias", str(x["copias"]))
        elif kind == "estabilidad":
            self.field("practica-si" if x["mantiene_orden"] else "practica-no").click()
        elif kind == "ciclos":
            self.type_into("practica-ciclos", "\n".join(" ".join(c) for c in x["ciclos"]))
            self.type_into("practica-devuelto", x["devuelto"])
        elif kind == "metodo":
            for row in self.driver.find_elements(By.CSS_SELECTOR, "#practica-metodos .fila"):
                box = row.find_element(By.CSS_SELECTOR, ".practica-metodo")
                name = box.get_attribute("value")
                if box.is_selected() != (name in x["productores"]):
                    box.click()
                field = row.find_element(By.CSS_SELECTOR, ".practica-etapas")
                field.clear()
                if name in x["productores"]:
                    field.send_keys(" ".join(map(str, x["etapas"][name])))
        elif kind == "claves":
            # Another order with the count asked for, when there is one: the
            # page runs the library on what is typed.
            wanted = [x["objetivo_comparaciones"], x["mas"], x["menos"]][x["objetivo"]]
            order, _ = ordered_by_other_count(x["metodo"], x["ejemplo"], wanted, False)
            self.type_into("practica-orden", " ".join(map(str, order or x["ejemplo"])))
            if x["objetivo"] != 0:
                self.type_into("practica-orden-comparaciones", str(wanted))
        elif kind == "ordenes":
            self.answer_orders(x, x["mejores"], x["peores"])
        elif kind == "copias":
            a, b = x["copias_metodo"], x["copias_otro"]
            self.field("practica-menos-%d" % (0 if a < b else 1 if a > b else 2)).click()

    # Each: the wrong answer, and a text that the verdict must hold: what
    # was expected, beside what was given.
    def answer_wrongly(self, kind, x):
        first = 1 if x["metodo"] in ("InsDirecta", "InsDirecta2") else 0
        if kind == "casillas":
            self.type_into("practica-casillas", " ".join(["99"] + x["casillas"][1:]))
            return "la casilla %d es %s, no 99" % (first, x["casillas"][0])
        if kind == "cuentas":
            self.type_into("practica-comparaciones", str(x["comparaciones"] + 1))
            self.type_into("practica-copias", str(x["copias"]))
            return "son %d comparaciones, no %d" % (x["comparaciones"], x["comparaciones"] + 1)
        if kind == "estabilidad":
            self.field("practica-no" if x["mantiene_orden"] else "practica-si").click()
            return "la respuesta es «%s»" % ("sí" if x["mantiene_orden"] else "no")
        if kind == "ciclos":
            cycles = [list(c) for c in x["ciclos"]]
            cycles[0][1] = "99"
            self.type_into("practica-ciclos", "\n".join(" ".join(c) for c in cycles))
            self.type_into("practica-devuelto", x["devuelto"])
            return "ciclo 1: la casilla 1 es %s, no 99" % x["ciclos"][0][1]
        if kind == "metodo":
            # Nothing ticked is no answer: one method that does not apply.
            other = next(box for box in self.driver.find_elements(
                By.CSS_SELECTOR, "#practica-metodos .practica-metodo")
                if box.get_attribute("value") not in x["productores"])
            other.click()
            return "sobra %s: ninguna etapa suya deja los registros así" % other.get_attribute(
                "value")
        if kind == "claves":
            wanted = [x["objetivo_comparaciones"], x["mas"], x["menos"]][x["objetivo"]]
            order, made = ordered_by_other_count(x["metodo"], x["ejemplo"], wanted, True)
            self.type_into("practica-orden", " ".join(map(str, order)))
            return "sobre ese orden %s hace %d comparaciones, no %d" % (x["metodo"], made, wanted)
        if kind == "ordenes":
            wrong = next(o for o in x["peores"] if o not in x["mejores"])
            self.answer_orders(x, [wrong], x["peores"])
            best = x["mejores"]
            return "el mejor caso %s %s, no %s" % (
                "es" if len(best) == 1 else "son", listed_words(best), wrong)
        a, b = x["copias_metodo"], x["copias_otro"]
        self.field("practica-menos-%d" % (1 if a < b else 0)).click()
        fewer = x["metodo"] if a < b else x["otro"] if a > b else None
        return ("hace menos " + fewer if fewer else "ninguno hace menos") + ": %s hace %d copias" % (
            x["metodo"], a)

    def answer_orders(self, x, best, worst):
        """Each input's count typed, and its cases ticked as given."""
        rows = self.driver.find_elements(By.CSS_SELECTOR, "#practica-ordenes .fila")
        for row, order, count in zip(rows, x["ordenes"], x["cuentas_ordenes"]):
            field = row.find_element(By.CSS_SELECTOR, ".practica-cuenta")
            field.clear()
            field.send_keys(str(count))
            for case, chosen in [("mejor", best), ("peor", worst)]:
                box = row.find_element(By.CSS_SELECTOR, ".practica-" + case)
                if box.is_selected() != (order in chosen):
                    box.click()

    def seed(self):
        return int(re.search(r"practica=(\d+)", self.driver.current_url).group(1))

    @staticmethod
    def seed_with_a_wrong_answer(kind):
        """A seed whose exercise has a wrong answer of the kind the test
        gives: an order of the keys with another count, an order that is
        the worst case and not the best, a method named that leaves the
        records otherwise."""
        for seed in itertools.count(1):
            x = native("practica", seed, kind)
            if kind == "claves" and x["menos"] == x["mas"]:
                continue
            if kind == "ordenes" and set(x["peores"]) <= set(x["mejores"]):
                continue
            if kind == "metodo" and len(x["candidatos"]) == len(x["productores"]):
                continue
            return seed, x

    def verdict(self):
        return self.text_of("#practica-resultado")

    def test_every_kind_wrong_then_right(self):
        self.open()
        self.field("abrir-practica").click()
        kinds = ["casillas", "cuentas", "estabilidad", "ciclos", "metodo", "claves", "ordenes",
                 "copias"]
        for asked, kind in enumerate(kinds, start=1):
            with self.subTest(kind=kind):
                Select(self.field("practica-tipo")).select_by_value(kind)
                self.assertIn("tipo=" + kind, self.driver.current_url)
                drawn = native("practica", self.seed(), kind)
                self.assertIn(drawn["enunciado"], self.text_of("#practica-pregunta"))
                seed, x = self.seed_with_a_wrong_answer(kind)
                self.type_into("practica-semilla", str(seed) + Keys.TAB)
                self.assertIn("practica=%d" % seed, self.driver.current_url)
                self.assertIn(x["enunciado"], self.text_of("#practica-pregunta"))
                said = self.answer_wrongly(kind, x)
                self.field("comprobar").click()
                self.assertTrue(self.verdict().startswith("No es correcto"), self.verdict())
                self.assertIn(said, self.verdict())
                self.assertTrue(self.field("practica-solucion").is_displayed(), "the solution")
                if kind == "casillas":
                    self.assertEqual(
                        len(self.driver.find_elements(By.CSS_SELECTOR, "#practica-respuesta .mal")),
                        1, "one slot marked")
                    self.wait_for_position(x["fin_paso"], "played to the end of the step")
                if kind == "cuentas":
                    self.wait_for(lambda: self.position() == self.total() > 0, "played to the end")
                    self.assertEqual(self.text_of("#comparaciones-0"), str(x["comparaciones"]))
                if kind == "metodo":
                    self.assertIn(x["productores"][0], self.text_of("#reproductor h2"))
                # Right at the second try: marked right, not scored.
                self.answer_rightly(kind, x)
                self.field("comprobar").click()
                self.assertEqual(self.verdict(), "¡Correcto!")
                self.assertEqual(self.text_of("#practica-puntos"),
                                 "correctas a la primera: 0 de %d" % asked)
        # Right at the first try, by Enter in the field.
        self.field("otro-ejercicio").click()
        x = native("practica", self.seed(), "copias")
        self.answer_rightly("copias", x)
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertEqual(self.verdict(), "¡Correcto!")
        self.assertEqual(self.text_of("#practica-puntos"), "correctas a la primera: 1 de 9")

    def test_a_link_with_a_kind_and_an_unknown_kind(self):
        self.open("?practica=7&tipo=ciclos")
        x = native("practica", 7, "ciclos")
        self.assertIn(x["enunciado"], self.text_of("#practica-pregunta"))
        self.open("?practica=7&tipo=<b>x</b>")
        self.assertIn("tipo de pregunta desconocido", self.text_of("#mensaje"))
        self.assertNotIn("<b", self.field("mensaje").get_attribute("innerHTML"))


class Predict(DoingTest):
    """A play stops at the end of each step and asks about the next, at the
    top speed too; a right and a wrong prediction of the slots, of the
    comparisons and of where the pivot ends."""

    def predict(self, answer, step):
        self.type_into("prediccion-respuesta", answer + Keys.ENTER)
        self.wait_for_position(step["hasta"], "the step played to its end")
        return self.text_of("#prediccion-resultado")

    def question(self):
        return self.text_of("#prediccion-pregunta")

    def test_slots_comparisons_and_pivot(self):
        keys = [5, 3, 8, 1, 4, 3, 9, 2]
        for method, what, right, wrong, said in [
            ("Burbuja", "casillas", lambda s: " ".join(s["esperado"]["casillas"]),
             lambda s: " ".join(["99"] + s["esperado"]["casillas"][1:]),
             lambda s: "la casilla 0 es %s, no 99" % s["esperado"]["casillas"][0]),
            ("Sacudida", "comparaciones", lambda s: str(s["comparaciones"]),
             lambda s: str(s["comparaciones"] + 2),
             lambda s: "son %d comparaciones, no %d" % (s["comparaciones"], s["comparaciones"] + 2)),
            ("Rapido", "pivote", lambda s: str(s["esperado"]["pivote"]),
             lambda s: str(s["esperado"]["pivote"] + 1),
             lambda s: "el pivote queda en la casilla %d, no %d" % (s["esperado"]["pivote"],
                                                                      s["esperado"]["pivote"] + 1)),
        ]:
            with self.subTest(method=method, what=what):
                steps = [s for s in native("pasos", method, listed(keys)) if s["hasta"] > s["desde"]]
                self.open("?metodo=%s&claves=%s" % (method, listed(keys)))
                # At the top speed, a frame plays past a step's end: the play
                # must still stop there.
                self.field("velocidad").send_keys(Keys.END)
                Select(self.field("predecir-que")).select_by_value(what)
                self.field("predecir").click()
                self.assertIn("Paso 1 ", self.question())
                self.assertEqual(self.predict(right(steps[0]), steps[0]), "Paso 1: ¡Correcto!")
                self.assertIn("Paso 2 ", self.question(), "the next question waits")
                verdict = self.predict(wrong(steps[1]), steps[1])
                self.assertTrue(verdict.startswith("Paso 2: No es correcto"), verdict)
                self.assertIn(said(steps[1]), verdict)
                if what == "casillas":
                    marks = self.driver.find_elements(By.CSS_SELECTOR, "#prediccion-marcas .mal")
                    self.assertEqual(len(marks), 1)
                self.assertEqual(self.text_of("#prediccion-puntos"), "predicciones correctas: 1 de 2")
                self.assertEqual(self.position(), steps[1]["hasta"], "held at the step's end")

    def test_the_practices_reading_of_the_same_slots(self):
        """Shell, practice seed 2: the slots typed with capital letters are
        right in a prediction of the practice's step as in the practice;
        bare keys are wrong in both, for the same reasons, letters said to
        be required."""
        x = native("practica", 2, "casillas")
        keys = listed(x["claves"])
        step = native("pasos", "Shell", keys)[x["paso"] - 1]
        for typed in ["1 3C 2 3A 4A 3B 4B 6 4C 7 4D", "1 3 2 3 4 3 4 6 4 7 4"]:
            with self.subTest(typed=typed):
                graded = native("calificar", 2, 1, json.dumps({"casillas": typed}))
                self.open("?metodo=Shell&claves=%s&paso=%d" % (keys, step["desde"]))
                self.predicting()
                self.assertIn("Paso %d " % x["paso"], self.question())
                self.assertIn("Escriba las claves repetidas con su letra", self.question(),
                              "letters asked for, as the practice asks them")
                verdict = self.predict(typed, step)
                if graded["veredicto"] == "correcta":
                    self.assertEqual(verdict, "Paso %d: ¡Correcto!" % x["paso"])
                else:
                    self.assertTrue(verdict.startswith("Paso %d: No es correcto: " % x["paso"]),
                                    verdict)
                    for part in graded["mal"]:
                        self.assertIn(part, verdict)
                    self.assertIn("llevan su letra", verdict)

    def predicting(self, what="casillas"):
        """Predictions of `what` ticked, as a reload may have left them."""
        Select(self.field("predecir-que")).select_by_value(what)
        if not self.field("predecir").is_selected():
            self.field("predecir").click()

    def button(self, text):
        return next(b for b in self.driver.find_elements(By.CSS_SELECTOR, "#reproductor button")
                    if b.text == text)

    def test_follows_the_player(self):
        """Ticked at event 0, then «etapa ▶▶» and → five times: the question
        is on the step the player is in; an empty answer is no try; the
        answer plays on from there to the step's end, never back; asked
        again after going back, the step scores no second time."""
        keys = listed([5, 3, 8, 1, 4, 3, 9, 2])
        steps = native("pasos", "Burbuja", keys)
        self.open("?metodo=Burbuja&claves=" + keys)
        self.script(self.LISTEN_TO_FIRST_TRIES)
        self.predicting()
        self.assertIn("Paso 1 ", self.question())
        self.button("etapa ▶▶").click()
        for _ in range(5):
            self.driver.switch_to.active_element.send_keys(Keys.ARROW_RIGHT)
        at = steps[0]["hasta"] + 5
        self.assertEqual(self.position(), at)
        step = next(s for s in steps if s["desde"] <= at < s["hasta"])
        number = steps.index(step) + 1
        self.assertIn("Paso %d " % number, self.question())
        self.type_into("prediccion-respuesta", "  " + Keys.ENTER)
        self.assertEqual(self.text_of("#prediccion-resultado"),
                         "Falta la respuesta: no cuenta como intento. Escriba su predicción antes "
                         "de ver el paso.")
        self.assertTrue(self.field("prediccion-forma").is_displayed(), "still asked")
        self.assertEqual(self.text_of("#prediccion-puntos"), "", "no try counted")
        self.assertEqual(self.position(), at)
        # Every position shown from now on.
        self.script("""
          window.posiciones = [];
          new MutationObserver(() => window.posiciones.push(
              document.getElementById("posicion").textContent))
            .observe(document.getElementById("posicion"), {childList: true, characterData: true,
                                                            subtree: true});""")
        verdict = self.predict(" ".join(step["esperado"]["casillas"]), step)
        self.assertEqual(verdict, "Paso %d: ¡Correcto!" % number)
        shown = [int(re.match(r"suceso (\d+)", p).group(1)) for p in self.script(
            "return window.posiciones")]
        self.assertGreaterEqual(min(shown), at, "the answer rewound the player: %s" % shown)
        self.assertEqual(self.first_tries(),
                         [{"modo": "prediccion", "metodo": "Burbuja", "correcta": True}])
        self.assertIn("Paso %d " % (number + 1), self.question(), "the next step asked")
        # Back to the start of the step predicted: asked again, and not
        # counted again.
        self.button("◀◀ etapa").click()
        self.assertEqual(self.position(), step["desde"])
        self.assertIn("Paso %d " % number, self.question())
        verdict = self.predict(" ".join(step["esperado"]["casillas"]), step)
        self.assertIn("no cuenta otra vez", verdict)
        self.assertEqual(self.text_of("#prediccion-puntos"), "predicciones correctas: 1 de 1")
        self.assertEqual(len(self.first_tries()), 1)

    def tap_slot(self, slot, slots):
        """A click on the middle of a slot's bar on the first panel's canvas
        (one group of slots, as Burbuja's and Rapido's)."""
        canvas = self.driver.find_element(By.CSS_SELECTOR, "#reproductor canvas.lienzo")
        # Clear of the player's controls, which stay at the top.
        self.script("arguments[0].scrollIntoView({block: 'center'})", canvas)
        width = canvas.size["width"]
        x = (slot + 0.5) * width / slots - width / 2
        ActionChains(self.driver).move_to_element_with_offset(canvas, int(x), 0).click().perform()

    def test_answered_by_tapping_the_bars(self):
        """The slot where the pivot ends, and the slots a pass changes, by
        taps on the bars; and by the keyboard alone in the same field."""
        keys = [5, 3, 8, 1, 4, 3, 9, 2]
        steps = [s for s in native("pasos", "Rapido", listed(keys)) if s["hasta"] > s["desde"]]
        self.open("?metodo=Rapido&claves=" + listed(keys))
        self.predicting("pivote")
        self.assertIn("queda el pivote", self.question())
        self.tap_slot(steps[0]["esperado"]["pivote"] + 1, len(keys))
        self.tap_slot(steps[0]["esperado"]["pivote"], len(keys))
        self.assertEqual(self.field("prediccion-respuesta").get_attribute("value"),
                         str(steps[0]["esperado"]["pivote"]), "the last slot tapped")
        self.field("prediccion-comprobar").click()
        self.wait_for_position(steps[0]["hasta"], "the step played to its end")
        self.assertEqual(self.text_of("#prediccion-resultado"), "Paso 1: ¡Correcto!")

        steps = native("pasos", "Burbuja", listed(keys))
        self.open("?metodo=Burbuja&claves=" + listed(keys))
        self.predicting("cambian")
        self.assertIn("qué casillas cambian", self.question())
        changed = steps[0]["esperado"]["cambian"]
        for slot in reversed(changed + [changed[0]]):
            self.tap_slot(slot, len(keys))
        self.tap_slot(changed[0], len(keys))  # tapped three times: in
        self.assertEqual(self.field("prediccion-respuesta").get_attribute("value"),
                         " ".join(map(str, changed)))
        self.field("prediccion-comprobar").click()
        self.wait_for_position(steps[0]["hasta"], "the step played to its end")
        self.assertEqual(self.text_of("#prediccion-resultado"), "Paso 1: ¡Correcto!")
        # A slot too many, typed: told which slots change.
        wrong = steps[1]["esperado"]["cambian"] + [0]
        verdict = self.predict(" ".join(map(str, wrong)), steps[1])
        self.assertIn("No es correcto: cambian las casillas %s" % listed_words(
            steps[1]["esperado"]["cambian"]), verdict)
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#prediccion-marcas .mal")),
                         1, "slot 0 marked")
        # The keyboard alone: the answer typed in the field, Enter.
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"),
                         "prediccion-respuesta")
        self.assertEqual(self.predict(" ".join(map(str, steps[2]["esperado"]["cambian"])),
                                      steps[2]), "Paso 3: ¡Correcto!")

    def test_a_play_waits_for_the_prediction(self):
        steps = native("pasos", "InsDirecta", "4,2,3,1")
        self.open("?metodo=InsDirecta&claves=4,2,3,1")
        self.field("predecir").click()
        self.driver.find_element(By.CSS_SELECTOR, "#seccion-animacion h2").click()
        self.driver.switch_to.active_element.send_keys(" ")
        self.wait_for(lambda: "antes de ver el paso" in self.text_of("#prediccion-resultado"),
                      "the play was stopped")
        self.assertEqual(self.position(), steps[0]["desde"])


MISCONCEPTIONS = ["criba-un-paso", "criba-primer-hijo", "insercion-por-intercambios",
                  "seleccion-intercambia-cada-minimo", "particion-pasa-iguales",
                  "burbuja-sin-acortar", "mezcla-toma-de-i", "shell-vecinos"]


class SteppingBack(DoingTest):
    """Back at the start, the player shows no value for a local record that
    no event has written yet."""

    def test_back_to_the_start(self):
        self.open("?metodo=InsDirecta&claves=4,2,3,1")
        locals_line = lambda: self.text_of("#reproductor .temporales").strip()
        buttons = {b.text: b for b in self.driver.find_elements(By.CSS_SELECTOR, "#reproductor button")}
        self.assertEqual(locals_line(), "", "nothing written at the start")
        while "x = " not in locals_line():
            buttons["paso ▶"].click()
            self.assertLess(self.position(), 20, "x written within the first events")
        written_at = self.position()
        for back in ["◀ paso", "inicio"]:
            while self.position() > 0:
                buttons[back].click()
                if self.position() < written_at:
                    self.assertNotIn("x = ", locals_line(), "at %d, by %s" % (self.position(), back))
            self.assertEqual(locals_line(), "", "back at the start by " + back)
            while self.position() < written_at:
                buttons["paso ▶"].click()


def flattened(steps):
    """Steps and their parts, each after the step it belongs to."""
    for step in steps:
        yield step
        yield from flattened(step["partes"])


def run_as_actions(run):
    """The native run as the student's actions, each (action, first place,
    second place, the slots after it, how many events it makes). An exchange
    is one action where the independent stepper exchanges two slots and the
    run makes it with three copies through a local record, writing those two
    slots and leaving the stepper's slots; every other event is an action of
    its own. Fails when the run leaves out one of the stepper's exchanges."""
    events = run["sucesos"]
    exchanges = [x for x in run["intercambios_esperados"] if x[0] != x[1]]
    found, e = 0, 0
    while e < len(events):
        expected = exchanges[found] if found < len(exchanges) else None
        three = events[e:e + 3]
        if (expected and len(three) == 3 and all(ev[0] == 1 for ev in three)
                and not three[0][1].isdigit()
                and {ev[1] for ev in three[1:]} == {str(expected[0]), str(expected[1])}
                and three[2][3] == expected[2]):
            yield "intercambiar", str(expected[0]), str(expected[1]), three[2][3], 3
            found += 1
            e += 3
            continue
        kind, a, b, after = events[e]
        yield ("comparar", a, b, after, 1) if kind == 0 else ("copiar", b, a, after, 1)
        # An exchange made by copies apart (SelDirecta's, through min).
        if expected and after == expected[2]:
            found += 1
        e += 1
    assert found == len(exchanges), "the run makes %d of the stepper's %d exchanges" % (
        found, len(exchanges))


def run_name(code, locals_):
    """A local record's name, from its place code."""
    return next(name for name, c in locals_.items() if c == code)


class BeTheMethod(DoingTest):
    """Every method carried out on the keys of a seed, each in one script
    that the page runs: the actions of the native run, an exchange where the
    independent stepper exchanges; after every step the bars are the
    stepper's; each method gets a wrong action (a comparison, an exchange or
    a copy), which is corrected in place. Then the keyboard, and a phone."""

    # Carries out [[first place, second place, button], ...]: a place by its
    # slot's number or its local record's name. Returns, after each action,
    # [verdict, the bars' labels, whether a place is marked wrong].
    CARRY_OUT = """
    const place = name => /^\\d+$/.test(name)
        ? document.querySelector("#hacer-barras [data-lugar='" + name + "']")
        : [...document.querySelectorAll("#hacer-auxiliares .lugar")]
              .find(b => b.textContent.startsWith(name + " ="));
    return arguments[0].map(([first, second, button]) => {
      place(first).click();
      place(second).click();
      document.getElementById(button).click();
      return [document.getElementById("hacer-resultado").textContent,
              [...document.querySelectorAll("#hacer-barras .nombre-lugar")].map(b => b.textContent),
              document.querySelector("#hacer-tablero .equivocada") !== null];
    });"""
    BUTTONS = {"comparar": "hacer-comparar", "intercambiar": "hacer-intercambiar",
               "copiar": "hacer-copiar"}

    def bars(self):
        return [b.text for b in
                self.driver.find_elements(By.CSS_SELECTOR, "#hacer-barras .nombre-lugar")]

    @staticmethod
    def wrong_of(a, b, slots):
        """The places of a wrong action of the same kind: a slot changed."""
        other = next(str(s) for s in range(slots) if str(s) not in (a, b))
        return (a, other) if b.isdigit() else (other, b)

    def test_every_method(self):
        cases = [("Burbuja", 3, "intercambiar"), ("Sacudida", 4, "comparar"),
                 ("Peinado", 5, "intercambiar"), ("InsDirecta", 6, "copiar"),
                 ("InsDirecta2", 7, "comparar"), ("InsBinaria", 8, "copiar"),
                 ("Shell", 10, "copiar"), ("SelDirecta", 9, "copiar"),
                 ("Monticulo", 11, "intercambiar"), ("Rapido", 12, "comparar"),
                 ("Encontrar", 13, "intercambiar"), ("MezclaDir", 14, "copiar")]
        for method, seed, wrong_kind in cases:
            with self.subTest(method=method):
                run = native("hacer", method, seed)
                actions = list(run_as_actions(run))
                wrong_at = next(i for i, a in enumerate(actions) if a[0] == wrong_kind)
                slots = len(run["inicial"])
                self.open("?hacer=%s&hacer_semilla=%d" % (method, seed))
                self.assertEqual(self.bars(), run["inicial"])
                given = [list(self.wrong_of(a, b, slots) if i == wrong_at else (a, b)) +
                         [self.BUTTONS[action]] for i, (action, a, b, _, _) in enumerate(actions)]
                shown = self.script(self.CARRY_OUT, given)
                bars_at = {0: run["inicial"]}  # event -> the bars once it is made
                made = 0
                for i, ((action, a, b, after, events), (verdict, bars, marked)) in enumerate(
                        zip(actions, shown)):
                    made += events
                    bars_at[made] = bars
                    if i == wrong_at:
                        self.assertTrue(verdict.startswith("No: el método"), verdict)
                        self.assertTrue(marked, "the wrong place marked")
                    else:
                        self.assertTrue(verdict.startswith("Bien"), (i, action, a, b, verdict))
                    self.assertEqual(bars, after, "the slots after action %d, %s" % (i, action))
                # The stepper's slots after every step, at the event where
                # the library's step ends.
                ends = [s["hasta"] for s in flattened(run["pasos"])]
                expected = [s["casillas"] for s in flattened(run["pasos_esperados"])]
                self.assertEqual(len(ends), len(expected), "as many steps as the stepper's")
                for step, (end, slots_after) in enumerate(zip(ends, expected)):
                    self.assertIn(end, bars_at, "step %d ends between actions" % (step + 1))
                    self.assertEqual(bars_at[end], slots_after, "the slots after step %d" % (step + 1))
                self.assertTrue(self.text_of("#hacer-paso").startswith("Terminado"))
                self.assertEqual(self.text_of("#hacer-puntos"),
                                 "acciones correctas a la primera: %d de %d"
                                 % (len(actions) - 1, len(actions)))

    def test_by_the_keyboard(self):
        """The arrows move among the places, Enter chooses, the action's
        letter acts, Esc forgets the choice; the player beside does not
        move."""
        run = native("hacer", "InsBinaria", 8)
        self.open("?metodo=Burbuja&claves=3,1,2&hacer=InsBinaria&hacer_semilla=8")
        places = lambda: self.driver.find_elements(By.CSS_SELECTOR, "#hacer-tablero .lugar")
        codes = [p.get_attribute("data-lugar") for p in places()]
        locals_ = {p.text.split(" =")[0]: p.get_attribute("data-lugar") for p in places()
                   if not p.get_attribute("data-lugar").isdigit()}
        focused = lambda: self.driver.switch_to.active_element
        for action, a, b, after, _ in list(run_as_actions(run))[:4]:
            self.script("arguments[0].focus()", places()[0])
            for name in [a, b]:
                at = codes.index(focused().get_attribute("data-lugar"))
                to = codes.index(name if name.isdigit() else locals_[name])
                focused().send_keys(*([Keys.ARROW_RIGHT] * ((to - at) % len(codes)) + [Keys.ENTER]))
            focused().send_keys({"comparar": "c", "intercambiar": "i", "copiar": "m"}[action])
            self.assertTrue(self.text_of("#hacer-resultado").startswith("Bien"),
                            self.text_of("#hacer-resultado"))
            self.assertEqual(self.bars(), after)
        self.script("arguments[0].focus()", places()[0])
        focused().send_keys(Keys.ARROW_LEFT, Keys.ENTER)
        self.assertEqual(self.text_of("#hacer-eleccion"), "elegidas: " + (
            "la casilla %s" % codes[-1] if codes[-1].isdigit() else run_name(codes[-1], locals_)))
        focused().send_keys(Keys.ESCAPE)
        self.assertEqual(self.text_of("#hacer-eleccion"), "nada elegido")
        self.assertTrue(self.text_of("#posicion").startswith("suceso 0 de "),
                        "the player's keys are not these")

    def carry_out(self, given):
        """The CARRY_OUT script's answer for [[place, place, action], ...]."""
        return self.script(self.CARRY_OUT, [[a, b, self.BUTTONS[action]] for a, b, action in given])

    @staticmethod
    def actions_up_to(run, event):
        """The native run's actions that make its first `event` events."""
        made, done = 0, []
        for action in run_as_actions(run):
            if made == event:
                return done
            assert made < event, "event %d falls inside an action" % event
            done.append(action)
            made += action[4]
        assert made == event, "the run makes %d events, not %d" % (made, event)
        return done

    def test_the_right_places_the_wrong_way(self):
        """A copy the wrong way round and a comparison of the slots that the
        method exchanges are refused, said why, and corrected."""
        run = native("hacer", "Rapido", 12)
        actions = list(run_as_actions(run))
        self.open("?hacer=Rapido&hacer_semilla=12")
        copy = next(i for i, a in enumerate(actions) if a[0] == "copiar")
        exchange = next(i for i, a in enumerate(actions) if a[0] == "intercambiar")
        self.assertLess(copy, exchange)
        given = [(a, b, action) for action, a, b, _, _ in actions[:exchange + 1]]
        given[copy] = (given[copy][1], given[copy][0], "copiar")
        given[exchange] = (given[exchange][0], given[exchange][1], "comparar")
        shown = self.carry_out(given)
        for i in (copy, exchange):
            verdict, bars, _ = shown[i]
            self.assertTrue(verdict.startswith("No: el método"), verdict)
            self.assertEqual(bars, actions[i][3], "the method's own action made in its place")
        self.assertIn("Su copia va al revés.", shown[copy][0])
        self.assertIn("Aquí no se comparan: se intercambian.", shown[exchange][0])
        self.assertEqual(self.text_of("#hacer-puntos"), "acciones correctas a la primera: %d de %d"
                         % (exchange - 1, exchange + 1))

    def test_misconceptions_named(self):
        """The action of each misconception's variant where it parts from its
        method is named as that misconception, with where the two part."""
        for name in MISCONCEPTIONS:
            with self.subTest(misconception=name):
                seed = 4
                part = native("concepcion", name, seed)
                run = native("hacer", part["metodo"], seed)
                self.assertEqual(run["claves"], part["claves"])
                before = self.actions_up_to(run, part["suceso"])
                self.open("?hacer=%s&hacer_semilla=%d" % (part["metodo"], seed))
                self.assertEqual(self.bars(), run["inicial"])
                action, a, b = part["accion"]
                shown = self.carry_out([(a, b, act) for act, a, b, _, _ in before] +
                                       [(a, b, action)])
                self.assertTrue(all(v.startswith("Bien") for v, _, _ in shown[:-1]),
                                [v for v, _, _ in shown])
                verdict = shown[-1][0]
                self.assertTrue(verdict.startswith("No: el método"), verdict)
                self.assertIn(part["frase"], verdict)
                self.assertIn("en el suceso %d," % (part["suceso"] + 1), verdict)

    def test_focus_undo_and_hint(self):
        """By the keyboard alone: after each action the focus stays on the
        place the student is on, Tab goes on from there, the player does not
        move; D undoes the last action and keeps its first try; P shows the
        next action, which then scores no first try."""
        run = native("hacer", "InsBinaria", 8)
        actions = list(run_as_actions(run))
        self.open("?metodo=Burbuja&claves=3,1,2&hacer=InsBinaria&hacer_semilla=8")
        self.script(self.LISTEN_TO_FIRST_TRIES)
        places = lambda: self.driver.find_elements(By.CSS_SELECTOR, "#hacer-tablero .lugar")
        codes = [p.get_attribute("data-lugar") for p in places()]
        locals_ = {p.text.split(" =")[0]: p.get_attribute("data-lugar") for p in places()
                   if not p.get_attribute("data-lugar").isdigit()}
        focused = lambda: self.driver.switch_to.active_element
        code_of = lambda name: name if name.isdigit() else locals_[name]
        self.script("arguments[0].focus()", places()[0])

        def do(action, a, b):
            for name in [a, b]:
                at = codes.index(focused().get_attribute("data-lugar"))
                to = codes.index(code_of(name))
                focused().send_keys(*([Keys.ARROW_RIGHT] * ((to - at) % len(codes)) + [Keys.ENTER]))
            focused().send_keys({"comparar": "c", "intercambiar": "i", "copiar": "m"}[action])
            self.assertEqual(focused().get_attribute("data-lugar"), code_of(b),
                             "the focus on the place last chosen")

        for action, a, b, after, _ in actions[:3]:
            do(action, a, b)
            self.assertTrue(self.text_of("#hacer-resultado").startswith("Bien"))
            self.assertEqual(self.bars(), after)
        at = codes.index(focused().get_attribute("data-lugar"))
        focused().send_keys(Keys.TAB)
        self.assertEqual(focused().get_attribute("data-lugar"), codes[(at + 1) % len(codes)],
                         "Tab goes on from the place")
        self.assertEqual(self.text_of("#hacer-puntos"), "acciones correctas a la primera: 3 de 3")
        focused().send_keys("d")
        self.assertEqual(self.bars(), actions[1][3], "undone to the slots before the last action")
        self.assertEqual(self.text_of("#hacer-puntos"), "acciones correctas a la primera: 3 de 3")
        self.assertTrue(focused().get_attribute("data-lugar") is not None, "the focus on the board")
        do(*actions[2][:3])
        self.assertEqual(self.text_of("#hacer-puntos"), "acciones correctas a la primera: 3 de 3",
                         "an action undone and made again keeps its first try")
        focused().send_keys("p")
        hint = self.text_of("#hacer-resultado")
        self.assertTrue(hint.startswith("Pista: el método "), hint)
        hinted = {p.get_attribute("data-lugar") for p in
                  self.driver.find_elements(By.CSS_SELECTOR, "#hacer-tablero .lugar.pista")}
        action, a, b, after, _ = actions[3]
        self.assertEqual(hinted, {code_of(a), code_of(b)})
        do(action, a, b)
        self.assertTrue(self.text_of("#hacer-resultado").startswith("Bien"))
        self.assertEqual(self.text_of("#hacer-puntos"), "acciones correctas a la primera: 3 de 4")
        self.assertEqual(self.first_tries(), [{"modo": "hacer", "metodo": "InsBinaria",
                                               "correcta": right} for right in [True, True, True, False]])
        self.assertTrue(self.text_of("#posicion").startswith("suceso 0 de "),
                        "the player's keys are not these")
        focused().send_keys(Keys.ARROW_RIGHT)
        self.assertTrue(self.text_of("#posicion").startswith("suceso 0 de "))

    def test_code_and_variables_from_the_start_and_back(self):
        """Before the first action no statement is marked and no local has a
        value; after it, the statement that made it and the local it wrote;
        undone, none again."""
        run = native("hacer", "Rapido", 12)
        action, a, b, after, _ = next(run_as_actions(run))
        self.assertEqual((action, a), ("copiar", "2"), "Rapido begins by taking its pivot into x")
        self.open("?hacer=Rapido&hacer_semilla=12")
        marked = lambda: [r.text for r in
                          self.driver.find_elements(By.CSS_SELECTOR, "#hacer-codigo .actual")]
        local_x = lambda: next(p.text for p in self.driver.find_elements(
            By.CSS_SELECTOR, "#hacer-auxiliares .lugar") if p.text.startswith("x ="))
        for moment in ["start", "undone"]:
            self.assertEqual(marked(), [], moment)
            self.assertEqual(local_x(), "x = —", moment)
            self.assertEqual(self.text_of("#hacer-variables"), "variables del método: —", moment)
            self.carry_out([(a, b, action)])
            self.assertEqual(len(marked()), 1)
            self.assertIn("x = ", marked()[0], "the statement that copies into x")
            self.assertEqual(local_x(), "x = " + run["inicial"][2])
            self.assertNotEqual(self.text_of("#hacer-variables"), "variables del método: —")
            self.field("hacer-deshacer").click()
        # Monticulo's first action is in Criba, far down its code: the
        # statement is scrolled into sight inside the code's box.
        run = native("hacer", "Monticulo", 4)
        action, a, b, _, _ = next(run_as_actions(run))
        self.open("?hacer=Monticulo&hacer_semilla=4")
        self.carry_out([(a, b, action)])
        box, row = self.script("""
          const rect = e => { const r = e.getBoundingClientRect(); return [r.top, r.bottom]; };
          return [rect(document.querySelector("#hacer-codigo .codigo")),
                  rect(document.querySelector("#hacer-codigo .actual"))];""")
        self.assertTrue(box[0] <= row[0] and row[1] <= box[1],
                        "the statement at %s, the box at %s" % (row, box))

    def test_a_phone(self):
        self.browser.screen(browser.PHONE)
        try:
            self.open("?hacer=MezclaDir&hacer_semilla=2")
            self.assertLessEqual(self.script("return document.documentElement.scrollWidth"), 375)
            run = native("hacer", "MezclaDir", 2)
            action, a, b, after, _ = next(run_as_actions(run))
            self.script(self.CARRY_OUT, [[a, b, self.BUTTONS[action]]])
            self.assertEqual(self.bars(), after)
            self.assertTrue(self.text_of("#hacer-resultado").startswith("Bien"))
            self.field("abrir-practica").click()
            self.assertLessEqual(self.script("return document.documentElement.scrollWidth"), 375)
        finally:
            self.browser.screen(browser.DESK)


class ExportEveryWay(DoingTest):
    """The attempts exported cover every way of doing that the progress
    table counts, and `ordvect-lab calificar` grades them all again to the
    page's first tries: predictions, one right and one wrong, and Burbuja
    carried out with one wrong action."""

    def test_predictions_and_actions_exported_and_graded_again(self):
        folder = os.path.join(self.browser.folder, "descargas")
        os.mkdir(folder)
        self.driver.execute_cdp_cmd("Page.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": folder})
        run = native("hacer", "Burbuja", 3)
        actions = list(run_as_actions(run))
        wrong_at = next(i for i, a in enumerate(actions) if a[0] == "intercambiar")
        self.open("?hacer=Burbuja&hacer_semilla=3")
        given = [list(BeTheMethod.wrong_of(a, b, len(run["inicial"])) if i == wrong_at else (a, b)) +
                 [BeTheMethod.BUTTONS[action]] for i, (action, a, b, _, _) in enumerate(actions)]
        self.script(BeTheMethod.CARRY_OUT, given)
        self.assertTrue(self.text_of("#hacer-paso").startswith("Terminado"))

        keys = [5, 3, 8, 1]
        steps = [s for s in native("pasos", "Burbuja", listed(keys)) if s["hasta"] > s["desde"]]
        self.open("?metodo=Burbuja&claves=%s" % listed(keys))
        Select(self.field("predecir-que")).select_by_value("comparaciones")
        self.field("predecir").click()
        for step, typed in [(steps[0], str(steps[0]["comparaciones"])),
                            (steps[1], str(steps[1]["comparaciones"] + 1))]:
            self.type_into("prediccion-respuesta", typed + Keys.ENTER)
            self.wait_for_position(step["hasta"], "the step played to its end")

        self.assertFalse(self.script("return document.getElementById('progreso-exportar').disabled"))
        self.script("document.getElementById('progreso-exportar').click()")
        path = os.path.join(folder, "intentos-ordvect-lab.json")
        self.wait_for(lambda: os.path.exists(path) and not any(
            f.endswith(".crdownload") for f in os.listdir(folder)), "the file downloaded")
        graded = subprocess.run([os.environ["ORDVECT_LAB"], "calificar", path],
                                capture_output=True, text=True)
        self.assertEqual(graded.returncode, 0, graded.stdout + graded.stderr)
        self.assertIn("Predicciones: 2 intentos, en 2 pasos; correctos al primer intento: 1 de 2\n",
                      graded.stdout)
        self.assertIn("Hacer de método: %d intentos, en %d acciones; correctas al primer intento: "
                      "%d de %d\n" % (len(actions), len(actions), len(actions) - 1, len(actions)),
                      graded.stdout)


if __name__ == "__main__":
    browser.main()
