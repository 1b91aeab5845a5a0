/*
 * Checks the settlement act from stored record to printed text: reading, calculation, readiness
 * and wording. A complete example act is the common starting point, and the cases change one or a
 * few of its fields to see what follows. The figures are compared with those of the liquidation
 * engine, so the act cannot drift from it. Incomplete or malformed input must give an empty
 * calculation or dashes rather than a failure.
 */
#include "ventola/acta.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ventola {
namespace {

// A complete act that counts as ready. Each call returns a fresh object, so a case can alter it
// without touching the others.
EntradaActa ejemplo() {
  EntradaActa e;
  e.empleador = "Comercial Andrade";
  e.rucEmpleador = "1790012345001";
  e.trabajador = "Rosa Quishpe";
  e.cedula = "1712345678";
  e.cargo = "Cajera";
  e.ciudad = "Quito";
  e.fecha = "2025-07-08";
  // Members not named here keep their defaults, protection among them. Designated initializers
  // must follow the order in which the members are declared.
  e.calculo = {.sueldo = 600,
               .fechaIngreso = "2022-03-15",
               .fechaSalida = "2025-06-30",
               .motivo = "despido_intempestivo"};
  return e;
}

// Keeps the full stop: in "Uno. Dos" the match is at 3 and four characters are taken. With no
// match, npos + 1 wraps round to 0 and the result is empty, so the ending check fails instead of
// passing by accident.
std::string primeraFrase(const std::string& texto) { return texto.substr(0, texto.find(". ") + 1); }

TEST(acta_test, declaration_names_the_cause) {
  struct Caso {
    const char* motivo;
    const char* final;
  };
  const std::vector<Caso> casos{
      {"despido_intempestivo", "mediante despido intempestivo."},
      {"desahucio", "mediante desahucio."},
      {"renuncia", "mediante renuncia voluntaria."},
      {"mutuo_acuerdo", "mediante mutuo acuerdo."},
      // Computed as a resignation, so worded as one.
      {"jubilacion", "mediante renuncia voluntaria."},
      {"", "mediante renuncia voluntaria."},
  };
  for (const Caso& c : casos) {
    EntradaActa e = ejemplo();
    e.calculo.motivo = c.motivo;
    // Just the opening sentence names the cause, so a change in the later sentences does not break
    // these cases.
    const std::string frase = primeraFrase(textoActa(e));
    EXPECT_TRUE(frase.ends_with(c.final)) << c.motivo << ": " << frase;
  }
  EntradaActa e = ejemplo();
  e.calculo.motivo = "desahucio";
  // One cause is compared in full, which fixes the rest of the wording, including the closing
  // notice that the document is for reference.
  EXPECT_EQ(textoActa(e),
            "El TRABAJADOR declara haber recibido del EMPLEADOR, a entera satisfacción, los "
            "valores detallados en la presente acta por concepto de liquidación de haberes por la "
            "terminación de la relación laboral mediante desahucio. En consecuencia, las partes "
            "declaran no tener reclamo alguno pendiente entre sí y se otorgan el más amplio y "
            "total finiquito. Documento referencial; no reemplaza el Acta de Finiquito del "
            "Sistema Único de Trabajo (SUT) del Ministerio del Trabajo.");
}

TEST(acta_test, liquidation_is_the_engines_without_protection) {
  const auto registro = leerJson(R"({
    "trabajador": "Rosa", "sueldo": "600", "fechaIngreso": "2022-03-15",
    "fechaSalida": "2025-06-30", "motivo": "despido_intempestivo",
    "proteccion": "discapacidad", "firmaEmpleador": "", "otra": 1})");
  // Stops the test here if the record does not parse, since the next step dereferences it.
  ASSERT_TRUE(registro);
  const EntradaActa e = leerEntradaActa(*registro);
  // The record asks for "discapacidad", and the reader must replace it. Otherwise the result would
  // differ from the example's, which has no protection.
  EXPECT_EQ(e.calculo.proteccion, "ninguna");
  const ResultadoLiquidacion r = liquidacionActa(e);
  const ResultadoLiquidacion liquidacion = calcularLiquidacion(ejemplo().calculo);
  // The record holds the salary as the text "600" and the example as a number, so equal lines also
  // show that the text was converted.
  ASSERT_EQ(r.rubros, liquidacion.rubros);  // no "Discapacidad — 18 meses" line
  EXPECT_DOUBLE_EQ(r.total, 5351.96);
}

