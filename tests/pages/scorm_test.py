"""The course modules against a real SCORM 1.2 runtime (the npm package
scorm-again, pinned in tests/pages/package-lock.json and installed by
`npm ci --prefix tests/pages`), served over HTTP on the loopback address by
the test as the platform around the content: what the runtime records is
what the student did.  Skips when the runtime is not installed."""

import functools
import http.server
import json
import os
import threading
import urllib.parse
import xml.etree.ElementTree as ET
import zipfile

import browser

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
RUNTIME = os.path.join(HERE, "node_modules", "scorm-again", "dist")
PAGE = os.environ.get("ORDVECT_LAB_PAGE", "")

if not os.path.exists(os.path.join(RUNTIME, "scorm12.js")):
    print("skipped: no SCORM 1.2 runtime in " + RUNTIME + " (npm ci --prefix tests/pages)")
    raise SystemExit(browser.SKIP)

from selenium.webdriver.common.by import By

# What the server gives: a path's first part names the folder.
FOLDERS = {"web": os.path.join(SOURCE, "web"), "scorm-again": RUNTIME, "pruebas": HERE}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {".html": "text/html; charset=utf-8", ".js": "text/javascript",
                      ".map": "application/json", "": "application/octet-stream"}

    def translate_path(self, path):
        parts = urllib.parse.urlparse(path).path.lstrip("/").split("/", 1)
        if parts[0] == "pagina" and PAGE:
            return PAGE
        folder = FOLDERS.get(parts[0])
        if folder is None or len(parts) < 2 or ".." in parts[1].split("/"):
            return os.path.join(HERE, "no-existe")
        return os.path.join(folder, *parts[1].split("/"))

    def log_message(self, *arguments):
        pass


class PlatformTest(browser.PageTest):
    loopback = True

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.addClassCleanup(cls.server.server_close)
        cls.addClassCleanup(cls.server.shutdown)
        cls.base = "http://127.0.0.1:%d" % cls.server.server_address[1]

    def launch(self, sco, kept=None):
        """The platform with the content in its frame; kept: what the
        platform holds of an earlier visit."""
        query = {"sco": self.base + sco}
        if kept is not None:
            query["guardado"] = json.dumps(kept)
        self.driver.switch_to.default_content()
        self.driver.get(self.base + "/pruebas/scorm_platform.html?" + urllib.parse.urlencode(query))
        self.wait_for(lambda: self.script("return window.llamadas.LMSInitialize") == 1,
                      "the content opened its session")

    def recorded(self, element):
        """A value as the runtime holds it, read in the platform's window."""
        self.driver.switch_to.default_content()
        path = ".".join(element.split(".")[1:])
        return self.script("return String(window.API.cmi." + path + ")")

    def in_content(self, code, *arguments):
        self.driver.switch_to.default_content()
        self.driver.switch_to.frame(self.driver.find_element(By.ID, "sco"))
        return self.script(code, *arguments)

    def leave(self):
        """The student closes the content: the platform takes its frame away."""
        self.driver.switch_to.default_content()
        self.script("document.getElementById('sco').remove()")
        self.wait_for(lambda: self.script("return window.llamadas.LMSFinish") == 1,
                      "the content closed its session as the page went away")


