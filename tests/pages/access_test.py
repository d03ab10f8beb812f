"""The lab page as everyone uses it: the stage on the first screen of a
laptop and of a phone, keys that do what they say, verdicts that stay where
the answer is, axe-core's WCAG 2.1 A and AA rules in every state a person
reaches, forced colours and reduced motion, what a screen reader hears, and
marks told by more than colour.  axe-core is the npm package pinned in
tests/pages/package-lock.json (`npm ci --prefix tests/pages`); without it
the axe checks skip and the others run."""

import os
import unittest

import browser
import lab_page
from lab_page import native

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

HERE = os.path.dirname(os.path.abspath(__file__))
AXE = os.path.join(HERE, "node_modules", "axe-core", "axe.min.js")
LAPTOP = dict(browser.DESK, height=720)
SCREENS = {"1280x720": LAPTOP, "375x667": browser.PHONE}
KEYS = "5,3,8,1,4,3,9,2,7,3"

# Whether the elements' boxes lie whole inside the window.
IN_VIEW = """
return arguments[0].map(e => {
  const r = e.getBoundingClientRect();
  return r.height > 0 && r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 &&
         r.right <= innerWidth;
});"""

# axe-core's WCAG 2.1 A and AA rules over the page; [rule, impact, nodes].
RUN_AXE = """
const done = arguments[arguments.length - 1];
axe.run(document, { runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] },
                    rules: { "label-content-name-mismatch": { enabled: true } },
                    resultTypes: ["violations"] })
  .then(r => done(r.violations.map(v => [v.id, v.impact,
                                         v.nodes.slice(0, 5).map(n => n.target.join(" "))])))
  .catch(e => done([["axe failed", String(e), []]]));"""

# Every change of the player's live region from now on, with its time.
LISTEN = """
window.heard = [];
const region = document.querySelector("#reproductor [aria-live=polite]");
new MutationObserver(() => heard.push([performance.now(), region.textContent]))
  .observe(region, { childList: true, characterData: true, subtree: true });"""


