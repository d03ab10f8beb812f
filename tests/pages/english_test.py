"""The lab page in English: chosen by the address and by the browser's
languages, the switch that keeps the address, and the main paths (watch,
predict, carry out, practise, progress) with everything the page shows or
gives a screen reader scanned for Spanish words (tests/data/spanish-words.json):
the page's own words and those the library gives it (questions, verdicts,
worked solutions, descriptions of methods and orders, narration)."""

import json
import os
import unittest

import browser
import lab_page
from lab_page import listed

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, "..", "data", "spanish-words.json"), encoding="utf-8") as words:
    SPANISH_WORDS = json.load(words)
KEYS = [5, 3, 8, 1, 4, 3]

# The method's own code: its Spanish names are the class's interface.
CODE = [".codigo", ".codigo-hacer", "#practica-claves"]

# Every text the reader meets: what is shown, the labels and titles a screen
# reader or a pointer gives, the live regions; [where, text] leaving out the
# parts under the selectors given.
READ = """
const [left] = arguments;
const out = el => left.some(s => el.closest(s));
const found = [["title", document.title]];
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let node; (node = walker.nextNode());) {
  const el = node.parentElement;
  if (!node.textContent.trim() || out(el) || el.closest("script, style")) continue;
  const live = el.closest("[aria-live], [role=status], [role=alert]");
  if (live || el.checkVisibility()) found.push([el.id || el.className || el.tagName, node.textContent]);
}
// A menu's choices, which are read only when it opens.
for (const select of document.querySelectorAll("select")) {
  if (out(select) || !select.checkVisibility()) continue;
  for (const option of select.options) found.push([select.id + " option", option.text]);
}
for (const el of document.querySelectorAll("[aria-label], [title], [placeholder], [aria-valuetext]")) {
  if (out(el)) continue;
  for (const name of ["aria-label", "title", "placeholder", "aria-valuetext"]) {
    if (el.hasAttribute(name)) found.push([el.id + " " + name, el.getAttribute(name)]);
  }
}
return found;"""


def spanish_in(text):
    # A method's variable "de" ("de = 4") is not the Spanish word.
    padded = " " + text.lower().replace(" de = ", " ") + " "
    return [word for word in SPANISH_WORDS if word in padded]


class EnglishPage(lab_page.LabPageTest):
    languages = "en-GB,en"

    def open(self, query=""):
        self.driver.get("file://" + lab_page.PAGE + query)
        self.wait_for(lambda: self.text_of("#estado") in ("ready", "listo"), "the page became usable")

    def spanish_left(self, left=CODE):
        found = [[where, text, spanish_in(text)] for where, text in self.script(READ, left)]
        return [f for f in found if f[2]]

    def expect_english(self, when):
        self.assertEqual(self.spanish_left(), [], when)


class ChosenAndSwitched(EnglishPage):
    def test_the_browsers_languages_then_the_address(self):
        for query, lang, ready in [("", "en", "ready"), ("?idioma=es", "es", "listo"),
                                   ("?idioma=en", "en", "ready"), ("?idioma=xx", "en", "ready")]:
            with self.subTest(query=query):
                self.open(query)
                self.assertEqual(self.script("return document.documentElement.lang"), lang)
                self.assertEqual(self.text_of("#estado"), ready)

    def test_the_switch_keeps_the_moment(self):
        query = "?metodo=Burbuja,Sacudida&claves=%s&paso=7&idioma=en" % listed(KEYS)
        self.open(query)
        self.assertEqual(self.text_of("#posicion"), "event 7 of %d" % self.script(
            "return Number(document.getElementById('linea-de-tiempo').max)"))
        first = Select(self.field("metodo1")).first_selected_option.text
        self.assertEqual(first, "Burbuja (bubble sort)")
        spanish = self.field("idioma-es")
        self.assertEqual(spanish.get_attribute("lang"), "es")
        self.assertEqual(self.field("idioma-en").get_attribute("aria-current"), "page")
        spanish.send_keys("\n")  # the keyboard reaches it
        self.wait_for(lambda: self.text_of("#estado") == "listo", "the page in Spanish")
        asked = self.script("return Object.fromEntries(new URLSearchParams(location.search))")
        self.assertEqual(asked, {"metodo": "Burbuja,Sacudida", "claves": listed(KEYS), "paso": "7",
                                 "idioma": "es"})
        self.assertEqual(self.text_of("#posicion")[:9], "suceso 7 ")
        self.assertEqual(Select(self.field("metodo1")).first_selected_option.text, "Burbuja")

    def test_the_switch_on_the_headers_line(self):
        """In either language, at 1280 × 720 and on a phone, the switch stands
        on the header's one line, so that the stage stays where it was."""
        for screen in [dict(browser.DESK, height=720), browser.PHONE]:
            for query in ["?idioma=en", "?idioma=es"]:
                with self.subTest(width=screen["width"], query=query):
                    self.browser.screen(screen)
                    self.open(query)
                    title = self.driver.find_element(By.CSS_SELECTOR, "h1").rect
                    for link in [self.field("idioma-es"), self.field("idioma-en")]:
                        box = link.rect
                        self.assertLess(box["y"], title["y"] + title["height"], link.text)
                        self.assertLessEqual(box["x"] + box["width"], screen["width"], link.text)


