// `ordvect-lab clase FILE...`: a class of generated exports (right first
// tries, wrong ones, one seen before answering, two answers that follow a
// misconception, an edited verdict, a file that is missing and one that is
// no JSON) and the report made of them: the tallies, the misconception with
// its example, who looked first, and the files set apart and counted
// nowhere.  The answers are worked out here, by the stepper and by counted
// runs, never by the grading.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "lab/process.h"
#include "spanish_words.h"
#include "stepper.h"
#include "support.h"
#include "teaching/exercises/exercises.h"
#include "teaching/exercises/kinds/slots_after_step.h"
#include "teaching/grading/attempts.h"
#include "teaching/grading/grading.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/text/catalogue.h"
#include "workbench.h"

namespace {

using test::Folder;

namespace fs = std::filesystem;
using teaching::Question;

using test::record_label;

std::string labels(const std::vector<Clave>& keys, const std::vector<int>& records) {
  std::string text;
  for (int record : records)
    text += (text.empty() ? "" : " ") + record_label(keys, record);
  return text;
}

// Straight selection as the misconception has it: every key smaller than
// slot i's goes to slot i at once, by an exchange.  The records after `steps`
// of its passes.
std::vector<int> selection_exchanging_at_every_minimum(const std::vector<Clave>& keys, int steps) {
  std::vector<int> records;
  for (int r = 1; r <= static_cast<int>(keys.size()); ++r)
    records.push_back(r);
  const auto key = [&](int slot) {
    return keys[static_cast<std::size_t>(records[static_cast<std::size_t>(slot)] - 1)];
  };
  for (int i = 0; i < steps; ++i) {
    for (int j = i + 1; j < static_cast<int>(keys.size()); ++j) {
      if (key(j) < key(i))
        std::swap(records[static_cast<std::size_t>(i)], records[static_cast<std::size_t>(j)]);
    }
  }
  return records;
}

const int kSlotsCode = static_cast<int>(Question::slots_after_step);
const int kCountsCode = static_cast<int>(Question::counts);

// A practice exercise of slots on SelDirecta where the misconception's
// slots after the step are not the method's.
struct SelectionExercise {
  unsigned seed;
  teaching::Exercise x;
  std::string right, misconceived;
};

SelectionExercise selection_exercise(unsigned from_seed) {
  for (unsigned seed = from_seed;; ++seed) {
    const teaching::Exercise x = *teaching::practice_for(seed, kSlotsCode);
    if (x.info->method != ordvect::Method::SelDirecta) continue;
    const int step = teaching::data_of<teaching::kinds::SlotsAfterStep>(x).step;
    const auto steps = test::steps_on(*x.info, x.keys, x.rank);
    const std::string right = labels(x.keys, steps[static_cast<std::size_t>(step - 1)].after);
    const std::string wrong = labels(x.keys, selection_exchanging_at_every_minimum(x.keys, step));
    if (wrong != right) return {seed, x, right, wrong};
  }
}

std::string attempt(unsigned seed, const std::string& choice, const teaching::Exercise& x,
                    const std::string& answer, const std::string& verdict, bool seen = false) {
  return "{\"semilla\":" + std::to_string(seed) + ",\"tipo\":\"" + choice + "\",\"metodo\":\"" +
         x.info->name + "\",\"respuesta\":" + answer + ",\"veredicto\":\"" + verdict +
         "\",\"hora\":\"2025-03-04T10:00:00Z\"" + (seen ? ",\"visto\":true" : "") + "}";
}

std::string slots_answer(const std::string& slots) {
  return "{\"casillas\":\"" + slots + "\"}";
}

// The counts of the exercise's run, by a counted run here, comparisons off
// by as many as asked.
std::string counts_answer(const teaching::Exercise& x, int off) {
  const ordvect::Counts c =
      test::run_counted(x.info->method,
                        test::with_keys(std::vector<int>(x.keys.begin(), x.keys.end())), x.rank)
          .counts;
  return "{\"comparaciones\":\"" + std::to_string(c.comparisons + off) + "\",\"copias\":\"" +
         std::to_string(c.copies) + "\"}";
}

std::string file_of(const std::vector<std::string>& attempts) {
  std::string text = "[";
  for (const std::string& a : attempts)
    text += (text.size() > 1 ? ",\n " : "") + a;
  return text + "]\n";
}

struct ClassFixture {
  Folder folder{"class"};
  SelectionExercise slots = selection_exercise(1);
  unsigned counts_seed = 3;
  teaching::Exercise counts = *teaching::practice_for(counts_seed, kCountsCode);
  std::vector<std::string> files;