class AccessTest(lab_page.LabPageTest):
    def setUp(self):
        self.browser.screen(LAPTOP)
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def css(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def wait_for_table(self):
        self.wait_for(lambda: not self.field("tabla-progreso").is_displayed(), "the table filled")

    def in_view(self, *elements):
        return self.script(IN_VIEW, list(elements))

    def position(self):
        return self.text_of("#posicion")

    def button(self, text):
        return self.driver.find_element(By.XPATH, "//button[.='%s']" % text)

    def emulate(self, **features):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": name.replace("_", "-"), "value": value} for name, value in features.items()]})


class FirstScreen(AccessTest):
    """At 1280 × 720 and at 375 × 667, right after loading and after
    «ejecutar», the bars, the play control, the narration and the code are
    in view without scrolling, and after a step its marked line too."""

    def expect_stage_in_view(self):
        parts = [self.css("#reproductor .lienzo"), self.css(".controles button:nth-child(4)"),
                 self.css("#paso-0"), self.css("#codigo-0")]
        self.assertEqual(self.in_view(*parts), [True] * 4,
                         "bars, play, narration, code: %s" % self.script(
                             "return arguments[0].map(e => e.getBoundingClientRect().top)", parts))
        self.button("paso ▶").click()
        self.assertEqual(self.script("return scrollY"), 0, "nothing scrolled")
        self.assertEqual(self.in_view(self.css("#codigo-0 .actual")), [True], "the marked line")

    def test_after_loading_and_after_running(self):
        for name, screen in SCREENS.items():
            with self.subTest(screen=name):
                self.browser.screen(screen)
                self.open()
                self.expect_stage_in_view()
                self.script("scrollTo(0, 0)")
                if screen is browser.PHONE:
                    self.field("abrir-entrada").click()
                self.type_into("claves", "9 8 7 6 5 4 3 2 1 0 1 2")
                self.field("ejecutar").click()
                self.script("scrollTo(0, 0)")
                self.expect_stage_in_view()

    def test_the_legend_names_only_the_marks_drawn(self):
        self.open("?metodo=Burbuja&claves=" + KEYS)
        legend = self.text_of("#reproductor .leyenda")
        for absent in ["centinelas", "zona de trabajo", "clave del pivote", "tramos de la mezcla",
                       "mitad que se escribe"]:
            self.assertNotIn(absent, legend)


class KeysThatDoWhatTheySay(AccessTest):
    """The player's keys where the player has the focus or nothing has it;
    elsewhere space and Enter press the button that has the focus and space
    scrolls the page."""

    def press_on(self, element, *keys):
        element.send_keys(*keys)

    def test_buttons_press_and_the_page_scrolls(self):
        self.open("?metodo=Burbuja&claves=" + KEYS)
        start = self.position()
        # Space on «paso ▶» presses it: one event, no play.
        self.press_on(self.button("paso ▶"), " ")
        self.assertTrue(self.position().startswith("suceso 1 de "), self.position())
        self.press_on(self.button("paso ▶"), Keys.ENTER)
        self.assertTrue(self.position().startswith("suceso 2 de "), self.position())
        # Space on «Practicar» opens the practice, and plays nothing.
        self.press_on(self.field("abrir-practica"), " ")
        self.assertTrue(self.field("seccion-practica").is_displayed())
        self.assertTrue(self.position().startswith("suceso 2 de "), self.position())
        self.press_on(self.field("abrir-ver"), " ")
        # ↓ on a mode's button is no step of the player.
        self.press_on(self.field("abrir-ver"), Keys.ARROW_DOWN)
        self.assertTrue(self.position().startswith("suceso 2 de "), self.position())
        # Space on «ejecutar» runs the input anew, from its start.
        self.press_on(self.field("ejecutar"), " ")
        self.wait_for(lambda: self.position() == start, "run anew, at its start")
        # With the focus in the player, the arrows move it; with the focus
        # on nothing, space plays and pauses.
        self.press_on(self.button("etapa ▶▶"), Keys.ARROW_RIGHT)
        self.assertNotEqual(self.position(), start)
        self.css("#seccion-animacion h2").click()
        ActionChains(self.driver).send_keys(" ").perform()
        self.wait_for(lambda: self.css(".controles button:nth-child(4)").text == "⏸ pausa",
                      "playing")
        ActionChains(self.driver).send_keys(" ").perform()
        self.assertEqual(self.css(".controles button:nth-child(4)").text, "▶ reproducir")

    def test_space_scrolls_the_page_from_a_summary(self):
        self.open("?metodo=Burbuja&claves=" + KEYS)
        self.wait_for_table()
        at = self.position()
        summary = self.css("#tabla-cuerpo summary")
        summary.send_keys(" ")
        self.assertEqual(self.position(), at, "the table's row opens, the player stays")
        self.assertEqual(summary.find_element(By.XPATH, "..").get_attribute("open"), "true")
        self.script("document.activeElement.blur(); scrollTo(0, 0)")
        link = self.css("a.guia")
        self.script("arguments[0].focus()", link)
        ActionChains(self.driver).send_keys(" ").perform()
        self.wait_for(lambda: self.script("return scrollY") > 0, "the page scrolled")
        self.assertEqual(self.position(), at)


class WhatIsHeard(AccessTest):
    """One announcement per pause in a burst of steps, the code line on
    request, the timeline's value as «suceso n de m», the table's progress
    said once, the focus kept on a visible control."""

    def test_a_burst_is_said_once(self):
        self.open("?metodo=Burbuja,Sacudida&claves=" + KEYS)
        self.wait_for(lambda: self.text_of("#reproductor [aria-live=polite]") != "",
                      "what is said on opening")
        self.script(LISTEN)
        self.css("#seccion-animacion h2").click()
        ActionChains(self.driver).send_keys(*[Keys.ARROW_RIGHT] * 15).perform()
        self.wait_for(lambda: self.script("return heard.length") > 0, "the announcement")
        self.script("return new Promise(r => setTimeout(r, 800))")
        heard = self.script("return heard.map(h => h[1])")
        self.assertEqual(len(heard), 1, heard)
        trace = native("traza", "Burbuja", KEYS)
        self.assertIn("Burbuja: " + trace["dichos"][14], heard[0])
        self.assertNotIn("exchange.h", heard[0], "no code at every step")
        timeline = self.field("linea-de-tiempo")
        self.assertEqual(timeline.get_attribute("aria-valuetext"), self.position())
        self.assertTrue(self.position().startswith("suceso 15 de "))
        self.button("línea").click()
        said = self.text_of("#reproductor [aria-live=polite]")
        self.assertIn("Burbuja: línea ", said)
        self.assertIn("Sacudida: línea ", said)

    def test_progress_once_and_ready(self):
        self.open("?metodo=Burbuja&claves=" + KEYS)
        self.wait_for_table()
        self.assertEqual(self.field("estado").get_attribute("role"), "status")
        self.script("""
          window.said = [];
          for (const r of document.querySelectorAll("[role=status], [role=alert], [aria-live]"))
            new MutationObserver(() => said.push(r.id + ": " + r.textContent))
              .observe(r, { childList: true, characterData: true, subtree: true });""")
        self.field("ejecutar").click()
        self.wait_for_table()
        self.wait_for(lambda: any("tabla lista" in s for s in self.script("return said")),
                      lambda: "the table said done: %s" % self.script("return said"))
        said = [s for s in self.script("return said") if "midiendo" in s or "tabla" in s]
        self.assertEqual(said, ["anuncio: tabla lista: 12 métodos medidos"])

    def test_focus_stays_on_a_visible_control(self):
        self.open("?metodo=Burbuja&claves=" + KEYS)
        self.field("abrir-predecir").click()
        steps = native("pasos", "Burbuja", KEYS)
        self.type_into("prediccion-respuesta", "1" + Keys.ENTER)
        focused = self.driver.switch_to.active_element
        self.assertNotEqual(focused.tag_name, "body")
        self.assertTrue(focused.is_displayed(), focused.get_attribute("outerHTML")[:80])
        self.wait_for(lambda: self.field("prediccion-forma").is_displayed(), "the next question")
        self.assertGreaterEqual(int(self.position().split()[1]), steps[0]["hasta"])


class SaidAndWritten(AccessTest):
    """A mode said when it opens; «volver a esa ejecución» leaves the focus
    on the player it brings back; the growth chart's figures in a table, as
    the native library counts them."""

    def test_a_mode_said_when_it_opens(self):
        self.open()
        # The table and the chart say when they are done, in the same
        # region: both waited for first.
        self.wait_for_table()
        self.wait_for(lambda: self.field("cifras-crecimiento").is_displayed(), "the chart done")
        for button, said in [("abrir-practica", "Práctica abierta"),
                             ("abrir-hacer", "Hacer de método abierto"),
                             ("abrir-ver", "Ver: el reproductor")]:
            self.field(button).click()
            self.wait_for(lambda: self.text_of("#anuncio") == said, "«%s» said" % said)
            self.assertEqual(self.field(button).get_attribute("aria-pressed"), "true")

    def test_the_focus_after_going_back_to_the_run(self):
        self.open("?metodo=Burbuja&claves=" + KEYS)
        self.open("?metodo=Burbuja&claves=" + KEYS + "&practica=3&tipo=cuentas")
        self.type_into("practica-comparaciones", "1")
        self.type_into("practica-copias", "1")
        self.field("comprobar").click()
        self.wait_for(lambda: self.field("animacion-volver").is_displayed(), "the way back")
        self.field("animacion-volver").click()
        focused = self.driver.switch_to.active_element
        self.assertEqual(focused.text, "▶ reproducir")
        self.assertTrue(focused.is_displayed())

    def test_the_charts_figures(self):
        self.open("?metodo=Burbuja&orden=aleatorio&talle=20&semilla=1")
        self.wait_for(lambda: self.field("cifras-crecimiento").is_displayed(), "the figures")
        for canvas in ["grafico-comparaciones", "grafico-copias"]:
            self.assertEqual(self.field(canvas).get_attribute("role"), "img")
            self.assertIn("tabla", self.field(canvas).get_attribute("aria-label"))
        rows = self.script("""
          let method = "";
          return [...document.querySelectorAll("#cifras-tabla tbody tr")].map(r => {
            method = r.cells[0].textContent || method;
            return [method, ...[...r.cells].slice(1).map(c => Number(c.textContent))];
          });""")
        methods = {row[0] for row in rows}
        self.assertEqual(len(methods), 12)
        for method in ["Burbuja", "Rapido", "MezclaDir"]:
            sizes = [row for row in rows if row[0] == method]
            for _, n, comparisons, copies in [sizes[0], sizes[len(sizes) // 2]]:
                keys = native("claves", "aleatorio", n, 1)
                counts = native("contar", method, lab_page.listed(keys))
                self.assertEqual([comparisons, copies],
                                 [counts["comparaciones"], counts["copias"]], (method, n))


class StillInMotion(AccessTest):
    """With reduced motion nothing moves by itself: an answer's replay and
    «ver el paso» jump to their end; a wrong answer's verdict stays in view."""

    def test_reduced_motion_jumps(self):
        self.emulate(prefers_reduced_motion="reduce")
        self.open("?metodo=Burbuja&claves=" + KEYS)
        steps = native("pasos", "Burbuja", KEYS)
        self.field("abrir-predecir").click()
        self.script(LISTEN)
        self.script("""
          window.seen = [];
          const p = document.getElementById("posicion");
          new MutationObserver(() => seen.push(p.textContent))
            .observe(p, { childList: true, characterData: true, subtree: true });""")
        self.type_into("prediccion-respuesta", "1" + Keys.ENTER)
        self.assertTrue(self.position().startswith("suceso %d de" % steps[0]["hasta"]),
                        self.position())
        self.assertLessEqual(len(set(self.script("return seen"))), 1, "one jump, no play")

    def test_a_wrong_verdict_stays_in_view(self):
        for name, screen in SCREENS.items():
            with self.subTest(screen=name):
                self.browser.screen(screen)
                self.open("?practica=3&tipo=cuentas")
                self.type_into("practica-comparaciones", "1")
                self.type_into("practica-copias", "1")
                self.field("comprobar").click()
                self.wait_for(lambda: self.text_of("#practica-resultado") != "", "the verdict")
                self.script("return new Promise(r => setTimeout(r, 1500))")
                self.assertEqual(self.in_view(self.field("practica-resultado")), [True],
                                 self.text_of("#practica-resultado"))


class ForcedColours(AccessTest):
    """In forced colours the bars of «Hacer de método», the chosen slot and
    the legend's swatches stay apart from the background and from each
    other."""

    def test_bars_choices_and_swatches(self):
        self.emulate(forced_colors="active")
        self.open("?hacer=Burbuja&hacer_semilla=3")
        self.css("#hacer-barras [data-lugar='0']").click()
        colours = self.script("""
          const style = s => getComputedStyle(document.querySelector(s));
          return [style("#hacer-barras [data-lugar='1'] .barra-clave").backgroundColor,
                  style("#hacer-barras [data-lugar='1']").backgroundColor,
                  style("#hacer-barras [data-lugar='0']").borderTopColor,
                  style("#hacer-barras [data-lugar='1']").borderTopColor,
                  style("#hacer-barras [data-lugar='0']").borderTopWidth,
                  style("#hacer-barras [data-lugar='1']").borderTopWidth];""")
        bar, ground, chosen, other, chosen_width, other_width = colours
        self.assertNotEqual(bar, ground, "a bar against its ground")
        self.assertTrue(chosen != other or chosen_width != other_width, colours)
        self.field("abrir-ver").click()
        swatches = self.script("""
          return [...document.querySelectorAll("#reproductor .leyenda .caja")]
            .map(e => getComputedStyle(e).backgroundColor);""")
        self.assertEqual(len(set(swatches)), len(swatches), swatches)


class CarryingOutAndPhones(AccessTest):
    """Carrying the method out draws empty slots empty with the sentinel's
    and the work area's captions; on a phone a bar tapped for a prediction
    is marked and the question comes into view; the guide's link leads to
    the guide."""

    def test_empty_slots_and_their_captions(self):
        for method, empty, caption in [("InsDirecta", [0], "centinela 0"),
                                       ("MezclaDir", None, "zona de trabajo")]:
            with self.subTest(method=method):
                self.open("?hacer=%s&hacer_semilla=2" % method)
                run = native("hacer", method, 2)
                labels = [e.text for e in self.driver.find_elements(
                    By.CSS_SELECTOR, "#hacer-barras .nombre-lugar")]
                self.assertEqual(labels, run["inicial"])
                slots = empty or [s for s, label in enumerate(run["inicial"]) if label == "vacía"]
                self.assertTrue(slots)
                for s in slots:
                    self.assertEqual(labels[s], "vacía")
                    self.assertIn("vacia", self.css("#hacer-barras [data-lugar='%d']" % s)
                                  .get_attribute("class"))
                self.assertIn(caption, self.text_of("#hacer-grupos"))

    def test_a_tapped_bar_is_marked_and_the_question_in_view(self):
        self.browser.screen(browser.PHONE)
        self.open("?metodo=Burbuja&claves=" + KEYS)
        self.field("abrir-predecir").click()
        self.script("scrollTo(0, 0)")
        canvas = self.css("#reproductor .lienzo")
        top_of = "const c = arguments[0], g = c.getContext('2d'), s = devicePixelRatio;" \
                 "return [...g.getImageData(Math.round(arguments[1] * s), 2 * s, 1, 1).data];"
        width = self.script("return arguments[0].clientWidth", canvas)
        x = width * 0.25
        before = self.script(top_of, canvas, x)
        ActionChains(self.driver).move_to_element_with_offset(
            canvas, int(x - width / 2), 0).click().perform()
        self.assertNotEqual(self.field("prediccion-respuesta").get_attribute("value"), "")
        self.assertNotEqual(self.script(top_of, canvas, x), before, "the tapped bar is marked")
        self.wait_for(lambda: self.in_view(self.field("prediccion-respuesta"))[0],
                      "the field in view")

    def test_the_guides_link(self):
        self.open()
        href = self.css("a.guia").get_attribute("href")
        self.assertTrue(href.startswith("file://"), href)
        self.assertTrue(os.path.isfile(href[len("file://"):]), href)


@unittest.skipUnless(os.path.exists(AXE), "no axe-core in " + AXE + " (npm ci --prefix tests/pages)")
class Axe(AccessTest):
    """No WCAG 2.1 A or AA violation in any state a person reaches, at
    either size."""

    def axe(self):
        with open(AXE, encoding="utf-8") as source:
            self.script(source.read())
        return self.driver.execute_async_script(RUN_AXE)

    def states(self):
        yield "load", lambda: self.open()
        yield "two methods", lambda: self.open("?metodo=Rapido,MezclaDir&claves=" + KEYS +
                                               "&paso=30")
        yield "paused", lambda: (self.button("▶ reproducir").click(),
                                 self.button("⏸ pausa").click())
        yield "predicting", lambda: self.field("abrir-predecir").click()
        yield "carrying out", lambda: (self.open("?hacer=MezclaDir&hacer_semilla=2"),
                                       self.css("#hacer-barras [data-lugar='0']").click())
        yield "practising", lambda: self.open("?practica=3&tipo=casillas")
        yield "wrong answer", lambda: (self.type_into("practica-casillas", "1 2 3"),
                                       self.field("comprobar").click())
        yield "progress", lambda: self.field("abrir-progreso").click()

    def test_every_state_at_both_sizes(self):
        for name, screen in SCREENS.items():
            self.browser.screen(screen)
            for state, reach in self.states():
                with self.subTest(screen=name, state=state):
                    reach()
                    self.assertEqual(self.axe(), [])


if __name__ == "__main__":
    browser.main()
