"""The workbench's question bank in Moodle's XML format, read back with
Python's standard library: its structure as Moodle's import documents it
(a category question with a $course$/... path before the questions it
holds, embedded-answers questions of type "cloze" with their text and
general feedback in HTML), the Cloze syntax of every box, every count box
exact (a tolerance of 0), every box labelled by what it asks for (the slots
numbered as the question numbers them), no wrong choice given any credit,
and every box's right answers against the worked solution of the same
exercise on the sheet that the same seed, methods and count give, on banks
that hold ties of copies and sentinel slots; in Spanish and in English,
each read with its own words.

Usage: moodle_test.py PATH-TO-ORDVECT-LAB
"""

import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

LAB = sys.argv.pop(1) if len(sys.argv) > 1 else "ordvect-lab"

# The words each language's bank and sheet are read by.
WORDS = {
    "es": {
        "kinds": ["casillas", "cuentas", "estabilidad", "ciclos", "metodo", "claves", "ordenes",
                  "copias", "concepcion"],
        "bank": "Ordenamiento interno", "solutions": "\n# Soluciones", "exercise": "Ejercicio",
        "totals": r"En total, (\d+) comparaci\S+ y (\d+) copias? de registros",
        "yes": "Sí", "no": "No", "returned": r"Devuelve (\S+), el registro",
        "first_step": r"^(\w+): etapa (\d+)", "from_to": r"hace de (\d+) a (\d+) comparaci",
        "always": r"hace siempre (\d+) comparaci",
        "per_order": r"Comparaciones sobre cada entrada: (.*)\.",
        "no_order": "No depende del orden", "no_order_choice": "no depende del orden",
        "cases": r"Mejor caso: (.*)\. Peor caso: (.*)\.",
        "copies": r"(\w+) hace (\d+) copias? y (\w+) (\d+): (?:hace menos (\w+)|hacen las mismas)",
        "same_copies": "hacen las mismas", "mistake": r"El error: «([^»]*)»", "none": "ninguno",
        "slots_asked": r"casillas (\d+) \.\. (\d+) al terminar", "slot": "casilla %d",
        "cycle": "ciclo %d, %s",
    },
    "en": {
        "kinds": ["slots", "counts", "stability", "cycles", "method", "keys", "orders", "copies",
                  "misconception"],
        "bank": "Internal sorting", "solutions": "\n# Internal sorting solutions",
        "exercise": "Exercise",
        "totals": r"In all, (\d+) comparisons? and (\d+) cop(?:y|ies) of records",
        "yes": "Yes", "no": "No", "returned": r"It returns (\S+), the record",
        "first_step": r"^(\w+): step (\d+)", "from_to": r"makes from (\d+) to (\d+) comparison",
        "always": r"always makes (\d+) comparison",
        "per_order": r"Comparisons on each input: (.*)\.",
        "no_order": "It does not depend on the order",
        "no_order_choice": "it does not depend on the order",
        "cases": r"Best case: (.*)\. Worst case: (.*)\.",
        "copies": r"(\w+) makes (\d+) cop(?:y|ies) and (\w+) (\d+): "
                  r"(?:(\w+) makes fewer|they make the same number)",
        "same_copies": "they make the same number", "mistake": r"The mistake: «([^»]*)»",
        "none": "none", "slots_asked": r"slots (\d+) \.\. (\d+) at the end", "slot": "slot %d",
        "cycle": "cycle %d, %s",
    },
}
KINDS = WORDS["es"]["kinds"]

# A box: {weight:TYPE:answers}, where a backslash takes the next character
# as it is.
BOX = re.compile(r"\{(\d+):(SHORTANSWER|NUMERICAL|MULTICHOICE):((?:\\.|[^\\}])*)\}")
# A box as the questions write it: an item with what it asks for.
ITEM = re.compile(r"<li>([^<]*?): (\{[^<]*\})</li>")


def lab(*args):
    return subprocess.run([LAB, *args], capture_output=True, text=True, check=True).stdout


def split_unescaped(text, separator):
    """Splits on a separator that no backslash escapes; keeps the escapes."""
    parts, part, at = [], "", 0
    while at < len(text):
        if text[at] == "\\" and at + 1 < len(text):
            part += text[at:at + 2]
            at += 2
            continue
        if text[at] == separator:
            parts.append(part)
            part = ""
        else:
            part += text[at]
        at += 1
    return parts + [part]


def unescaped(text):
    return re.sub(r"\\(.)", r"\1", text)


