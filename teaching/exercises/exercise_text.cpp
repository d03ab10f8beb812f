// The exercises and their worked solutions in Spanish, as plain paragraphs
// that the sheet sets in Markdown, HTML or LaTeX and that the lab page's
// practice shows.
#include <algorithm>
#include <cctype>
#include <string>

#include "teaching/exercises/exercise_text.h"
#include "teaching/methods/method_facts.h"
#include "teaching/methods/order_names.h"
#include "teaching/text/wording.h"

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

// Shell's increments of N or more make no step, so its step is named by its
// increment.
std::string step_when(const Exercise& x) {
  if (x.info->method == Method::Shell) return "al terminar la pasada con " + x.step_name;
  return "al terminar la etapa " + std::to_string(x.step);
}

// Rapido's partitions come in an order that its rule gives; the question
// also gives the bounds of the one asked about.
std::string step_bounds(const Exercise& x) {
  if (x.info->method != Method::Rapido) return "";
  return " La etapa " + std::to_string(x.step) + " parte las casillas " +
         std::to_string(x.step_mark.iz) + " .. " + std::to_string(x.step_mark.de) + ".";
}

std::string step_asked(const Exercise& x) {
  return step_when(x) + "." + step_bounds(x);
}

std::string layout_of(const Exercise& x) {
  const int n = static_cast<int>(x.keys.size());
  const int first = x.info->layout.sentinels;
  std::string text = "los registros ocupan las casillas " + std::to_string(first) + " .. " +
                     std::to_string(first + n - 1);
  if (first == 1) text += "; la casilla 0 es la centinela";
  if (first > 1) text += "; las casillas 0 .. " + std::to_string(first - 1) + " son centinelas";
  if (x.info->layout.work_area) {
    text += "; las casillas " + std::to_string(n) + " .. " + std::to_string(2 * n - 1) +
            " son la zona de trabajo, que empieza con claves 0";
  }
  return text;
}

// The slots a solution lists: the records', and for MezclaDir its work area.
std::string slots_named(const Exercise& x) {
  const int n = static_cast<int>(x.keys.size());
  const int first = x.info->layout.sentinels;
  const int last = x.info->layout.work_area ? 2 * n - 1 : first + n - 1;
  return "las casillas " + std::to_string(first) + " .. " + std::to_string(last);
}

std::string counts_text(const ordvect::Counts& counts) {
  return counted(counts.comparisons, "comparación", "comparaciones") + " y " +
         counted(counts.copies, "copia", "copias");
}

std::string method_named(const Exercise& x, const ordvect::MethodInfo& info) {
  return std::string(info.name) + (info.selects() ? "(k = " + std::to_string(x.rank) + ")" : "");
}

const char* target_text(CountTarget target) {
  switch (target) {
    case CountTarget::exactly: return "exactamente";
    case CountTarget::most: return "el mayor número posible de";
    case CountTarget::fewest: return "el menor número posible de";
  }
  return "";
}

// How many lines of room each kind of question leaves for the answer.
int answer_lines(Question question) {
  switch (question) {
    case Question::rank_cycles: return 6;
    case Question::best_and_worst: return 4;
    case Question::stability:
    case Question::fewer_copies:
    case Question::misconception: return 2;
    default: return 3;
  }
}

// The input, as the question shows it; the questions that build or compare
// inputs show theirs in the question.
void add_input(Block& block, const Exercise& x) {
  switch (x.question) {
    case Question::keys_for_count:
    case Question::best_and_worst: return;
    case Question::which_method:
    case Question::fewer_copies:
      block.paragraphs.push_back(
          {"Las claves, en el orden de entrada (las repetidas llevan una letra por su orden):"});
      break;
    default:
      block.paragraphs.push_back(
          {std::string("Método ") + x.info->name + "; " + layout_of(x) +
           ". Las claves, en el orden de las casillas (las repetidas llevan una letra por su "
           "orden):"});
  }
  block.paragraphs.push_back({spaced(x.input, "  "), Paragraph::slots});
}

}  // namespace

std::vector<const ordvect::MethodInfo*> methods_asked_about(const Exercise& x) {
  std::vector<const ordvect::MethodInfo*> methods = x.candidates;
  if (methods.empty()) methods.push_back(x.info);
  if (x.other != nullptr) methods.push_back(x.other);
  return methods;
}

std::string method_rules_text(const ordvect::MethodInfo& info) {
  return step_definition(info) + " " + method_rule(info.method);
}

