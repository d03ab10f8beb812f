"""The practice as a student does it, in Chromium.  For every kind of
question, answers typed and chosen as a student gives them, on seeds chosen
for their case (equal keys with and without their letters, a tie in copies,
each target of the keys question, a method ticked too many or too few ...):
the verdict the page shows is the native build's for that answer, and its
outcome the one this test works out from the exercise's data and the
methods' descriptions.  «ver la traza» ends at exactly the step asked; the
progress outlives a reload, is kept in memory where storage is refused, and
its exported attempts are graded again by `ordvect-lab calificar` to the
same scores."""

import functools
import itertools
import json
import os
import re
import subprocess
import time

import lab_page
from lab_page import listed, native

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

LAB = os.environ.get("ORDVECT_LAB", "")
KINDS = ["casillas", "cuentas", "estabilidad", "ciclos", "metodo", "claves", "ordenes", "copias",
         "concepcion"]
# The methods that keep equal keys in their input order, as the methods'
# descriptions say: elsewhere a repeated key is written with its letter.
METHODS = ["Burbuja", "Sacudida", "Peinado", "InsDirecta", "InsDirecta2", "InsBinaria", "Shell",
           "SelDirecta", "Monticulo", "Rapido", "MezclaDir", "Encontrar"]
STABLE = {"Burbuja", "Sacudida", "InsDirecta", "InsDirecta2", "InsBinaria"}
RIGHT, WRONG, EMPTY = "correcta", "incorrecta", "vacia"
EXACTLY, MOST, FEWEST = 0, 1, 2


@functools.lru_cache(maxsize=None)
def exercise(seed, kind):
    return native("practica", seed, kind)


def seed_where(kind, case, most=600):
    """The first seed whose exercise of that kind is a case of `case`."""
    for seed in range(1, most):
        if case(exercise(seed, kind)):
            return seed
    raise AssertionError("no exercise of %s up to seed %d is the case wanted" % (kind, most))


@functools.lru_cache(maxsize=None)
def comparisons(method, order):
    return native("contar", method, listed(order))["comparaciones"]


def order_with(x, count):
    """An order of the keys 1 .. n on which the method makes `count`
    comparisons, or None."""
    n = len(x["claves"])
    return next((list(o) for o in itertools.permutations(range(1, n + 1))
                 if comparisons(x["metodo"], o) == count), None)


def wanted_count(x):
    return [x["objetivo_comparaciones"], x["mas"], x["menos"]][x["objetivo"]]


def words(text):
    return [w for w in re.split(r"[\s,]+", text.lower()) if w]


def key_part(label):
    return re.sub(r"[a-z]+$", "", label)


def slot_right(typed, label, letters):
    """A word with its letter names the record; a bare key is enough where
    equal keys keep their order, and for a key that is not repeated."""
    if re.search(r"[a-z]$", typed):
        return typed == label
    return typed == key_part(label) and (not letters or typed == label)


def slots_right(line, labels, letters):
    return len(line) == len(labels) and all(
        slot_right(w, label, letters) for w, label in zip(line, labels))


