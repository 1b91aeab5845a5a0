/*
 * Checks how a quote form becomes totals, preview texts, a ready flag, a suggested number and a
 * stored record. The first three start from JSON text, which json() parses and leerProforma()
 * turns into a Proforma; the number and the record are worked out from raw Json, so values of the
 * wrong shape reach them as they are. Where a test runs a table, SCOPED_TRACE names the case that
 * fails. The tests share helpers but no state, so they can run in any order.
 */
#include "ventola/proforma.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ventola {
namespace {

// The result is dereferenced with no check, so every literal passed here has to be readable JSON.
// The text "null" does qualify: it gives a Json null, which the record test uses as an empty form.
Json json(std::string_view texto) { return *leerJson(texto); }

// Builds a form whose one member is items, so the totals depend on nothing else in it. conIva is
// set after the reading and overrides whatever leerProforma() gives a form without that member.
Proforma conItems(std::string_view items, bool conIva = true) {
  Proforma p = leerProforma(json(R"({"items":)" + std::string(items) + "}"));
  p.conIva = conIva;
  return p;
}

// An unreadable or missing number makes its own line worth 0 and leaves the others alone. With the
// emptied quantity, the first line gives 0 × 10 = 0 and the second 2 × 12.5 = 25, so VAT is 25 ×
// 0.15 = 3.75 and the total 28.75.
TEST(proforma_test, totals_add_the_rounded_lines_then_the_vat_then_the_total) {
  const struct {
    std::string items;
    bool conIva;
    double tasa;
    TotalesProforma esperado;
  } casos[] = {
      // 2 × 10 + 1 × 0.05 = 20.05; 20.05 × 0.15 = 3.0075 → 3.01; 23.06.
      {R"([{"cantidad":2,"precio":10},{"cantidad":1,"precio":0.05}])",
       true,
       15,
       {20.05, 3.01, 23.06, 15}},
      {R"([{"cantidad":2,"precio":10},{"cantidad":1,"precio":0.05}])",
       false,
       15,
       {20.05, 0, 20.05, 15}},
      // The subtotal adds the lines as they print: $ 0.00 + $ 0.00, not 0.008 → 0.01.
      {R"([{"cantidad":1,"precio":0.004},{"cantidad":1,"precio":0.004}])",
       false,
       15,
       {0, 0, 0, 15}},
      // 3 × 0.335 = 1.005 → 1.01 per line; three lines 3.03, not 3.015 → 3.02.
      {R"([{"cantidad":3,"precio":0.335},{"cantidad":3,"precio":0.335},{"cantidad":3,"precio":0.335}])",
       false,
       15,
       {3.03, 0, 3.03, 15}},
      // 0.125 → 0.13 (12.5 exactly, halves up); 0.13 × 0.15 = 0.0195 → 0.02.
      {R"([{"cantidad":1,"precio":0.125}])", true, 15, {0.13, 0.02, 0.15, 15}},
      // 3 × 33.33 = 99.99; × 0.12 = 11.9988 → 12.
      {R"([{"cantidad":3,"precio":33.33}])", true, 12, {99.99, 12, 111.99, 12}},
      // Emptied or erased number fields count as 0; text is read as a number.
      {R"([{"cantidad":"","precio":10},{"cantidad":"2","precio":"12.5"}])",
       true,
       15,
       {25, 3.75, 28.75, 15}},
      {R"([{"descripcion":"Sin precio","cantidad":1,"precio":""}])", true, 15, {0, 0, 0, 15}},
      {R"([{"cantidad":"1,5 u","precio":10},{"precio":10}])", true, 15, {0, 0, 0, 15}},
      {R"([{"cantidad":null,"precio":"abc"}])", true, 15, {0, 0, 0, 15}},
      {R"([])", true, 15, {0, 0, 0, 15}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.items + (c.conIva ? " con IVA" : " sin IVA"));
    const Proforma p = conItems(c.items, c.conIva);
    const TotalesProforma t = totalesProforma(p.items, p.conIva, c.tasa);
    // Sums of cents are not exact in binary, so these three accept a difference of a few units in
    // the last place; a whole cent still fails.
    EXPECT_DOUBLE_EQ(t.subtotal, c.esperado.subtotal);
    EXPECT_DOUBLE_EQ(t.iva, c.esperado.iva);
    EXPECT_DOUBLE_EQ(t.total, c.esperado.total);
    // The rate comes back as it was passed, even with VAT switched off, so it is compared exactly.
    EXPECT_EQ(t.tasaIva, c.esperado.tasaIva);
  }
}

TEST(proforma_test, preview_texts_come_from_the_core) {
  const std::string larga(80, 'x');
  // The rows cover opposite gaps: the first has a description but an emptied quantity and a price
  // held as text, the second has numbers but no description.
  Proforma p = leerProforma(json(
      R"({"emisor":{"nombre":"Ferretería Luz","ruc":"1790012345001","direccion":"",)"
      R"("telefono":"0991234567"},"cliente":{"nombre":""},"conIva":true,"items":[)"
      R"({"descripcion":")" +
      larga + R"(","cantidad":"","precio":"10"},{"descripcion":"","cantidad":2.5,"precio":4}]})"));
  const TextosProforma t = textosProforma(p, 15);
  ASSERT_EQ(t.filas.size(), 2u);
  // The preview shows a description in full, the quantity by numeric reading.
  EXPECT_EQ(t.filas[0].descripcion, larga);
  EXPECT_EQ(t.filas[0].cantidad, "0");
  EXPECT_EQ(t.filas[0].precio, "$ 10.00");
  // The emptied quantity reads as 0, so the line is 0 × 10 although its price still shows.
  EXPECT_EQ(t.filas[0].subtotal, "$ 0.00");
  EXPECT_EQ(t.filas[1].descripcion, "—");
  EXPECT_EQ(t.filas[1].cantidad, "2.5");
  EXPECT_EQ(t.filas[1].subtotal, "$ 10.00");
  // Both lines add up to 0.00 + 10.00; VAT is 10 × 0.15 = 1.50, which gives 11.50.
  EXPECT_EQ(t.subtotal, "$ 10.00");
  EXPECT_EQ(t.iva, "$ 1.50");
  EXPECT_EQ(t.total, "$ 11.50");
  EXPECT_EQ(t.etiquetaIva, "IVA 15%");
  EXPECT_EQ(t.nombreEmisor, "Ferretería Luz");
  // The empty address leaves no line behind. Comparing the whole vector also fixes the order of
  // the lines.
  EXPECT_EQ(t.lineasEmisor, (std::vector<std::string>{"RUC/CI: 1790012345001", "Tel: 0991234567"}));
  EXPECT_EQ(t.nombreCliente, "—");
  // The first item has a description and a price above zero, which is enough: its quantity of 0
  // does not hold the quote back.
  EXPECT_TRUE(t.lista);
  // A rate with a fraction keeps it in the label, while a whole one shows no decimals.
  EXPECT_EQ(textosProforma(p, 12.5).etiquetaIva, "IVA 12.5%");
}