def right_answers(kind, body):
    """The answers that give full marks, as a student would write them; a
    count must be exact, and no other answer may give any credit."""
    right = []
    for option in split_unescaped(body, "~"):
        answer = split_unescaped(option, "#")[0]
        full = answer.startswith("=") or answer.startswith("%100%")
        credit = re.match(r"^%(\d+)%", answer)
        assert full or not credit or credit.group(1) == "0", "partial credit: " + body
        answer = re.sub(r"^(=|%\d+%)", "", answer)
        if kind == "NUMERICAL" and full:
            value, colon, tolerance = answer.partition(":")
            assert colon and tolerance == "0", "a count that is not exact: " + body
            answer = value
        if full:
            right.append(unescaped(answer))
    return right


def boxes_of(question_text):
    """(what it asks for, type, right answers) of every box, in order."""
    boxes = []
    for label, box in ITEM.findall(question_text):
        match = BOX.fullmatch(box)
        assert match, "not a Cloze box: " + box
        weight, kind, body = match.groups()
        assert weight == "1", box
        boxes.append((label, kind, right_answers(kind, body)))
    assert len(boxes) == len(BOX.findall(question_text)), "a box outside the list"
    return boxes


def solutions_by_exercise(words, *options):
    """The worked solution of every exercise of the sheet, by number."""
    sheet = lab("ejercicio", *options, "--formato", "md")
    solutions = sheet[sheet.index(words["solutions"]):]
    sections = re.split(r"\n## %s (\d+)\n" % words["exercise"], solutions)
    return {int(number): text for number, text in zip(sections[1::2], sections[2::2])}


def slot_lines(text):
    return [line.split() for line in text.split("\n") if line.startswith("    ")]


# The methods that keep equal keys in their input order, as the methods'
# descriptions say: there a slot's bare key is right too.
STABLE = {"Burbuja", "Sacudida", "InsDirecta", "InsDirecta2", "InsBinaria"}


def slot_answers(label, method):
    key = re.sub(r"[a-z]+$", "", label)
    return [label, key] if method in STABLE and key != label else [label]


def expected_answers(words, kind, solution, boxes, method):
    """What each box should hold, read off the sheet's worked solution; kind
    is the Spanish name of the kind."""
    w = words
    if kind == "casillas":
        return [slot_answers(label, method) for label in slot_lines(solution)[-1]]
    if kind == "cuentas":
        found = re.search(w["totals"], solution)
        return [[found.group(1)], [found.group(2)]]
    if kind == "estabilidad":
        return [[w["yes"] if solution.strip().startswith(w["yes"] + ":") else w["no"]]]
    if kind == "ciclos":
        labels = [label for line in slot_lines(solution) for label in line]
        returned = re.search(w["returned"], solution).group(1)
        return [[label] for label in labels] + [[returned]]
    if kind == "metodo":
        first = dict(re.findall(w["first_step"], solution, re.M))
        return [[first.get(label, "0")] for label, _, _ in boxes]
    if kind == "claves":
        found = re.search(w["from_to"], solution)
        if found:
            return [[found.group(1)], [found.group(2)]]
        always = re.search(w["always"], solution).group(1)
        return [[always], [always]]
    if kind == "ordenes":
        listed = re.search(w["per_order"], solution).group(1)
        counts = [re.match(r"(\w+): (\d+)", item).group(2) for item in listed.split("; ")]
        if w["no_order"] in solution:
            best = worst = [w["no_order_choice"]]
        else:
            # Every order that ties for a case is one choice.
            found = re.search(w["cases"], solution)
            best, worst = [found.group(1)], [found.group(2)]
        return [[count] for count in counts] + [best, worst]
    if kind == "copias":
        found = re.search(w["copies"], solution)
        fewer = found.group(5) or w["same_copies"]
        return [[found.group(2)], [found.group(4)], [fewer]]
    if kind == "concepcion":
        found = re.search(w["mistake"], solution)
        return [[found.group(1) if found else w["none"]]]
    raise AssertionError("unknown kind " + kind)