def outcome(kind, x, answer):
    """The verdict worked out here, from the exercise's data alone."""
    if kind == "casillas":
        typed = words(answer["casillas"])
        return EMPTY if not typed else RIGHT if slots_right(
            typed, x["casillas"], x["metodo"] not in STABLE) else WRONG
    if kind == "cuentas":
        given = [answer["comparaciones"].strip(), answer["copias"].strip()]
        return EMPTY if given == ["", ""] else RIGHT if given == [
            str(x["comparaciones"]), str(x["copias"])] else WRONG
    if kind == "estabilidad":
        kept = answer["mantiene_orden"]
        return EMPTY if kept is None else RIGHT if kept == x["mantiene_orden"] else WRONG
    if kind == "ciclos":
        lines = [words(line) for line in answer["ciclos"].split("\n") if words(line)]
        returned = answer["devuelto"].strip().lower()
        if not lines and not returned:
            return EMPTY
        right = len(lines) == len(x["ciclos"]) and all(
            slots_right(line, cycle, True) for line, cycle in zip(lines, x["ciclos"]))
        return RIGHT if right and slot_right(returned, x["devuelto"], True) else WRONG
    if kind == "metodo":
        ticked = answer["metodos"]
        if not ticked:
            return EMPTY
        stages = dict(zip(ticked, answer["etapas"]))
        right = set(ticked) == set(x["productores"]) and all(
            sorted({int(w) for w in words(stages[m])}) == x["etapas"][m] for m in ticked)
        return RIGHT if right else WRONG
    if kind == "claves":
        typed, told = words(answer["orden"]), answer.get("comparaciones", "").strip()
        if not typed and not told:
            return EMPTY
        n = len(x["claves"])
        is_order = all(w.isdigit() for w in typed) and sorted(map(int, typed)) == list(
            range(1, n + 1))
        right = is_order and comparisons(x["metodo"], tuple(map(int, typed))) == wanted_count(x)
        if x["objetivo"] != EXACTLY:
            right = right and told == str(wanted_count(x))
        return RIGHT if right else WRONG
    if kind == "ordenes":
        counts = [c.strip() for c in answer["comparaciones"]]
        best, worst, same = set(answer["mejor"]), set(answer["peor"]), answer["no_depende"]
        if not any(counts) and not best and not worst and not same:
            return EMPTY
        right = counts == [str(c) for c in x["cuentas_ordenes"]]
        if len(set(x["cuentas_ordenes"])) == 1:
            # Three inputs that tie: the count does not depend on the order.
            right = right and (same or best == worst == set(x["ordenes"]))
        else:
            right = right and not same and best == set(x["mejores"]) and worst == set(x["peores"])
        return RIGHT if right else WRONG
    if kind == "concepcion":
        chosen = answer["concepcion"]
        return EMPTY if chosen == "" else RIGHT if chosen == x["concepcion"] else WRONG
    a, b = x["copias_metodo"], x["copias_otro"]
    fewer = x["metodo"] if a < b else x["otro"] if a > b else "ninguno"
    return EMPTY if answer["menos"] == "" else RIGHT if answer["menos"] == fewer else WRONG


def with_letters_swapped(labels):
    """The labels with the letters of two equal keys exchanged, or None."""
    for i, j in itertools.combinations(range(len(labels)), 2):
        if labels[i] != labels[j] and key_part(labels[i]) == key_part(labels[j]):
            swapped = list(labels)
            swapped[i], swapped[j] = labels[j], labels[i]
            return swapped
    return None


