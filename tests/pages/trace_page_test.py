"""The workbench's page (ordvect-lab traza --html) in Chromium: played to the
end it shows the native library's slots and counts, and its player answers
every button and key."""

import json
import os
import subprocess
import tempfile

import browser

browser.require()

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

NATIVE = os.environ.get("ORDVECT_PAGE_EXPECTATIONS", "")
LAB = os.environ.get("ORDVECT_LAB", "")


def native(*arguments):
    return browser.run_json(NATIVE, *[str(a) for a in arguments])


def listed(keys):
    return ",".join(str(k) for k in keys)


def tagged(sorted_keys):
    """The labels of sorted keys after a stable sort: equal keys keep their
    input order, so their letters read a, b, c ... along the slots."""
    return [str(k) + (chr(ord("a") + sorted_keys[:i].count(k)) if sorted_keys.count(k) > 1 else "")
            for i, k in enumerate(sorted_keys)]


class TracePageTest(browser.PageTest):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="ordvect-traza-")
        self.addCleanup(self.folder.cleanup)

    def open(self, arguments, query=""):
        path = os.path.join(self.folder.name, "traza.html")
        subprocess.run([LAB, "traza"] + arguments + ["--html", path], check=True,
                       capture_output=True)
        self.driver.get("file://" + path + query)

    def slot_labels(self, group):
        return [span.get_attribute("textContent")
                for span in self.driver.find_elements(By.CSS_SELECTOR, "#" + group + " .barra")]

    def spoken(self):
        """What a screen reader hears when the player stops on one panel: its
        narration line; the line of code only when asked for."""
        return self.text_of("#paso-0")

    def code_line(self):
        """The line of code that the code box marks (its description), as
        «línea» reads it."""
        code = self.driver.find_element(By.ID, "codigo-0")
        marked = code.find_elements(By.CSS_SELECTOR, ".actual code")
        if not marked:
            return "ninguna línea marcada todavía"
        said = self.text_of("#" + code.get_attribute("aria-describedby"))
        self.assertTrue(said.endswith(marked[0].get_attribute("textContent").strip()), said)
        return said

    def position(self):
        return self.text_of("#posicion")


class PlaysToTheEnd(TracePageTest):
    def test_both_panels_as_the_native_library(self):
        self.open(["Burbuja", "Shell", "-n", "40", "-o", "aleatorio"], "?auto")
        keys = native("claves", "aleatorio", 40, 1)
        total = 0
        for panel, (method, stable) in enumerate([("Burbuja", True), ("Shell", False)]):
            with self.subTest(method=method):
                trace = native("traza", method, listed(keys))
                total = max(total, len(trace["textos"]))
                labels = self.slot_labels("registros-%d" % panel)
                self.assertEqual([int(label.rstrip("abcdefghijklmnopqrstuvwxyz"))
                                  for label in labels], sorted(keys))
                if stable:
                    self.assertEqual(labels, tagged(sorted(keys)))
                self.assertEqual(int(self.text_of("#comparaciones-%d" % panel)),
                                 trace["comparaciones"])
                self.assertEqual(int(self.text_of("#copias-%d" % panel)), trace["copias"])
        self.assertEqual(self.position(), "suceso %d de %d" % (total, total), "played to the end")
        self.assertEqual(len(self.slot_labels("centinelas-1")), 9, "Shell's sentinels drawn apart")


class Controls(TracePageTest):
    """Every button and key moves the player where it should, and the slots
    and the live region follow."""

    def test_buttons_and_keys(self):
        keys = [5, 3, 8, 1, 4]
        self.open(["Burbuja", "-c", listed(keys)])
        trace = native("traza", "Burbuja", listed(keys))
        total = len(trace["textos"])
        button = lambda text: self.driver.find_element(By.XPATH, "//button[.='%s']" % text)
        body = self.driver.find_element(By.TAG_NAME, "h1")
        press = lambda *k: (body.click(), ActionChains(self.driver).send_keys(*k).perform())
        moves = [
            ("→", lambda: press(Keys.ARROW_RIGHT), 1),
            ("→ →", lambda: press(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT), 3),
            ("←", lambda: press(Keys.ARROW_LEFT), 2),
            ("paso ▶", lambda: button("paso ▶").click(), 3),
            ("◀ paso", lambda: button("◀ paso").click(), 2),
            ("Inicio", lambda: press(Keys.HOME), 0),
            ("←, at the start", lambda: press(Keys.ARROW_LEFT), 0),
            ("paso ▶", lambda: button("paso ▶").click(), 1),
            ("inicio", lambda: button("inicio").click(), 0),
        ]
        for name, move, at in moves:
            with self.subTest(move=name):
                move()
                self.assertEqual(self.position(), "suceso %d de %d" % (at, total))
                line = self.text_of("#paso-0")
                if at:
                    self.assertEqual(line, trace["textos"][at - 1])
                self.wait_for(lambda: self.text_of("#reproductor [aria-live=polite]") ==
                              self.spoken(), "the live region to say the step")
                button("línea").click()
                self.assertEqual(self.text_of("#reproductor [aria-live=polite]"),
                                 self.code_line(), "the line of code, asked for")
        self.assertEqual(self.slot_labels("registros-0"), ["5", "3", "8", "1", "4"])
        # At the first speed, a few events a second: paused by space after one.
        press(" ")
        self.wait_for(lambda: self.position() != "suceso 0 de %d" % total, "playing")
        press(" ")
        paused = self.position()
        self.assertLess(int(paused.split()[1]), total)
        self.wait_for(lambda: self.text_of("#reproductor [aria-live=polite]") == self.spoken(),
                      "the live region to say where the play paused")
        self.driver.find_element(By.ID, "velocidad").send_keys(Keys.END)
        self.assertEqual(self.position(), paused, "still paused")
        for name, play in [("space", lambda: press(" ")),
                           ("▶ reproducir", lambda: button("▶ reproducir").click())]:
            with self.subTest(play=name):
                play()
                self.wait_for(lambda: self.position() == "suceso %d de %d" % (total, total),
                              "played to the end by " + name)
                self.assertEqual(self.slot_labels("registros-0"), ["1", "3", "4", "5", "8"])
                self.assertEqual(int(self.text_of("#comparaciones-0")), trace["comparaciones"])
                self.assertEqual(int(self.text_of("#copias-0")), trace["copias"])


class Explains(TracePageTest):
    """The workbench's page shares the lab page's player: the method's code
    with the statement of the event, the steps to move by and their bounds."""

    def test_code_and_steps(self):
        keys = [6, 2, 9, 4, 7, 1, 8, 3]
        self.open(["Rapido", "-c", listed(keys)])
        path = os.path.join(self.folder.name, "traza.json")
        subprocess.run([LAB, "traza", "Rapido", "-c", listed(keys), "--json", path], check=True,
                       capture_output=True)
        with open(path, encoding="utf-8") as data:
            steps = json.load(data)[0]["pasos"]
        button = lambda text: self.driver.find_element(By.XPATH, "//button[.='%s']" % text)
        button("paso ▶").click()
        self.assertIn("x = a[(iz + de) / 2];", self.text_of("#codigo-0 .actual"),
                      "the pivot's copy into x")
        for step in steps[:3]:
            with self.subTest(step=step["numero"]):
                button("etapa ▶▶").click()
                self.assertTrue(self.position().startswith("suceso %d de" % step["hasta"]))
                self.assertIn("iz = %d · de = %d" % (step["iz"], step["de"]),
                              self.text_of("#marcas-0"))


if __name__ == "__main__":
    browser.main()