TEST(acta_test, empty_liquidation_until_pay_and_dates_are_valid) {
  struct Caso {
    const char* nombre;
    double sueldo;
    const char* ingreso;
    const char* salida;
  };
  // Each row spoils one condition. "2022-02-30" has the shape of a date but is no day of the
  // calendar, and equal dates count as invalid too: the exit must come after the entry.
  const std::vector<Caso> casos{
      {"no_pay", 0, "2022-03-15", "2025-06-30"},
      {"no_entry", 600, "", "2025-06-30"},
      {"reversed_dates", 600, "2025-06-30", "2022-03-15"},
      {"same_day", 600, "2025-06-30", "2025-06-30"},
      {"not_a_date", 600, "2022-02-30", "2025-06-30"},
  };
  for (const Caso& c : casos) {
    EntradaActa e = ejemplo();
    e.calculo.sueldo = c.sueldo;
    e.calculo.fechaIngreso = c.ingreso;
    e.calculo.fechaSalida = c.salida;
    const ResultadoLiquidacion r = liquidacionActa(e);
    EXPECT_TRUE(r.rubros.empty()) << c.nombre;
    EXPECT_EQ(r.total, 0) << c.nombre;
    EXPECT_EQ(r.tiempo, TiempoServicio{}) << c.nombre;
    EXPECT_FALSE(actaLista(e)) << c.nombre;
  }
  EntradaActa sinNombre = ejemplo();
  sinNombre.trabajador = "";
  // A missing name does not stop the calculation, since pay and dates are valid; it just keeps the
  // act from being ready.
  EXPECT_EQ(liquidacionActa(sinNombre).rubros.size(), 6u);  // shown, but not ready
  EXPECT_FALSE(actaLista(sinNombre));
  EXPECT_TRUE(actaLista(ejemplo()));
}

TEST(acta_test, place_date_and_period_lines) {
  EntradaActa e = ejemplo();
  const TiempoServicio t = liquidacionActa(e).tiempo;
  EXPECT_EQ(lugarFechaActa(e), "Quito, 8 de julio de 2025");
  // From 2022-03-15, three years reach 2025-03-15, three months 2025-06-15, and 15 days the 30th.
  // The last argument selects the form of the cause: lower-case wording here, the capitalised
  // label with true.
  EXPECT_EQ(periodoActa(e, t, false),
            "Periodo: 2022-03-15 a 2025-06-30 (3a 3m 15d). Motivo: despido intempestivo.");
  EXPECT_EQ(periodoActa(e, t, true),
            "Periodo: 2022-03-15 a 2025-06-30 (3a 3m 15d). Motivo: Despido intempestivo.");

  EntradaActa vacia;
  EXPECT_EQ(lugarFechaActa(vacia), "—, —");
  vacia.fecha = "2026-07-08";
  EXPECT_EQ(lugarFechaActa(vacia), "—, 8 de julio de 2026");
  // An unknown cause is treated in two ways: the wording falls back to resignation, while the
  // label form repeats the stored text as it is.
  vacia.calculo.motivo = "otro";
  EXPECT_EQ(periodoActa(vacia, {}, false),
            "Periodo: — a — (0a 0m 0d). Motivo: renuncia voluntaria.");
  EXPECT_EQ(periodoActa(vacia, {}, true), "Periodo: — a — (0a 0m 0d). Motivo: otro.");
}

TEST(acta_test, reads_any_record_without_failing) {
  // The quoted "1e400" is valid JSON text whose number does not fit a double, so it gets past the
  // parser and reaches the reader's own conversion.
  for (const char* registro : {R"({})", R"([])", R"(null)", R"({"trabajador": {"a": 1}})",
                               R"({"sueldo": "1e400", "fechaIngreso": 3})"}) {
    const auto json = leerJson(registro);
    ASSERT_TRUE(json) << registro;
    const EntradaActa e = leerEntradaActa(*json);
    EXPECT_EQ(e.calculo.proteccion, "ninguna");
    (void)liquidacionActa(e);
    EXPECT_FALSE(textoActa(e).empty());
  }
}

}  // namespace
}  // namespace ventola
