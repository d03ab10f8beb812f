// The lab page: everything it shows comes from the library's WebAssembly
// module (the method table, the orders' keys, traces, counts, times and
// the contract check).  This file only puts the page's parts together and
// starts it from its address, in the language the address or the browser
// asks for.
import { openLibrary } from "../module/library.js";
import { PageState } from "./state.js";
import { languageChosen, readAddress, writeAddressOnChange } from "./address.js";
import { fillChoices, onSubmit, showMessage, showReady } from "./form.js";
import { InputError } from "./input.js";
import { Runs } from "./runs.js";
import { Growth } from "./growth.js";
import { Practice } from "../modes/practice.js";
import { Predict } from "../modes/predict.js";
import { BeTheMethod } from "../modes/be_the_method.js";
import { pageProgress } from "../course/progress.js";
import { joinPlatform } from "../course/scorm.js";
import { modesRow } from "./modes_nav.js";
import { showPageText } from "./page_text.js";
import { LANGUAGES, setLanguage, tr } from "../text/catalogue.js";

const DEFAULT_INPUT = { metodo: "Burbuja,Sacudida", claves: "5, 3, 8, 1, 4, 3, 9, 2, 7, 3" };

// Read before anything runs: from then on the state writes the address.
const asked = readAddress(location.search);
const language = languageChosen(asked.language, navigator.languages);
setLanguage(language.code);
showPageText();

openLibrary(language.code).then(library => {
  const state = new PageState();
  state.language = language.written;
  const links = Object.fromEntries(LANGUAGES.map(code => [code, document.getElementById("idioma-" + code)]));
  links[language.code].setAttribute("aria-current", "page");
  writeAddressOnChange(state, document.getElementById("aviso-direccion"), links);
  fillChoices(library);
  const runs = new Runs(library, state);
  onSubmit(fields => runs.show(fields));
  const growth = new Growth(library, state);
  const practice = new Practice(library, state, runs);
  // Inside a course platform (SCORM 1.2), the progress is the platform's.
  const session = joinPlatform(window, pageProgress());
  if (session?.kept) {
    const notice = document.getElementById("aviso-plataforma");
    notice.textContent = tr(
        "La plataforma guardó un progreso que esta página no sabe leer: se conservan la nota, " +
        "el estado y el progreso que la plataforma tiene, y lo que haga en esta visita no se le " +
        "informa. Avise a su docente.");
    notice.hidden = false;
  }
  // A platform's session lasts as long as the page: another language, which
  // is another page, would end it.  Each language has its own package.
  if (session) document.querySelector(".idiomas").hidden = true;
  new Predict(state, runs);
  const doing = new BeTheMethod(library, state);
  const modes = modesRow();

  const given = Object.keys(asked.run).length > 0;
  if (given) runs.show(asked.run);
  let taken = given, wrong = null;
  for (const [mode, part] of [[practice, asked.practice], [doing, asked.doing]]) {
    if (!part) continue;
    try {
      mode.startFrom(part);
      taken = true;
    } catch (error) {
      if (!(error instanceof InputError)) throw error;
      wrong = error;
    }
  }
  // A part of the address that is wrong leaves the page as it opens, and says why.
  if (!taken) runs.show(DEFAULT_INPUT);
  if (wrong) showMessage(wrong.message);
  modes.sync();
  // The chart is drawn at once, for the page's first input.
  growth.count();
  showReady();
});
