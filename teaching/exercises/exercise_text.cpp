// The exercises and their worked solutions in Spanish, as plain paragraphs
// that the sheet sets in Markdown, HTML or LaTeX and that the lab page's
// practice shows.
#include <algorithm>
#include <string>

#include "exercises/kinds/kind.h"
#include "teaching/exercises/exercise_text.h"
#include "teaching/methods/method_facts.h"

namespace teaching {
namespace {

using ordvect::Method;

// A partition of Rapido and of Encontrar's cycles, around the pivot named.
std::string partition_rule(const std::string& pivot) {
  return "la partición de las casillas iz .. de toma una copia x del registro de " + pivot +
         "; i sube desde iz mientras la clave de la casilla i es menor que la de x, j baja "
         "desde de mientras la clave de la casilla j es mayor que la de x, y si i <= j se "
         "intercambian las casillas i y j (también si i = j), i sube uno, j baja uno y se sigue "
         "mientras i <= j";
}

// How the method works, with every rule that decides its slots and counts:
// the bounds of its loops, what stops them, what it does with equal keys.
std::string method_rule(Method method) {
  switch (method) {
    case Method::Burbuja:
      return "Burbuja hace las pasadas i = 1 .. N - 1, sin terminar antes; la pasada i recorre "
             "de arriba abajo j = N - 1, N - 2 ... i, e intercambia las casillas j - 1 y j "
             "cuando la clave de j - 1 es mayor que la de j.";
    case Method::Sacudida:
      return "Sacudida empieza con iz = 1, de = N - 1 y k = N - 1. Cada ciclo hace una pasada "
             "hacia abajo, j = de, de - 1 ... iz, y pone iz = k + 1; luego una pasada hacia "
             "arriba, j = iz .. de, y pone de = k - 1. Cada pasada intercambia las casillas "
             "j - 1 y j cuando la clave de j - 1 es mayor que la de j, y k es la j del último "
             "intercambio hecho, en esa pasada o antes. Termina tras el ciclo en que iz > de.";
    case Method::Peinado:
      return "Peinado empieza con paso = N; antes de cada pasada, paso pasa a ser la parte "
             "entera de paso / 1,3, o 1 si es menor. La pasada compara las casillas i e "
             "i + paso, para i = 0, 1 ... mientras i + paso < N, y las intercambia cuando la "
             "clave de i es mayor. Termina tras una pasada con paso 1 que no intercambia nada.";
    case Method::InsDirecta:
      return "InsDirecta inserta uno a uno los registros de las casillas i = 2 .. N: copia el "
             "de la casilla i en x y x en la centinela (la casilla 0); desde la casilla i - 1 "
             "hacia abajo, corre una casilla arriba cada registro cuya clave es mayor que la de "
             "x, y copia x en la casilla que queda libre.";
    case Method::InsDirecta2:
      return "InsDirecta2 inserta uno a uno los registros de las casillas i = 2 .. N: copia el "
             "de la casilla i en la centinela (la casilla 0), sin otra copia; desde la casilla "
             "i - 1 hacia abajo, corre una casilla arriba cada registro cuya clave es mayor que "
             "la de la centinela, y copia la centinela en la casilla que queda libre.";
    case Method::InsBinaria:
      return "InsBinaria inserta uno a uno los registros de las casillas i = 1 .. N - 1: copia "
             "el de la casilla i en x y busca su lugar entre las casillas 0 .. i - 1 con "
             "iz = 0 y de = i - 1: mientras iz <= de, mira la casilla m = (iz + de) / 2, "
             "redondeado hacia abajo; si su clave es mayor que la de x, de = m - 1, y si no, "
             "iz = m + 1. Luego corre una casilla arriba los registros de las casillas "
             "iz .. i - 1, de arriba abajo, y copia x en la casilla iz.";
    case Method::Shell:
      return "Shell hace una pasada por cada incremento k = 9, 5, 3 y 1, en ese orden; la "
             "pasada inserta uno a uno los registros de las casillas i = k + 9 .. N + 8, cada "
             "uno en su cadena (las casillas i - k, i - 2k ...): copia el de la casilla i en x "
             "y x en la centinela de la cadena, k casillas por debajo de su primera casilla de "
             "registros; corre k casillas arriba cada registro de la cadena cuya clave es "
             "mayor que la de x, y copia x en la casilla que queda libre.";
    case Method::SelDirecta:
      return "SelDirecta, para i = 0 .. N - 2, copia el registro de la casilla i en min (con "
             "k = i) y recorre las casillas j = i + 1 .. N - 1: cada una cuya clave es menor "
             "que la de min pasa a min, y k = j. Luego copia el registro de la casilla i en la "
             "casilla k y min en la casilla i, también si k = i.";
    case Method::Monticulo:
      return "Monticulo usa un montículo de máximos: los hijos de la casilla s son las "
             "casillas 2s + 1 y 2s + 2 del montículo. Lo construye cribando las casillas "
             "N / 2 - 1 .. 0 (división entera) en el montículo de las casillas 0 .. N - 1; "
             "luego, para de = N - 1 .. 1, intercambia las casillas 0 y de y criba la casilla 0 "
             "en el montículo de las casillas 0 .. de - 1. Cribar: el registro se copia en x; "
             "mientras tenga hijos, se elige el de clave mayor, el izquierdo si son iguales, y "
             "si su clave es mayor que la de x, sube a la casilla libre y x sigue bajando; si "
             "no, x se queda. Al final x se copia en la casilla libre.";
    case Method::Rapido:
      return "Rapido parte primero las casillas 0 .. N - 1; " +
             partition_rule("la casilla central, (iz + de) / 2 redondeado hacia abajo") +
             ". Después de cada partición ordena primero la parte izquierda, iz .. j, y luego "
             "la derecha, i .. de; una parte de una sola casilla no se parte.";
    case Method::Encontrar:
      return "Encontrar(k) empieza con iz = 0 y de = N - 1, y mientras iz < de hace un ciclo: " +
             partition_rule("la casilla k (el que está allí al empezar el ciclo)") +
             "; luego, si j < k, iz = i, y si k < i, de = j. Devuelve una copia del registro "
             "de la casilla k.";
    case Method::MezclaDir:
      return "MezclaDir mezcla tramos de p = 1, 2, 4 ... registros, en una pasada por cada "
             "p < N (y al menos una): la primera lee la mitad inferior (casillas 0 .. N - 1) "
             "y escribe la superior (N .. 2N - 1), la siguiente al revés, y así. Cada pasada "
             "toma, de a pares, un tramo de hasta p registros que lee hacia arriba desde el "
             "fondo de la mitad leída y otro que lee hacia abajo desde su tope, y los mezcla "
             "(con claves iguales, primero el del tramo que baja); escribe los tramos mezclados "
             "por turno desde el fondo de la otra mitad hacia arriba y desde su tope hacia "
             "abajo. Un tramo sin pareja se copia solo. Si la última pasada escribió la mitad "
             "superior, una última etapa copia las casillas N .. 2N - 1 en 0 .. N - 1.";
  }
  return "";
}

std::string step_definition(const ordvect::MethodInfo& info) {
  return std::string("Una etapa de ") + info.name + " es " + facts_of(info.method).step + ".";
}

}  // namespace

std::vector<const ordvect::MethodInfo*> methods_asked_about(const Exercise& x) {
  return kind_of(x.question).methods_asked_about(x);
}

std::string method_rules_text(const ordvect::MethodInfo& info) {
  return step_definition(info) + " " + method_rule(info.method);
}

std::string misconception_choice(const MisconceptionInfo& misconception) {
  const std::string sentence = misconception.sentence;
  return sentence.substr(0, sentence.find(':'));
}

const char* counting_rules_text() {
  return "Una comparación es cada comparación de dos claves. Una copia es cada copia de un "
         "registro entero: a una casilla (también a una centinela o a la zona de trabajo), a un "
         "registro auxiliar del método (x, aux o min) y, en Encontrar, la copia del registro "
         "que devuelve.";
}

std::string question_asked(const Exercise& x) {
  std::string text = kind_of(x.question).question_text(x);
  for (const ordvect::MethodInfo* info : methods_asked_about(x))
    text += " " + method_rules_text(*info);
  return text;
}

bool speaks_of_counts(const Exercise& x) {
  return kind_of(x.question).speaks_of_counts();
}

Block counting_rules() {
  return {"Cómo se cuenta", {{counting_rules_text()}}, false};
}

Block methods_rules(const std::vector<Exercise>& exercises) {
  std::vector<const ordvect::MethodInfo*> asked;
  for (const Exercise& x : exercises) {
    for (const ordvect::MethodInfo* info : methods_asked_about(x))
      asked.push_back(info);
  }
  Block block{"Cómo trabajan los métodos", {}, false};
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    if (std::find(asked.begin(), asked.end(), &info) != asked.end())
      block.paragraphs.push_back({method_rules_text(info)});
  }
  return block;
}