  ClassFixture() {
    const auto s = [&](const std::string& answer, const std::string& verdict, bool seen = false) {
      return attempt(slots.seed, "casillas", slots.x, slots_answer(answer), verdict, seen);
    };
    const auto c = [&](int off, const std::string& verdict, bool seen = false) {
      return attempt(counts_seed, "cuentas", counts, counts_answer(counts, off), verdict, seen);
    };
    files = {
        folder.write("ana.json", file_of({s(slots.right, "correcta"), c(0, "correcta")})),
        folder.write("beto.json", file_of({s(slots.misconceived, "incorrecta"),
                                           s(slots.right, "correcta"), c(1, "incorrecta")})),
        folder.write("carla.json",
                     file_of({s(slots.misconceived, "incorrecta"), c(0, "correcta", true)})),
        // A wrong answer stored as right.
        folder.write("retocado.json", file_of({c(2, "correcta")})),
        folder.write("roto.json", "[{\"semilla\": 3,"),
        folder / "falta.json",
    };
  }
};

TEST(ClassReport, TalliesEveryStudentAndSetsApartWhatFailsRegrading) {
  ClassFixture fixture;
  std::vector<std::string> arguments = {"clase", "--carpeta", fixture.folder / "informe"};
  arguments.insert(arguments.end(), fixture.files.begin(), fixture.files.end());
  const auto run = test::lab_run(arguments);
  EXPECT_EQ(run.exit_status, 1) << "some files were set apart\n" << run.out << run.err;
  EXPECT_NE(run.out.find("Informe de 3 alumnos escrito en"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("3 archivos apartados"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("retocado.json: apartado, no cuenta: su veredicto guardado no es el de "
                         "la biblioteca (intento 1: guardado «correcta», calificado de nuevo "
                         "«incorrecta»"),
            std::string::npos)
      << run.err;

  const std::string csv = lab::read_file(fixture.folder / "informe/clase.csv");
  const std::vector<std::string> rows = test::split(csv, '\n');
  ASSERT_GE(rows.size(), 4u) << csv;
  EXPECT_EQ(rows[0],
            "alumno,archivo,ejercicios,correctos_al_primer_intento,porcentaje,intentos,vistos,"
            "casillas_ejercicios,casillas_al_primer_intento,cuentas_ejercicios,cuentas_al_primer_"
            "intento");
  // ana: both right at once; beto: the slots right only at the second
  // try; carla: the counts right, but after looking.
  EXPECT_EQ(rows[1], "ana," + fixture.files[0] + ",2,2,100,2,0,1,1,1,1");
  EXPECT_EQ(rows[2], "beto," + fixture.files[1] + ",2,0,0,3,0,1,0,1,0");
  EXPECT_EQ(rows[3], "carla," + fixture.files[2] + ",2,0,0,2,1,1,0,1,0");
  EXPECT_EQ(csv.find("retocado"), std::string::npos) << "set apart, counted nowhere";

  const std::string md = lab::read_file(fixture.folder / "informe/clase.md");
  EXPECT_NE(md.find("3 alumnos, 6 ejercicios, 7 intentos; correctos al primer intento: 2 de 6 "
                    "(33 %)"),
            std::string::npos)
      << md;
  EXPECT_NE(md.find("| casillas | SelDirecta | 3 | 1 de 3 (33 %) | 4 |"), std::string::npos) << md;
  EXPECT_NE(md.find("| cuentas | " + std::string(fixture.counts.info->name) +
                    " | 3 | 1 de 3 (33 %) | 3 |"),
            std::string::npos)
      << md;
  // Two students showed it; beto's answer, the first, is the example.
  EXPECT_NE(md.find("| seleccion-intercambia-cada-minimo | 2 | 2 |"), std::string::npos) << md;
  EXPECT_NE(md.find("beto, SelDirecta sobre las claves"), std::string::npos) << md;
  EXPECT_NE(md.find("escribió «" + fixture.slots.misconceived + "»; el método deja «" +
                    fixture.slots.right + "»"),
            std::string::npos)
      << md;
  EXPECT_NE(
      md.find("- carla: 1 ejercicio, " + std::string(fixture.counts.info->name) + " (cuentas)"),
      std::string::npos)
      << md;
  for (const char* apart :
       {"retocado.json: su veredicto", "roto.json: no es JSON", "falta.json: no se pudo leer"})
    EXPECT_NE(md.find(apart), std::string::npos) << apart << "\n" << md;
  EXPECT_NE(md.find("](clase-alumnos.svg)"), std::string::npos);

  const std::string html = lab::read_file(fixture.folder / "informe/clase.html");
  EXPECT_NE(html.find("<svg"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos) << "charts with no script";
  const std::string chart = lab::read_file(fixture.folder / "informe/clase-alumnos.svg");
  for (const char* bar : {">ana<", ">beto<", ">carla<", "2 de 2 (100 %)", "0 de 2 (0 %)"})
    EXPECT_NE(chart.find(bar), std::string::npos) << bar;
  EXPECT_EQ(chart.find("retocado"), std::string::npos);
}

// Names from files are text in every form: nothing in them is markup.
TEST(ClassReport, AStudentsNameIsTextEverywhere) {
  Folder folder("class");
  const SelectionExercise slots = selection_exercise(1);
  const std::string name = "<b>*Ana*<b>, 1|2";
  const std::string path = folder.write(
      name + ".json",
      file_of({attempt(slots.seed, "casillas", slots.x, slots_answer(slots.right), "correcta")}));
  const auto run = test::lab_run({"clase", "--carpeta", folder / "informe", path});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const std::string md = lab::read_file(folder / "informe/clase.md");
  EXPECT_NE(md.find("| &lt;b&gt;\\*Ana\\*&lt;b&gt;, 1\\|2 |"), std::string::npos) << md;
  const std::string html = lab::read_file(folder / "informe/clase.html");
  EXPECT_NE(html.find("<td>&lt;b&gt;*Ana*&lt;b&gt;, 1|2</td>"), std::string::npos);
  const std::string csv = lab::read_file(folder / "informe/clase.csv");
  EXPECT_NE(csv.find("\"<b>*Ana*<b>, 1|2\","), std::string::npos) << csv;
}

// Predictions count in the student's tally beside the practice, and show
// no misconception of the practice's; a record that does not hold together
// is set apart as calificar reports it.  Burbuja's first pass over 2, 1, 2
// leaves 1 2a 2b.
TEST(ClassReport, PredictionsCountAndABrokenRecordIsSetApart) {
  Folder folder("class");
  const SelectionExercise slots = selection_exercise(1);
  const auto prediction = [](const std::string& typed, const std::string& verdict, bool first) {
    return "{\"modo\":\"prediccion\",\"metodo\":\"Burbuja\",\"claves\":[2,1,2],\"rango\":null,"
           "\"paso\":1,\"pregunta\":\"casillas\",\"respuesta\":\"" +
           typed + "\",\"veredicto\":\"" + verdict +
           "\",\"hora\":\"2025-03-04T10:00:00Z\",\"primero\":" + (first ? "true" : "false") + "}";
  };
  const std::string ana = folder.write(
      "ana.json",
      file_of({prediction("1 2b 2a", "incorrecta", true), prediction("1 2a 2b", "correcta", false),
               attempt(slots.seed, "casillas", slots.x, slots_answer(slots.misconceived),
                       "incorrecta")}));
  const std::string twice = folder.write(
      "dos-veces.json",
      file_of({prediction("1 2a 2b", "correcta", true), prediction("1 2a 2b", "correcta", true)}));
  const auto run = test::lab_run({"clase", "--carpeta", folder / "informe", ana, twice});
  EXPECT_EQ(run.exit_status, 1) << run.out << run.err;
  EXPECT_NE(run.err.find("dos-veces.json: apartado, no cuenta: su registro no es coherente (el "
                         "intento 2 es un segundo primer intento de su ejercicio)"),
            std::string::npos)
      << run.err;
  const std::vector<std::string> rows =
      test::split(lab::read_file(folder / "informe/clase.csv"), '\n');
  ASSERT_GE(rows.size(), 2u);
  // Two exercises (the step predicted, the slots), none right at once, three tries.
  EXPECT_EQ(rows[1], "ana," + ana + ",2,0,0,3,0,1,0") << rows[0];
  const std::string md = lab::read_file(folder / "informe/clase.md");
  // The practice's wrong slots show their misconception once; the wrong
  // prediction adds none.
  EXPECT_NE(md.find("| seleccion-intercambia-cada-minimo | 1 | 1 |"), std::string::npos) << md;
}

// One student with one exercise tried once: each count agrees with its noun.
TEST(ClassReport, OneOfEachInTheSingular) {
  Folder folder("class-one");
  const SelectionExercise slots = selection_exercise(1);
  const std::string only =
      folder.write("ana.json", file_of({attempt(slots.seed, "casillas", slots.x,
                                                slots_answer(slots.misconceived), "incorrecta")}));
  const auto run = test::lab_run({"clase", "--carpeta", folder / "informe", only});
  EXPECT_EQ(run.exit_status, 0) << run.out << run.err;
  const std::string md = lab::read_file(folder / "informe/clase.md");
  EXPECT_NE(md.find("1 alumno, 1 ejercicio, 1 intento; "), std::string::npos) << md;
}

// In English: every heading, sentence and chart of the report in English,
// the kinds by their English names, and the sentences the library gives
// (the verdict and the reading problem that set a file apart, the
// misconception's) as it gives them; the CSV, which scripts read, the same
// in either language.
TEST(ClassReport, InEnglish) {
  ClassFixture fixture;
  const auto class_run = [&](const std::string& folder, bool english) {
    std::vector<std::string> arguments = {"class", "--folder", folder};
    arguments.insert(arguments.end(), fixture.files.begin(), fixture.files.end());
    return english ? test::lab_run_in_english(arguments) : test::lab_run(arguments);
  };
  const std::string folder = fixture.folder / "report";
  const auto run = class_run(folder, true);
  EXPECT_EQ(run.exit_status, 1) << run.out << run.err;
  ASSERT_EQ(class_run(fixture.folder / "informe", false).exit_status, 1);
  EXPECT_EQ(lab::read_file(folder + "/clase.csv"),
            lab::read_file(fixture.folder / "informe/clase.csv"));

  std::string verdict, not_json, sentence;
  {
    const test::EnglishInProcess english;
    std::string problem;
    const auto edited = teaching::read_attempts(lab::read_file(fixture.files[3]), problem);
    ASSERT_TRUE(edited) << problem;
    verdict = teaching::regrade(*edited, problem)->attempts[0].disagreement;
    teaching::read_attempts(lab::read_file(fixture.files[4]), not_json);
    sentence = teaching::tr(
        teaching::misconception_info(teaching::Misconception::selection_exchanges_at_every_minimum)
            .sentence);
  }
  EXPECT_EQ(run.out, "Report of 3 students written to " + folder +
                         "/ (clase.md, clase.html and clase.csv); 3 files set apart\n");
  EXPECT_NE(run.err.find("retocado.json: set apart, not counted: its stored verdict is not the "
                         "library's (attempt 1: " +
                         verdict + ")\n"),
            std::string::npos)
      << run.err;
  const std::string counts_method = fixture.counts.info->name;
  const std::string md = lab::read_file(folder + "/clase.md");
  for (const std::string& part : std::vector<std::string>{
           "# Class report\n\n3 students, 6 exercises, 7 attempts; right at the first try: 2 of 6 "
           "(33%).\n",
           "| slots | SelDirecta | 3 | 1 of 3 (33%) | 4 |",
           "| counts | " + counts_method + " | 3 | 1 of 3 (33%) | 3 |",
           "| seleccion-intercambia-cada-minimo | 2 | 2 | " + sentence +
               " | beto, SelDirecta on the keys",
           "wrote «" + fixture.slots.misconceived + "»; the method leaves «" + fixture.slots.right +
               "»",
           "- carla: 1 exercise, " + counts_method + " (counts)", "roto.json: " + not_json + "\n",
           "falta.json: could not be read\n"})
    EXPECT_NE(md.find(part), std::string::npos) << part << "\n" << md;
  const std::string html = lab::read_file(folder + "/clase.html");
  EXPECT_NE(html.find("<html lang=\"en\">"), std::string::npos);
  const std::string students = lab::read_file(folder + "/clase-alumnos.svg");
  EXPECT_NE(students.find(">2 of 2 (100%)<"), std::string::npos) << students;

  for (const std::string& text :
       {run.out + run.err, md, test::text_between_tags(html), test::text_between_tags(students),
        test::text_between_tags(lab::read_file(folder + "/clase-tipos.svg"))}) {
    const std::string ours =
        test::without(text, {verdict, not_json, sentence, "clase-alumnos.svg", "clase-tipos.svg"});
    EXPECT_EQ(test::spanish_words_in(ours), std::vector<std::string>{}) << ours;
  }
}

TEST(ClassReport, AsksForTheFiles) {
  const auto run = test::lab_run({"clase"});
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_NE(run.err.find("clase pide los archivos de intentos"), std::string::npos) << run.err;
}

}  // namespace
