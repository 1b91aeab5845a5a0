/*
 * Checks the receipt that pdfRecibo draws: its sentence with the amount in figures and words, the
 * concept, the total badge and the signature block. The layout tests draw it with testMode on and
 * parse it into a Dibujo with positions in millimetres; the others read the text back through
 * verificarPdf. Badge and signature hang below the concept at fixed distances, so longer texts
 * push both down and, when they no longer fit above 280, together onto the next page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pdf_apoyo.hpp"
#include "pdf_dibujo.hpp"
#include "ventola/recibo.hpp"

namespace ventola {
namespace {

using prueba::anchoTexto;
using prueba::Dibujo;
using prueba::firmaPng;
using prueba::kGris80;
using prueba::kGrisRegla;
using prueba::leerDibujo;
using prueba::texto;

// The values are, in order, issuer, payer, amount, concept, date and signature. The sentence made
// from them still fits on one line, which the positions in the first test depend on.
Recibo ejemplo() { return {"Ferretería Luz", "Ana", 1234.56, "Abono", "2026-07-08", firmaPng()}; }

Dibujo dibujar(const Recibo& r) {
  return leerDibujo(texto(pdfRecibo(r, ModoEntrega::descargar, {.testMode = true})));
}

// Measures in the default font, which is enough for the regular texts under the signature.
double centro(const prueba::TextoDibujado& t) { return t.x + anchoTexto(t.cadena, t.tamano) / 2; }

TEST(pdf_recibo_test, one_line_receipt_places_every_element) {
  const Dibujo d = dibujar(ejemplo());
  const struct {
    std::string texto;
    double x, y, tamano;
    std::string color;
  } lineas[] = {
      {"Recibo", 14, 14, 15, "1 1 1"},
      {"Documento no tributario", 14, 32, 10, kGrisRegla},
      {"Recibí de Ana la cantidad de $ 1234.56 (mil doscientos treinta y cuatro con 56/100 "
       "dólares)",
       14, 44, 12, "0 0 0"},
      {"Por concepto de: Abono", 14, 55, 12, "0 0 0"},
      {"Total", 120, 76, 12, "1 1 1"},  // badge 68 to 80
      {"Generado con Ventola.", 14, 287, 7, "0.588 0.588 0.588"},
  };
  for (const auto& l : lineas) {
    SCOPED_TRACE(l.texto);
    const auto* t = d.buscar(l.texto);
    ASSERT_NE(t, nullptr);
    // buscar accepts part of a text, so the whole string is compared here.
    EXPECT_EQ(t->cadena, l.texto);
    EXPECT_NEAR(t->x, l.x, 1e-3);
    EXPECT_NEAR(t->y, l.y, 1e-3);
    EXPECT_EQ(t->tamano, l.tamano);
    EXPECT_EQ(t->color, l.color);
  }
  const auto* fecha = d.buscar("Fecha: 2026-07-08");
  ASSERT_NE(fecha, nullptr);
  // The date is right-aligned: its start plus its width at size 10 must reach the right margin.
  EXPECT_NEAR(fecha->x + anchoTexto(fecha->cadena, 10), 196, 1e-2);
  EXPECT_NEAR(fecha->y, 32, 1e-3);
  EXPECT_EQ(fecha->color, kGrisRegla);
  const auto* monto = d.buscar("$ 1234.56");
  ASSERT_NE(monto, nullptr);
  // The same baseline as "Total", so the amount sits inside the badge.
  EXPECT_NEAR(monto->y, 76, 1e-3);

  // Rule at 109, the issuer at 114 and "Firma" at 119, centred on 158.
  ASSERT_EQ(d.lineas.size(), 1u);
  EXPECT_NEAR(d.lineas[0].x1, 120, 1e-3);
  EXPECT_NEAR(d.lineas[0].x2, 196, 1e-3);
  EXPECT_NEAR(d.lineas[0].y1, 109, 1e-3);
  EXPECT_EQ(d.lineas[0].color, kGrisRegla);
  for (const auto& [cadena, y] : {std::pair<std::string, double>{"Ferretería Luz", 114},
                                  std::pair<std::string, double>{"Firma", 119}}) {
    const auto* t = d.buscar(cadena);
    ASSERT_NE(t, nullptr) << cadena;
    EXPECT_EQ(t->cadena, cadena);
    EXPECT_NEAR(t->y, y, 1e-3);
    EXPECT_NEAR(centro(*t), 158, 1e-2);
    EXPECT_EQ(t->tamano, 10);
    EXPECT_EQ(t->color, kGris80);
  }
  ASSERT_EQ(d.imagenes.size(), 1u);
  // Centred on 158 like the texts below, 134 + 48 / 2; it ends at 89 + 18 = 107, 2 mm above the
  // rule.
  EXPECT_NEAR(d.imagenes[0].x, 134, 1e-3);
  EXPECT_NEAR(d.imagenes[0].y, 89, 1e-3);
  EXPECT_NEAR(d.imagenes[0].ancho, 48, 1e-3);
  EXPECT_NEAR(d.imagenes[0].alto, 18, 1e-3);
  EXPECT_EQ(d.paginas, 1);
}

TEST(pdf_recibo_test, amount_in_words_reads_back) {
  VENTOLA_REQUIERE_LECTORES();
  // One amount has thousands and cents, the other is below one: there the words must say "cero"
  // and the figures "0.50".
  const struct {
    std::string nombre;
    Recibo r;
    std::string palabras;
  } casos[] = {
      {"1250_50",
       {"Luz", "Juan Pérez", 1250.50, "Arreglo de pantalla", "2026-07-08", firmaPng()},
       "$ 1250.50 (mil doscientos cincuenta con 50/100 dólares)"},
      {"0_5", {"Luz", "Ana", 0.5, "Abono", "2026-07-08", ""}, "$ 0.50 (cero con 50/100 dólares)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string leido = prueba::verificarPdf(pdfRecibo(c.r), "recibo_" + c.nombre);
    // The sentence may wrap anywhere, so line breaks become spaces before a search that can span
    // two lines.
    std::replace(leido.begin(), leido.end(), '\n', ' ');
    EXPECT_NE(leido.find(c.palabras), std::string::npos) << leido;
    EXPECT_NE(leido.find("Por concepto de: " + c.r.concepto), std::string::npos);
    EXPECT_NE(leido.find("Documento no tributario"), std::string::npos);
    // One form feed closes each page, so this demands a single page.
    EXPECT_EQ(std::count(leido.begin(), leido.end(), '\f'), 1);
  }
}

// The block stays complete whether the signature is empty or unreadable: the rule keeps its place
// at 109 and an empty issuer is shown as a dash. A proforma differs here, since an empty signature
// removes its block.
TEST(pdf_recibo_test, signature_block_is_printed_even_without_a_signature) {
  for (const std::string& f : {std::string(), std::string("data:image/png;base64,AAAA")}) {
    SCOPED_TRACE(f);
    Recibo r = ejemplo();
    r.firma = f;
    r.emisor = "";
    const Dibujo d = dibujar(r);
    EXPECT_TRUE(d.imagenes.empty());
    ASSERT_EQ(d.lineas.size(), 1u);
    EXPECT_NEAR(d.lineas[0].y1, 109, 1e-3);
    const auto* nombre = d.buscar("—");
    ASSERT_NE(nombre, nullptr);
    EXPECT_NEAR(nombre->y, 114, 1e-3);
    EXPECT_NE(d.buscar("Firma"), nullptr);
  }
}

TEST(pdf_recibo_test, long_texts_push_the_badge_and_signature_down_then_over_pages) {
  // Gives exactly the number of lines asked for: concepto(1) has no break, concepto(3) is
  // "Arreglo", "línea 1" and "línea 2".
  auto concepto = [&](int lineas) {
    // Each line break starts a new line.
    std::string s = "Arreglo";
    for (int i = 1; i < lineas; ++i) s += "\nlínea " + std::to_string(i);
    return s;
  };
  const struct {
    int lineasConcepto;
    int paginas;
    // While all fits on one page the rule is at 109 + 7 × (lines − 1), so 20 lines give 109 + 133
    // = 242.
    double regla;  // on the last page
  } casos[] = {
      {1, 1, 109},
      {3, 1, 123},  // + 7 per extra line
      {20, 1, 242},
      // 25 lines put the badge at 236: with the signature it needs 52 mm, past
      // 280, so both open page 2 at 20 and the rule lands at 61.
      {25, 2, 61},
      // The concept itself runs over: 32 lines fit page 1 (55 + 7 × 32 = 279),
      // 8 go on from 20 to 76; the badge at 82, the rule 41 below it.
      {40, 2, 123},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lineasConcepto);
    Recibo r = ejemplo();
    r.concepto = concepto(c.lineasConcepto);
    const Dibujo d = dibujar(r);
    EXPECT_EQ(d.paginas, c.paginas);
    ASSERT_EQ(d.lineas.size(), 1u);
    // The rule must be on the last page, so no page may follow the signature.
    EXPECT_EQ(d.lineas[0].pagina, c.paginas);
    EXPECT_NEAR(d.lineas[0].y1, c.regla, 1e-3);
    for (int i = 1; i < c.lineasConcepto; ++i) {
      // Whole texts are compared, so "línea 1" does not count "línea 10". A count of 1 rules out
      // lines lost or repeated at the page break.
      EXPECT_EQ(d.contar("línea " + std::to_string(i)), 1) << i;
    }
    for (const auto& t : d.textos) {
      if (t.cadena != "Generado con Ventola." && t.cadena != "ventola.ec") {
        EXPECT_LE(t.y, 280);
      }
    }
    // Badge and signature together on the last page.
    const auto* total = d.buscar("Total");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->pagina, c.paginas);
    // The word "Total" is 8 below the top of the badge and the rule 41 below it, 33 apart: 76 + 33
    // = 109. The distance has to survive the move to another page.
    EXPECT_NEAR(total->y + 41 - 8, c.regla, 1e-3);
  }
}

TEST(pdf_recibo_test, delivery_modes_and_hostile_values_give_valid_files) {
  VENTOLA_REQUIERE_LECTORES();
  const struct {
    std::string nombre;
    Recibo r;
    ModoEntrega modo;
    bool imprimir;
  } casos[] = {
      {"imprimir", ejemplo(), ModoEntrega::imprimir, true},
      {"compartir", ejemplo(), ModoEntrega::compartir, false},
      {"extrano",
       {") Tj (", std::string(3000, 'W'), 1e15, "\x01\xff 日本 \\", "\n", "data:,"},
       ModoEntrega::descargar,
       false},
      {"vacio", Recibo{}, ModoEntrega::descargar, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto bytes = pdfRecibo(c.r, c.modo);
    // The print entry must appear for printing and in no other mode, whatever the values are.
    EXPECT_EQ(texto(bytes).find("/OpenAction") != std::string::npos, c.imprimir);
    const std::string leido = prueba::verificarPdf(bytes, "recibo_" + c.nombre);
    EXPECT_NE(leido.find("Firma"), std::string::npos);
  }
}

TEST(pdf_recibo_test, long_texts_wrap_inside_the_page) {
  VENTOLA_REQUIERE_LECTORES();
  using prueba::palabras;
  const struct {
    std::string caso;
    void (*poner)(Recibo&);
    int paginas;  // 0: more than one
  } casos[] = {
      {"emisor", [](Recibo& r) { r.emisor = palabras("Emisor"); }, 1},
      {"recibi_de", [](Recibo& r) { r.recibiDe = palabras("Pagador"); }, 1},
      {"concepto", [](Recibo& r) { r.concepto = palabras("Concepto"); }, 1},
      {"fecha", [](Recibo& r) { r.fecha = palabras("Fecha"); }, 1},
      {"sin_espacios", [](Recibo& r) { r.emisor = std::string(300, 'W'); }, 1},
      {"todos",
       [](Recibo& r) {
         r.emisor = palabras("Emisor");
         r.recibiDe = palabras("Pagador");
         r.concepto = palabras("Concepto");
         r.fecha = palabras("Fecha");
       },
       1},
      {"enorme", [](Recibo& r) { r.emisor = palabras("Emisor", 8000); }, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Recibo r = ejemplo();
    // Changes the chosen fields of a fresh example, so the others keep their short values.
    c.poner(r);
    const auto bytes = pdfRecibo(r, ModoEntrega::descargar, {.testMode = true});
    const std::string leido = prueba::verificarPdf(bytes, "recibo_largo_" + c.caso);
    for (const std::string& t : {r.emisor, r.recibiDe, r.concepto, r.fecha}) {
      // The count relies on the text being one repeated letter; the other fields may add to it,
      // hence "at least".
      if (t.find(' ') == std::string::npos && t.size() > 60) {
        // One word wider than a line is cut into pieces: all its letters come back.
        EXPECT_GE(std::count(leido.begin(), leido.end(), t[0]),
                  static_cast<std::ptrdiff_t>(t.size()));
        continue;
      }
      // Looks up the words one by one, since wrapping can put a line break where the text had a
      // space. At the last word min turns the failed search into the length, and desde then passes
      // the end.
      std::size_t desde = 0;
      while (desde < t.size()) {
        const std::size_t hasta = std::min(t.find(' ', desde), t.size());
        EXPECT_NE(leido.find(t.substr(desde, hasta - desde)), std::string::npos)
            << t.substr(desde, hasta - desde);
        desde = hasta + 1;
      }
    }
    const Dibujo d = leerDibujo(texto(bytes));
    if (c.paginas > 0) {
      EXPECT_EQ(d.paginas, c.paginas);
    } else {
      EXPECT_GT(d.paginas, 1);
    }
    // An empty list is expected, so a failure prints the texts that are out of place.
    EXPECT_EQ(prueba::textosFueraDeSitio(d), std::vector<std::string>{});
    for (const auto& t : d.textos) {
      if (t.cadena != "Generado con Ventola." && t.cadena != "ventola.ec") {
        EXPECT_LE(t.y, 280 + 1e-3) << t.cadena;
      }
    }
    // "Firma" closes the block, under the last line of the name.
    const auto* firma = d.buscar("Firma");
    ASSERT_NE(firma, nullptr);
    // The name's lines are drawn just before it.
    const auto* nombre = firma - 1;
    EXPECT_NE(r.emisor.find(nombre->cadena), std::string::npos) << nombre->cadena;
    // The line before "Firma" must be the end of the name, not just some part of it, so the last
    // words were not dropped.
    EXPECT_TRUE(r.emisor.ends_with(nombre->cadena)) << nombre->cadena;
    // The 5 mm step, as from 114 to 119, can be measured only when both are on one page; a break
    // between them makes the two heights unrelated.
    if (nombre->pagina == firma->pagina) EXPECT_NEAR(firma->y, nombre->y + 5, 1e-3);
  }
}

}  // namespace
}  // namespace ventola