Block question_of(const Exercise& x) {
  const Kind& kind = kind_of(x.question);
  Block block{"Ejercicio " + std::to_string(x.number), kind.question_paragraphs(x), true};
  block.paragraphs.push_back({"", Paragraph::answer_space, kind.answer_lines()});
  return block;
}

// A solution may be longer than a page: it is not kept whole.
Block solution_of(const Exercise& x) {
  return {"Ejercicio " + std::to_string(x.number), kind_of(x.question).solution(x), false};
}

// The sheet's seed is in the solutions' title only: with it the program
// writes the solutions again.
std::string title_of(const SheetRequest& request, bool solutions) {
  const std::string seed = " (semilla " + std::to_string(request.seed) + ")";
  if (!request.title.empty())
    return solutions ? "Soluciones: " + request.title + seed : request.title;
  return solutions ? "Soluciones de ordenamiento interno" + seed
                   : "Ejercicios de ordenamiento interno";
}

std::string points_text(int tenths) {
  const std::string whole = std::to_string(tenths / 10);
  if (tenths % 10 != 0) return whole + "," + std::to_string(tenths % 10) + " puntos";
  return counted(tenths / 10, "punto", "puntos");
}

std::string short_answer(const Exercise& x) {
  return kind_of(x.question).short_answer(x);
}

}  // namespace teaching
