/*
 * Tests the shared pieces that PDF reports are built from: header band, logo, zebra rows, total
 * badge, page breaks, footer and delivery mode. Positions are checked by drawing into a test-mode
 * document, scanning its content stream for path, rectangle and image operators, and converting
 * them back to millimetres. Text is checked through prueba::verificarPdf, which returns what was
 * read from the finished file. Two sample documents, one of a single page and one that breaks
 * pages, are also compared byte for byte with golden files.
 */
#include "ventola/kit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

#include "pdf_apoyo.hpp"
#include "ventola/redaccion.hpp"

namespace ventola {
namespace {

using prueba::texto;
// PDF points per millimetre, about 2.8346.
constexpr double kPt = 72 / 25.4;
// Height of an A4 page in points. PDF measures y upwards from the bottom edge, so the helpers
// below subtract from this to get distances from the top.
constexpr double kAltoPt = 841.89;

struct Caja {
  double x, y, ancho, alto;  // mm from the top-left corner
};

// Rectangles ("x y w h re") of a test-mode content stream, back in mm.
std::vector<Caja> rectangulos(const std::string& pdf) {
  std::vector<Caja> cajas;
  std::istringstream in(pdf);
  std::string linea;
  while (std::getline(in, linea)) {
    if (!linea.ends_with(" re")) continue;
    std::istringstream l(linea);
    double x, y, w, h;
    l >> x >> y >> w >> h;
    // In PDF y is the lower edge of the rectangle, so the height comes off as well to reach the
    // upper one. A 7 mm row with y = 693.355 and h = 19.843 gives (841.89 - 693.355 - 19.843) /
    // 2.8346 = 45.4 mm.
    cajas.push_back({x / kPt, (kAltoPt - y - h) / kPt, w / kPt, h / kPt});
  }
  return cajas;
}

// Image placements ("q w 0 0 h x y cm /ImN Do Q"), back in mm.
std::vector<Caja> imagenes(const std::string& pdf) {
  std::vector<Caja> cajas;
  std::istringstream in(pdf);
  std::string linea;
  while (std::getline(in, linea)) {
    // Relies on the whole placement being written on one line; the first two characters are then
    // cut off so that the numbers can be read directly.
    if (!linea.starts_with("q ") || linea.find(" Do Q") == std::string::npos) continue;
    std::istringstream l(linea.substr(2));
    double w, b, c, h, x, y;
    // The six numbers are the transformation matrix. b and c, its skew terms, are read just to get
    // past them.
    l >> w >> b >> c >> h >> x >> y;
    cajas.push_back({x / kPt, (kAltoPt - y - h) / kPt, w / kPt, h / kPt});
  }
  return cajas;
}

// Vertical extent in mm of the path points of a content stream's curves and lines.
std::pair<double, double> extensionVertical(const std::string& pdf) {
  // Starting values that a first point replaces; a stream without paths returns them unchanged,
  // which fails a comparison with real positions.
  double arriba = 1e9, abajo = -1e9;
  std::istringstream in(pdf);
  std::string linea;
  while (std::getline(in, linea)) {
    if (!(linea.ends_with(" m") || linea.ends_with(" l") || linea.ends_with(" c"))) continue;
    std::istringstream l(linea);
    std::vector<double> v;
    double n;
    while (l >> n) v.push_back(n);
    // Reading stops at the operator letter, leaving x and y in turn, so the odd positions are the
    // y values: 1, 3 and 5 for a curve. Its control points count too, so the result bounds the
    // curve and is not its exact outline.
    for (std::size_t i = 1; i < v.size(); i += 2) {
      arriba = std::min(arriba, (kAltoPt - v[i]) / kPt);
      abajo = std::max(abajo, (kAltoPt - v[i]) / kPt);
    }
  }
  return {arriba, abajo};
}

TEST(kit_test, a_form_with_a_symbol_the_fonts_lack_is_told) {
  const struct {
    std::string formulario;
    bool sinImprimir;
  } casos[] = {
      {R"({"recibiDe":"Ana Núñez","monto":20,"firma":"data:image/png;base64,iVBOR"})", false},
      {R"({"concepto":"Abono \ud83d\ude00"})", true},
      {R"({"items":[{"descripcion":"Pan"},{"descripcion":"Caf\u00e9 \u2615"}]})", true},
      {R"({"extra":{"a":{"b":["\u4e2d"]}}})", true},
      {R"({"perfil":"L\u00ednea\nsiguiente","anio":2026,"activo":true,"nada":null})", false},
      {R"("\ud83d\ude00")", true},
      {R"([])", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.formulario);
    // The search must go through objects and arrays at any depth used here, and accept a bare text
    // as the whole form. Accents and line breaks are printable; emoji and Chinese characters are
    // not.
    EXPECT_EQ(simbolosSinImprimir(leerJson(c.formulario).value()), c.sinImprimir);
  }
}

TEST(kit_test, logo_box_keeps_the_aspect_within_30_by_16) {
  // The scale is the smaller of 30 / width and 16 / height, and the right edge stays at 196. For
  // 300 x 100 it is 0.1, giving 30 x 10 at x = 166; for 100 x 300 the height decides, giving 5.33
  // x 16 at x = 190.67. A 1 x 1 image is enlarged to 16 x 16, and a zero side gives no box.
  const struct {
    pdf::ImageSize natural;
    std::optional<CajaLogo> esperado;
  } casos[] = {
      {{300, 100}, CajaLogo{166, 3, 30, 10}},
      {{100, 300}, CajaLogo{196 - 16.0 / 3, 3, 16.0 / 3, 16}},
      {{30, 16}, CajaLogo{166, 3, 30, 16}},
      {{1, 1}, CajaLogo{180, 3, 16, 16}},
      {{0, 100}, std::nullopt},
      {{100, 0}, std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.natural.width) + "x" + std::to_string(c.natural.height));
    EXPECT_EQ(cajaLogo(c.natural), c.esperado);
  }
}

TEST(kit_test, logo_is_placed_over_the_band_or_left_out) {
  VENTOLA_REQUIERE_LECTORES();
  const std::string jpeg = prueba::leerArchivo(prueba::carpetaFixtures() / "color.jpg");
  const struct {
    std::string nombre, logo;
    std::optional<Caja> esperado;
  } casos[] = {
      {"ancho", prueba::dataUrl("image/png", prueba::png(300, 100, 4)), Caja{166, 3, 30, 10}},
      {"alto", prueba::dataUrl("image/png", prueba::png(100, 300, 3)),
       Caja{196 - 16.0 / 3, 3, 16.0 / 3, 16}},
      {"jpeg", prueba::dataUrl("image/jpeg", jpeg),
       Caja{196 - 16 * 100.0 / 141, 3, 16 * 100.0 / 141, 16}},
      // Neither PNG nor JPEG, unreadable, or empty: no logo, the rest is complete.
      {"gif", "data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7",
       std::nullopt},
      {"roto", "data:image/png;base64,iVBORw0KGgo=", std::nullopt},
      {"vacio", "", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    pdf::Document doc({.testMode = true});
    bandaEncabezado(doc, "PROFORMA");
    // The return value must agree with what was drawn: true exactly when the stream holds an image
    // placement.
    EXPECT_EQ(colocarLogo(doc, c.logo), c.esperado.has_value());
    piePagina(doc);
    const auto bytes = doc.output();
    const auto cajas = imagenes(texto(bytes));
    if (c.esperado) {
      // Stops here if the count is wrong, because the checks below index the first box.
      ASSERT_EQ(cajas.size(), 1u);
      EXPECT_NEAR(cajas[0].x, c.esperado->x, 1e-3);
      EXPECT_NEAR(cajas[0].y, c.esperado->y, 1e-3);
      EXPECT_NEAR(cajas[0].ancho, c.esperado->ancho, 1e-3);
      EXPECT_NEAR(cajas[0].alto, c.esperado->alto, 1e-3);
      // Whatever the logo's shape, it ends at the right margin.
      EXPECT_NEAR(cajas[0].x + cajas[0].ancho, 196, 1e-3);
    } else {
      EXPECT_TRUE(cajas.empty());
    }
    const std::string leido = prueba::verificarPdf(bytes, "logo_" + c.nombre);
    EXPECT_NE(leido.find("PROFORMA"), std::string::npos);
    EXPECT_NE(leido.find("Generado con Ventola."), std::string::npos);
  }
}

TEST(kit_test, zebra_rows_shade_odd_indexes) {
  VENTOLA_REQUIERE_LECTORES();
  const struct {
    int indice;
    bool sombreada;
  } casos[] = {{0, false}, {1, true}, {2, false}, {3, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.indice);
    pdf::Document doc({.testMode = true});
    doc.fontSizeSet(10);
    filaCebra(doc, "Décimo tercero", "$ 40.17", 50, c.indice);
    const auto bytes = doc.output();
    const std::string s = texto(bytes);
    EXPECT_NE(prueba::verificarPdf(bytes, "cebra").find("Décimo tercero"), std::string::npos);
    const auto cajas = rectangulos(s);
    ASSERT_EQ(cajas.size(), c.sombreada ? 1u : 0u);
    if (c.sombreada) {
      EXPECT_NEAR(cajas[0].x, 14, 1e-3);
      // The shading runs from 4.6 mm above the baseline to 2.4 mm below it. That makes 7 mm, the
      // same step the sample documents below use between rows, so a shaded row fills its slot
      // without gap or overlap.
      EXPECT_NEAR(cajas[0].y, 50 - 4.6, 1e-3);
      EXPECT_NEAR(cajas[0].y + cajas[0].alto, 50 + 2.4, 1e-3);
      // From the left margin at 14 to the right one at 196.
      EXPECT_NEAR(cajas[0].ancho, 182, 1e-3);
      EXPECT_NE(s.find("0.961 0.957 0.945 rg"), std::string::npos);  // 245, 244, 241
    }
  }
}

TEST(kit_test, total_badge_spans_12_mm_and_returns_y_plus_17) {
  VENTOLA_REQUIERE_LECTORES();
  const struct { double y, siguiente; } casos[] = {{100, 117}, {40.5, 57.5}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.y);
    pdf::Document doc({.testMode = true});
    // The returned y leaves 5 mm below the 12 mm badge, ready for whatever follows.
    EXPECT_EQ(insigniaTotal(doc, "TOTAL", "$ 1234.50", c.y), c.siguiente);
    const auto bytes = doc.output();
    const std::string s = texto(bytes);
    EXPECT_NE(prueba::verificarPdf(bytes, "insignia").find("$ 1234.50"), std::string::npos);
    // The badge is measured by its path points, not by "re" operators. Nothing else may be drawn
    // in this document, or its paths would widen the extent.
    const auto [arriba, abajo] = extensionVertical(s);
    EXPECT_NEAR(arriba, c.y, 1e-3);
    EXPECT_NEAR(abajo, c.y + 12, 1e-3);
    EXPECT_NE(s.find("0.706 0.325 0.035 rg"), std::string::npos);  // amber
    EXPECT_NE(s.find("/F2 12 Tf"), std::string::npos);             // bold 12 pt
    EXPECT_EQ(doc.font(), pdf::Font::helvetica);                   // back to normal
  }
}

TEST(kit_test, page_break_rules) {
  // A value equal to the limit still fits; only going past it breaks the page. The line check
  // compares y alone, so 270 stays and 270.1 moves to 20 on a new page. The room check compares y
  // + necesario: 260 + 20 = 280 stays, while 261 + 20 = 281 passes 280 and continues at margen,
  // 22.
  const struct {
    double y, necesario, limite, margen;
    bool espacio;  // room check, else line check
    double esperado;
    int paginas;
  } casos[] = {
      {270, 0, 270, 0, false, 270, 1},  {270.1, 0, 270, 0, false, 20, 2},
      {260, 20, 280, 22, true, 260, 1}, {261, 20, 280, 22, true, 22, 2},
      {270, 15, 282, 20, true, 20, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.y);
    pdf::Document doc;
    const double y = c.espacio ? comprobarEspacio(doc, c.y, c.necesario, c.limite, c.margen)
                               : comprobarLinea(doc, c.y, c.limite);
    EXPECT_EQ(y, c.esperado);
    // Shows that a changed y comes with a real new page, and that an unchanged one adds none.
    EXPECT_EQ(doc.pageCount(), c.paginas);
  }
}

TEST(kit_test, file_names_and_delivery_modes) {
  VENTOLA_REQUIERE_LECTORES();
  EXPECT_EQ(nombreArchivo("liquidacion"), "liquidacion-ventola.pdf");
  EXPECT_EQ(nombreArchivo("rol-de-pagos"), "rol-de-pagos-ventola.pdf");
  const struct {
    std::string modo;
    ModoEntrega esperado;
    bool marcaImpresion;
  } casos[] = {
      {"descargar", ModoEntrega::descargar, false}, {"compartir", ModoEntrega::compartir, false},
      {"imprimir", ModoEntrega::imprimir, true},    {"", ModoEntrega::descargar, false},
      {"IMPRIMIR", ModoEntrega::descargar, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modo);
    // An empty or unknown mode falls back to descargar, and the match is case-sensitive, so
    // "IMPRIMIR" does not print.
    EXPECT_EQ(leerModoEntrega(c.modo), c.esperado);
    pdf::Document doc;
    doc.textWrite("Recibo", 14, 20);
    const auto bytes = terminarDocumento(doc, leerModoEntrega(c.modo));
    // Only the print mode may carry an open action; with the other two modes the file must have
    // none.
    EXPECT_EQ(texto(bytes).find("/OpenAction") != std::string::npos, c.marcaImpresion);
    EXPECT_NE(prueba::verificarPdf(bytes, "entrega").find("Recibo"), std::string::npos);
  }
}

// --- golden files ---------------------------------------------------------------

const std::string kNota1 =
    "Cálculo referencial según el Código del Trabajo; no reemplaza la liquidación "
    "oficial ni la asesoría de un profesional.";
// The line break inside this note is deliberate: one_page_report_reads_back looks for it in the
// extracted text.
const std::string kNota2 =
    "Incluye décimos proporcionales, vacaciones no gozadas y fondos de reserva.\n"
    "Valores en dólares de los Estados Unidos.";

// The one-page layout of a labour report: band, six zebra rows, badge, two
// wrapped notes, footer.
pdf::Document paginaKit() {
  // The output is compared byte for byte, so nothing here may depend on the clock, the locale or
  // chance. Any change to texts, amounts or positions also changes kit_pagina.pdf.
  pdf::Document doc({.testMode = true});
  bandaEncabezado(doc, "Liquidación referencial");
  doc.fontSizeSet(10);
  const std::array<std::pair<const char*, double>, 6> filas{{{"Décimo tercero", 150.25},
                                                             {"Décimo cuarto", 120.5},
                                                             {"Vacaciones no gozadas", 300},
                                                             {"Fondos de reserva", 49.98},
                                                             {"Bonificación por desahucio", 450},
                                                             {"Indemnización (Art. 188)", 1800}}};
  double y = 40;
  double total = 0;
  // Rows have their baselines at 40, 47 and so on up to 75. The loop leaves y at 82, where the
  // badge goes, and the badge returns 99 for the first note.
  for (std::size_t i = 0; i < filas.size(); ++i, y += 7) {
    filaCebra(doc, filas[i].first, textoDinero(filas[i].second), y, static_cast<int>(i));
    // The six amounts add up to 2870.73, the figure one_page_report_reads_back expects as text.
    total += filas[i].second;
  }
  y = insigniaTotal(doc, "TOTAL", textoDinero(total), y);
  doc.fontSizeSet(9);
  // bloqueEnvuelto returns the wrapped lines, so the second note starts 5 mm lower for each line
  // of the first.
  y += static_cast<double>(bloqueEnvuelto(doc, kNota1, 14, y, 182).size()) * 5;
  bloqueEnvuelto(doc, kNota2, 14, y, 182);
  piePagina(doc);
  return doc;
}

// A long list that breaks pages by line checks at 270.
pdf::Document documentoLargo() {
  pdf::Document doc({.testMode = true});
  bandaEncabezado(doc, "Caja: ingresos y gastos");
  const std::array<ColumnaTabla, 3> columnas{{{"Fecha", 16}, {"Concepto", 46}, {"Monto", 0}}};
  filaCabeceraTabla(doc, 30, columnas);
  doc.fontSizeSet(9);
  double y = 44;
  for (int i = 0; i < 80; ++i) {
    // Has to run before the row is drawn, and its result must replace y. From 44 in steps of 7, 33
    // rows fit up to 268; after a break to 20, 36 more fit up to 265, and the last 11 go on a
    // third page.
    y = comprobarLinea(doc, y, 270);
    // The index keeps counting across pages, so the shading alternates through the whole list and
    // does not restart at the top of a page.
    filaCebra(doc, "Movimiento " + std::to_string(i + 1), textoDinero(i * 12.5), y, i);
    y += 7;
  }
  piePagina(doc);
  return doc;
}

// GTEST_SKIP and ASSERT return from this helper alone, not from the test that called it. It must
// therefore return void, and callers should do nothing after it that relies on the comparison.
void compararConGolden(const std::vector<std::uint8_t>& bytes, const std::string& nombre) {
  const std::filesystem::path ruta = std::filesystem::path(VENTOLA_GOLDEN) / (nombre + ".pdf");
  const char* regenerar = std::getenv("VENTOLA_REGENERAR_GOLDEN");
  // Just the value "1" rewrites the golden file; with the variable unset or set to anything else
  // the bytes are compared.
  if (regenerar != nullptr && std::string(regenerar) == "1") {
    // Binary mode keeps line-end translation from altering the PDF bytes on platforms that do it.
    std::ofstream f(ruta, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    GTEST_SKIP() << "regenerated " << ruta;
  }
  ASSERT_TRUE(std::filesystem::exists(ruta))
      << ruta << " is missing; run with VENTOLA_REGENERAR_GOLDEN=1 and review it";
  EXPECT_EQ(texto(bytes), prueba::leerArchivo(ruta)) << "differs from " << ruta;
}

TEST(kit_test, one_page_report_matches_its_golden_file) {
  auto doc = paginaKit();
  compararConGolden(doc.output(), "kit_pagina");
}

TEST(kit_test, long_document_matches_its_golden_file) {
  auto doc = documentoLargo();
  compararConGolden(doc.output(), "kit_largo");
}

TEST(kit_test, one_page_report_reads_back) {
  VENTOLA_REQUIERE_LECTORES();
  auto doc = paginaKit();
  const std::string leido = prueba::verificarPdf(doc.output(), "kit_pagina");
  for (const char* esperado :
       {"Liquidación referencial", "Ventola", "Décimo tercero", "$ 150.25", "TOTAL", "$ 2870.73",
        "Cálculo referencial", "Valores en dólares", "Generado con Ventola.", "ventola.ec"}) {
    EXPECT_NE(leido.find(esperado), std::string::npos) << esperado << "\n" << leido;
  }
  // The line break in the second note starts its own line.
  EXPECT_NE(leido.find("reserva.\nValores"), std::string::npos) << leido;
}

TEST(kit_test, band_on_the_first_page_and_footer_on_the_last_only) {
  VENTOLA_REQUIERE_LECTORES();
  auto doc = documentoLargo();
  // Three pages are needed so that at least one lies in the middle, where neither band nor footer
  // may appear.
  ASSERT_GE(doc.pageCount(), 3);
  const std::string leido = prueba::verificarPdf(doc.output(), "kit_largo");
  std::vector<std::string> paginas;
  std::size_t inicio = 0;
  // Expects a form feed after each page, the last included; text after the final one would be
  // dropped. The count check below catches a split that does not match the document.
  for (std::size_t fin; (fin = leido.find('\f', inicio)) != std::string::npos; inicio = fin + 1) {
    paginas.push_back(leido.substr(inicio, fin - inicio));
  }
  ASSERT_EQ(paginas.size(), static_cast<std::size_t>(doc.pageCount()));
  for (std::size_t i = 0; i < paginas.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const bool primera = i == 0, ultima = i + 1 == paginas.size();
    EXPECT_EQ(paginas[i].find("Caja: ingresos y gastos") != std::string::npos, primera);
    // "Concepto" stands for the table's header row, which is drawn once and not repeated after a
    // break.
    EXPECT_EQ(paginas[i].find("Concepto") != std::string::npos, primera);
    EXPECT_EQ(paginas[i].find("Generado con Ventola.") != std::string::npos, ultima);
  }
  EXPECT_NE(paginas.back().find("Movimiento 80"), std::string::npos);
}

}  // namespace
}  // namespace ventola
