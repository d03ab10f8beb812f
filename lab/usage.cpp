// The workbench's --help.  Its manual page, lab/ordvect-lab.1, names the same
// commands, options, methods and orders; a test compares the two.
#include "usage.h"

#include <sstream>

#include "options.h"
#include "teaching/text/catalogue.h"

namespace lab {

using teaching::all_orders;
using teaching::fill;
using teaching::Order;
using teaching::order_info;
using teaching::OrderInfo;
using teaching::tr;

namespace {

std::string order_names(const std::vector<Order>& orders) {
  std::string names;
  for (Order order : orders)
    names += (names.empty() ? "" : ",") + std::string(shown_name(order_info(order)));
  return names;
}

}  // namespace

std::string usage() {
  std::ostringstream text;
  text << tr(
      "Uso: ordvect-lab [tabla | barrido | traza MÉTODO | ejercicio] [opciones]\n"
      "       ordvect-lab pagina\n"
      "       ordvect-lab calificar ARCHIVO\n"
      "       ordvect-lab clase ARCHIVO... [--carpeta DIR]\n"
      "\n"
      "Banco de trabajo de los métodos de ordenamiento de la clase OrdVect.\n"
      "\n"
      "  tabla     (por omisión) comparaciones, copias de registros y tiempo de cada\n"
      "            método sobre cada orden de entrada, con el resultado verificado\n"
      "  barrido   lo mismo para talles que se duplican desde 16, y el exponente de\n"
      "            crecimiento de cada método (la pendiente en escala log-log)\n"
      "  traza     un método paso a paso sobre un vector pequeño: las casillas tras\n"
      "            cada copia de un registro\n"
      "  ejercicio una hoja de ejercicios con sus soluciones, sacadas de la ejecución\n"
      "            de los métodos: casillas tras un paso, cuentas, estabilidad, los\n"
      "            ciclos de Encontrar, qué método dejó un estado, claves con tantas\n"
      "            comparaciones, mejor y peor orden, quién copia menos; los métodos\n"
      "            se turnan\n"
      "  pagina    dónde está instalada la página del laboratorio (ábrala en un\n"
      "            navegador)\n"
      "  calificar califica de nuevo con la biblioteca cada intento de la página\n"
      "            en ARCHIVO (práctica, predicciones y hacer de método; el JSON que\n"
      "            la página exporta): un resumen, cada intento cuyo veredicto\n"
      "            guardado no es el de la biblioteca, y los intentos fuera de orden,\n"
      "            los primeros intentos repetidos o que faltan y los respondidos tras\n"
      "            ver la solución\n"
      "  clase     el informe de una clase: los archivos de intentos de sus alumnos,\n"
      "            cada uno calificado de nuevo como en calificar, con los aciertos\n"
      "            al primer intento por alumno y por tipo y método, las concepciones\n"
      "            erróneas más vistas y quién miró antes de responder; en DIR,\n"
      "            clase.md, clase.html y clase.csv\n"
      "\n");
  text << fill(
      tr("Opciones:\n"
         "  -m, --metodos LISTA     métodos, separados por comas (por omisión, todos)\n"
         "  -n, --talle N[,N...]    registros, de 1 a %1 y lo que admita el método\n"
         "                          (tabla: %2; traza: %3, a lo sumo %4)\n"
         "  -o, --ordenes LISTA     órdenes de entrada, separados por comas\n"
         "                          (tabla: %5; barrido y\n"
         "                          traza: %6)\n"
         "  -r, --repeticiones R    ejecuciones cronometradas; se da la mediana (%7)\n"
         "      --hasta N           barrido: el talle mayor, de 16 a %1 (%8)\n"),
      {std::to_string(ordvect::kMaxSlots), std::to_string(kDefaultTableSize),
       std::to_string(kDefaultTraceSize), std::to_string(kMaxTextTrace),
       order_names(default_orders(Command::table)), order_names(default_orders(Command::sweep)),
       std::to_string(kDefaultRuns), std::to_string(kDefaultSweepLimit)});
  text << fill(tr("      --svg ARCHIVO       barrido: dibuja el gráfico en ARCHIVO con gnuplot\n"
                  "  -c, --claves LISTA      tabla y traza: las claves, separadas por comas o,\n"
                  "                          entre comillas, por espacios (en lugar de -n y -o)\n"
                  "  -k, --rango K           tabla y traza: el rango que busca Encontrar, de 0\n"
                  "                          a N - 1 (por omisión, la mediana N / 2)\n"
                  "      --html ARCHIVO      traza: escribe una página animada en ARCHIVO (hasta\n"
                  "                          dos métodos, lado a lado, y %1 registros)\n"
                  "      --json ARCHIVO      traza: escribe la traza como datos JSON en ARCHIVO\n"
                  "                          (sucesos, casillas y cuentas; hasta dos métodos)\n"
                  "      --comparaciones     traza en texto: también un paso por cada comparación\n"
                  "      --diapositivas ARCHIVO  traza: una presentación en LaTeX Beamer en\n"
                  "                          ARCHIVO (NOMBRE.tex), una diapositiva por paso,\n"
                  "                          hasta dos métodos lado a lado; su PDF, NOMBRE.pdf,\n"
                  "                          si hay pdflatex, y un cuadro SVG por diapositiva\n"
                  "                          en la carpeta NOMBRE-cuadros\n"
                  "      --por-suceso        traza con --diapositivas: una por suceso\n"
                  "      --semilla S         semilla de las entradas al azar (%2)\n"
                  "      --csv               tabla y barrido en formato CSV\n"
                  "      --cantidad K        ejercicio: cuántos ejercicios, de 1 a 100 (%3)\n"),
               {std::to_string(kMaxTracedRecords), std::to_string(kDefaultSeed),
                std::to_string(kDefaultExercises)});
  text << tr(
      "      --formato F         ejercicio: md, html o tex (md), o moodle: un banco de\n"
      "                          preguntas en XML de Moodle, una categoría por tipo\n"
      "                          con --cantidad variantes de cada una\n"
      "      --soluciones ARCHIVO  ejercicio: las soluciones en ARCHIVO; sin ella,\n"
      "                          van tras un salto de página; con -, solas\n"
      "      --tipos LISTA       ejercicio: los tipos de pregunta, separados por comas\n"
      "                          (por omisión, todos): casillas, cuentas,\n"
      "                          estabilidad, ciclos, metodo, claves, ordenes, copias,\n"
      "                          concepcion\n"
      "      --titulo TEXTO      ejercicio: el título de la hoja (en UTF-8)\n"
      "      --idioma es|en      ejercicio: el idioma de las hojas, sus soluciones,\n"
      "                          la clave del profesor y el banco de preguntas (por\n"
      "                          omisión, el del programa: el de LANGUAGE, LC_ALL,\n"
      "                          LC_MESSAGES o LANG si es inglés; si no, español)\n"
      "      --alumnos N|LISTA   ejercicio: una hoja por alumno, N o sus nombres\n"
      "                          separados por comas, cada una con su código y sin\n"
      "                          su semilla, y la clave del profesor\n"
      "      --clave-clase FRASE ejercicio con --alumnos: la clave de la clase de\n"
      "                          la que salen las hojas (por omisión, una al azar)\n"
      "      --carpeta DIR       ejercicio con --alumnos: dónde van (hojas); clase:\n"
      "                          dónde va el informe (informe)\n"
      "      --puntos LISTA      ejercicio: los puntos de cada ejercicio, o uno para\n"
      "                          todos (2, 1.5 ...)\n"
      "  -h, --help              esta ayuda (sola, o tras el comando)\n"
      "      --version           la versión del programa\n"
      "\n");
  text << tr(
      "Una opción larga toma también su valor tras un igual (--metodos=Burbuja), y\n"
      "-- termina las opciones. Los nombres de métodos, órdenes, tipos de pregunta\n"
      "y formatos valen en mayúsculas o minúsculas.\n"
      "\n"
      "Un ARCHIVO - es la salida estándar, en lugar de lo que el comando escribe en\n"
      "ella. Cada archivo se escribe entero o no se escribe: primero en un archivo\n"
      "temporal a su lado, que toma su lugar cuando está completo y la salida\n"
      "estándar recibió todo lo suyo.\n"
      "\n"
      "Con --alumnos, ejercicio escribe en DIR las hojas hoja-01.md, hoja-02.md ...\n"
      "(o .html, .tex) y profesor.md: la clave de la clase (una al azar, o la de\n"
      "--clave-clase), la orden que vuelve a escribir las mismas hojas y, por el\n"
      "código de cada hoja, su clave corta y sus soluciones.  El código no da la\n"
      "hoja.  Una carpeta con hojas de otra vez no se toca.\n"
      "\n"
      "Con --svg y un orden, el barrido dibuja su gráfico en ARCHIVO; con varios,\n"
      "uno por orden, en ARCHIVO.ORDEN.svg (graf.svg.aleatorio.svg,\n"
      "graf.svg.inverso.svg, ...).\n"
      "\n"
      "Estado de salida: 0 si todo se hizo y se escribió; 1 si un resultado no\n"
      "cumple el contrato de su método, no se pudo dibujar un gráfico, no se pudo\n"
      "escribir la salida o un archivo (el mensaje dice por qué) o la página no\n"
      "está instalada; 2 si la línea de órdenes no es válida.  calificar: 0 si\n"
      "cada veredicto guardado es el de la biblioteca y el registro es coherente,\n"
      "1 si no, 2 si el archivo no se puede leer o no es un archivo de intentos.\n"
      "clase: 0 si cada archivo se calificó de nuevo, 1 si alguno quedó apartado\n"
      "(no se pudo leer o calificar, un veredicto guardado no es el de la\n"
      "biblioteca o el registro no es coherente) o no se pudo escribir el informe.\n"
      "\n"
      "Métodos:\n");
  // Seven names to a line, so that the list stays within 80 columns.
  int on_line = 0;
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    text << (on_line == 0 ? "  " : " ") << info.name;
    if (++on_line == 7) {
      text << '\n';
      on_line = 0;
    }
  }
  text << (on_line == 0 ? "" : "\n") << "\n" << tr("Órdenes de entrada:\n");
  for (const OrderInfo& order : all_orders()) {
    text << "  " << shown_name(order)
         << std::string(11 - std::string(shown_name(order)).size(), ' ') << tr(order.description)
         << '\n';
  }
  return text.str();
}

}  // namespace lab