class PracticeTest(lab_page.LabPageTest):
    def go_to(self, seed, kind):
        """The exercise, chosen in the list and typed as its number; the same
        one again after «otro ejercicio», so that its form starts empty."""
        if getattr(self, "kind", None) != kind:
            Select(self.field("practica-tipo")).select_by_value(kind)
            self.kind = kind
        if self.field("practica-semilla").get_attribute("value") == str(seed):
            self.field("otro-ejercicio").click()
        self.type_into("practica-semilla", str(seed) + Keys.TAB)
        self.assertIn("practica=%d&tipo=%s" % (seed, kind), self.driver.current_url)

    def fill(self, kind, x, answer):
        """The answer given as a student gives it: typed, ticked, chosen in a
        list or clicked by its label."""
        if kind == "casillas":
            self.type_into("practica-casillas", answer["casillas"])
        elif kind == "cuentas":
            self.type_into("practica-comparaciones", answer["comparaciones"])
            self.type_into("practica-copias", answer["copias"])
        elif kind == "estabilidad":
            if answer["mantiene_orden"] is not None:
                self.field("practica-si" if answer["mantiene_orden"] else "practica-no").click()
        elif kind == "ciclos":
            self.type_into("practica-ciclos", answer["ciclos"])
            self.type_into("practica-devuelto", answer["devuelto"])
        elif kind == "metodo":
            for name, stages in zip(answer["metodos"], answer["etapas"]):
                row = self.driver.find_element(
                    By.XPATH, "//div[@id='practica-metodos']/div[.//input[@value='%s']]" % name)
                row.find_element(By.CSS_SELECTOR, "label").click()
                row.find_element(By.CSS_SELECTOR, ".practica-etapas").send_keys(stages)
        elif kind == "claves":
            self.type_into("practica-orden", answer["orden"])
            if "comparaciones" in answer:
                self.type_into("practica-orden-comparaciones", answer["comparaciones"])
        elif kind == "ordenes":
            rows = self.driver.find_elements(By.CSS_SELECTOR, "#practica-ordenes .fila")
            for row, order, count in zip(rows, x["ordenes"], answer["comparaciones"]):
                row.find_element(By.CSS_SELECTOR, ".practica-cuenta").send_keys(count)
                for case in ["mejor", "peor"]:
                    if order in answer[case]:
                        row.find_element(By.CSS_SELECTOR, ".practica-" + case).click()
            if answer["no_depende"]:
                self.field("practica-no-depende").click()
        elif kind == "concepcion":
            if answer["concepcion"]:
                self.driver.find_element(By.CSS_SELECTOR, "#practica-concepciones input[value='%s']"
                                         % answer["concepcion"]).click()
        elif answer["menos"]:
            shown = "ninguno: las mismas" if answer["menos"] == "ninguno" else answer["menos"]
            self.driver.find_element(By.XPATH, "//div[@id='practica-copias-fila']//label"
                                     "[normalize-space(.)='%s']" % shown).click()

    def verdict(self):
        return self.text_of("#practica-resultado")

    def check_answers(self, kind, cases):
        """cases: (seed, the answer as the library reads it, what the test
        expects of its verdict); the answer given on the page."""
        for seed, answer, expected in cases:
            x = exercise(seed, kind)
            with self.subTest(kind=kind, seed=seed, answer=answer):
                self.assertEqual(outcome(kind, x, answer), expected, "not the case meant")
                self.go_to(seed, kind)
                self.fill(kind, x, answer)
                self.field("comprobar").click()
                graded = native("calificar", seed, KINDS.index(kind) + 1, json.dumps(answer))
                self.assertEqual(graded["veredicto"], expected, graded["texto"])
                shown = self.verdict()
                self.assertEqual(shown, graded["texto"])
                if expected == EMPTY:
                    # What is missing, in the library's words.
                    self.assertRegex(shown, r"no cuenta como intento\. (Escriba|Elija|Marque) ")
                if kind == "casillas" and expected != EMPTY:
                    typed = words(answer["casillas"])
                    letters = x["metodo"] not in STABLE
                    wrong = [i for i, label in enumerate(x["casillas"])
                             if i >= len(typed) or not slot_right(typed[i], label, letters)]
                    marked = self.driver.find_elements(By.CSS_SELECTOR, "#practica-respuesta .mal")
                    self.assertEqual(len(marked), len(wrong), "the slots marked wrong")


