/*
 * Draws signatures on PDF pages and checks where they land, and checks when reserving height moves
 * a block to a new page. The drawing tests work on finished output: they build a document, draw
 * into it and parse the result back into images and lines, so the assertions see positions on the
 * page and not the calls made. The signed-page test sends the output through the PDF readers
 * instead, and the last test looks at the returned height and the page count.
 */
#include "ventola/firma.hpp"

#include <gtest/gtest.h>

#include <string>

#include "pdf_apoyo.hpp"
#include "pdf_dibujo.hpp"
#include "ventola/kit.hpp"

namespace ventola {
namespace {

using prueba::firmaPng;
using prueba::kGrisRegla;
using prueba::leerDibujo;
using prueba::texto;

TEST(firma_test, signature_goes_in_its_box_or_is_left_out) {
  const std::string png = prueba::png(320, 120, 4);
  const struct {
    std::string nombre, firma;
    bool dibujada;
  } casos[] = {
      {"pad", firmaPng(), true},
      {"sin_firma", "", false},
      {"base64_roto", "data:image/png;base64,iVBORw0K####", false},
      {"png_truncado", prueba::dataUrl("image/png", png.substr(0, png.size() / 2)), false},
      {"no_es_imagen", prueba::dataUrl("image/png", "hola, soy texto"), false},
      {"sin_prefijo", "firma", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    pdf::Document doc({.testMode = true});
    EXPECT_EQ(colocarFirma(doc, c.firma, 134, 232), c.dibujada);
    const auto d = leerDibujo(texto(doc.output()));
    // Stops the test on a wrong count, since the checks below index imagenes[0].
    ASSERT_EQ(d.imagenes.size(), c.dibujada ? 1u : 0u);
    if (c.dibujada) {
      EXPECT_NEAR(d.imagenes[0].x, 134, 1e-3);
      EXPECT_NEAR(d.imagenes[0].y, 232, 1e-3);
      EXPECT_NEAR(d.imagenes[0].ancho, 48, 1e-3);
      EXPECT_NEAR(d.imagenes[0].alto, 18, 1e-3);
    }
  }
}

TEST(firma_test, rule_is_drawn_with_or_without_a_signature) {
  // A valid signature, none at all and a malformed one: the rule must come out the same for the
  // three.
  for (const std::string& firma : {firmaPng(), std::string(), std::string("data:,roto")}) {
    SCOPED_TRACE(firma.substr(0, 20));
    pdf::Document doc({.testMode = true});
    const bool dibujada = firmaSobreRegla(doc, firma, 134, 120, 196, 109);
    const auto d = leerDibujo(texto(doc.output()));
    ASSERT_EQ(d.lineas.size(), 1u);
    EXPECT_NEAR(d.lineas[0].x1, 120, 1e-3);
    EXPECT_NEAR(d.lineas[0].x2, 196, 1e-3);
    EXPECT_NEAR(d.lineas[0].y1, 109, 1e-3);
    EXPECT_NEAR(d.lineas[0].y2, 109, 1e-3);
    EXPECT_EQ(d.lineas[0].color, kGrisRegla);
    EXPECT_EQ(d.imagenes.size(), dibujada ? 1u : 0u);
    if (dibujada) {
      // The box's bottom edge sits 2 mm above the rule.
      EXPECT_NEAR(d.imagenes[0].y, 89, 1e-3);
      // 89 + 18 = 107, and 109 − 107 leaves the 2 mm gap.
      EXPECT_NEAR(d.imagenes[0].y + d.imagenes[0].alto, 107, 1e-3);
    }
  }
}

TEST(firma_test, a_signed_page_reads_back) {
  VENTOLA_REQUIERE_LECTORES();
  pdf::Document doc;
  doc.fontSizeSet(10);
  firmaSobreRegla(doc, firmaPng(), 134, 120, 196, 109);
  // 158 is the middle of the rule: (120 + 196) / 2.
  doc.textWrite("Firma", 158, 119, pdf::Align::center);
  const std::string leido = prueba::verificarPdf(doc.output(), "firma_sobre_regla");
  EXPECT_NE(leido.find("Firma"), std::string::npos);
}

TEST(firma_test, reserving_height_opens_a_page_only_when_the_block_would_not_fit) {
  const struct {
    double y, alto, limite;
    double esperado;
    int paginas;
  } casos[] = {
      {200, 50, 272, 200, 1},  {222, 50, 272, 222, 1},  // ends exactly at the limit: fits
      {222.5, 50, 272, 20, 2}, {260, 30, 285, 20, 2},
      {20, 300, 285, 20, 2},  // taller than any page: still one new page, never a loop
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.y);
    pdf::Document doc;
    // A block fits while y + alto does not pass limite: 222 + 50 = 272 stays at 222, but 222.5 +
    // 50 = 272.5 goes to a second page and restarts at 20.
    EXPECT_EQ(reservarAlto(doc, c.y, c.alto, c.limite), c.esperado);
    EXPECT_EQ(doc.pageCount(), c.paginas);
  }
}

}  // namespace
}  // namespace ventola