// One good item is enough, and a blank row beside it does no harm. No case gives a quantity, so
// readiness must not come to depend on it. Items that are not a list leave the quote not ready.
TEST(proforma_test, ready_needs_a_business_name_and_a_described_priced_item) {
  const struct {
    std::string formulario;
    bool lista;
  } casos[] = {
      {R"({"emisor":{"nombre":"Luz"},"items":[{"descripcion":"Cable","precio":5}]})", true},
      {R"({"emisor":{"nombre":"Luz"},"items":[{"descripcion":"Cable","precio":"0.01"}]})", true},
      {R"({"emisor":{"nombre":"Luz"},"items":[{"descripcion":"","precio":0},)"
       R"({"descripcion":"Cable","precio":5}]})",
       true},
      {R"({"emisor":{"nombre":"Luz"},"items":[{"descripcion":"Cable","precio":0}]})", false},
      {R"({"emisor":{"nombre":"Luz"},"items":[{"descripcion":"","precio":5}]})", false},
      {R"({"emisor":{"nombre":"Luz"},"items":[{"descripcion":"Cable","precio":-5}]})", false},
      {R"({"emisor":{"nombre":""},"items":[{"descripcion":"Cable","precio":5}]})", false},
      {R"({"items":[{"descripcion":"Cable","precio":5}]})", false},
      {R"({"emisor":{"nombre":"Luz"},"items":"Cable"})", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.formulario);
    EXPECT_EQ(proformaLista(leerProforma(json(c.formulario))), c.lista);
  }
}

// Records as the store keeps them, newest first, with these numbers.
Json conNumeros(std::initializer_list<std::string_view> numeros) {
  Json lista = Json::array();
  // The order of the argument is kept, so callers write the newest number first. All records share
  // one id, which therefore cannot help to tell them apart.
  for (auto n : numeros) lista.push_back(Json{{"id", "x"}, {"numero", n}});
  return lista;
}

