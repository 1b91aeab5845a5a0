/*
 * Checks how a receipt form becomes preview texts, a ready flag and a stored record. Form text is
 * parsed by json() and read by leerRecibo() before the texts and the flag are worked out, while
 * registroRecibo() takes the raw Json because it must keep members and value types as they came.
 * The amount links the tests: the same reading of it decides the figures, the words and whether
 * the receipt is ready.
 */
#include "ventola/recibo.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ventola {
namespace {

// Dereferences the parse result unchecked, so the text has to be valid JSON, including the forms
// that the tests join from pieces.
Json json(std::string_view texto) { return *leerJson(texto); }

TEST(recibo_test, preview_texts_give_the_amount_in_figures_and_words) {
  const struct {
    // This is JSON source, spliced into the form below: 25.50 without quotes would arrive as a
    // number, and with them as text.
    std::string monto;  // as the form holds it
    std::string dinero, palabras, titulo;
  } casos[] = {
      {"1250.5", "$ 1250.50", "mil doscientos cincuenta con 50/100 dólares",
       "Mil Doscientos Cincuenta Con 50/100 Dólares"},
      {"1234.56", "$ 1234.56", "mil doscientos treinta y cuatro con 56/100 dólares",
       "Mil Doscientos Treinta Y Cuatro Con 56/100 Dólares"},
      {"0.5", "$ 0.50", "cero con 50/100 dólares", "Cero Con 50/100 Dólares"},
      // A hand-off may give the amount as text.
      {R"("25.50")", "$ 25.50", "veinticinco con 50/100 dólares", "Veinticinco Con 50/100 Dólares"},
      {"21", "$ 21.00", "veintiún con 00/100 dólares", "Veintiún Con 00/100 Dólares"},
      {"0", "$ 0.00", "—", "—"},
      {"0.000000001", "$ 0.00", "—", "—"},  // not "cero con 00/100 dólares"
      {R"("")", "$ 0.00", "—", "—"},
      // Typed the way amounts are written here.
      {R"("1,5")", "$ 1.50", "un con 50/100 dólares", "Un Con 50/100 Dólares"},
      {R"("2.500")", "$ 2500.00", "dos mil quinientos con 00/100 dólares",
       "Dos Mil Quinientos Con 00/100 Dólares"},
      {"-5", "$ -5.00", "—", "—"},
  };
  // Amounts past the largest double read as infinite: no words for them.
  for (const char* infinito : {R"("2e308")", R"("-1e999")"}) {
    SCOPED_TRACE(infinito);
    // The amounts are quoted so that they reach the form's own reading of text; 2e308 lies past
    // the largest double, about 1.8e308.
    const Recibo r = leerRecibo(json(R"({"monto":)" + std::string(infinito) + "}"));
    // The dash has to come out both through the preview and from the bare amount, so the two paths
    // cannot drift apart.
    EXPECT_EQ(textosRecibo(r).palabras, "—");
    EXPECT_EQ(palabrasRecibo(r.monto), "—");
  }
  for (const auto& c : casos) {
    SCOPED_TRACE(c.monto);
    const TextosRecibo t = textosRecibo(leerRecibo(json(R"({"monto":)" + c.monto + "}")));
    EXPECT_EQ(t.monto, c.dinero);
    EXPECT_EQ(t.palabras, c.palabras);
    // The title form capitalises each word, joining words such as "y" and "con" included.
    EXPECT_EQ(t.palabrasTitulo, c.titulo);
    // The form holds nothing but the amount, so the other three texts fall back to a dash.
    EXPECT_EQ(t.recibiDe, "—");
    EXPECT_EQ(t.concepto, "—");
    EXPECT_EQ(t.emisor, "—");
  }
}

// The text "0.004" must not be ready, which also shows that its dot is a decimal mark, unlike the
// one in "2.500": read as thousands, it would be 4 and pass. An infinite amount is not ready
// either, and a form that is not an object lacks all the fields.
TEST(recibo_test, ready_needs_issuer_payer_concept_and_an_amount_above_zero) {
  const struct {
    std::string formulario;
    bool listo;
  } casos[] = {
      {R"({"emisor":"Luz","recibiDe":"Ana","monto":0.5,"concepto":"Abono"})", true},
      {R"({"emisor":"Luz","recibiDe":"Ana","monto":"25.50","concepto":"Abono"})", true},
      {R"({"emisor":"Luz","recibiDe":"Ana","monto":0,"concepto":"Abono"})", false},
      {R"({"emisor":"Luz","recibiDe":"Ana","monto":"","concepto":"Abono"})", false},
      // Amounts that print as $ 0.00 are no amount; half a cent prints as $ 0.01.
      {R"({"emisor":"Luz","recibiDe":"Ana","monto":0.000000001,"concepto":"Abono"})", false},
      {R"({"emisor":"Luz","recibiDe":"Ana","monto":"0.004","concepto":"Abono"})", false},
      {R"({"emisor":"Luz","recibiDe":"Ana","monto":0.005,"concepto":"Abono"})", true},
      {R"({"emisor":"","recibiDe":"Ana","monto":5,"concepto":"Abono"})", false},
      {R"({"emisor":"Luz","recibiDe":"","monto":5,"concepto":"Abono"})", false},
      {R"({"emisor":"Luz","recibiDe":"Ana","monto":5,"concepto":""})", false},
      {R"({"emisor":"Luz","recibiDe":"Ana","monto":5})", false},
      {R"({"emisor":"Luz","recibiDe":"Ana","monto":"2e308","concepto":"Abono"})", false},
      {"[]", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.formulario);
    // The flag is checked in both places that give it, the function and the preview texts, because
    // they have to agree.
    EXPECT_EQ(reciboListo(leerRecibo(json(c.formulario))), c.listo);
    EXPECT_EQ(textosRecibo(leerRecibo(json(c.formulario))).listo, c.listo);
  }
}

TEST(recibo_test, record_keeps_the_form_order_then_added_members_then_the_id) {
  const struct {
    std::string formulario, registro;
  } casos[] = {
      {R"({"firma":"","fecha":"2026-07-08","concepto":"Abono","monto":"25.50",)"
       R"("recibiDe":"Ana","emisor":"Luz"})",
       R"({"emisor":"Luz","recibiDe":"Ana","monto":"25.50","concepto":"Abono",)"
       R"("fecha":"2026-07-08","firma":"","id":"r1"})"},
      // A hand-off's extra member travels with the record; an old id is replaced.
      {R"({"emisor":"Luz","recibiDe":"Ana","monto":10,"concepto":"Abono","fecha":"",)"
       R"("firma":"","id":"viejo","telefono":"099"})",
       R"({"emisor":"Luz","recibiDe":"Ana","monto":10,"concepto":"Abono","fecha":"",)"
       R"("firma":"","telefono":"099","id":"r1"})"},
      {"null",
       R"({"emisor":"","recibiDe":"","monto":0,"concepto":"","fecha":"","firma":"","id":"r1"})"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.formulario);
    // The id goes last even when the form brought its own: "viejo" stood before telefono, yet "r1"
    // comes after it. The amount "25.50" stays text, and a null form gets all the members, with
    // the number 0 as its amount.
    EXPECT_EQ(escribirJson(registroRecibo(json(c.formulario), "r1")), c.registro);
  }
}

}  // namespace
}  // namespace ventola
