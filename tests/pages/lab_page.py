"""What the lab page's tests share: the page, the native helper's answers,
and a test case that opens the page and works its fields."""

import os

import browser

PAGE = os.environ.get("ORDVECT_LAB_PAGE", "")
browser.require(PAGE)

from selenium.webdriver.common.by import By

NATIVE = os.environ.get("ORDVECT_PAGE_EXPECTATIONS", "")


def native(*arguments):
    """What the native library gives (tests/page_expectations.cpp)."""
    return browser.run_json(NATIVE, *[str(a) for a in arguments])


def listed(keys):
    return ",".join(str(k) for k in keys)


class LabPageTest(browser.PageTest):
    def open(self, query=""):
        self.driver.get("file://" + PAGE + query)
        self.wait_for(lambda: self.text_of("#estado") == "listo", "the page became usable")

    def field(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def type_into(self, element_id, text):
        self.field(element_id).clear()
        self.field(element_id).send_keys(text)
