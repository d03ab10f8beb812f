"""Debian's Chromium, driven through Debian's chromedriver by Selenium, for the
tests of the pages: one headless browser per test class, with a fresh profile
and every network connection refused, in a temporary folder that is removed
also when a test fails.

Run a page's tests as `python3 PAGE_test.py [TestClass ...]`; the exit
status is 77 (a skip for CTest) when Selenium, chromium or chromedriver is
missing, or the page under test was not built."""

import importlib.util
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

SKIP = 77
PHONE = {"width": 375, "height": 667, "deviceScaleFactor": 2, "mobile": True}
DESK = {"width": 1280, "height": 1000, "deviceScaleFactor": 1, "mobile": False}


def program(variable, name):
    """The program that the variable names, or the one on PATH; None when
    neither is there."""
    return shutil.which(os.environ.get(variable) or name)


def chromium():
    return program("ORDVECT_CHROMIUM", "chromium")


def chromedriver():
    return program("ORDVECT_CHROMEDRIVER", "chromedriver")


def missing():
    """What keeps the browser from starting, or None."""
    if importlib.util.find_spec("selenium") is None:
        return "no Selenium for " + sys.executable + " (Debian package python3-selenium)"
    if not chromium():
        return "no chromium (Debian package chromium)"
    if not chromedriver():
        return "no chromedriver (Debian package chromium-driver)"
    return None


class Browser:
    """Chromium with a fresh profile; everything it writes goes into one
    temporary folder, which close() removes.  With loopback, it reaches the
    servers that a test runs on 127.0.0.1, and still nothing else."""

    left_over = []  # what a closed browser left in the temporary folder
    open_now = set()  # the browsers not yet closed, for a run that is stopped

    def __init__(self, loopback=False, languages="es"):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        self._folder = tempfile.TemporaryDirectory(prefix="ordvect-navegador-")
        try:
            options = webdriver.ChromeOptions()
            options.binary_location = chromium()
            for flag in ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--proxy-server=127.0.0.1:9",
                         "--host-resolver-rules=MAP * ~NOTFOUND" +
                         (", EXCLUDE 127.0.0.1" if loopback else ""), "--hide-scrollbars",
                         "--user-data-dir=" + os.path.join(self._folder.name, "perfil")]:
                options.add_argument(flag)
            # The languages the browser says its reader reads (navigator.languages),
            # which the lab page speaks in unless its address asks for another.
            options.add_argument("--lang=" + languages.split(",")[0])
            options.add_experimental_option("prefs", {"intl.accept_languages": languages})
            # Chromium will not start as root with its sandbox on.
            if os.geteuid() == 0:
                options.add_argument("--no-sandbox")
            # The driver's path given, Selenium never looks for one to fetch;
            # TMPDIR keeps chromedriver's and Chromium's scratch folders in ours.
            service = Service(chromedriver(), env=dict(os.environ, TMPDIR=self._folder.name))
            self.driver = webdriver.Chrome(service=service, options=options)
        except BaseException:
            self._folder.cleanup()
            raise
        Browser.open_now.add(self)
        self.driver.set_page_load_timeout(120)
        self.driver.set_script_timeout(120)
        # Chromium's own scratch folder, which its profile points to.
        socket = os.path.join(self._folder.name, "perfil", "SingletonSocket")
        self._scratch = os.path.dirname(os.readlink(socket)) if os.path.islink(socket) else None

    @property
    def folder(self):
        return self._folder.name

    def screen(self, metrics):
        """Emulates a screen (PHONE or DESK): the viewport, the pixel ratio and
        a phone's handling of the viewport meta tag."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)

    def close(self):
        Browser.open_now.discard(self)
        try:
            self.driver.quit()
        finally:
            self._folder.cleanup()
            for path in [self._folder.name, self._scratch]:
                if path and os.path.exists(path):
                    Browser.left_over.append(path)


class PageTest(unittest.TestCase):
    """One browser for the tests of a class."""

    loopback = False  # whether the class serves its pages on 127.0.0.1
    languages = "es"  # the browser's languages, as its reader's

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(cls.loopback, cls.languages)
        cls.addClassCleanup(cls.browser.close)
        cls.driver = cls.browser.driver

    def script(self, code, *arguments):
        return self.driver.execute_script(code, *arguments)

    def text_of(self, css):
        """The text of an element, shown or kept for screen readers."""
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.CSS_SELECTOR, css).get_attribute("textContent")

    def wait_for(self, condition, what, seconds=60):
        """Waits at most `seconds` for condition() to hold, and fails saying
        what was awaited: `what`, or what what() says then of what was seen."""
        from selenium.common.exceptions import TimeoutException
        from selenium.webdriver.support.ui import WebDriverWait
        try:
            return WebDriverWait(self.driver, seconds, poll_frequency=0.05).until(
                lambda _: condition())
        except TimeoutException:
            self.fail("waited %g s for %s" % (seconds, what() if callable(what) else what))


def run_json(*command):
    """The JSON that a program prints."""
    done = subprocess.run(command, check=True, capture_output=True, text=True)
    return json.loads(done.stdout)


def require(*files):
    """Ends the run with the skip status when the browser or a file is missing."""
    problem = missing()
    for path in files:
        if not os.path.exists(path):
            problem = problem or "no " + path + (
                ": the lab page is built when em++ is found (Debian package emscripten)")
    if problem:
        print("skipped: " + problem)
        sys.exit(SKIP)


def stopped(signum, frame):
    for open_browser in list(Browser.open_now):
        open_browser.close()
    sys.exit(128 + signum)


def main():
    """Runs the tests of the module that calls it; fails when Chromium left
    anything in the temporary folder."""
    require()
    # A run stopped from outside (CTest's timeout, a kill) still closes its
    # browsers, so that their folders leave the temporary folder.
    signal.signal(signal.SIGTERM, stopped)
    program = unittest.main(module="__main__", exit=False, verbosity=2)
    if Browser.left_over:
        print("left in the temporary folder: " + ", ".join(Browser.left_over))
    sys.exit(0 if program.result.wasSuccessful() and not Browser.left_over else 1)
