// The page's side of the catalogues: the language chosen from the address
// or the browser, sentences looked up in the catalogue the build wrote from
// po/, and the parts of a pattern put in their places.
import { test } from "node:test";
import assert from "node:assert/strict";
import { fill, language, languageNamed, preferredLanguage, setLanguage, tr, trn }
  from "../../web/text/catalogue.js";

test("languages by the codes addresses and browsers give", () => {
  const cases = [["en", "en"], ["en-GB", "en"], ["ES_ar", "es"], ["fr", null], ["", null],
                 [undefined, null]];
  for (const [name, code] of cases) assert.equal(languageNamed(name), code, String(name));
  assert.equal(preferredLanguage(["fr-FR", "en-US", "es"]), "en");
  assert.equal(preferredLanguage(["de"]), "es");
  assert.equal(preferredLanguage(undefined), "es");
});

test("Spanish is the source; English comes from the catalogue", () => {
  assert.equal(setLanguage("es"), "es");
  assert.equal(tr("métodos"), "métodos");
  assert.equal(trn("copia", "copias", 2), "copias");
  assert.equal(setLanguage("en-US"), "en");
  assert.equal(language(), "en");
  assert.equal(tr("métodos"), "methods");
  assert.equal(trn("copia", "copias", 1), "copy");
  assert.equal(trn("copia", "copias", 3), "copies");
  assert.equal(tr("una frase que ningún catálogo tiene"), "una frase que ningún catálogo tiene");
  assert.equal(setLanguage("xx"), "es", "an unknown code is Spanish");
});

test("parts fill their places", () => {
  assert.equal(fill("%2 antes que %1", ["a", "b"]), "b antes que a");
  assert.equal(fill("100%% de %1", [7]), "100% de 7");
  assert.equal(fill("%1 y %3", ["a"]), "a y %3");
});
