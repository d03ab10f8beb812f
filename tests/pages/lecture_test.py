"""The player for a lecture, in the workbench's page (ordvect-lab traza
--html): «grabar» makes a WebM video as long as the events played at the
chosen speed, «foto» an SVG picture whose description holds the moment's
slots as the independent stepper leaves them, and the projector's view shows
one method with the legend and the second panel out of the way."""

import json
import os
import subprocess
import tempfile

import browser

browser.require()

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

NATIVE = os.environ.get("ORDVECT_PAGE_EXPECTATIONS", "")
LAB = os.environ.get("ORDVECT_LAB", "")
KEYS = "5,3,8,3,1"

# The player's speed: the slider's value and the events a second it plays
# (web/player/speed.js: 150000 ** ((value - 1) / 99)).
SPEED = 20
PER_SECOND = 150000 ** ((SPEED - 1) / 99)
HOLDS = 0.5 + 1.0  # the seconds that a video holds its first and last moments


def vint(data, at, keep_marker=False):
    """An EBML variable-length integer at `at`: its value (with its length
    marker when keep_marker, as element IDs are written) and its length."""
    first = data[at]
    length = 1
    while length <= 8 and not first & (0x80 >> (length - 1)):
        length += 1
    value = first if keep_marker else first & (0xFF >> length)
    for byte in data[at + 1:at + length]:
        value = (value << 8) | byte
    return value, length


SEGMENT, INFO, CLUSTER, BLOCK_GROUP = 0x18538067, 0x1549A966, 0x1F43B675, 0xA0
TIMECODE_SCALE, CLUSTER_TIME, SIMPLE_BLOCK, BLOCK = 0x2AD7B1, 0xE7, 0xA3, 0xA1
DOC_TYPE = 0x4282


def webm_facts(data):
    """The doc type and the time of the last frame, in seconds, read from
    the clusters' timecodes and their blocks' (sizes left unknown, as a
    live recorder writes them, are read through)."""
    facts = {"doc_type": None, "last": 0.0}
    scale, cluster, at = 1000000, 0, 0
    header_id, n = vint(data, 0, True)
    if header_id != 0x1A45DFA3:
        return facts
    size, m = vint(data, n)
    header = data[n + m:n + m + size]
    h = 0
    while h < len(header):
        element, a = vint(header, h, True)
        length, b = vint(header, h + a)
        if element == DOC_TYPE:
            facts["doc_type"] = header[h + a + b:h + a + b + length].decode()
        h += a + b + length
    at = n + m + size
    while at < len(data):
        element, a = vint(data, at, True)
        length, b = vint(data, at + a)
        body = at + a + b
        if element in (SEGMENT, INFO, CLUSTER, BLOCK_GROUP):
            at = body  # a master element: into it
            continue
        value = data[body:body + length]
        if element == TIMECODE_SCALE:
            scale = int.from_bytes(value, "big")
        elif element == CLUSTER_TIME:
            cluster = int.from_bytes(value, "big")
        elif element in (SIMPLE_BLOCK, BLOCK):
            _, track_length = vint(value, 0)
            relative = int.from_bytes(value[track_length:track_length + 2], "big", signed=True)
            facts["last"] = max(facts["last"], (cluster + relative) * scale / 1e9)
        at = body + length
    return facts


class LectureTest(browser.PageTest):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="ordvect-clase-")
        self.addCleanup(self.folder.cleanup)

    def open(self, methods):
        path = os.path.join(self.folder.name, "traza.html")
        subprocess.run([LAB, "traza"] + methods + ["-c", KEYS, "--html", path], check=True,
                       capture_output=True)
        # What the page saves goes into the test's folder.
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": self.folder.name})
        self.driver.get("file://" + path)
        self.wait_for(lambda: self.driver.find_elements(By.ID, "grabar"), "the «grabar» button")

    def saved(self, name):
        """The bytes of the file that the page saved under the name, in the
        test's own folder."""
        path = os.path.join(self.folder.name, name)
        self.wait_for(lambda: os.path.exists(path), "the page to save " + name, seconds=90)
        with open(path, "rb") as saved:
            return saved.read()

    def test_a_recording_is_a_webm_as_long_as_the_events_played(self):
        self.open(["Burbuja"])
        events = json.loads(subprocess.run([NATIVE, "traza", "Burbuja", KEYS], check=True,
                                           capture_output=True, text=True).stdout)
        count = events["comparaciones"] + events["copias"]
        self.script("const s = document.getElementById('velocidad'); s.value = arguments[0];"
                    "s.dispatchEvent(new Event('input'));", SPEED)
        self.driver.find_element(By.ID, "grabar").click()
        video = self.saved("ordvect-grabacion.webm")
        self.assertEqual(video[:4], b"\x1a\x45\xdf\xa3", "an EBML header")
        facts = webm_facts(video)
        self.assertEqual(facts["doc_type"], "webm")
        expected = count / PER_SECOND + HOLDS
        self.assertGreater(facts["last"], expected - 0.5, facts)
        self.assertLess(facts["last"], expected + 2.5, facts)
        self.assertEqual(self.text_of("#posicion"), "suceso %d de %d" % (count, count),
                         "played to the end")
        self.assertEqual(self.text_of("#grabar"), "● grabar", "ready for another")

    def test_a_still_holds_the_moments_slots(self):
        self.open(["Burbuja", "InsBinaria"])
        steps = json.loads(subprocess.run([NATIVE, "pasos", "Burbuja", KEYS], check=True,
                                          capture_output=True, text=True).stdout)
        lines = json.loads(subprocess.run([NATIVE, "traza", "Burbuja", KEYS], check=True,
                                          capture_output=True, text=True).stdout)["textos"]
        second = steps[1]
        self.script("const t = document.getElementById('linea-de-tiempo');"
                    "t.value = arguments[0]; t.dispatchEvent(new Event('change'));",
                    second["hasta"])
        self.driver.find_element(By.ID, "foto").click()
        svg = self.saved("ordvect-foto.svg").decode()
        self.assertIn("<title>suceso %d de " % second["hasta"], svg)
        description = svg[svg.index("<desc>") + 6:svg.index("</desc>")]
        burbuja = description.split(" | ")[0]
        self.assertIn("Burbuja. Casillas: " + " ".join(second["esperado"]["casillas"]) + ".",
                      burbuja)
        self.assertIn(lines[second["hasta"] - 1], burbuja)
        self.assertTrue(description.split(" | ")[1].startswith("InsBinaria. Casillas: "))
        self.assertIn('href="data:image/png;base64,', svg)

    def test_the_projector_shows_one_method_large(self):
        self.open(["Burbuja", "Sacudida"])
        panels = self.driver.find_elements(By.CSS_SELECTOR, ".panel")
        legend = self.driver.find_element(By.CSS_SELECTOR, ".leyenda")
        size = lambda: float(self.script(
            "return parseFloat(getComputedStyle(arguments[0]).fontSize)", panels[0]))
        before = size()
        self.driver.find_element(By.ID, "proyector").click()
        self.assertFalse(legend.is_displayed())
        self.assertTrue(panels[0].is_displayed())
        self.assertFalse(panels[1].is_displayed())
        self.assertGreater(size(), 1.4 * before)
        self.driver.find_element(By.ID, "proyector-otro").click()
        self.assertFalse(panels[0].is_displayed())
        self.assertTrue(panels[1].is_displayed())
        self.driver.find_element(By.TAG_NAME, "body").send_keys(Keys.ESCAPE)
        self.assertTrue(legend.is_displayed())
        self.assertTrue(panels[0].is_displayed() and panels[1].is_displayed())


if __name__ == "__main__":
    browser.main()
