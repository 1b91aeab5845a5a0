/*
 * Covers the JSON side of the severance calculation: form records read into EntradaLiquidacion,
 * results written out and read back, and rate tables passed in from outside. The common rule is
 * that any valid JSON value yields a usable struct, with defaults or converted values where a
 * member is missing or has the wrong type. Several tests run calcularLiquidacion on what was read,
 * to show that the engine accepts it. Another walks kCamposLiquidacion, the list that ties JSON
 * names to struct members.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <variant>

#include "ventola/json.hpp"
#include "ventola/liquidacion.hpp"

namespace ventola {
namespace {

// value() throws when the text is not valid JSON, so a mistyped row fails its test instead of
// passing as an empty record.
Json leer(std::string_view texto) { return leerJson(texto).value(); }

TEST(liquidacion_json_test, reads_form_records_leniently) {
  // A missing member and a null one differ: without "region" the default sierra_oriente stays,
  // while null reads as empty text. A record that is not an object counts as one with no members.
  const struct {
    std::string registro;
    double sueldo;
    std::string ingreso, motivo, region, proteccion;
    bool prueba;
    double gozados;
  } casos[] = {
      {R"({"sueldo":600,"fechaIngreso":"2022-03-15","motivo":"renuncia","region":"costa_galapagos",
           "proteccion":"discapacidad","periodoPrueba":true,"diasVacacionesGozados":3})",
       600, "2022-03-15", "renuncia", "costa_galapagos", "discapacidad", true, 3},
      // Erased fields hold empty text; a hand-off may give numbers as text.
      {R"({"sueldo":"","diasVacacionesGozados":""})", 0, "", "", "sierra_oriente", "ninguna", false,
       0},
      {R"({"sueldo":" 482.5 ","diasVacacionesGozados":"2"})", 482.5, "", "", "sierra_oriente",
       "ninguna", false, 2},
      // A comma is the decimal mark, as amounts are typed here.
      {R"({"sueldo":"1,5","periodoPrueba":"true","diasVacacionesGozados":[1]})", 1.5, "", "",
       "sierra_oriente", "ninguna", false, 0},
      // Texts are read as String(valor) writes them, so nothing the record held is lost;
      // an object has no text.
      {R"({"sueldo":null,"fechaIngreso":20220315,"motivo":7,"region":null,"proteccion":{}})", 0,
       "20220315", "7", "", "", false, 0},
      {R"({})", 0, "", "", "sierra_oriente", "ninguna", false, 0},
      {R"([600,"2022-03-15"])", 0, "", "", "sierra_oriente", "ninguna", false, 0},
      {R"("despido")", 0, "", "", "sierra_oriente", "ninguna", false, 0},
      {R"(null)", 0, "", "", "sierra_oriente", "ninguna", false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.registro);
    const EntradaLiquidacion e = leerEntradaLiquidacion(leer(c.registro));
    EXPECT_EQ(e.sueldo, c.sueldo);
    EXPECT_EQ(e.fechaIngreso, c.ingreso);
    EXPECT_EQ(e.motivo, c.motivo);
    EXPECT_EQ(e.region, c.region);
    EXPECT_EQ(e.proteccion, c.proteccion);
    EXPECT_EQ(e.periodoPrueba, c.prueba);
    EXPECT_EQ(e.diasVacacionesGozados, c.gozados);
    // Whatever the record holds, the engine answers with its closing note.
    const ResultadoLiquidacion r = calcularLiquidacion(e);
    // Needed before back(), which is undefined on an empty vector.
    ASSERT_FALSE(r.notas.empty());
    EXPECT_TRUE(r.notas.back().starts_with("Plazo:"));
  }
}

// Every member of the declared list reaches the engine: a member missing from
// the list would come back as its default here.
TEST(liquidacion_json_test, every_declared_member_is_read) {
  const EntradaLiquidacion porDefecto;
  Json registro = Json::object();
  for (const CampoLiquidacion& campo : kCamposLiquidacion) {
    // Each entry holds a pointer to a member, and the member's type picks the JSON value. 7, true
    // and "x" all differ from the defaults, so a member that is not read shows up below. A member
    // of a new type would fall into the text branch.
    std::visit(
        [&](auto m) {
          using Tipo = std::remove_cvref_t<decltype(porDefecto.*m)>;
          if constexpr (std::is_same_v<Tipo, double>) {
            registro[std::string(campo.nombre)] = 7;
          } else if constexpr (std::is_same_v<Tipo, bool>) {
            registro[std::string(campo.nombre)] = true;
          } else {
            registro[std::string(campo.nombre)] = "x";
          }
        },
        campo.miembro);
  }
  const EntradaLiquidacion e = leerEntradaLiquidacion(registro);
  std::set<std::string_view> nombres;
  for (const CampoLiquidacion& campo : kCamposLiquidacion) {
    SCOPED_TRACE(std::string(campo.nombre));
    // insert reports false for a name already in the set, which reveals two entries under one JSON
    // name.
    EXPECT_TRUE(nombres.insert(campo.nombre).second) << "declared twice";
    std::visit([&](auto m) { EXPECT_NE(e.*m, porDefecto.*m); }, campo.miembro);
  }
  // The struct's members are exactly the declared ones, one each.
  EXPECT_EQ(e.sueldo, 7);
  // These checks name the members directly, so a list entry bound to the wrong member cannot hide
  // behind its own pointer.
  EXPECT_EQ(e.diasVacacionesGozados, 7);
  EXPECT_EQ(e.fechaIngreso, "x");
  EXPECT_EQ(e.fechaSalida, "x");
  EXPECT_EQ(e.motivo, "x");
  EXPECT_EQ(e.region, "x");
  EXPECT_EQ(e.proteccion, "x");
  EXPECT_TRUE(e.periodoPrueba && e.decimosMensualizados && e.fondosMensualizados);
}

TEST(liquidacion_json_test, ignores_members_the_engine_does_not_use) {
  const EntradaLiquidacion e = leerEntradaLiquidacion(leer(
      R"({"id":"abc","trabajador":"Ana","sueldo":600,"fechaIngreso":"2022-03-15",
          "fechaSalida":"2025-06-30","motivo":"despido_intempestivo"})"));
  // The same salary, dates and reason give the same total in the next test, so id and trabajador
  // have no influence.
  EXPECT_DOUBLE_EQ(calcularLiquidacion(e).total, 5351.96);
}

TEST(liquidacion_json_test, result_as_plain_values_and_back) {
  const EntradaLiquidacion e{.sueldo = 600,
                             .fechaIngreso = "2022-03-15",
                             .fechaSalida = "2025-06-30",
                             .motivo = "despido_intempestivo"};
  const ResultadoLiquidacion r = calcularLiquidacion(e);
  const std::string texto = escribirJson(resultadoJson(r));
  // Compares raw text, which also fixes the order of the members and the short number forms, 300
  // and not 300.0.
  EXPECT_TRUE(texto.starts_with(
      R"({"rubros":[{"concepto":"Décimo tercero proporcional","valor":351.67},)"));
  EXPECT_NE(texto.find(R"({"concepto":"Vacaciones no gozadas","valor":300})"), std::string::npos);
  // From 2022-03-15 three years reach 2025-03-15, three months June 15 and fifteen days June 30.
  // In days that is 1096, with the leap day of 2024, plus 107, or 1203.
  EXPECT_NE(
      texto.find(
          R"("total":5351.96,"tiempo":{"anios":3,"meses":3,"dias":15,"totalDias":1203},"notas":["Despido intempestivo)"),
      std::string::npos);

  const ResultadoLiquidacion vuelta = leerResultadoLiquidacion(leer(texto));
  EXPECT_EQ(vuelta.rubros, r.rubros);
  EXPECT_EQ(vuelta.total, r.total);
  EXPECT_EQ(vuelta.tiempo, r.tiempo);
  EXPECT_EQ(vuelta.notas, r.notas);
}

TEST(liquidacion_json_test, reads_any_result_value_without_failing) {
  // An entry of rubros counts even when it is a bare 7, but notas keeps only texts, so one of
  // three remains. Durations are cut to whole numbers, 2.9 to 2, and huge ones are held at
  // ±1073741823, since converting 1e300 to an int directly would be undefined.
  const struct {
    std::string valor;
    std::size_t rubros, notas;
    TiempoServicio tiempo;
  } casos[] = {
      {R"({"rubros":[{"concepto":"A","valor":"2.5"},{"valor":1},7],"notas":["x",3,null]})",
       3,
       1,
       {}},
      {R"({"tiempo":{"anios":1e300,"meses":-1e300,"dias":"4","totalDias":2.9}})",
       0,
       0,
       {1073741823, -1073741823, 4, 2}},
      {R"({"rubros":{},"notas":"x","tiempo":[]})", 0, 0, {}},
      {R"(42)", 0, 0, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    const ResultadoLiquidacion r = leerResultadoLiquidacion(leer(c.valor));
    EXPECT_EQ(r.rubros.size(), c.rubros);
    EXPECT_EQ(r.notas.size(), c.notas);
    EXPECT_EQ(r.tiempo, c.tiempo);
  }
}

TEST(liquidacion_json_test, rates_passed_in_read_sbu_and_reserve_fund) {
  // The two rates treat a missing member differently: in an object without them sbu becomes 0,
  // while fondosReserva keeps the value from kTasas. An explicit null gives 0 for fondosReserva,
  // and a table that is not an object leaves both at kTasas.
  const struct {
    std::string tabla;
    double sbu, fondos;
  } casos[] = {
      {R"({"sbu":500,"fondosReserva":9})", 500, 9},
      {R"({"sbu":"470"})", 470, kTasas.fondosReserva},
      {R"({"fondosReserva":null})", 0, 0},
      {R"({})", 0, kTasas.fondosReserva},
      {R"(null)", kTasas.sbu, kTasas.fondosReserva},
      {R"("2026")", kTasas.sbu, kTasas.fondosReserva},
  };
  for (const auto& c : casos) {
    const TasasLegales t = leerTasasLiquidacion(leer(c.tabla));
    EXPECT_EQ(t.sbu, c.sbu) << c.tabla;
    EXPECT_EQ(t.fondosReserva, c.fondos) << c.tabla;
  }
}

}  // namespace
}  // namespace ventola
