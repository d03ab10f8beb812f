"""The lab page on a phone of 375 × 667, judged by what the student can see:
the player's bar stays thin and covers none of the bars' keys, the narration
or the counts while they are read together; two methods take turns on the
screen; the table's method names break only between words."""

import browser
import lab_page

from selenium.webdriver.common.by import By

KEYS = "5,3,8,1,4,3,9,2,7,3"

# The points of each element (a grid over its box) where a tap or a look
# lands on something else, with what is there: [element, x, y, found].
COVERED = """
const [elements, rows] = arguments;
const covered = [];
for (const e of elements) {
  const r = e.getBoundingClientRect();
  for (const fy of rows) {
    for (const fx of [0.02, 0.25, 0.5, 0.75, 0.98]) {
      const x = r.left + fx * r.width, y = r.top + fy * r.height;
      const hit = document.elementFromPoint(x, y);
      if (!hit || !(hit === e || e.contains(hit))) {
        covered.push([e.id || e.className, Math.round(x), Math.round(y),
                      hit ? hit.tagName + "." + hit.className : "nothing"]);
      }
    }
  }
}
return covered;"""

# The words of the elements' text that a line break splits.
SPLIT_WORDS = """
const split = [];
for (const e of arguments[0]) {
  const walker = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
  for (let node; (node = walker.nextNode());) {
    for (const m of node.textContent.matchAll(/\\S+/g)) {
      const range = document.createRange();
      range.setStart(node, m.index);
      range.setEnd(node, m.index + m[0].length);
      if (new Set([...range.getClientRects()].map(r => Math.round(r.top))).size > 1)
        split.push(m[0]);
    }
  }
}
return split;"""

BOX = "const r = arguments[0].getBoundingClientRect(); return [r.top, r.bottom, r.height];"


class PhoneTest(lab_page.LabPageTest):
    def setUp(self):
        self.browser.screen(browser.PHONE)

    def css(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def shown(self, selector):
        return [e for e in self.driver.find_elements(By.CSS_SELECTOR, selector) if e.is_displayed()]


class Phone(PhoneTest):
    def test_the_bar_covers_nothing_that_is_read_with_the_bars(self):
        # Burbuja's bars at the end of its run: the tallest keys at the top
        # of the canvas, with their labels above them.
        for method in ["Burbuja", "Monticulo"]:
            with self.subTest(method=method):
                self.open("?metodo=%s&claves=%s&paso=fin" % (method, KEYS))
                bar = self.css(".controles")
                height = self.script(BOX, bar)[2]
                self.assertLessEqual(height, 72, "a thin bar: %.0f px of 667" % height)
                canvas, step = self.css("#reproductor .lienzo"), self.css("#paso-0")
                counts, marks = self.css("#reproductor .cuentas"), self.css("#marcas-0")
                # Scrolled down as far as the narration still shows whole:
                # the bars' keys above, the narration, the marks and the
                # counts are all in sight and none under the bar.
                self.script("arguments[0].scrollIntoView({block: 'end'})", counts)
                canvas_top = self.script(BOX, canvas)[0]
                bar_top, bar_bottom, _ = self.script(BOX, bar)
                self.assertTrue(0 <= bar_top and bar_bottom <= 667,
                                "the bar in sight: %.0f .. %.0f" % (bar_top, bar_bottom))
                self.assertGreaterEqual(canvas_top, bar_bottom, "the canvas starts below the bar")
                labels = self.script(COVERED, [canvas], [0.02, 0.05, 0.5, 0.95])
                self.assertEqual(labels, [], "the bars' keys under something")
                read = self.script(COVERED, [step, marks, counts], [0.1, 0.5, 0.9])
                self.assertEqual(read, [], "the narration, marks or counts under something")
                # Further down, past where the bar starts, it stays at the top.
                self.script("scrollTo(0, arguments[0].getBoundingClientRect().top + scrollY + 80)",
                            bar)
                self.assertEqual(self.script(BOX, bar)[0], 0, "the bar stays at the top")
                # Brought into view as a link or a tab brings it: below the bar.
                self.script("arguments[0].closest('.panel').scrollIntoView()", canvas)
                self.assertEqual(self.script(COVERED, [canvas, step], [0.02, 0.5, 0.98]), [],
                                 "the panel brought into view lies under the bar")

    def test_two_methods_take_turns(self):
        self.open("?metodo=Burbuja,Sacudida&claves=%s&paso=12" % KEYS)
        self.assertEqual([p.find_element(By.TAG_NAME, "h2").text for p in self.shown(".panel")],
                         ["Burbuja"], "one method on the screen")
        width = self.script("return document.documentElement.clientWidth")
        for choice, name in [("ver-panel-1", "Sacudida"), ("ver-panel-0", "Burbuja")]:
            toggle = self.field(choice)
            self.assertEqual(toggle.text, name)
            toggle.click()
            panels = self.shown(".panel")
            self.assertEqual([p.find_element(By.TAG_NAME, "h2").text for p in panels], [name])
            self.assertEqual(toggle.get_attribute("aria-pressed"), "true")
            canvas = panels[0].find_element(By.CLASS_NAME, "lienzo")
            drawn, shown_width, ratio = self.script(
                "const c = arguments[0]; return [c.width, c.clientWidth, devicePixelRatio]",
                canvas)
            self.assertGreater(shown_width, width * 0.8, "the panel takes the screen's width")
            self.assertEqual(drawn, round(shown_width * ratio), "drawn at the width it is shown")
        # Both panels keep moving together: the one shown says the moment.
        self.assertTrue(self.text_of("#posicion").startswith("suceso 12 de "))
        self.browser.screen(browser.DESK)
        self.open("?metodo=Burbuja,Sacudida&claves=%s" % KEYS)
        self.assertEqual(len(self.shown(".panel")), 2, "side by side on a desk")
        self.assertEqual(self.shown(".pestanas button"), [], "no turns on a desk")

    def test_table_names_break_only_between_words(self):
        self.open("?metodo=Burbuja,Sacudida&claves=%s" % KEYS)
        self.wait_for(lambda: not self.field("tabla-progreso").is_displayed(), "the table filled")
        names = self.driver.find_elements(By.CSS_SELECTOR, "#tabla-cuerpo summary")
        self.assertTrue(names, "the methods named in the table")
        self.assertEqual(self.script(SPLIT_WORDS, names), [])
        box = self.css(".tabla-caja")
        self.assertLessEqual(box.get_property("scrollWidth"), box.get_property("clientWidth"),
                             "the table fits the phone's width")


if __name__ == "__main__":
    browser.main()