class GradingTyped(PracticeTest):
    """The verdicts of the kinds answered by typing, right and each kind of
    wrong, as the page gives them."""

    def setUp(self):
        self.open("?practica=1&tipo=casillas")
        self.kind = "casillas"

    def test_slots_with_and_without_letters(self):
        lettered = lambda x: any(key_part(label) != label for label in x["casillas"])
        stable = seed_where("casillas", lambda x: x["metodo"] in STABLE and lettered(x))
        unstable = seed_where("casillas", lambda x: x["metodo"] not in STABLE and lettered(x))
        cases = []
        for seed, bare in [(stable, RIGHT), (unstable, WRONG)]:
            labels = exercise(seed, "casillas")["casillas"]
            cases += [
                (seed, {"casillas": " ".join(labels)}, RIGHT),
                (seed, {"casillas": ", ".join(label.upper() for label in labels)}, RIGHT),
                # Bare keys are enough only where equal keys keep their order.
                (seed, {"casillas": " ".join(key_part(label) for label in labels)}, bare),
                (seed, {"casillas": " ".join(with_letters_swapped(labels))}, WRONG),
                (seed, {"casillas": " ".join(labels[:-1])}, WRONG),
                (seed, {"casillas": " ".join(labels + ["1"])}, WRONG),
                (seed, {"casillas": "  "}, EMPTY),
            ]
        self.check_answers("casillas", cases)
        # The question says whether letters are needed.
        for seed, said in [(stable, "Basta con las claves"), (unstable, "con su letra")]:
            self.go_to(seed, "casillas")
            self.assertIn(said, self.text_of("#practica-como"))
            self.assertTrue(self.field("practica-como").is_displayed())

    def test_counts(self):
        seed = seed_where("cuentas", lambda x: True)
        x = exercise(seed, "cuentas")
        c, k = str(x["comparaciones"]), str(x["copias"])
        self.check_answers("cuentas", [
            (seed, {"comparaciones": " " + c + " ", "copias": k}, RIGHT),
            (seed, {"comparaciones": str(x["comparaciones"] + 1), "copias": k}, WRONG),
            (seed, {"comparaciones": c, "copias": ""}, WRONG),
            (seed, {"comparaciones": k, "copias": c}, WRONG if c != k else RIGHT),
            (seed, {"comparaciones": "", "copias": ""}, EMPTY),
        ])

    def test_cycles(self):
        seed = seed_where("ciclos", lambda x: len(x["ciclos"]) > 1 and
                          key_part(x["devuelto"]) != x["devuelto"])
        x = exercise(seed, "ciclos")
        lines = [" ".join(cycle) for cycle in x["ciclos"]]
        returned = x["devuelto"]
        self.check_answers("ciclos", [
            (seed, {"ciclos": "\n".join(lines), "devuelto": returned}, RIGHT),
            (seed, {"ciclos": "\n\n".join(lines) + "\n", "devuelto": " " + returned}, RIGHT),
            # The record returned, like the slots, with its letter.
            (seed, {"ciclos": "\n".join(lines), "devuelto": key_part(returned)}, WRONG),
            (seed, {"ciclos": "\n".join(lines[:-1]), "devuelto": returned}, WRONG),
            (seed, {"ciclos": "\n".join(lines + lines[-1:]), "devuelto": returned}, WRONG),
            (seed, {"ciclos": "\n".join(reversed(lines)), "devuelto": returned}, WRONG),
            (seed, {"ciclos": "", "devuelto": ""}, EMPTY),
        ])

    def test_keys_for_each_target(self):
        cases = []
        for target in [EXACTLY, MOST, FEWEST]:
            seed = seed_where("claves", lambda x: x["objetivo"] == target and
                              x["metodo"] != "Encontrar" and x["mas"] != x["menos"])
            x = exercise(seed, "claves")
            wanted = wanted_count(x)
            example = " ".join(map(str, x["ejemplo"]))
            told = {} if target == EXACTLY else {"comparaciones": str(wanted)}
            # Another count: the other end's, for the most and the fewest.
            other = {EXACTLY: x["mas"] if wanted != x["mas"] else x["menos"], MOST: x["menos"],
                     FEWEST: x["mas"]}[target]
            other_order = " ".join(map(str, order_with(x, other)))
            cases += [(seed, {"orden": example, **told}, RIGHT),
                      (seed, {"orden": other_order, **told}, WRONG),
                      (seed, {"orden": " ".join(["1"] * len(x["claves"])), **told}, WRONG)]
            if target != EXACTLY:
                cases += [(seed, {"orden": example, "comparaciones": str(other)}, WRONG),
                          (seed, {"orden": example, "comparaciones": ""}, WRONG),
                          (seed, {"orden": "", "comparaciones": ""}, EMPTY)]
            else:
                cases.append((seed, {"orden": ""}, EMPTY))
        self.check_answers("claves", cases)