class Standalone(PlatformTest):
    """The progress and SCORM modules as the page joins them: every answer
    reported, the status and score as the runtime keeps them, the session
    closed when the page goes, and the progress back on the next visit."""

    def open_harness(self, kept=None):
        self.launch("/pruebas/scorm_harness.html", kept)
        self.wait_for(lambda: self.in_content(
            "return document.getElementById('estado').textContent") == "listo", "the harness")
        self.assertTrue(self.in_content("return window.arnes.conectado"))

    def answer(self, count, right):
        self.in_content("""
            const [count, right] = arguments;
            for (let i = 0; i < count; ++i) {
              window.arnes.progress.markFirstTry("practica", "visita-" + Date.now() + "-" + i,
                  { metodo: "Rapido", tipo: "casillas", correcta: i < right });
            }""", count, right)

    def test_a_course_in_two_visits(self):
        self.open_harness()
        self.in_content("window.arnes.progress.reset()")
        self.assertEqual(self.recorded("cmi.core.lesson_status"), "incomplete")
        self.answer(4, 3)
        self.assertEqual(self.recorded("cmi.core.score.raw"), "75")
        self.assertEqual(self.recorded("cmi.core.score.min"), "0")
        self.assertEqual(self.recorded("cmi.core.score.max"), "100")
        self.assertEqual(self.recorded("cmi.core.lesson_status"), "incomplete")
        self.answer(8, 5)
        self.assertEqual(self.recorded("cmi.core.score.raw"), "67")
        self.assertEqual(self.recorded("cmi.core.lesson_status"), "completed")
        suspended = self.recorded("cmi.suspend_data")
        # Another browser next time: nothing kept here.
        self.in_content("localStorage.clear()")
        self.leave()
        self.driver.switch_to.default_content()
        written = self.script("return window.puestos")
        self.assertRegex(written["cmi.core.session_time"], r"^\d{4}:\d\d:\d\d\.\d\d$")
        self.assertEqual(written["cmi.core.exit"], "")

        # The next visit: the platform's data gives the progress back.
        self.open_harness({"suspend_data": suspended,
                           "core": {"lesson_status": "completed", "entry": "resume"}})
        self.assertEqual(self.in_content("return window.arnes.progress.summary()"),
                         {"right": 8, "asked": 12})
        self.answer(1, 1)
        self.assertEqual(self.recorded("cmi.core.score.raw"), "69")

    def test_passed_or_failed_against_the_mastery_score(self):
        self.open_harness({"student_data": {"mastery_score": "70"}})
        self.in_content("window.arnes.progress.reset()")
        self.answer(10, 6)
        self.assertEqual(self.recorded("cmi.core.lesson_status"), "failed")
        self.answer(10, 10)
        self.assertEqual(self.recorded("cmi.core.lesson_status"), "passed")
        self.leave()

    def test_alone_the_page_speaks_to_no_one(self):
        self.driver.switch_to.default_content()
        self.driver.get(self.base + "/pruebas/scorm_harness.html")
        self.wait_for(lambda: self.text_of("#estado") == "listo", "the harness alone")
        self.assertFalse(self.script("return window.arnes.conectado"))


