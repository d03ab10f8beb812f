// The lab page's own words, which lab.html does not hold: each element that
// shows one carries its name in `data-texto`, and the page puts the
// sentence in, in the language chosen, as it starts.  An entry is the
// element's text, or an object of the element's attributes ("aria-label",
// "href" ...) with its text under `texto`; a text with a %1 shows the
// entry's `codigo` there, as code.
import { fill, language, tr } from "../text/catalogue.js";

// Where the guide of each language is, beside the installed page.
const GUIDES = { es: "guia.md", en: "guide.md" };
const SOURCES_OF_GUIDES = { es: "docs/guia.md", en: "docs/en/guide.md" };

const chartLabel = what => ({ "aria-label": what });

function texts() {
  const guide = GUIDES[language()] ?? GUIDES.es;
  return {
    subtitulo: tr("laboratorio de los métodos de ordenamiento"),
    cargando: tr("cargando el módulo…"),
    guia: { texto: fill(tr("guía de uso (%1)"), [guide]), href: "../doc/ordvect/" + guide },
    idiomas: { "aria-label": tr("idioma de la página") },
    "entrada-y-metodos": tr("entrada y métodos"),
    entrada: tr("Entrada"),
    "mis-claves": tr("mis claves"),
    claves: { "aria-label": tr("claves separadas por comas o espacios") },
    "un-orden": tr("un orden"),
    orden: { "aria-label": tr("orden de entrada") },
    talle: tr("talle"),
    semilla: tr("semilla"),
    metodos: tr("Métodos"),
    metodo1: { "aria-label": tr("método") },
    metodo2: { "aria-label": tr("segundo método") },
    ninguno: tr("(ninguno)"),
    rango: tr("rango k de Encontrar"),
    ejecutar: tr("ejecutar"),
    sonido: tr("sonido"),
    modos: { "aria-label": tr("maneras de usar la página") },
    ver: tr("Ver"),
    predecir: tr("Predecir"),
    hacer: tr("Hacer de método"),
    practicar: tr("Practicar"),
    progreso: tr("Progreso"),
    practica: tr("Práctica"),
    preguntas: tr("preguntas"),
    "tipo-todas": tr("de todos los tipos"),
    "tipo-casillas-o-cuentas": tr("casillas o cuentas"),
    "tipo-casillas": tr("las casillas tras un paso"),
    "tipo-cuentas": tr("comparaciones y copias"),
    "tipo-estabilidad": tr("estabilidad"),
    "tipo-ciclos": tr("los ciclos de Encontrar"),
    "tipo-metodo": tr("qué método fue"),
    "tipo-claves": tr("claves con unas comparaciones"),
    "tipo-ordenes": tr("mejor y peor orden"),
    "tipo-copias": tr("cuál copia menos"),
    "tipo-concepcion": tr("el error de un alumno"),
    "ejercicio-n": tr("ejercicio nº"),
    "otro-ejercicio": tr("otro ejercicio"),
    "claves-de-las-casillas": tr("claves de las casillas"),
    comparaciones: tr("comparaciones"),
    copias: tr("copias"),
    si: tr("sí"),
    no: tr("no"),
    "una-linea-por-ciclo": tr("una línea por ciclo"),
    "devuelve-el-registro": tr("devuelve el registro"),
    "metodos-que-pueden": tr("los métodos que pueden haberlo dejado así, y al terminar qué etapas"),
    "orden-de-las-claves": tr("orden de las claves"),
    "comparaciones-sobre-cada-entrada":
        tr("las comparaciones sobre cada entrada, y sus mejores y peores casos"),
    "no-depende": tr("no depende del orden"),
    "ninguno-las-mismas": tr("ninguno: las mismas"),
    "el-error-que-muestran": tr("el error que muestran las casillas del alumno"),
    comprobar: tr("comprobar"),
    "ver-traza": tr("ver la traza hasta ahí"),
    "hacer-de-metodo": tr("Hacer de método"),
    "como-se-hace": tr("cómo se hace, y sus teclas"),
    "instrucciones-hacer": tr(
        "Usted hace el trabajo del método sobre las barras: elija una o dos casillas (o un " +
        "registro auxiliar como x, aux o min) y la acción. Copiar lleva la primera elegida a la " +
        "segunda; una casilla elegida dos veces se compara o se copia consigo misma. Cada acción " +
        "se compara con la siguiente del método; una acción equivocada se muestra, se corrige y " +
        "el método sigue. Junto a las barras, el código del método marca la sentencia de la " +
        "acción que acaba de hacerse. «deshacer» vuelve atrás la última acción; «pista» muestra " +
        "la siguiente, que ya no cuenta como acertada a la primera. Teclas: flechas para " +
        "moverse, Intro o espacio para elegir, C compara, I intercambia, M copia, Esc deja de " +
        "elegir, D deshace, P pide una pista."),
    metodo: tr("método"),
    "semilla-de-las-claves": tr("semilla de las claves"),
    empezar: tr("empezar"),
    casillas: { "aria-label": tr("casillas") },
    "registros-auxiliares": { "aria-label": tr("registros auxiliares") },
    comparar: tr("comparar"),
    intercambiar: tr("intercambiar"),
    copiar: tr("copiar 1.ª → 2.ª"),
    "no-elegir": tr("no elegir"),
    deshacer: tr("deshacer"),
    pista: tr("pista"),
    "su-progreso": tr("Su progreso"),
    "aun-no-hay": tr("Aún no hay respuestas."),
    "correctas-a-la-primera": tr("correctas a la primera"),
    "col-practica": tr("práctica"),
    "col-predicciones": tr("predicciones"),
    "col-hacer": tr("hacer de método"),
    exportar: tr("exportar los intentos"),
    borrar: tr("borrar el progreso"),
    "paso-a-paso": tr("Paso a paso"),
    volver: tr("volver a esa ejecución"),
    "predecir-casilla": tr("predecir: preguntar por el paso en que está el reproductor, y al " +
                           "reproducir parar al final de cada paso"),
    que: tr("qué"),
    "que-casillas": tr("las casillas tras el paso"),
    "que-comparaciones": tr("las comparaciones del paso"),
    "que-pivote": tr("dónde queda el pivote (particiones)"),
    "que-cambian": tr("qué casillas cambian"),
    "su-prediccion": { "aria-label": tr("su predicción") },
    "ver-el-paso": tr("ver el paso"),
    "todos-los-metodos": tr("Todos los métodos sobre esta entrada"),
    tiempo: tr("tiempo (µs)"),
    verificado: tr("verificado"),
    crecimiento: tr("Crecimiento con N"),
    hasta: tr("hasta"),
    dibujar: tr("dibujar"),
    "sobre-el-orden": tr("sobre el orden y la semilla de la entrada; escalas logarítmicas"),
    "grafico-comparaciones": chartLabel(
        tr("comparaciones de cada método según N: las cifras, en la tabla bajo la leyenda")),
    "grafico-copias": chartLabel(
        tr("copias de cada método según N: las cifras, en la tabla bajo la leyenda")),
    "las-cifras": tr("las cifras del gráfico, en una tabla"),
    pie: {
      texto: tr("Los métodos de la biblioteca, los mismos que compila el programa, en " +
                "WebAssembly: cada cuenta y cada casilla que esta página muestra es la de la " +
                "biblioteca. La guía de uso, en español, está junto a la página instalada (en las " +
                "fuentes, %1)."),
      codigo: SOURCES_OF_GUIDES[language()] ?? SOURCES_OF_GUIDES.es,
    },
  };
}

// The text, with the code in place of its %1 as a code element.
function putText(element, text, code) {
  if (code === undefined) {
    element.textContent = text;
    return;
  }
  const [start, end = ""] = text.split("%1");
  const shown = document.createElement("code");
  shown.textContent = code;
  element.replaceChildren(start, shown, end);
}

// Puts the page's words into every element that names one, the title and
// the page's language with them.
export function showPageText(root = document) {
  const all = texts();
  for (const element of root.querySelectorAll("[data-texto]")) {
    const entry = all[element.dataset.texto];
    if (entry === undefined) throw new Error("no text for " + element.dataset.texto);
    if (typeof entry === "string") {
      putText(element, entry);
      continue;
    }
    const { texto, codigo, ...attributes } = entry;
    if (texto !== undefined) putText(element, texto, codigo);
    for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  }
  document.title = "OrdVect: " + tr("laboratorio de los métodos de ordenamiento");
  document.documentElement.lang = language();
}