namespace {

// What the student wrote, before the slots: "Un alumno escribió ... :".
std::string misconception_written(const Exercise& x) {
  return "Un alumno escribió estas claves en " + slots_named(x) + " " + step_when(x) + ":";
}

std::string misconception_asked(const Exercise& x) {
  std::vector<std::string> choices;
  for (const MisconceptionInfo* m : x.misconceptions)
    choices.push_back("«" + misconception_choice(*m) + "»");
  choices.emplace_back("«ninguno»");
  return "¿Qué error cometió, si cometió alguno? Elija una respuesta: " + listed(choices, " o ") +
         ".";
}

// What MezclaDir's state is, wherever it is asked about: the records are in
// the half its pass wrote.
std::string merge_state_note(const Exercise& x) {
  const bool merge = std::find(x.candidates.begin(), x.candidates.end(),
                               &ordvect::method_info(Method::MezclaDir)) != x.candidates.end();
  return merge ? " MezclaDir, tras una pasada, deja los registros en la mitad que escribió." : "";
}

// Which methods left the state, without what is asked of it.
std::string which_method_state(const Exercise& x) {
  const std::string state = spaced(x.state, "  ");
  if (x.candidates.size() == 1) {
    return "Al terminar una de sus etapas, " + method_named(x, *x.info) +
           " dejó los registros en este orden: " + state + ".";
  }
  std::vector<std::string> names;
  for (const ordvect::MethodInfo* info : x.candidates)
    names.push_back(method_named(x, *info));
  return "Al terminar una de sus etapas, uno de estos métodos, " + listed(names, " o ") +
         ", dejó los registros en este orden: " + state + ".";
}

std::string which_method_asked(const Exercise& x) {
  return which_method_state(x) +
         (x.candidates.size() == 1
              ? " ¿Al terminar qué etapas los deja así?"
              : " ¿Cuáles de ellos pueden haberlos dejado así, y al terminar qué etapas?") +
         merge_state_note(x);
}

std::string question_itself(const Exercise& x) {
  switch (x.question) {
    case Question::slots_after_step:
      return "Escriba las claves de " + slots_named(x) + " " + step_asked(x);
    case Question::counts:
      return "¿Cuántas comparaciones de claves y cuántas copias de registros hace " +
             method_named(x, *x.info) + " en total?";
    case Question::stability:
      return "Al terminar, ¿quedan " + x.first_equal + " y " + x.second_equal +
             " en el orden en que entraron?";
    case Question::rank_cycles:
      return "Encontrar(k = " + std::to_string(x.rank) + "): escriba las claves de " +
             slots_named(x) + " al terminar cada ciclo, y el registro que devuelve.";
    case Question::which_method: return which_method_asked(x);
    case Question::keys_for_count:
      return "Escriba un orden de las claves 1 .. " + std::to_string(x.keys.size()) +
             " sobre el que " + method_named(x, *x.info) + " hace " + target_text(x.target) +
             (x.target == CountTarget::exactly
                  ? " " + counted(x.target_comparisons, "comparación", "comparaciones") +
                        " de claves."
                  : " comparaciones de claves, y diga cuántas son.");
    case Question::best_and_worst: {
      std::vector<std::string> inputs;
      for (const OrderCount& order : x.order_counts)
        inputs.push_back(order.order + ": " + keys_text(order.keys, " "));
      return "Estas son tres entradas de " + counted(x.order_size, "registro", "registros") +
             ", cada una con su nombre en el banco de trabajo: " + spaced(inputs, "; ") +
             ". ¿Cuántas comparaciones de claves hace " + method_named(x, *x.info) +
             " sobre cada una? ¿Cuál es su mejor caso y cuál su peor caso entre ellas? Si el "
             "número no depende del orden de la entrada, dígalo; si empatan dos, nómbrelas a "
             "las dos.";
    }
    case Question::fewer_copies:
      return std::string("Sobre estas claves, ¿cuál hace menos copias de registros, ") +
             x.info->name + " o " + x.other->name + "? ¿O hacen las mismas?";
    case Question::misconception:
      return misconception_written(x) + " " + spaced(x.written, "  ") + "." + step_bounds(x) + " " +
             misconception_asked(x);
  }
  return "";
}

}  // namespace

std::string which_method_first_stages(const Exercise& x) {
  return which_method_state(x) + merge_state_note(x) +
         " Escriba, para cada método, la primera etapa que deja los registros así, o 0 si "
         "ninguna los deja así.";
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
  std::string text = question_itself(x);
  for (const ordvect::MethodInfo* info : methods_asked_about(x))
    text += " " + method_rules_text(*info);
  return text;
}