class GradingChosen(PracticeTest):
    """The verdicts of the kinds answered by ticking and choosing, right and
    each kind of wrong, as the page gives them."""

    def setUp(self):
        self.open("?practica=1&tipo=estabilidad")
        self.kind = "estabilidad"

    def test_stability(self):
        cases = []
        for kept in [True, False]:
            seed = seed_where("estabilidad", lambda x: x["mantiene_orden"] == kept)
            cases += [(seed, {"mantiene_orden": kept}, RIGHT),
                      (seed, {"mantiene_orden": not kept}, WRONG)]
        cases.append((seed, {"mantiene_orden": None}, EMPTY))
        self.check_answers("estabilidad", cases)

    def test_methods_one_extra_and_one_missing(self):
        def named_and_left(x):
            return len(x["candidatos"]) > len(x["productores"])
        seed = seed_where("metodo", lambda x: len(x["productores"]) > 1 and named_and_left(x))
        alone = seed_where("metodo", lambda x: len(x["productores"]) == 1 and named_and_left(x))
        cases = []
        for s in [seed, alone]:
            x = exercise(s, "metodo")
            right = x["productores"]
            stages = [" ".join(map(str, x["etapas"][m])) for m in right]
            other = next(m for m in x["candidatos"] if m not in right)
            cases += [(s, {"metodos": right, "etapas": stages}, RIGHT),
                      (s, {"metodos": right + [other], "etapas": stages + ["1"]}, WRONG),
                      (s, {"metodos": [other], "etapas": ["1"]}, WRONG),
                      # Ticks without their stages are not the answer.
                      (s, {"metodos": right, "etapas": [""] * len(right)}, WRONG)]
        x = exercise(seed, "metodo")
        right = x["productores"]
        stages = [" ".join(map(str, x["etapas"][m])) for m in right]
        cases += [(seed, {"metodos": right[1:], "etapas": stages[1:]}, WRONG),
                  (seed, {"metodos": [], "etapas": []}, EMPTY)]
        self.check_answers("metodo", cases)

    def test_orders_and_copies_with_a_tie(self):
        seed = seed_where("ordenes", lambda x: not set(x["peores"]) <= set(x["mejores"]))
        x = exercise(seed, "ordenes")
        counts = [str(c) for c in x["cuentas_ordenes"]]
        only_worst = next(o for o in x["peores"] if o not in x["mejores"])
        one_off = [str(x["cuentas_ordenes"][0] + 1)] + counts[1:]

        def answer(counts, best, worst, same=False):
            return {"comparaciones": counts, "mejor": best, "peor": worst, "no_depende": same}
        tie = seed_where("ordenes", lambda x: len(set(x["cuentas_ordenes"])) == 1)
        tied = [str(c) for c in exercise(tie, "ordenes")["cuentas_ordenes"]]
        orders = exercise(tie, "ordenes")["ordenes"]
        self.check_answers("ordenes", [
            (seed, answer(counts, x["mejores"], x["peores"]), RIGHT),
            (seed, answer(counts, [only_worst], x["peores"]), WRONG),
            (seed, answer(counts, x["mejores"], []), WRONG),
            (seed, answer(one_off, x["mejores"], x["peores"]), WRONG),
            (seed, answer(counts, [], [], True), WRONG),
            (seed, answer(["", "", ""], [], []), EMPTY),
            (tie, answer(tied, [], [], True), RIGHT),
            (tie, answer(tied, orders[:1], orders[-1:]), WRONG),
        ])
        cases = []
        tie = seed_where("copias", lambda x: x["copias_metodo"] == x["copias_otro"])
        first = seed_where("copias", lambda x: x["copias_metodo"] < x["copias_otro"])
        second = seed_where("copias", lambda x: x["copias_metodo"] > x["copias_otro"])
        for s in [tie, first, second]:
            x = exercise(s, "copias")
            for name in [x["metodo"], x["otro"], "ninguno"]:
                cases.append((s, {"menos": name}, outcome("copias", x, {"menos": name})))
        cases.append((tie, {"menos": ""}, EMPTY))
        self.check_answers("copias", cases)