class QuestionBank(unittest.TestCase):
    def bank(self, *options):
        text = lab("ejercicio", "--formato", "moodle", *options)
        self.assertEqual(text.split("\n")[0], '<?xml version="1.0" encoding="UTF-8"?>')
        return ET.fromstring(text.encode("utf-8"))

    def categories(self, root):
        """Each category's path and the questions that follow it."""
        self.assertEqual(root.tag, "quiz")
        found = []
        for question in root:
            self.assertEqual(question.tag, "question")
            self.assertIn(question.get("type"), ["category", "cloze"])
            if question.get("type") == "category":
                found.append((question.find("category/text").text, []))
            else:
                self.assertTrue(found, "a question before the first category")
                found[-1][1].append(question)
        return found

    def check_cloze(self, question, words):
        self.assertTrue(question.find("name/text").text)
        for part in ["questiontext", "generalfeedback"]:
            element = question.find(part)
            self.assertIsNotNone(element, part)
            self.assertEqual(element.get("format"), "html", part)
            self.assertTrue(element.find("text").text.strip(), part)
        text = question.find("questiontext/text").text
        boxes = boxes_of(text)
        self.assertTrue(boxes)
        for label, kind, right in boxes:
            self.assertTrue(right, "a box without a right answer: " + label)
        labels = [label for label, _, _ in boxes]
        self.assertEqual(len(set(labels)), len(labels), "two boxes asking for the same")
        self.check_slot_labels(text, labels, words)
        return boxes

    def check_slot_labels(self, text, labels, words):
        """The slots' boxes are the slots the question asks for, by their
        numbers: those after a step, or after each cycle."""
        asked = re.search(words["slots_asked"], text)
        slot = words["slot"].split(" ")[0] + " "
        if not asked or not labels[0].split(", ")[-1].startswith(slot):
            return
        slots = [words["slot"] % s for s in range(int(asked.group(1)), int(asked.group(2)) + 1)]
        if labels[0].startswith(words["cycle"].split(" ")[0] + " "):
            cycles = len([label for label in labels if label.endswith(", " + slots[0])])
            slots = [words["cycle"] % (c, slot) for c in range(1, cycles + 1) for slot in slots]
            labels = labels[:len(slots)]
        self.assertEqual(labels, slots)

    def test_every_answer_is_the_sheets(self):
        # Banks of every kind, of the methods with sentinel slots and a work
        # area, and of ties: three of ten copies questions at seed 1 tie.
        for language, options in [
                ("es", ["--semilla", "3", "--cantidad", "5"]),
                ("es", ["--semilla", "8", "--cantidad", "3", "-m", "Burbuja,Encontrar,Rapido"]),
                ("es", ["--semilla", "2", "--cantidad", "4", "-m", "InsDirecta,Shell,MezclaDir"]),
                ("es", ["--semilla", "1", "--cantidad", "10"]),
                ("en", ["--semilla", "1", "--cantidad", "10"]),
                ("en", ["--semilla", "2", "--cantidad", "4", "-m", "InsDirecta,Shell,MezclaDir"])]:
            words = WORDS[language]
            options = options + ["--idioma", language]
            categories = self.categories(self.bank(*options))
            paths = [path for path, _ in categories]
            if "-m" not in options:
                self.assertEqual(paths, ["$course$/%s/%s" % (words["bank"], k)
                                         for k in words["kinds"]])
            count = int(options[options.index("--cantidad") + 1])
            for path, questions in categories:
                kind = path.rsplit("/", 1)[1]
                spanish_kind = KINDS[words["kinds"].index(kind)]
                with self.subTest(options=options, kind=kind):
                    self.assertEqual(len(questions), count, "one variant per exercise")
                    solutions = solutions_by_exercise(words, *options, "--tipos", spanish_kind)
                    for number, question in enumerate(questions, 1):
                        name = question.find("name/text").text
                        self.assertTrue(name.startswith("%s %02d: " % (kind, number)), name)
                        if "-m" in options:
                            method = name.split(": ")[1].split(" ")[0]
                            self.assertIn(method, options[options.index("-m") + 1].split(","))
                        boxes = self.check_cloze(question, words)
                        method = name.split(": ")[1].split(" ")[0]
                        wanted = expected_answers(words, spanish_kind, solutions[number], boxes,
                                                  method)
                        self.assertEqual([sorted(right) for _, _, right in boxes],
                                         [sorted(w) for w in wanted], name)

    def test_only_the_kinds_that_apply(self):
        # Burbuja is stable and the only sort: no stability, nobody to
        # compare copies with.
        categories = self.categories(self.bank("--cantidad", "2", "-m", "Burbuja,Encontrar"))
        self.assertEqual([path.rsplit("/", 1)[1] for path, _ in categories],
                         ["casillas", "cuentas", "ciclos", "metodo", "claves", "ordenes"])

    def test_a_title_with_what_xml_and_categories_hold_apart(self):
        title = 'Práctico <1> & "2" / {#~}'
        categories = self.categories(self.bank("--cantidad", "1", "--tipos", "cuentas",
                                               "--titulo", title))
        self.assertEqual([path for path, _ in categories],
                         ['$course$/Práctico <1> & "2" // {#~}/cuentas'])


if __name__ == "__main__":
    unittest.main()