bool speaks_of_counts(const Exercise& x) {
  return x.question == Question::counts || x.question == Question::keys_for_count ||
         x.question == Question::best_and_worst || x.question == Question::fewer_copies;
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
  Block block{"Ejercicio " + std::to_string(x.number), {}, true};
  add_input(block, x);
  if (x.question == Question::misconception) {
    // The student's slots on a line of their own, as the sheet sets slots.
    block.paragraphs.push_back({misconception_written(x)});
    block.paragraphs.push_back({spaced(x.written, "  "), Paragraph::slots});
    block.paragraphs.push_back({step_bounds(x).empty()
                                    ? misconception_asked(x)
                                    : step_bounds(x).substr(1) + " " + misconception_asked(x)});
  } else {
    block.paragraphs.push_back({question_itself(x)});
  }
  block.paragraphs.push_back({"", Paragraph::answer_space, answer_lines(x.question)});
  return block;
}

namespace {

// The slots after each step, up to the answer.
void add_worked_steps(Block& block, const Exercise& x, bool with_counts) {
  for (const Exercise::WorkedStep& step : x.worked) {
    // What is no stage is not numbered as one.
    const std::string heading = step.stage ? "Etapa " + std::to_string(step.number) : "Al final";
    block.paragraphs.push_back({heading + ", " + step.name +
                                (with_counts ? "; hasta aquí, " + counts_text(step.counts) : "") +
                                ":"});
    block.paragraphs.push_back({spaced(step.slots, "  "), Paragraph::slots});
  }
}

// The methods that leave the state, and every step of theirs that does.
void add_producers(Block& block, const Exercise& x) {
  std::vector<std::string> names;
  for (const Producer& producer : x.producers)
    names.push_back(method_named(x, *producer.info));
  const std::string who = listed(names, " y ");
  if (x.candidates.size() > 1) {
    std::string text = "Los dejan así " + who + "; los otros, no.";
    if (x.producers.size() == 1) text = "Solo " + who + " los deja así.";
    if (x.producers.size() == x.candidates.size()) text = "Los dejan así todos: " + who + ".";
    block.paragraphs.push_back({text});
  }
  for (const Producer& producer : x.producers) {
    std::string text = std::string(producer.info->name) + ":";
    for (std::size_t s = 0; s < producer.steps.size(); ++s)
      text += (s == 0 ? " etapa " : "; etapa ") + std::to_string(producer.steps[s]) + ", " +
              producer.step_names[s];
    block.paragraphs.push_back({text + "."});
  }
}

void add_order_counts(Block& block, const Exercise& x) {
  std::vector<std::string> rows;
  for (const OrderCount& count : x.order_counts)
    rows.push_back(count.order + ": " + counted(count.comparisons, "comparación", "comparaciones"));
  block.paragraphs.push_back({"Comparaciones sobre cada entrada: " + spaced(rows, "; ") + "."});
  if (x.same_for_every_order) {
    const ClosedForm& form = *facts_of(x.info->method).comparisons;
    block.paragraphs.push_back(
        {"No depende del orden: " + std::string(x.info->name) + " hace siempre " + form.text +
         " = " + counted(form.value(x.order_size, 0), "comparación", "comparaciones") + " sobre " +
         counted(x.order_size, "registro", "registros") + ", cualquiera sea la entrada."});
    return;
  }
  if (orders_tie(x)) {
    block.paragraphs.push_back(
        {"No depende del orden entre estas entradas: " + std::string(x.info->name) +
         " hace el mismo número de comparaciones sobre las tres, así que cada una es a la vez "
         "el mejor y el peor caso."});
    return;
  }
  block.paragraphs.push_back({"Mejor caso: " + listed(x.best_orders, " y ") +
                              ". Peor caso: " + listed(x.worst_orders, " y ") + "."});
}

std::string fewer_copies_text(const Exercise& x) {
  const std::string both = std::string(x.info->name) + " hace " +
                           counted(x.copies, "copia", "copias") + " y " + x.other->name + " " +
                           std::to_string(x.other_copies);
  if (x.copies == x.other_copies) return both + ": hacen las mismas.";
  return both + ": hace menos " + (x.copies < x.other_copies ? x.info->name : x.other->name) + ".";
}

std::string keys_for_count_text(const Exercise& x) {
  std::string text = "Por ejemplo " + keys_text(x.example, "  ") + ", con " +
                     counted(x.target_comparisons, "comparación", "comparaciones") + ". ";
  if (x.fewest == x.most) {
    return text + "Cualquier orden vale: sobre estas claves " + method_named(x, *x.info) +
           " hace siempre " + counted(x.most, "comparación", "comparaciones") +
           ", no depende del orden.";
  }
  return text + "Sobre los órdenes de estas claves hace de " + std::to_string(x.fewest) + " a " +
         counted(x.most, "comparación", "comparaciones") + ".";
}

// The method's steps up to the one asked about, the student's slots beside
// the method's, where they differ and the misconception they show.
void add_misconception(Block& block, const Exercise& x) {
  add_worked_steps(block, x, false);
  block.paragraphs.push_back({"El alumno escribió:"});
  block.paragraphs.push_back({spaced(x.written, "  "), Paragraph::slots});
  if (x.misconception == nullptr) {
    block.paragraphs.push_back({"Ningún error: son las casillas que deja " +
                                std::string(x.info->name) + " " + step_when(x) + "."});
    return;
  }
  std::vector<std::string> slots;
  for (int slot : x.differing_slots)
    slots.push_back(std::to_string(slot));
  // The sentence's part after the colon says what the method does instead.
  const std::string sentence = x.misconception->sentence;
  std::string instead = sentence.substr(sentence.find(':') + 2);
  instead[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(instead[0])));
  block.paragraphs.push_back(
      {(slots.size() == 1 ? "Difiere en la casilla " : "Difieren en las casillas ") +
       listed(slots, " y ") + ". El error: «" + misconception_choice(*x.misconception) + "». " +
       instead});
}

}  // namespace

