#include "ventola/recientes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ventola {
namespace {

using Texto = std::optional<std::string>;

// Opens routes one after another the way the frame does, carrying the stored text.
Texto abrir(Texto almacenado, const std::vector<std::string>& rutas) {
  for (const auto& r : rutas) {
    if (auto nuevo = registrarReciente(almacenado, r)) almacenado = nuevo;
  }
  return almacenado;
}

TEST(recientes_test, newest_first_without_repeats_capped_at_five) {
  const struct {
    std::vector<std::string> rutas;
    std::string esperado;
  } casos[] = {
      {{"/nomina"}, R"(["/nomina"])"},
      {{"/nomina", "/caja", "/nomina"}, R"(["/nomina","/caja"])"},
      {{"/proforma", "/recibo", "/carta", "/contrato", "/cobro", "/pagare", "/liquidacion"},
       R"(["/liquidacion","/pagare","/cobro","/contrato","/carta"])"},
      {{"/qr", "/qr", "/qr"}, R"(["/qr"])"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(abrir(std::nullopt, c.rutas), c.esperado);
  }
}

TEST(recientes_test, recording_replaces_unreadable_values_and_skips_non_tools) {
  const struct {
    Texto almacenado;
    std::string ruta;
    Texto esperado;
  } casos[] = {
      {std::nullopt, "/caja", R"(["/caja"])"},
      {R"([])", "/caja", R"(["/caja"])"},
      {R"(["/caja","/nomina"])", "/nomina", R"(["/nomina","/caja"])"},
      // Not an array, or not JSON at all: a fresh list takes its place, or
      // "Seguir con…" would stay off for good.
      {R"({"a":1})", "/caja", R"(["/caja"])"},
      {R"("/caja")", "/caja", R"(["/caja"])"},
      {"null", "/caja", R"(["/caja"])"},
      {"[", "/caja", R"(["/caja"])"},
      {"", "/caja", R"(["/caja"])"},
      {std::string(100000, '['), "/caja", R"(["/caja"])"},
      {R"(["/caja",1e400])", "/qr", R"(["/qr"])"},
      // Junk entries and repeats in a stored array do not survive.
      {R"([1,"/qr",null,"/qr",{"x":[]}])", "/caja", R"(["/caja","/qr"])"},
      // Only routes of the tools are recorded.
      {std::nullopt, "/historial", std::nullopt},
      {std::nullopt, "/", std::nullopt},
      {std::nullopt, "/no-existe", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.almacenado.value_or("<missing>").substr(0, 40) + " + " + c.ruta);
    EXPECT_EQ(registrarReciente(c.almacenado, c.ruta), c.esperado);
  }
}

TEST(recientes_test, reading_gives_an_empty_list_for_bad_values) {
  using Lista = std::vector<std::string>;
  const struct {
    Texto almacenado;
    Lista esperado;
  } casos[] = {
      {std::nullopt, {}},
      {"", {}},
      {"no es json", {}},
      {R"({"0":"/caja"})", {}},
      {"42", {}},
      {R"(["/nomina","/caja"])", {"/nomina", "/caja"}},
      {R"(["/nomina",7])", {"/nomina"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.almacenado.value_or("<missing>"));
    EXPECT_EQ(leerRecientes(c.almacenado), c.esperado);
  }
}

}  // namespace
}  // namespace ventola