class InThePage(PlatformTest):
    """The lab page itself as the platform's content: a practice answer right
    at the first try, typed as a student types it, is what the runtime
    records; the next visit, from another browser, starts from what the
    platform kept."""

    def content_text(self, css):
        return self.in_content("return document.querySelector(arguments[0]).textContent", css)

    def open_page(self, query, kept=None):
        self.launch("/pagina" + query, kept)
        self.wait_for(lambda: self.content_text("#estado") == "listo", "the page became usable")

    def test_practice_reported_and_kept(self):
        if not os.path.exists(PAGE):
            self.skipTest("no lab page (it is built when em++ is found)")
        self.open_page("?practica=5&tipo=cuentas")
        self.assertEqual(self.recorded("cmi.core.lesson_status"), "incomplete")
        exercise = browser.run_json(os.environ["ORDVECT_PAGE_EXPECTATIONS"], "practica", "5",
                                    "cuentas")
        self.in_content("return 0")
        self.driver.find_element(By.ID, "practica-comparaciones").send_keys(
            str(exercise["comparaciones"]))
        self.driver.find_element(By.ID, "practica-copias").send_keys(str(exercise["copias"]))
        self.driver.find_element(By.ID, "comprobar").click()
        self.wait_for(lambda: self.recorded("cmi.core.score.raw") == "100", "the score reported")
        self.assertEqual(self.recorded("cmi.core.score.min"), "0")
        self.assertEqual(self.recorded("cmi.core.score.max"), "100")
        self.assertEqual(self.recorded("cmi.core.lesson_status"), "incomplete")
        suspended = self.recorded("cmi.suspend_data")
        self.assertLessEqual(len(suspended), 4096)
        # A second answer to the same exercise is no first try: nothing new.
        self.in_content("return 0")
        self.driver.find_element(By.ID, "practica-copias").send_keys("9")
        self.driver.find_element(By.ID, "comprobar").click()
        self.assertEqual(self.recorded("cmi.suspend_data"), suspended)
        self.in_content("localStorage.clear()")
        self.leave()

        self.open_page("?practica=5&tipo=cuentas",
                       {"suspend_data": suspended, "core": {"entry": "resume"}})
        self.assertEqual(self.content_text("#practica-puntos"), "correctas a la primera: 1 de 1")
        self.assertEqual(self.recorded("cmi.core.score.raw"), "100")
        self.leave()

    def answer_counts(self, exercise):
        self.in_content("return 0")
        self.driver.find_element(By.ID, "practica-comparaciones").send_keys(
            str(exercise["comparaciones"]))
        self.driver.find_element(By.ID, "practica-copias").send_keys(str(exercise["copias"]))
        self.driver.find_element(By.ID, "comprobar").click()

    def test_looked_at_then_left_is_no_first_try(self):
        """The trace seen in one visit, the right answer given in the next
        from another browser: not right at the first try."""
        if not os.path.exists(PAGE):
            self.skipTest("no lab page (it is built when em++ is found)")
        exercise = browser.run_json(os.environ["ORDVECT_PAGE_EXPECTATIONS"], "practica", "5",
                                    "cuentas")
        self.open_page("?practica=5&tipo=cuentas")
        self.in_content("localStorage.clear(); document.getElementById('ver-traza').click()")
        self.wait_for(lambda: self.recorded("cmi.suspend_data") != "", "the seen mark kept")
        suspended = self.recorded("cmi.suspend_data")
        self.assertEqual(self.recorded("cmi.core.score.raw"), "0")
        self.in_content("localStorage.clear()")
        self.leave()

        self.open_page("?practica=5&tipo=cuentas",
                       {"suspend_data": suspended, "core": {"entry": "resume"}})
        self.answer_counts(exercise)
        self.wait_for(lambda: self.content_text("#practica-puntos") ==
                      "correctas a la primera: 0 de 1", "the answer scored")
        self.assertEqual(self.recorded("cmi.core.score.raw"), "0")
        self.leave()

    def test_the_english_package_launches_the_page_in_english(self):
        """As a platform launches the English package's item: the page with
        the item's parameters, in English, with no switch to another
        language (another page would end the session), and its first tries
        reported."""
        package = os.environ.get("ORDVECT_SCORM_PACKAGE_EN", "")
        if not (os.path.exists(PAGE) and os.path.exists(package)):
            self.skipTest("no lab page nor English package (they are built when em++ is found)")
        with zipfile.ZipFile(package) as zipped:
            manifest = ET.fromstring(zipped.read("imsmanifest.xml"))
        item = manifest.find(".//{http://www.imsproject.org/xsd/imscp_rootv1p1p2}item")
        self.launch("/pagina" + item.get("parameters") + "&practica=5&tipo=cuentas")
        self.wait_for(lambda: self.content_text("#estado") == "ready", "the page in English")
        self.assertEqual(self.in_content("return document.documentElement.lang"), "en")
        self.assertTrue(self.in_content("return document.querySelector('.idiomas').hidden"))
        exercise = browser.run_json(os.environ["ORDVECT_PAGE_EXPECTATIONS"], "practica", "5",
                                    "cuentas")
        self.answer_counts(exercise)
        self.wait_for(lambda: self.recorded("cmi.core.score.raw") == "100", "the score reported")
        self.assertEqual(self.content_text("#practica-puntos"), "right at the first try: 1 of 1")
        self.in_content("localStorage.clear()")
        self.leave()

    def test_unreadable_suspend_data_keeps_the_platforms_grade(self):
        if not os.path.exists(PAGE):
            self.skipTest("no lab page (it is built when em++ is found)")
        exercise = browser.run_json(os.environ["ORDVECT_PAGE_EXPECTATIONS"], "practica", "5",
                                    "cuentas")
        damaged = "o2|cpRapido=cuentas:9:a|h"
        self.open_page("?practica=5&tipo=cuentas",
                       {"suspend_data": damaged,
                        "core": {"entry": "resume", "lesson_status": "passed",
                                 "score": {"raw": "90", "min": "0", "max": "100"}}})
        self.assertIn("no sabe leer", self.content_text("#aviso-plataforma"))
        self.assertTrue(self.in_content(
            "return !document.getElementById('aviso-plataforma').hidden"))
        self.answer_counts(exercise)
        self.wait_for(lambda: self.content_text("#practica-puntos") ==
                      "correctas a la primera: 1 de 1", "the answer checked")
        self.leave()
        for element, value in [("cmi.core.score.raw", "90"), ("cmi.core.lesson_status", "passed"),
                               ("cmi.suspend_data", damaged)]:
            self.assertEqual(self.recorded(element), value, element)
        self.driver.switch_to.default_content()
        written = self.script("return window.puestos")
        self.assertNotIn("cmi.core.score.raw", written)
        self.assertNotIn("cmi.suspend_data", written)


if __name__ == "__main__":
    browser.main()