// A solution may be longer than a page: it is not kept whole.
Block solution_of(const Exercise& x) {
  Block block{"Ejercicio " + std::to_string(x.number), {}, false};
  switch (x.question) {
    case Question::slots_after_step: add_worked_steps(block, x, false); break;
    case Question::counts:
      add_worked_steps(block, x, true);
      block.paragraphs.push_back({"En total, " + counts_text(x.counts) + " de registros."});
      break;
    case Question::stability:
      block.paragraphs.push_back(
          {x.kept_order ? "Sí: " + x.first_equal + " sigue antes que " + x.second_equal + "."
                        : "No: " + x.second_equal + " queda antes que " + x.first_equal + "."});
      break;
    case Question::rank_cycles:
      for (std::size_t c = 0; c < x.cycles.size(); ++c) {
        block.paragraphs.push_back({"Ciclo " + std::to_string(c + 1) + ":"});
        block.paragraphs.push_back({spaced(x.cycles[c], "  "), Paragraph::slots});
      }
      block.paragraphs.push_back({"Devuelve " + x.returned + ", el registro de la casilla " +
                                  std::to_string(x.rank) + "."});
      break;
    case Question::which_method: add_producers(block, x); break;
    case Question::keys_for_count: block.paragraphs.push_back({keys_for_count_text(x)}); break;
    case Question::best_and_worst: add_order_counts(block, x); break;
    case Question::fewer_copies: block.paragraphs.push_back({fewer_copies_text(x)}); break;
    case Question::misconception: add_misconception(block, x); break;
  }
  if (x.question == Question::stability || x.question == Question::counts) {
    block.paragraphs.push_back({"Casillas al final:"});
    block.paragraphs.push_back({spaced(x.final_slots, "  "), Paragraph::slots});
  }
  return block;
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
  switch (x.question) {
    case Question::slots_after_step: return slots_named(x) + ": " + spaced(x.slots, " ");
    case Question::counts: return counts_text(x.counts);
    case Question::stability: return x.kept_order ? "Sí" : "No";
    case Question::rank_cycles: {
      std::string text;
      for (std::size_t c = 0; c < x.cycles.size(); ++c)
        text += "ciclo " + std::to_string(c + 1) + ": " + spaced(x.cycles[c], " ") + "; ";
      return text + "devuelve " + x.returned;
    }
    case Question::which_method: {
      std::vector<std::string> who;
      for (const Producer& producer : x.producers) {
        std::vector<std::string> steps;
        for (int step : producer.steps)
          steps.push_back(std::to_string(step));
        who.push_back(std::string(producer.info->name) +
                      (steps.size() == 1 ? ", etapa " : ", etapas ") + listed(steps, " y "));
      }
      return spaced(who, "; ");
    }
    case Question::keys_for_count:
      return (x.target == CountTarget::exactly
                  ? std::string()
                  : counted(x.target_comparisons, "comparación", "comparaciones") + ", ") +
             "por ejemplo " + keys_text(x.example, " ");
    case Question::best_and_worst: {
      std::vector<std::string> rows;
      for (const OrderCount& count : x.order_counts)
        rows.push_back(count.order + " " + std::to_string(count.comparisons));
      const std::string counts = spaced(rows, ", ");
      if (x.same_for_every_order || orders_tie(x)) return counts + ": no depende del orden";
      return counts + "; mejor " + listed(x.best_orders, " y ") + ", peor " +
             listed(x.worst_orders, " y ");
    }
    case Question::misconception:
      return x.misconception == nullptr ? "ninguno" : misconception_choice(*x.misconception);
    case Question::fewer_copies:
      if (x.copies == x.other_copies) return "las mismas, " + counted(x.copies, "copia", "copias");
      return std::string(x.copies < x.other_copies ? x.info->name : x.other->name) + ", " +
             std::to_string(std::min(x.copies, x.other_copies)) + " contra " +
             counted(std::max(x.copies, x.other_copies), "copia", "copias");
  }
  return "";
}

}  // namespace teaching