class GradingMisconceptions(PracticeTest):
    """The misconception a student's slots show, chosen by its words among
    the method's and «ninguno», graded by the library; the address names
    the kind."""

    def test_chosen_by_its_words(self):
        self.open("?practica=1&tipo=concepcion")
        self.kind = "concepcion"
        shown = seed_where("concepcion", lambda x: x["concepcion"] != "ninguno")
        none = seed_where("concepcion", lambda x: x["concepcion"] == "ninguno")
        cases = []
        for seed in [shown, none]:
            x = exercise(seed, "concepcion")
            for choice in x["opciones"] + ["ninguno"]:
                cases.append((seed, {"concepcion": choice},
                              outcome("concepcion", x, {"concepcion": choice})))
        cases.append((shown, {"concepcion": ""}, EMPTY))
        self.check_answers("concepcion", cases)
        # The choices as the question words them, "ninguno" last.
        self.go_to(shown, "concepcion")
        choices = [label.text.strip() for label in self.driver.find_elements(
            By.CSS_SELECTOR, "#practica-concepciones label")]
        question = self.text_of("#practica-pregunta")
        self.assertEqual(len(choices), len(exercise(shown, "concepcion")["opciones"]) + 1)
        self.assertEqual(choices[-1], "ninguno")
        for choice in choices:
            self.assertIn("«%s»" % choice, question)
        for other in ["practica-copias-fila", "practica-casillas-fila"]:
            self.assertFalse(self.field(other).is_displayed(), other)


class Moments(PracticeTest):
    """«ver la traza» plays to the end of exactly the step asked, and marks
    the exercise seen; a run of the student's own that the exercise takes
    the place of is named and can be had back."""

    def slots_shown(self):
        return [span.get_attribute("textContent") for span in self.driver.find_elements(
            By.CSS_SELECTOR, "#registros-0 .barra, #zona-0 .barra")]

    def position(self):
        return int(re.match(r"suceso (\d+) de", self.text_of("#posicion")).group(1))

    def position_and_total(self):
        return tuple(map(int, re.match(r"suceso (\d+) de (\d+)", self.text_of("#posicion")).groups()))

    def test_every_kind(self):
        """Each kind's moment before any answer: the end of the step asked
        (the first step of the first method that leaves the records so, for
        «qué método fue»), or the end of the run."""
        # The steps' bounds are the native build's at the median rank, which
        # only Encontrar's steps depend on.
        cases = {
            "casillas": (lambda x: True, lambda x: (x["metodo"], x["paso"])),
            "concepcion": (lambda x: True, lambda x: (x["metodo"], x["paso"])),
            "metodo": (lambda x: x["productores"][0] != "Encontrar",
                       lambda x: (x["productores"][0], x["primeros_pasos"][0])),
        }
        self.open("?practica=1&tipo=cuentas")
        self.kind = "cuentas"
        for kind in KINDS:
            with self.subTest(kind=kind):
                case, step_of = cases.get(kind, (lambda x: True, None))
                seed = seed_where(kind, case)
                x = exercise(seed, kind)
                self.go_to(seed, kind)
                self.field("ver-traza").click()
                if step_of is None:
                    played = lambda: self.position_and_total()[0] == self.position_and_total()[1]
                    wanted = "the end of the run"
                else:
                    method, step = step_of(x)
                    end = native("pasos", method, listed(x["claves"]))[step - 1]["hasta"]
                    played = lambda: (self.text_of("#reproductor h2"), self.position()) == (
                        method, end)
                    wanted = "%s to the end of step %d, event %d" % (method, step, end)
                try:
                    self.wait_for(played, "", seconds=20)
                except TimeoutException:
                    self.fail("not played to %s: %s" % (wanted, self.text_of("#posicion")))

    def test_the_end_of_the_step_asked(self):
        # A step whose slots differ from the step before's, so that the bars
        # tell one from the other.
        def case(x):
            if x["paso"] < 2:
                return False
            steps = native("pasos", x["metodo"], listed(x["claves"]))
            return steps[x["paso"] - 2]["casillas"] != steps[x["paso"] - 1]["casillas"]
        seed = seed_where("casillas", case)
        x = exercise(seed, "casillas")
        step = native("pasos", x["metodo"], listed(x["claves"]))[x["paso"] - 1]
        self.assertEqual(x["fin_paso"], step["hasta"])
        self.open("?metodo=Shell&claves=4,1,3&practica=%d&tipo=casillas" % seed)
        self.field("ver-traza").click()
        try:
            self.wait_for(lambda: self.position() == x["fin_paso"], "", seconds=20)
        except TimeoutException:
            self.fail("not played to the end of step %d, event %d: %s" % (
                x["paso"], x["fin_paso"], self.text_of("#posicion")))
        time.sleep(0.5)
        self.assertEqual(self.position(), x["fin_paso"], "and stopped there")
        self.assertEqual(self.slots_shown(), x["casillas"])
        self.assertEqual(self.slots_shown(), step["casillas"])

        # The run it replaced, named and given back.
        note = self.text_of("#animacion-ejercicio")
        self.assertIn("en lugar de la ejecución que mostraba (Shell sobre 3 claves)", note)
        self.field("animacion-volver").click()
        self.assertEqual(self.text_of("#reproductor h2"), "Shell")
        self.assertFalse(self.field("animacion-ejercicio").is_displayed())

        # Seen before answering: right, but not at the first try.
        self.type_into("practica-casillas", " ".join(x["casillas"]))
        self.field("comprobar").click()
        self.assertEqual(self.verdict(), "¡Correcto!")
        self.assertIn("vio la traza antes de responder", self.text_of("#practica-nota"))
        self.assertEqual(self.text_of("#practica-puntos"), "correctas a la primera: 0 de 1")


