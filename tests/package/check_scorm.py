"""The SCORM 1.2 package of the lab page against the content-packaging rules
it uses: imsmanifest.xml at the zip's root in the namespaces of the IMS
content package 1.1.2 and of ADL's SCORM 1.2 extension, naming no schema
file the zip lacks; its metadata naming ADL SCORM 1.2; one organization, the
default, with one item that refers to the one resource and carries the
score to pass; that resource a SCO whose launch file is in the zip, and every
file it lists too; and the page in the zip, byte for byte the page that was
built.  Each language has its package: the Spanish one launches the page as
it is, the English one with ?idioma=en, and its titles hold no Spanish word
(tests/data/spanish-words.json).

Run as `python3 check_scorm.py PACKAGE.zip PAGE.html MASTERY_SCORE LANGUAGE
SPANISH_WORDS.json`."""

import json
import os
import sys
import unittest
import xml.etree.ElementTree as ET
import zipfile

IMSCP = "http://www.imsproject.org/xsd/imscp_rootv1p1p2"
ADLCP = "http://www.adlnet.org/xsd/adlcp_rootv1p2"
XSI = "http://www.w3.org/2001/XMLSchema-instance"

PACKAGE, PAGE, MASTERY, LANGUAGE, WORDS = (sys.argv[1:6] + [""] * 5)[:5]


def cp(tag):
    return "{%s}%s" % (IMSCP, tag)


class ScormPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with zipfile.ZipFile(PACKAGE) as package:
            cls.names = package.namelist()
            cls.manifest = ET.fromstring(package.read("imsmanifest.xml"))
            cls.files = {name: package.read(name) for name in cls.names}

    def test_manifest_in_the_schemas_namespaces(self):
        root = self.manifest
        self.assertEqual(root.tag, cp("manifest"))
        self.assertTrue(root.get("identifier"))
        # Every schema a location names is a file of the package.
        locations = (root.get("{%s}schemaLocation" % XSI) or "").split()
        for schema_file in locations[1::2]:
            self.assertIn(schema_file, self.names)
        self.assertEqual(root.findtext(cp("metadata") + "/" + cp("schema")), "ADL SCORM")
        self.assertEqual(root.findtext(cp("metadata") + "/" + cp("schemaversion")), "1.2")

    def test_one_organization_one_item_one_sco(self):
        root = self.manifest
        organizations = root.find(cp("organizations"))
        [organization] = organizations.findall(cp("organization"))
        self.assertEqual(organizations.get("default"), organization.get("identifier"))
        self.assertTrue(organization.findtext(cp("title")))
        [item] = organization.findall(cp("item"))
        self.assertTrue(item.findtext(cp("title")))
        # What platforms hand the page as cmi.student_data.mastery_score.
        mastery = item.findtext("{%s}masteryscore" % ADLCP)
        self.assertRegex(mastery or "", r"^(\d|[1-9]\d|100)$")
        self.assertEqual(int(mastery), int(MASTERY))
        [resource] = root.find(cp("resources")).findall(cp("resource"))
        self.assertEqual(item.get("identifierref"), resource.get("identifier"))
        self.assertEqual(resource.get("type"), "webcontent")
        # SCORM 1.2 spells it with a lower-case t.
        self.assertEqual(resource.get("{%s}scormtype" % ADLCP), "sco")
        self.assertIsNone(resource.get("{%s}scormType" % ADLCP))
        href = resource.get("href")
        self.assertIn(href, self.names, "the launch file is in the zip")
        listed = [f.get("href") for f in resource.findall(cp("file"))]
        self.assertIn(href, listed)
        for name in listed:
            self.assertIn(name, self.names)

    def test_the_page_speaks_the_packages_language(self):
        item = self.manifest.find(".//" + cp("item"))
        titles = [self.manifest.findtext(".//" + cp("organization") + "/" + cp("title")),
                  item.findtext(cp("title"))]
        if LANGUAGE == "en":
            self.assertEqual(item.get("parameters"), "?idioma=en")
            with open(WORDS, encoding="utf-8") as listed:
                spanish = json.load(listed)
            for title in titles:
                found = [word for word in spanish if word in " " + title.lower() + " "]
                self.assertEqual(found, [], title)
        else:
            self.assertIsNone(item.get("parameters"))
            self.assertEqual(titles, ["Laboratorio de ordenamiento interno",
                                      "Práctica de los métodos de ordenamiento"])

    def test_the_page_is_the_one_offline_page(self):
        self.assertEqual(sorted(self.names), ["imsmanifest.xml", os.path.basename(PAGE)])
        with open(PAGE, "rb") as built:
            self.assertEqual(self.files[os.path.basename(PAGE)], built.read())


if __name__ == "__main__":
    if not (os.path.exists(PACKAGE) and os.path.exists(PAGE)):
        print("skipped: no SCORM package (it is built with the lab page, which needs em++)")
        sys.exit(77)
    program = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2)
    sys.exit(0 if program.result.wasSuccessful() else 1)