class MainPaths(EnglishPage):
    def test_watch(self):
        self.open("?metodo=Burbuja&claves=" + listed(KEYS))
        self.driver.find_element(By.CSS_SELECTOR, "button[title^='one event forward']").click()
        self.assertTrue(self.text_of("#paso-0").startswith("pass 1: "), self.text_of("#paso-0"))
        self.expect_english("after an event")

    def test_predict(self):
        self.open("?metodo=Burbuja&claves=" + listed(KEYS))
        self.field("abrir-predecir").click()
        self.wait_for(lambda: self.field("prediccion-forma").is_displayed(), "the question")
        self.assertTrue(self.text_of("#prediccion-pregunta").startswith("Step 1 of Burbuja"))
        self.type_into("prediccion-respuesta", "9 9 9 9 9 9\n")
        self.wait_for(lambda: self.text_of("#prediccion-resultado") != "", "the verdict")
        self.assertTrue(self.text_of("#prediccion-puntos").startswith("right predictions: 0 of 1"))
        self.expect_english("after a prediction")

    def test_carry_out_then_progress(self):
        self.open("?hacer=Burbuja&hacer_semilla=3&idioma=en")
        self.wait_for(lambda: self.field("hacer-tablero").is_displayed(), "the board")
        for place in ["1", "1"]:
            self.driver.find_element(By.CSS_SELECTOR, "#hacer-barras [data-lugar='%s']" % place).click()
        self.field("hacer-intercambiar").click()
        self.wait_for(lambda: self.text_of("#hacer-resultado").startswith("No: the method"),
                      "the verdict on a wrong action")
        self.expect_english("after an action")
        self.field("abrir-progreso").click()
        self.wait_for(lambda: self.field("progreso-tabla").is_displayed(), "the progress table")
        self.assertIn("being the method", self.text_of("#progreso-tabla"))
        self.expect_english("the progress")

    def test_practise(self):
        self.open("?practica=4&tipo=cuentas&idioma=en")
        self.wait_for(lambda: self.text_of("#practica-pregunta") != "", "the exercise")
        self.field("comprobar").click()
        self.wait_for(lambda: self.text_of("#practica-resultado") != "", "the verdict")
        self.type_into("practica-comparaciones", "1")
        self.type_into("practica-copias", "1")
        self.field("comprobar").click()
        self.wait_for(lambda: self.field("practica-solucion").is_displayed(), "the solution")
        self.expect_english("after an answer")


class CountsInEnglish(EnglishPage):
    """A count question, its verdict and its worked solution."""

    def test_question_verdict_and_solution(self):
        self.open("?practica=4&tipo=cuentas&metodo=Burbuja&claves=%s&idioma=en" % listed(KEYS))
        self.wait_for(lambda: self.text_of("#practica-pregunta") != "", "the exercise")
        self.field("comprobar").click()
        self.wait_for(lambda: self.text_of("#practica-resultado") != "", "the verdict")
        self.assertEqual(self.spanish_left(CODE), [])


if __name__ == "__main__":
    browser.main()
