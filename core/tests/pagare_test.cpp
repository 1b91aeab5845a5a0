/*
 * Checks the promissory note from form to stored record: the wording of its paragraphs, the
 * preview texts, when it counts as ready, and the next number to suggest. Most tests run a table
 * of named cases under SCOPED_TRACE, so a failure names its case. The wording tests start from one
 * sample note and change a few fields; the form tests parse JSON text and pass it to leerPagare or
 * registroPagare.
 */
#include "ventola/pagare.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ventola/numero_sugerido.hpp"
#include "ventola/redaccion.hpp"

namespace ventola {
namespace {

// Dereferences the parse result unchecked, so callers must pass well-formed JSON; the odd inputs
// in these tests are odd in their values, not in their syntax.
Json json(std::string_view texto) { return *leerJson(texto); }

const std::string kMora =
    "En caso de mora, reconoceré además el máximo interés de mora permitido por la ley, así como "
    "los gastos judiciales y honorarios profesionales que ocasione su cobro.";

// Leaves interes at its default, and the first case below expects no interest paragraph from it.
// The expected texts are written out by hand from these values, so a change here has to be
// repeated there.
Pagare ejemplo() {
  Pagare p;
  p.numero = "PG-0001";
  p.deudor = "Juan Pérez";
  p.cedulaDeudor = "0102030405";
  p.acreedor = "Ferretería Luz";
  p.monto = 1500;
  p.fechaEmision = "2026-07-08";
  p.fechaVencimiento = "2026-12-31";
  p.ciudad = "Quito";
  p.lugarPago = "Av. Amazonas 123";
  return p;
}

// Derives the words from the same monto, so the amount in letters and the amount in figures cannot
// disagree within a case.
std::vector<std::string> parrafos(const Pagare& p) {
  return textoPagare(p, montoEnLetras(p.monto));
}

TEST(pagare_test, paragraphs_follow_the_note) {
  const std::string deuda1500 =
      "DEBO Y PAGARÉ incondicionalmente a la orden de Ferretería Luz la cantidad de mil "
      "quinientos con 00/100 dólares (USD 1500.00), valor que declaro haber recibido a mi entera "
      "satisfacción.";
  const std::string plazo =
      "Me obligo a pagar esta suma el 31 de diciembre de 2026, en Av. "
      "Amazonas 123.";
  // Hands each case its own changed copy of the sample: the lambda edits a fresh Pagare by
  // reference, so no case sees another's changes.
  const auto con = [](auto cambio) {
    Pagare p = ejemplo();
    cambio(p);
    return p;
  };
  const struct {
    std::string caso;
    Pagare p;
    std::vector<std::string> esperado;
  } casos[] = {
      {"sin interés", ejemplo(), {deuda1500, plazo, kMora}},
      {"interés 2.5",
       con([](Pagare& p) { p.interes = 2.5; }),
       {deuda1500, plazo,
        "Este pagaré devengará un interés del 2.5% anual desde su emisión hasta su total "
        "cancelación.",
        kMora}},
      {"interés 1.5 en su forma más corta",
       con([](Pagare& p) { p.interes = 1.50; }),
       {deuda1500, plazo,
        "Este pagaré devengará un interés del 1.5% anual desde su emisión hasta su total "
        "cancelación.",
        kMora}},
      {"interés negativo se omite",
       con([](Pagare& p) { p.interes = -3; }),
       {deuda1500, plazo, kMora}},
      {"sin vencimiento ni lugar",
       con([](Pagare& p) {
         // With all three blank, both gaps show a dash. The city is cleared as well because it
         // would otherwise stand in for the missing lugarPago, as the next case shows.
         p.fechaVencimiento = "";
         p.lugarPago = "";
         p.ciudad = "";
       }),
       {deuda1500, "Me obligo a pagar esta suma el —, en —.", kMora}},
      {"la ciudad cuando no hay lugar",
       con([](Pagare& p) {
         p.lugarPago = "";
         p.ciudad = "Cuenca";
       }),
       {deuda1500, "Me obligo a pagar esta suma el 31 de diciembre de 2026, en Cuenca.", kMora}},
      {"fecha que no es un día del calendario",
       con([](Pagare& p) { p.fechaVencimiento = "2026-02-31"; }),
       {deuda1500, "Me obligo a pagar esta suma el 31 de febrero de 2026, en Av. Amazonas 123.",
        kMora}},
      {"fecha ilegible tal cual",
       con([](Pagare& p) { p.fechaVencimiento = "mañana"; }),
       {deuda1500, "Me obligo a pagar esta suma el mañana, en Av. Amazonas 123.", kMora}},
      {"sin acreedor ni monto",
       con([](Pagare& p) {
         p.acreedor = "";
         p.monto = 0;
       }),
       {"DEBO Y PAGARÉ incondicionalmente a la orden de — la cantidad de cero con 00/100 dólares "
        "(USD 0.00), valor que declaro haber recibido a mi entera satisfacción.",
        plazo, kMora}},
      {"centavos",
       con([](Pagare& p) { p.monto = 1521.3; }),
       {"DEBO Y PAGARÉ incondicionalmente a la orden de Ferretería Luz la cantidad de mil "
        "quinientos veintiún con 30/100 dólares (USD 1521.30), valor que declaro haber recibido a "
        "mi entera satisfacción.",
        plazo, kMora}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(parrafos(c.p), c.esperado);
  }
}

TEST(pagare_test, opening_line_and_preview_texts) {
  const struct {
    std::string caso;
    std::string deudor, cedula, ciudad, fecha;
    std::string apertura, lugarFecha;
  } casos[] = {
      {"con cédula", "Juan Pérez", "0102030405", "Quito", "2026-07-08",
       "Yo, Juan Pérez, con C.I. 0102030405:", "Quito, 8 de julio de 2026"},
      {"sin cédula", "Juan Pérez", "", "Quito", "2026-07-08",
       "Yo, Juan Pérez:", "Quito, 8 de julio de 2026"},
      {"sin fecha de emisión", "Juan Pérez", "", "Quito", "", "Yo, Juan Pérez:", "Quito, "},
      {"vacío", "", "", "", "", "Yo, —:", "—, "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Only four fields are set, so the amount texts are checked on the full sample after the loop.
    Pagare p;
    p.deudor = c.deudor;
    p.cedulaDeudor = c.cedula;
    p.ciudad = c.ciudad;
    p.fechaEmision = c.fecha;
    const TextosPagare t = textosPagare(p);
    EXPECT_EQ(t.apertura, c.apertura);
    EXPECT_EQ(t.lugarFecha, c.lugarFecha);
  }
  const TextosPagare t = textosPagare(ejemplo());
  EXPECT_EQ(t.monto, "$ 1500.00");
  EXPECT_EQ(t.letras, "mil quinientos con 00/100 dólares");
  // The preview must carry the same paragraphs that textoPagare gives for this note.
  EXPECT_EQ(t.parrafos, parrafos(ejemplo()));
  EXPECT_EQ(t.deudor, "Juan Pérez");
  EXPECT_TRUE(t.listo);
}

TEST(pagare_test, ready_needs_debtor_creditor_and_an_amount_above_zero) {
  // The amount counts after rounding to cents: 1e-9 becomes 0.00 and is not ready, while 0.01 is.
  // Text that is no number, or that overflows a double as 1e400 does, must not make a note ready
  // either.
  const struct {
    std::string caso;
    std::string formulario;
    bool listo;
  } casos[] = {
      {"completo", R"({"deudor":"Ana","acreedor":"Luz","monto":1500})", true},
      {"monto en texto", R"({"deudor":"Ana","acreedor":"Luz","monto":"25.50"})", true},
      {"sin deudor", R"({"acreedor":"Luz","monto":1500})", false},
      {"sin acreedor", R"({"deudor":"Ana","monto":1500})", false},
      {"monto cero", R"({"deudor":"Ana","acreedor":"Luz","monto":0})", false},
      {"monto que redondea a cero", R"({"deudor":"Ana","acreedor":"Luz","monto":1e-9})", false},
      {"un centavo", R"({"deudor":"Ana","acreedor":"Luz","monto":0.01})", true},
      {"monto negativo", R"({"deudor":"Ana","acreedor":"Luz","monto":-5})", false},
      {"monto ilegible", R"({"deudor":"Ana","acreedor":"Luz","monto":"mil"})", false},
      {"monto fuera de rango", R"({"deudor":"Ana","acreedor":"Luz","monto":"1e400"})", false},
      {"no es un objeto", R"([1,2])", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(pagareListo(leerPagare(json(c.formulario))), c.listo);
  }
}

TEST(pagare_test, reads_hostile_values_without_failing) {
  // Values of the wrong type are converted or dropped, not refused: the number 7 becomes text,
  // null becomes empty text, the text 12.5 becomes a number, and "dos", which is none, becomes 0.
  const Pagare p = leerPagare(
      json(R"({"numero":7,"deudor":null,"monto":"12.5","interes":"dos","fechaEmision":true,)"
           R"("fechaVencimiento":[],"ciudad":{"a":1},"firma":"x"})"));
  EXPECT_EQ(p.numero, "7");
  EXPECT_EQ(p.deudor, "");
  EXPECT_EQ(p.monto, 12.5);
  EXPECT_EQ(p.interes, 0);
  EXPECT_EQ(p.fechaEmision, "true");
  // Whatever was read, the paragraphs are made and none is empty.
  for (const auto& parrafo : parrafos(p)) EXPECT_FALSE(parrafo.empty());
}

TEST(pagare_test, record_keeps_the_fields_in_order_then_added_members_then_id) {
  // The form's own order is ignored and its gaps are filled. Values that are present keep their
  // JSON type, so monto stays the text "1500". The id passed in replaces the form's "viejo" and
  // goes last, after the added member "otro".
  EXPECT_EQ(escribirJson(registroPagare(
                json(R"({"firma":"","interes":2.5,"deudor":"Ana","monto":"1500","otro":1,)"
                     R"("id":"viejo","numero":"PG-0003"})"),
                "k1")),
            R"({"numero":"PG-0003","deudor":"Ana","cedulaDeudor":"","acreedor":"","monto":"1500",)"
            R"("fechaEmision":"","fechaVencimiento":"","ciudad":"","lugarPago":"","interes":2.5,)"
            R"("firma":"","otro":1,"id":"k1"})");
  EXPECT_EQ(escribirJson(registroPagare(json("null"), "k2")),
            R"({"numero":"","deudor":"","cedulaDeudor":"","acreedor":"","monto":0,)"
            R"("fechaEmision":"","fechaVencimiento":"","ciudad":"","lugarPago":"","interes":0,)"
            R"("firma":"","id":"k2"})");
}

Json conNumeros(std::initializer_list<std::string_view> numeros) {
  Json lista = Json::array();
  for (auto n : numeros) lista.push_back(Json{{"id", "x"}, {"numero", n}});
  return lista;
}

// Builds a list with the highest number first: llenaDesde(5, 100) runs from PG-0104 down to
// PG-0005.
Json llenaDesde(int primero, int cuantos) {
  Json lista = Json::array();
  for (int i = primero + cuantos - 1; i >= primero; --i) {
    char n[16];
    std::snprintf(n, sizeof n, "PG-%04d", i);
    lista.push_back(Json{{"numero", n}});
  }
  return lista;
}

// The suggestion is one more than the larger of two figures: the highest number with the prefix,
// and the count of records. Five mixed records of which only PG-0002 is readable give PG-0006 from
// the count; PG-0003 and PG-0001 give PG-0004 from the highest. A number with too many digits is
// left out of the highest, so that single record suggests PG-0002.
TEST(pagare_test, suggested_number_never_repeats_nor_freezes) {
  const struct {
    std::string caso;
    Json registros;
    std::string esperado;
  } casos[] = {
      {"sin registros", Json::array(), "PG-0001"},
      {"nada guardado", nullptr, "PG-0001"},
      {"siete guardados", llenaDesde(1, 7), "PG-0008"},
      // After deleting PG-0002 a count would suggest PG-0003 again.
      {"tras borrar", conNumeros({"PG-0003", "PG-0001"}), "PG-0004"},
      {"lista llena", llenaDesde(1, 100), "PG-0101"},
      {"lista llena que siguió", llenaDesde(5, 100), "PG-0105"},
      // A proforma's number, or one typed by hand, counts as a record only.
      {"otros prefijos", conNumeros({"P-0090", "pg-0050", "PG-12a", "PG-", "PG-0002"}), "PG-0006"},
      {"cuatro digitos como minimo", conNumeros({"PG-9999"}), "PG-10000"},
      {"demasiados digitos", conNumeros({"PG-99999999999999999999999"}), "PG-0002"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(numeroSugeridoPagare(c.registros), c.esperado);
  }
}

TEST(pagare_test, one_suggestion_rule_for_every_prefix) {
  // PG-0012 starts with P but not with P-, so it does not affect the first suggestion. With the
  // empty prefix none of the three qualifies, and the count alone gives 3 + 1 = 4.
  const Json mezclados = conNumeros({"P-0040", "PG-0012", "P-0003"});
  EXPECT_EQ(numeroSugerido(mezclados, "P-"), "P-0041");
  EXPECT_EQ(numeroSugerido(mezclados, "PG-"), "PG-0013");
  EXPECT_EQ(numeroSugerido(mezclados, ""), "0004");  // no bare digits among them
}

}  // namespace
}  // namespace ventola