// Counts down so that the highest number comes first, as in the store: llenaDesde(2, 100) runs
// from P-0101 to P-0002.
Json llenaDesde(int primero, int cuantos) {
  Json lista = Json::array();
  for (int i = primero + cuantos - 1; i >= primero; --i) {
    char n[16];
    std::snprintf(n, sizeof n, "P-%04d", i);
    lista.push_back(Json{{"numero", n}});
  }
  return lista;
}

// The expected number is one above the highest readable P- number or, where no record has one, one
// above the count of records. Six records with numbers in other forms thus give P-0007, and a list
// of five entries without a usable one gives P-0006. A value that is not a list counts as empty.
TEST(proforma_test, suggested_number_never_repeats_nor_freezes) {
  const struct {
    std::string caso;
    Json registros;
    std::string esperado;
  } casos[] = {
      {"sin registros", Json::array(), "P-0001"},
      {"no es una lista", json(R"({"numero":"P-0009"})"), "P-0001"},
      {"nada guardado", nullptr, "P-0001"},
      {"tres guardadas", conNumeros({"P-0003", "P-0002", "P-0001"}), "P-0004"},
      // After deleting P-0002 a count would suggest P-0003 again.
      {"tras borrar", conNumeros({"P-0003", "P-0001"}), "P-0004"},
      {"la mayor manda", conNumeros({"P-0007", "P-0002"}), "P-0008"},
      // The list keeps its newest 100: counting would stay at P-0101 forever.
      {"lista llena", llenaDesde(1, 100), "P-0101"},
      {"lista llena que siguió", llenaDesde(2, 100), "P-0102"},
      // Numbers the user typed in another form count as records only.
      {"numeros propios", conNumeros({"COT-44", "p-0090", "P-12a", "P-", " P-0050", "P-0001 "}),
       "P-0007"},
      {"cuatro digitos como minimo", conNumeros({"P-9999"}), "P-10000"},
      {"ceros a la izquierda", conNumeros({"P-000000012"}), "P-0013"},
      {"dieciocho digitos", conNumeros({"P-999999999999999999"}), "P-1000000000000000000"},
      {"demasiados digitos", conNumeros({"P-99999999999999999999999"}), "P-0002"},
      {"numero que no es texto", json(R"([{"numero":7},{"numero":null},{},"P-0040",[]])"),
       "P-0006"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(numeroSugeridoProforma(c.registros), c.esperado);
  }
}

TEST(proforma_test, record_keeps_its_members_in_order_without_the_logo) {
  // The members come in another order than the record's, and logo stands between email and web, so
  // the case shows both the reordering and a removal that leaves its neighbours in place. The
  // unknown member otro must not reach the record.
  const Json formulario =
      json(R"({"conIva":true,"firma":"data:image/png;base64,AA","items":[{"descripcion":"Cable",)"
           R"("cantidad":2,"precio":"3.5"},{"descripcion":"","cantidad":1,"precio":0}],)"
           R"("cliente":{"nombre":"Ana","identificacion":"0102030405","direccion":"Quito"},)"
           R"("emisor":{"nombre":"Luz","ruc":"1790012345001","direccion":"","telefono":"",)"
           R"("email":"","logo":"data:image/png;base64,BB","web":"luz.ec"},)"
           R"("notas":"Validez 15 días","numero":"P-0004","fecha":"2026-07-08","otro":1})");
  // Comparing the written text, not the Json values, is what checks the member order. It also
  // shows that the price "3.5" stays text and that the blank item is kept.
  EXPECT_EQ(
      escribirJson(registroProforma(formulario, "k9")),
      R"({"id":"k9","fecha":"2026-07-08","numero":"P-0004","notas":"Validez 15 días",)"
      R"("emisor":{"nombre":"Luz","ruc":"1790012345001","direccion":"","telefono":"","email":"",)"
      R"("web":"luz.ec"},"cliente":{"nombre":"Ana","identificacion":"0102030405",)"
      R"("direccion":"Quito"},"items":[{"descripcion":"Cable","cantidad":2,"precio":"3.5"},)"
      R"({"descripcion":"","cantidad":1,"precio":0}],"conIva":true,)"
      R"("firma":"data:image/png;base64,AA"})");
  // A null form still gives all the top-level members, but emisor and cliente stay empty objects,
  // without blank fields inside.
  EXPECT_EQ(escribirJson(registroProforma(json("null"), "k1")),
            R"({"id":"k1","fecha":"","numero":"","notas":"","emisor":{},"cliente":{},)"
            R"("items":[],"conIva":false,"firma":""})");
}

}  // namespace
}  // namespace ventola
