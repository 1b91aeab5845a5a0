/*
 * Checks the poster that pdfCartelQr makes from a code image, a business name and a caption. Most
 * tests draw it with testMode on, parse it into a Dibujo and measure positions in millimetres:
 * title above the code, caption below it, then a hint and the footer. Long texts follow different
 * rules: both shrink first, but at its smallest size the caption runs on over further pages while
 * the title is cut with an ellipsis. The remaining tests use outside readers or search the bytes
 * for the print entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "pdf_apoyo.hpp"
#include "pdf_dibujo.hpp"
#include "ventola/qr.hpp"

namespace ventola {
namespace {

using prueba::anchoTexto;
using prueba::Dibujo;
using prueba::leerDibujo;
using prueba::texto;

// A stand-in for the encoder's image: square, opaque, two colours.
std::string codigo() { return prueba::dataUrl("image/png", prueba::png(64, 64, 3)); }

// An image that cannot be used still gives a drawing, so the tests can inspect what is left on the
// page.
Dibujo dibujar(std::string_view imagen, std::string_view negocio, std::string_view leyenda) {
  return leerDibujo(
      texto(pdfCartelQr(imagen, negocio, leyenda, ModoEntrega::descargar, {.testMode = true})));
}

// The width is measured in the text's own font, because the title is bold and the caption is not.
double centro(const prueba::TextoDibujado& t) {
  return t.x + anchoTexto(t.cadena, t.tamano, t.fuente) / 2;
}

// Colours are compared as strings, so all three decimals must match what is written in the file.
// The grey is 60 / 255 = 0.235.
const std::string kNavy = "0.047 0.137 0.251";
const std::string kGris60 = "0.235 0.235 0.235";

TEST(pdf_qr_test, poster_places_title_code_caption_and_hint) {
  const Dibujo d = dibujar(codigo(), "Panadería La Espiga", "Escríbeme por WhatsApp");
  EXPECT_EQ(d.paginas, 1);
  const struct {
    std::string texto;
    double y, tamano;
    std::string color;
    bool negrita;
  } lineas[] = {
      {"Panadería La Espiga", 52, 26, kNavy, true},
      {"Escríbeme por WhatsApp", 205, 13, kGris60, false},
      {"Apunta la cámara de tu teléfono al código", 232, 11, prueba::kGrisRegla, false},
  };
  for (const auto& l : lineas) {
    SCOPED_TRACE(l.texto);
    const auto* t = d.buscar(l.texto);
    ASSERT_NE(t, nullptr);
    // buscar accepts part of a text; this makes sure the line holds nothing more.
    EXPECT_EQ(t->cadena, l.texto);
    // 105 is half the 210 mm width of an A4 page.
    EXPECT_NEAR(centro(*t), 105, 1e-2);
    EXPECT_NEAR(t->y, l.y, 1e-3);
    EXPECT_EQ(t->tamano, l.tamano);
    EXPECT_EQ(t->color, l.color);
    EXPECT_EQ(t->negrita, l.negrita);
  }
  ASSERT_EQ(d.imagenes.size(), 1U);
  // The code is centred too, 50 + 110 / 2 = 105, and takes the height from 80 to 190 between title
  // and caption.
  EXPECT_NEAR(d.imagenes[0].x, 50, 1e-3);
  EXPECT_NEAR(d.imagenes[0].y, 80, 1e-3);
  EXPECT_NEAR(d.imagenes[0].ancho, 110, 1e-3);
  EXPECT_NEAR(d.imagenes[0].alto, 110, 1e-3);
  // Band title and footer from the kit.
  const auto* banda = d.buscar("Ventola");
  ASSERT_NE(banda, nullptr);
  EXPECT_NEAR(banda->x, 14, 1e-3);
  EXPECT_NEAR(banda->y, 14, 1e-3);
  EXPECT_EQ(d.contar("Generado con Ventola."), 1);
}

TEST(pdf_qr_test, empty_name_and_caption) {
  // A name made of spaces counts as empty and gets the default title; an empty caption gets no
  // replacement.
  const Dibujo d = dibujar(codigo(), "  ", "");
  const auto* titulo = d.buscar("Escanéame");
  ASSERT_NE(titulo, nullptr);
  EXPECT_NEAR(titulo->y, 52, 1e-3);
  // No caption: only the band word, the title, the hint and the footer.
  for (const auto& t : d.textos) {
    // Under 60 lie the band word and the title, at 232 the hint, at 287 the footer. A caption line
    // would sit at 205 or below and fail this test.
    const bool sitio = t.y < 60 || std::abs(t.y - 232) < 1e-3 || std::abs(t.y - 287) < 1e-3;
    EXPECT_TRUE(sitio) << t.cadena << " at " << t.y;
  }
  EXPECT_NE(d.buscar("Apunta la cámara"), nullptr);
}

// The title wraps to 180 mm, each line centred, 11 mm apart from 52; the
// caption to 180 mm, 7 mm apart from 205. Three title lines and four caption
// lines are what fits before the code and the hint at full size; one more
// steps the size down until they fit.
TEST(pdf_qr_test, long_texts_wrap_centred_and_shrink_only_when_they_would_overlap) {
  // The name must wrap to exactly three lines and the caption to exactly four at full size, so
  // editing either text can break the counts below.
  const std::string nombre3 =
      "Comercial y Distribuidora de Productos Agrícolas y Ferreteros Hermanos Quishpe Cía. Ltda.";
  const std::string leyenda4 =
      "Banco Pichincha, cuenta de ahorros 2200123456 a nombre de María Fernanda Quishpe "
      "Toapanta, cédula 1712345678. Envíe el comprobante por WhatsApp al 0991234567 y le "
      "confirmamos su pedido el mismo día. Atendemos de lunes a sábado. Gracias por preferirnos.";
  const struct {
    std::string nombre, leyenda;
    double tamTitulo, pasoTitulo, tamLeyenda, pasoLeyenda;
  } casos[] = {
      {nombre3, leyenda4, 26, 11, 13, 7},
      {nombre3 + " " + nombre3, leyenda4 + " " + leyenda4, 0, 0, 0, 0},  // smaller, measured
  };
  for (const auto& c : casos) {
    const Dibujo d = dibujar(codigo(), c.nombre, c.leyenda);
    EXPECT_EQ(d.paginas, 1);
    std::vector<const prueba::TextoDibujado*> titulo, leyenda;
    for (const auto& t : d.textos) {
      // The band word at 14 may be bold as well, so the height keeps it out. Caption lines are
      // told apart by their colour.
      if (t.negrita && t.y > 30) titulo.push_back(&t);
      if (t.color == kGris60) leyenda.push_back(&t);
    }
    ASSERT_GE(titulo.size(), 2U);
    ASSERT_GE(leyenda.size(), 2U);
    if (c.tamTitulo > 0) {
      // Full size just fits: title lines at 52, 63 and 74 stay above 76, while a fourth at 85
      // would run into the code at 80. Caption lines at 205, 212, 219 and 226 stay above 227, and
      // a fifth at 233 would meet the hint.
      EXPECT_EQ(titulo.size(), 3U);
      EXPECT_EQ(leyenda.size(), 4U);
    }
    const double tamT = titulo[0]->tamano, tamL = leyenda[0]->tamano;
    if (c.tamTitulo > 0) {
      EXPECT_EQ(tamT, c.tamTitulo);
      EXPECT_EQ(tamL, c.tamLeyenda);
    } else {
      EXPECT_LT(tamT, 26);
      EXPECT_LT(tamL, 13);
    }
    std::string unido;
    for (std::size_t i = 0; i < titulo.size(); ++i) {
      SCOPED_TRACE(titulo[i]->cadena);
      // The line step shrinks in proportion to the size: 11 mm at 26 would be 5.5 mm at 13.
      EXPECT_NEAR(titulo[i]->y, 52 + static_cast<double>(i) * 11 * tamT / 26, 1e-2);
      EXPECT_NEAR(centro(*titulo[i]), 105, 1e-2);
      EXPECT_LE(anchoTexto(titulo[i]->cadena, tamT, pdf::Font::helveticaBold), 180 + 1e-6);
      EXPECT_EQ(titulo[i]->tamano, tamT);
      // Wrapping drops the space at a break, so joining with one space must restore the text. That
      // holds because the inputs have single spaces between words.
      unido += (i ? " " : "") + titulo[i]->cadena;
    }
    EXPECT_EQ(unido, c.nombre);  // nothing lost
    EXPECT_LE(titulo.back()->y, 76);
    unido.clear();
    for (std::size_t i = 0; i < leyenda.size(); ++i) {
      SCOPED_TRACE(leyenda[i]->cadena);
      EXPECT_NEAR(leyenda[i]->y, 205 + static_cast<double>(i) * 7 * tamL / 13, 1e-2);
      EXPECT_NEAR(centro(*leyenda[i]), 105, 1e-2);
      EXPECT_LE(anchoTexto(leyenda[i]->cadena, tamL), 180 + 1e-6);
      unido += (i ? " " : "") + leyenda[i]->cadena;
    }
    EXPECT_EQ(unido, c.leyenda);
    EXPECT_LE(leyenda.back()->y, 227);
  }
}

// Bank details longer than the poster's space keep every line: past the
// smallest size the rest goes on over further pages, the footer on the last.
TEST(pdf_qr_test, caption_too_long_for_one_page_goes_on_and_title_too_long_is_cut_visibly) {
  std::string leyenda, nombre;
  // Every word is followed by a space, the last one too, which matches how the drawn lines are
  // joined again below.
  for (int i = 0; i < 400; ++i) leyenda += "dato" + std::to_string(i) + " ";
  for (int i = 0; i < 200; ++i) nombre += "Nombre" + std::to_string(i) + " ";
  const Dibujo d = dibujar(codigo(), nombre, leyenda);
  EXPECT_GE(d.paginas, 2);
  std::string unido;
  int ultimaPagina = 1;
  for (const auto& t : d.textos) {
    if (t.color != kGris60) continue;
    // 8 is the smallest caption size; from there on the text gets more pages, not smaller letters.
    EXPECT_EQ(t.tamano, 8);
    EXPECT_LE(t.y, 280 + 1e-6);
    if (t.pagina == 1) {
      // On the first page the hint still needs its place at 232, so the limit is 227; later pages
      // can be used down to 280.
      EXPECT_LE(t.y, 227);
    }
    ultimaPagina = t.pagina;
    unido += t.cadena + " ";
  }
  // Equality covers order as well as loss: the pages must continue the caption exactly where the
  // one before stopped.
  EXPECT_EQ(unido, leyenda);
  const auto* pie = d.buscar("Generado con Ventola.");
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(pie->pagina, ultimaPagina);
  EXPECT_EQ(d.contar("Generado con Ventola."), 1);
  const auto* aviso = d.buscar("Apunta la cámara");
  ASSERT_NE(aviso, nullptr);
  EXPECT_EQ(aviso->pagina, 1);
  // The name stays above the code and says it was cut.
  const prueba::TextoDibujado* ultimaTitulo = nullptr;
  for (const auto& t : d.textos) {
    if (!t.negrita || t.y < 30) continue;
    // The title stops shrinking at 10, and since it may not pass 76 the rest has to be cut.
    EXPECT_EQ(t.tamano, 10);
    EXPECT_LE(t.y, 76);
    ultimaTitulo = &t;
  }
  ASSERT_NE(ultimaTitulo, nullptr);
  EXPECT_TRUE(ultimaTitulo->cadena.ends_with("…")) << ultimaTitulo->cadena;
  // The ellipsis counts towards the width: the cut line has to fit 180 with it included.
  EXPECT_LE(anchoTexto(ultimaTitulo->cadena, 10, pdf::Font::helveticaBold), 180 + 1e-6);
}

TEST(pdf_qr_test, an_image_that_cannot_be_placed_leaves_its_space_empty) {
  // Four ways to fail: nothing at all, a data URL with unusable content, text that is no data URL,
  // and the PNG signature with no image after it. The poster must still come out with its texts.
  for (const std::string& imagen :
       {std::string(), std::string("data:image/png;base64,AAAA"), std::string("no es imagen"),
        prueba::dataUrl("image/png", "\x89PNG\r\n\x1A\n")}) {
    SCOPED_TRACE(imagen);
    const Dibujo d = dibujar(imagen, "Mi negocio", "Hola");
    EXPECT_TRUE(d.imagenes.empty());
    EXPECT_NE(d.buscar("Mi negocio"), nullptr);
    EXPECT_NE(d.buscar("Hola"), nullptr);
    EXPECT_NE(d.buscar("Apunta la cámara"), nullptr);
    EXPECT_EQ(d.contar("Generado con Ventola."), 1);
  }
}

TEST(pdf_qr_test, poster_reads_back_and_passes_qpdf) {
  VENTOLA_REQUIERE_LECTORES();
  // The name has an accented capital and an ampersand, which must both come back unchanged from
  // the reader.
  const auto bytes = pdfCartelQr(codigo(), "Tienda Ñandú & Cía", "Escríbeme por WhatsApp");
  const std::string leido = prueba::verificarPdf(bytes, "cartel-qr");
  for (const char* esperado :
       {"Ventola", "Tienda Ñandú & Cía", "Escríbeme por WhatsApp",
        "Apunta la cámara de tu teléfono al código", "Generado con Ventola."}) {
    EXPECT_NE(leido.find(esperado), std::string::npos) << esperado << "\n" << leido;
  }
  EXPECT_EQ(nombreArchivo("qr"), "qr-ventola.pdf");
  // Looked at as an image too: the page renders.
  if (prueba::hayHerramienta("pdftoppm")) {
    const auto dir = prueba::carpetaTemporal();
    // With -singlefile no page number is added to the name, which is why the result can be looked
    // up as cartel-qr.png. The quotes keep a folder with spaces in one piece.
    const std::string orden = "pdftoppm -r 60 -png -singlefile '" +
                              (dir / "cartel-qr.pdf").string() + "' '" +
                              (dir / "cartel-qr").string() + "'";
    EXPECT_EQ(std::system(orden.c_str()), 0);
    // An exit code of 0 does not prove there is a picture, so the size is checked as well.
    EXPECT_GT(std::filesystem::file_size(dir / "cartel-qr.png"), 1000U);
  }
}

TEST(pdf_qr_test, print_mode_marks_the_poster) {
  // Both files differ in the delivery mode alone, so the entry found in one and not in the other
  // must come from it.
  const std::string imprimir =
      texto(pdfCartelQr(codigo(), "", "", ModoEntrega::imprimir, {.testMode = true}));
  const std::string descargar =
      texto(pdfCartelQr(codigo(), "", "", ModoEntrega::descargar, {.testMode = true}));
  EXPECT_NE(imprimir.find("/OpenAction"), std::string::npos);
  EXPECT_EQ(descargar.find("/OpenAction"), std::string::npos);
}

}  // namespace
}  // namespace ventola