# A browser that refuses the page its storage, as a private window or a page
# opened from disk may: asking for it throws.
REFUSE_STORAGE = """
Object.defineProperty(window, "localStorage", {
  configurable: true,
  get() { throw new DOMException("acceso prohibido", "SecurityError"); },
});"""


class ProgressTest(PracticeTest):
    def answer_counts(self, seed, right=True):
        x = exercise(seed, "cuentas")
        self.go_to(seed, "cuentas")
        self.type_into("practica-comparaciones", str(x["comparaciones"] + (0 if right else 1)))
        self.type_into("practica-copias", str(x["copias"]))
        self.field("comprobar").click()
        self.assertEqual(self.verdict().startswith("¡Correcto!"), right, self.verdict())

    def score(self):
        return self.text_of("#practica-puntos")

    def table(self):
        """The table's rows as text, or [] when it is not shown."""
        if not self.field("progreso-tabla").is_displayed():
            return []
        return [[cell.get_attribute("textContent")
                 for cell in row.find_elements(By.CSS_SELECTOR, "th, td")]
                for row in self.driver.find_elements(By.CSS_SELECTOR, "#progreso-cuerpo tr")]


class Progress(ProgressTest):
    """First tries kept across a reload, shown per method and per kind, the
    attempts exported as a file that `ordvect-lab calificar` grades again to
    the page's scores, and a reset."""

    def downloaded(self, folder, name):
        path = os.path.join(folder, name)
        self.wait_for(lambda: os.path.exists(path) and not any(
            f.endswith(".crdownload") for f in os.listdir(folder)),
            "the file downloaded; in the folder: %s" % os.listdir(folder))
        with open(path, encoding="utf-8") as data:
            return data.read()

    def test_kept_exported_and_graded_again(self):
        folder = os.path.join(self.browser.folder, "descargas")
        os.mkdir(folder)
        self.driver.execute_cdp_cmd("Page.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": folder})
        self.open("?practica=1&tipo=cuentas")
        self.kind = "cuentas"
        self.assertEqual(self.score(), "correctas a la primera: 0 de 0")
        self.assertEqual(self.table(), [])
        self.assertFalse(self.field("progreso-aviso").is_displayed(), "storage is there")
        self.answer_counts(1)
        self.answer_counts(2, right=False)
        self.answer_counts(2)
        # Seen before answering, then right: not right at the first try.
        self.go_to(3, "cuentas")
        self.field("ver-traza").click()
        self.answer_counts(3)
        # An empty answer is no try; the next one is the first.
        self.go_to(4, "cuentas")
        self.field("comprobar").click()
        self.assertTrue(self.verdict().startswith("Falta la respuesta"), self.verdict())
        self.answer_counts(4)
        self.assertEqual(self.score(), "correctas a la primera: 2 de 4")
        methods = {}
        for seed, right in [(1, 1), (2, 0), (3, 0), (4, 1)]:
            count = methods.setdefault(exercise(seed, "cuentas")["metodo"], [0, 0])
            count[0] += right
            count[1] += 1
        rows = self.table()
        expected = [["por método"]] + [
            [m, "%d de %d" % tuple(methods[m]), "—", "—"] for m in METHODS if m in methods] + [
            ["por tipo"], ["comparaciones y copias", "2 de 4", "—", "—"],
            ["total", "2 de 4", "—", "—"]]
        self.assertEqual(rows, expected)

        self.driver.refresh()
        self.wait_for(lambda: self.text_of("#estado") == "listo", "the page again")
        self.assertEqual(self.score(), "correctas a la primera: 2 de 4")
        self.assertEqual(self.table(), expected)

        self.field("progreso-exportar").click()
        text = self.downloaded(folder, "intentos-ordvect-lab.json")
        attempts = json.loads(text)
        self.assertEqual([(a["semilla"], a["veredicto"], a.get("visto", False)) for a in attempts],
                         [(1, RIGHT, False), (2, WRONG, False), (2, RIGHT, False), (3, RIGHT, True),
                          (4, RIGHT, False)])
        path = os.path.join(folder, "intentos-ordvect-lab.json")
        graded = subprocess.run([LAB, "calificar", path], capture_output=True, text=True)
        self.assertEqual(graded.returncode, 0, graded.stdout + graded.stderr)
        self.assertIn("Correctos al primer intento: 2 de 4\n", graded.stdout)
        self.assertRegex(graded.stdout, r"\ncuentas +4 +2 +5\n")

        self.field("progreso-borrar").click()
        self.driver.switch_to.alert.accept()
        self.assertEqual(self.score(), "correctas a la primera: 0 de 0")
        self.assertEqual(self.table(), [])
        self.driver.refresh()
        self.wait_for(lambda: self.text_of("#estado") == "listo", "the page again")
        self.assertEqual(self.score(), "correctas a la primera: 0 de 0")


