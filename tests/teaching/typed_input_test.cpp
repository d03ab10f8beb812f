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

std::string refused(const std::string& message) {
  return "{\"mensaje\":" + teaching::json_string(message) + "}";
}

TEST(PageInput, BadFieldsAreRefusedWithTheirMessage) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"metodo":"Burbuja","claves":"5,x,3"})",
       "lista de claves mal formada: «5,x,3» (la clave no es un número entero: «x»)"},
      {R"({"metodo":"Burbuja","claves":"1,40000"})",
       "lista de claves mal formada: «1,40000» (la clave está fuera de los límites (-32768 .. "
       "32767): «40000»)"},
      {R"({"metodo":"Burbuja","claves":" , "})", "lista de claves mal formada: « , » (está vacía)"},
      {R"({"metodo":"Burbuja","claves":"3,1,"})",
       "lista de claves mal formada: «3,1,» (termina en una coma)"},
      {R"({"metodo":"Burbujo","claves":"3,1"})", "método desconocido: «Burbujo»"},
      {R"({"metodo":"burbuja,BURBUJA","claves":"3,1"})", "método repetido: «Burbuja»"},
      {R"({"metodo":"Burbuja,InsDirecta,MezclaDir","claves":"3,1"})",
       "pida uno o dos métodos: «Burbuja,InsDirecta,MezclaDir»"},
      {R"({"metodo":"","claves":"3,1"})", "lista de métodos mal formada: «» (está vacía)"},
      {R"({"metodo":"Burbuja","orden":"<b>x</b>"})", "orden desconocido: «<b>x</b>»"},
      {R"({"metodo":"Burbuja","orden":"aleatorio","talle":"0"})",
       "el talle está fuera de los límites (1 .. 13107): «0»"},
      {R"({"metodo":"Burbuja","orden":"aleatorio","semilla":"-1"})",
       "la semilla está fuera de los límites (0 .. 2147483647): «-1»"},
      {R"({"metodo":"MezclaDir","orden":"inverso","talle":"6554"})",
       "talle 6554 mayor que lo que admite MezclaDir (6553 registros como máximo)"},
      {R"({"metodo":"Encontrar","claves":"3,1,2","k":"3"})",
       "el rango k está fuera de los límites (0 .. 2): «3»"},
      {R"({"metodo":"Encontrar","claves":"3,1,2","k":"uno"})",
       "el rango k no es un número entero: «uno»"},
      // A long value is quoted cut short, a control character written out.
      {R"({"metodo":"Burbuja","claves":"3,1","paso":")" + std::string(50, 'x') + "\"}",
       "el paso no es un número entero: «" + std::string(40, 'x') + "…»"},
      {R"({"metodo":"Burbuja","claves":"3,1","paso":"1\n"})",
       "el paso no es un número entero: «1\\x0a»"},
      {R"({"metodo":"Burbuja","claves":"3,1","tiempos":"0"})",
       "el número de repeticiones está fuera de los límites (1 .. 101): «0»"},
      {R"({"metodo":3})", "entrada mal formada"},
      {"no es JSON", "entrada mal formada"},
  };
  for (const auto& [fields, message] : cases)
    EXPECT_EQ(input(fields), refused(message)) << fields;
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
