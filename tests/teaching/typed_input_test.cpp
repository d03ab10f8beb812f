// The lab page's input, checked by the rules that the command line checks its
// options with: each bad field is refused with a message that names it
// between « and », and the fields asked for come back as the page holds them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ordvect/orders.h"
#include "teaching/answers/typed_input.h"
#include "teaching/json/json.h"
#include "teaching/page/lab_page_json.h"

namespace {

std::string input(const std::string& fields) {
  return teaching::page_input_json(fields);
}

// "1,1,...,1": count keys.
std::string many_keys(int count) {
  std::string keys = "1";
  for (int i = 1; i < count; ++i)
    keys += ",1";
  return keys;
}

// The message, and the field it is about when there is one.
std::string refused(const std::string& message, const std::string& field = "") {
  return "{\"mensaje\":" + teaching::json_string(message) +
         (field.empty() ? "" : ",\"campo\":\"" + field + "\"") + "}";
}

TEST(PageInput, BadFieldsAreRefusedWithTheirMessage) {
  // Each message names the field it is about, which the page shows it under.
  struct Case {
    std::string fields, message, field;
  };
  const std::vector<Case> cases = {
      {R"({"metodo":"Burbuja","claves":"5,x,3"})",
       "lista de claves mal formada: «5,x,3» (la clave no es un número entero: «x»)", "claves"},
      {R"({"metodo":"Burbuja","claves":"1,40000"})",
       "lista de claves mal formada: «1,40000» (la clave está fuera de los límites (-32768 .. "
       "32767): «40000»)",
       "claves"},
      {R"({"metodo":"Burbuja","claves":" , "})", "lista de claves mal formada: « , » (está vacía)",
       "claves"},
      {R"({"metodo":"Burbuja","claves":"3,1,"})",
       "lista de claves mal formada: «3,1,» (termina en una coma)", "claves"},
      {R"({"metodo":"Burbujo","claves":"3,1"})", "método desconocido: «Burbujo»", "metodo"},
      {R"({"metodo":"burbuja,BURBUJA","claves":"3,1"})", "método repetido: «Burbuja»", "metodo"},
      {R"({"metodo":"Burbuja,InsDirecta,MezclaDir","claves":"3,1"})",
       "pida uno o dos métodos: «Burbuja,InsDirecta,MezclaDir»", "metodo"},
      {R"({"metodo":"","claves":"3,1"})", "lista de métodos mal formada: «» (está vacía)",
       "metodo"},
      {R"({"metodo":"Burbuja","orden":"<b>x</b>"})", "orden desconocido: «<b>x</b>»", "orden"},
      {R"({"metodo":"Burbuja","orden":"aleatorio","talle":"0"})",
       "el talle está fuera de los límites (1 .. 13107): «0»", "talle"},
      {R"({"metodo":"Burbuja","orden":"aleatorio","semilla":"-1"})",
       "la semilla está fuera de los límites (0 .. 2147483647): «-1»", "semilla"},
      {R"({"metodo":"MezclaDir","orden":"inverso","talle":"6554"})",
       "talle 6554 mayor que lo que admite MezclaDir (6553 registros como máximo)", "talle"},
      // Too many typed keys are the keys' fault.
      {R"({"metodo":"MezclaDir","claves":")" + many_keys(6554) + "\"}",
       "talle 6554 mayor que lo que admite MezclaDir (6553 registros como máximo)", "claves"},
      {R"({"metodo":"Encontrar","claves":"3,1,2","k":"3"})",
       "el rango k está fuera de los límites (0 .. 2): «3»", "k"},
      {R"({"metodo":"Encontrar","claves":"3,1,2","k":"uno"})",
       "el rango k no es un número entero: «uno»", "k"},
      // A long value is quoted cut short, a control character written out.
      {R"({"metodo":"Burbuja","claves":"3,1","paso":")" + std::string(50, 'x') + "\"}",
       "el paso no es un número entero: «" + std::string(40, 'x') + "…»", "paso"},
      {R"({"metodo":"Burbuja","claves":"3,1","paso":"1\n"})",
       "el paso no es un número entero: «1\\x0a»", "paso"},
      {R"({"metodo":"Burbuja","claves":"3,1","tiempos":"0"})",
       "el número de repeticiones está fuera de los límites (1 .. 101): «0»", "tiempos"},
      {R"({"metodo":3})", "entrada mal formada", ""},
      {"no es JSON", "entrada mal formada", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(input(c.fields), refused(c.message, c.field)) << c.fields;
}

TEST(PageInput, TheFieldsAskedForAsThePageHoldsThem) {
  EXPECT_EQ(input(R"({"metodo":"insdirecta,BURBUJA"})"),
            "{\"metodos\":[\"InsDirecta\",\"Burbuja\"],\"claves\":" +
                teaching::json_numbers(ordvect::make_keys(ordvect::Order::random, 20, 1)) +
                ",\"orden\":\"aleatorio\",\"talle\":20,\"semilla\":1,\"rango_de_encontrar\":10}")
      << "an order's defaults, the median's rank";
  EXPECT_EQ(
      input(R"({"metodo":"Encontrar","orden":"INVERSO","talle":"3","semilla":"9","k":"0",)"
            R"("tiempos":"101","paso":"fin"})"),
      "{\"metodos\":[\"Encontrar\"],\"claves\":" +
          teaching::json_numbers(ordvect::make_keys(ordvect::Order::inverse, 3, 9)) +
          ",\"orden\":\"inverso\",\"talle\":3,"
          "\"semilla\":9,\"rango\":0,\"rango_de_encontrar\":0,\"tiempos\":101,\"paso\":\"fin\"}");
  EXPECT_EQ(input(R"({"metodo":"Rapido","claves":"3 1, -2","k":"","paso":"17"})"),
            "{\"metodos\":[\"Rapido\"],\"claves\":[3,1,-2],\"rango_de_encontrar\":1,\"paso\":17}")
      << "keys by commas or spaces; an empty rank is none asked";
}

TEST(PageInput, SeedsOfThePracticeAndOfARunCarriedOut) {
  EXPECT_EQ(teaching::seed_json("2147483647", "la práctica"), "{\"valor\":2147483647}");
  EXPECT_EQ(teaching::seed_json("", "la práctica"),
            refused("la práctica no es un número entero: «»"));
  EXPECT_EQ(teaching::seed_json("2147483648", "la semilla de las claves"),
            refused("la semilla de las claves está fuera de los límites (0 .. 2147483647): "
                    "«2147483648»"));
}

}  // namespace