class NoStorage(ProgressTest):
    """A browser that refuses storage, on a phone: the page says so, and
    counts in memory while it is open; the note and the table fit the
    screen."""

    def test_said_and_counted_in_memory(self):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": REFUSE_STORAGE})
        self.browser.screen(lab_page.browser.PHONE)
        self.open("?practica=1&tipo=cuentas")
        self.kind = "cuentas"
        self.assertTrue(self.field("progreso-aviso").is_displayed(), "the note")
        self.assertIn("no deja guardar el progreso", self.text_of("#progreso-aviso"))
        self.answer_counts(1)
        self.answer_counts(2)
        self.assertEqual(self.score(), "correctas a la primera: 2 de 2")
        self.assertEqual(self.table()[-1], ["total", "2 de 2", "—", "—"])
        width = lab_page.browser.PHONE["width"]
        self.assertLessEqual(self.script("return document.documentElement.scrollWidth"), width,
                             "nothing scrolls sideways")
        for part in ["progreso-aviso", "progreso-tabla", "progreso-borrar", "practica-nota"]:
            right = self.script("return document.getElementById(arguments[0])"
                                ".getBoundingClientRect().right", part)
            self.assertLessEqual(right, width, part)
        self.driver.refresh()
        self.wait_for(lambda: self.text_of("#estado") == "listo", "the page again")
        self.assertEqual(self.score(), "correctas a la primera: 0 de 0")
        self.assertTrue(self.field("progreso-aviso").is_displayed(), "the note again")


if __name__ == "__main__":
    lab_page.browser.main()
