/*
 * Checks the contract PDF by drawing it, parsing it back and comparing the position, size and
 * colour of its parts. The contract from ejemplo fits one page and carries the first party's
 * signature; largo stretches it over two. The signatures land wherever the text ends, so their
 * checks are relative to the first rule found, not to fixed heights. Two tests instead search the
 * text that prueba::verificarPdf returns, where a phrase can be followed across wrapped lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "pdf_apoyo.hpp"
#include "pdf_dibujo.hpp"
#include "ventola/contrato.hpp"

namespace ventola {
namespace {

using prueba::anchoTexto;
using prueba::Dibujo;
using prueba::firmaPng;
using prueba::kGrisPie;
using prueba::kGrisRegla;
using prueba::leerDibujo;

const std::string kNavy = "0.047 0.137 0.251";
// Colours are compared as text, so they must agree to the third decimal: 40 / 255 gives 0.157 and
// 110 / 255 gives 0.431.
const std::string kGris40 = "0.157 0.157 0.157";
const std::string kGris110 = "0.431 0.431 0.431";
constexpr std::string_view kCierre =
    "Documento referencial generado con Ventola. No sustituye asesoría legal.";

// firmaB keeps its default, so a drawing of this contract has one image; a test that needs both
// signatures sets it.
Contrato ejemplo() {
  Contrato c;
  c.tipo = "trabajo";
  c.parteA = {"Ferretería Luz", "1790012345001"};
  c.parteB = {"Juan Pérez", "1710034065"};
  c.ciudad = "Quito";
  c.fecha = "2026-07-08";
  c.extra = {{"cargo", "vendedor"},
             {"sueldo", 500},
             {"jornada", "40 horas semanales"},
             {"plazo", "indefinido"},
             {"inicio", "2026-03-01"}};
  c.firmaA = firmaPng();
  return c;
}

// A contract whose clauses are long enough to need a second page.
Contrato largo() {
  Contrato c = ejemplo();
  c.tipo = "servicios";
  // The numbered fragments let a test notice a lost or repeated stretch, and the final fin shows
  // that the end was reached.
  std::string objeto;
  for (int i = 0; i < 60; ++i)
    objeto += "diseño y mantenimiento del sitio web número " + std::to_string(i) + ", ";
  c.extra = {{"objeto", objeto + "fin"}, {"honorarios", 1500}, {"plazo", "90 días"}};
  return c;
}

Dibujo dibujar(const Contrato& c) {
  return leerDibujo(prueba::texto(pdfContrato(c, ModoEntrega::descargar, {.testMode = true})));
}

// A drawn text is known by its left end, so the width must be measured in the font it was drawn
// with.
double centro(const prueba::TextoDibujado& t) {
  return t.x + anchoTexto(t.cadena, t.tamano, t.fuente) / 2;
}

TEST(pdf_contrato_test, one_page_contract_places_every_element) {
  const Dibujo d = dibujar(ejemplo());
  EXPECT_EQ(d.paginas, 1);

  const auto* titulo = d.buscar("CONTRATO INDIVIDUAL DE TRABAJO");
  ASSERT_NE(titulo, nullptr);
  EXPECT_NEAR(titulo->y, 22, 1e-3);
  EXPECT_NEAR(centro(*titulo), 105, 1e-2);
  EXPECT_EQ(titulo->tamano, 15);
  EXPECT_TRUE(titulo->negrita);
  EXPECT_EQ(titulo->color, kNavy);

  // Only the beginning of the paragraph is searched for, which keeps the check independent of
  // where the line wraps.
  const auto* primera = d.buscar("Comparecen, por una parte, Ferretería Luz");
  ASSERT_NE(primera, nullptr);
  EXPECT_NEAR(primera->x, 16, 1e-3);
  EXPECT_NEAR(primera->y, 32, 1e-3);
  EXPECT_EQ(primera->tamano, 10.5);
  EXPECT_EQ(primera->color, kGris40);
  EXPECT_FALSE(primera->negrita);

  const auto* encabezado = d.buscar("PRIMERA. OBJETO");
  ASSERT_NE(encabezado, nullptr);
  EXPECT_TRUE(encabezado->negrita);
  EXPECT_EQ(encabezado->color, kNavy);
  EXPECT_NEAR(encabezado->x, 16, 1e-3);
  // Every line of the body stays within the 178 mm from x = 16.
  for (const auto& t : d.textos) {
    if (t.tamano == 10.5)
      EXPECT_LE(t.x + anchoTexto(t.cadena, t.tamano, t.fuente), 194 + 1e-2) << t.cadena;
  }

  // Two rules on one line, the names 5 below, the roles 4.5 further.
  ASSERT_EQ(d.lineas.size(), 2u);
  // The length of the clauses decides this height, so it is read here and the rest is measured
  // from it. Both rules are 60 wide, which puts the column centres at 44 and 166.
  const double regla = d.lineas[0].y1;
  EXPECT_NEAR(d.lineas[0].x1, 14, 1e-3);
  EXPECT_NEAR(d.lineas[0].x2, 74, 1e-3);
  EXPECT_NEAR(d.lineas[1].x1, 136, 1e-3);
  EXPECT_NEAR(d.lineas[1].x2, 196, 1e-3);
  EXPECT_NEAR(d.lineas[1].y1, regla, 1e-3);
  EXPECT_EQ(d.lineas[0].color, kGrisRegla);
  const struct {
    std::string texto;
    double centro, y, tamano;
    std::string color;
    bool negrita;
  } firmas[] = {
      {"Ferretería Luz", 44, regla + 5, 9.5, kGris40, true},
      {"Juan Pérez", 166, regla + 5, 9.5, kGris40, true},
      {"EL EMPLEADOR", 44, regla + 9.5, 8.5, kGris110, false},
      {"EL TRABAJADOR", 166, regla + 9.5, 8.5, kGris110, false},
      {std::string(kCierre), 105, 290, 7, kGrisPie, false},
  };
  for (const auto& f : firmas) {
    SCOPED_TRACE(f.texto);
    // The whole text must match, because Ferretería Luz also occurs inside the opening paragraph.
    const auto it = std::find_if(d.textos.begin(), d.textos.end(),
                                 [&](const auto& t) { return t.cadena == f.texto; });
    ASSERT_NE(it, d.textos.end());
    EXPECT_NEAR(centro(*it), f.centro, 1e-2);
    EXPECT_NEAR(it->y, f.y, 1e-3);
    EXPECT_EQ(it->tamano, f.tamano);
    EXPECT_EQ(it->color, f.color);
    EXPECT_EQ(it->negrita, f.negrita);
  }
  // Only the first party signed: one image, in its box 2 mm above the rule.
  ASSERT_EQ(d.imagenes.size(), 1u);
  // The box is centred on its rule: 20 + 48 / 2 = 44. Starting 20 above the rule with a height of
  // 18 leaves the gap of 2.
  EXPECT_NEAR(d.imagenes[0].x, 20, 1e-3);
  EXPECT_NEAR(d.imagenes[0].y, regla - 20, 1e-3);
  EXPECT_NEAR(d.imagenes[0].ancho, 48, 1e-3);
  EXPECT_NEAR(d.imagenes[0].alto, 18, 1e-3);
}

TEST(pdf_contrato_test, long_contract_goes_on_at_22_without_a_header_and_closes_once) {
  const Contrato c = largo();
  const Dibujo d = dibujar(c);
  ASSERT_EQ(d.paginas, 2);
  // The start value lies beyond any height on the page, so the first text of page 2 replaces it;
  // with no text there, the comparison with 22 would fail.
  double primeraDePagina2 = 1000;
  for (const auto& t : d.textos) {
    if (t.pagina == 2) primeraDePagina2 = std::min(primeraDePagina2, t.y);
    // Nothing is written past the limit but the closing line.
    if (t.cadena != kCierre) EXPECT_LE(t.y, 280 + 1e-3) << t.cadena;
  }
  EXPECT_NEAR(primeraDePagina2, 22, 1e-3);
  EXPECT_EQ(d.contar("CONTRATO DE PRESTACIÓN DE SERVICIOS PROFESIONALES"), 1);
  const auto* titulo = d.buscar("CONTRATO DE PRESTACIÓN");
  EXPECT_EQ(titulo->pagina, 1);
  ASSERT_EQ(d.contar(std::string(kCierre)), 1);
  const auto cierre = std::find_if(d.textos.begin(), d.textos.end(),
                                   [](const auto& t) { return t.cadena == kCierre; });
  EXPECT_EQ(cierre->pagina, 2);
  // A rule on page 1 would mean that the signatures were split or placed before the end of the
  // text.
  for (const auto& l : d.lineas) EXPECT_EQ(l.pagina, 2);
}

TEST(pdf_contrato_test, long_contract_reads_back_every_clause_once) {
  VENTOLA_REQUIERE_LECTORES();
  const Contrato c = largo();
  std::string leido = prueba::verificarPdf(pdfContrato(c), "contrato_largo");
  // One form feed is expected for each page.
  EXPECT_EQ(std::count(leido.begin(), leido.end(), '\f'), 2);
  // Wrapping breaks phrases at arbitrary words. Turning newlines into spaces lets the searches
  // below match across lines.
  std::replace(leido.begin(), leido.end(), '\n', ' ');
  const auto contar = [&](std::string_view s) {
    int n = 0;
    for (auto p = leido.find(s); p != std::string::npos; p = leido.find(s, p + 1)) ++n;
    return n;
  };
  // The headings are taken from textoContrato, so this check follows changes in the clauses
  // without a list of its own.
  for (const auto& clausula : textoContrato(c).clausulas) {
    EXPECT_EQ(contar(clausula.t), 1) << clausula.t;
  }
  for (std::string_view s :
       {"número 0,", "número 59,", "fin.", "USD 1500", "90 días.", "EL CONTRATANTE\"",
        "Documento referencial generado con Ventola.", "en Quito, el 8 de julio de 2026."}) {
    EXPECT_GE(contar(s), 1) << s;
  }
  // This fragment comes from the middle of the long clause; a line repeated at the page break
  // could count twice.
  EXPECT_EQ(contar("número 30,"), 1);
}

// An empty name is drawn as a dash, while one made of blanks shows nothing; the role below stays
// in both cases.
TEST(pdf_contrato_test, names_under_the_rules) {
  const struct {
    const char* caso;
    std::string nombre;
    std::vector<std::string> lineas;
  } casos[] = {
      {"empty", "", {"—"}},
      {"blanks", "   ", {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Contrato c = ejemplo();
    c.parteB.nombre = caso.nombre;
    c.firmaA = "data:image/png;base64,AAAA";  // unreadable: left out, the rest printed
    const Dibujo d = dibujar(c);
    EXPECT_TRUE(d.imagenes.empty());
    ASSERT_EQ(d.lineas.size(), 2u);
    const double y = d.lineas[0].y1 + 5;
    std::vector<std::string> bajoB;
    for (const auto& t : d.textos) {
      // Size 9.5 leaves out the role, which is 8.5, and a centre beyond 105 leaves out the first
      // party. Lines holding only spaces are dropped, so blanks yield an empty list.
      if (t.y > y - 1e-3 && t.y < y + 4 && t.tamano == 9.5 && centro(t) > 105 &&
          !t.cadena.empty() && t.cadena.find_first_not_of(' ') != std::string::npos) {
        bajoB.push_back(t.cadena);
      }
    }
    EXPECT_EQ(bajoB, caso.lineas);
    EXPECT_NE(d.buscar("EL TRABAJADOR"), nullptr);
  }

  // A very long name keeps to its column in two lines; the paragraph has it whole.
  Contrato c = ejemplo();
  // There is no space to wrap at, so the name has to be broken inside the word and cut after the
  // second line.
  c.parteA.nombre = std::string(400, 'M');
  const Dibujo d = dibujar(c);
  const double regla = d.lineas[0].y1;
  int lineas = 0;
  for (const auto& t : d.textos) {
    if (t.tamano == 9.5 && centro(t) < 105) {
      ++lineas;
      EXPECT_GE(t.x, 14 - 1e-2);
      EXPECT_LE(t.x + anchoTexto(t.cadena, 9.5, t.fuente), 74 + 1e-2);
    }
  }
  EXPECT_EQ(lineas, 2);
  const auto* rol = d.buscar("EL EMPLEADOR");
  ASSERT_NE(rol, nullptr);
  // The second name line pushes the role down by 4, from 9.5 to 13.5 below the rule.
  EXPECT_NEAR(rol->y, regla + 13.5, 1e-3);
}

TEST(pdf_contrato_test, every_kind_and_hostile_values_give_valid_files) {
  VENTOLA_REQUIERE_LECTORES();
  std::vector<Contrato> casos;
  // Walking the list of templates brings a newly added kind into this test by itself. Each one
  // keeps the extra fields of ejemplo, whatever the kind.
  for (const auto& p : plantillasContrato()) {
    Contrato c = ejemplo();
    c.tipo = std::string(p.id);
    c.firmaB = firmaPng();
    casos.push_back(c);
  }
  Contrato raro;
  raro.tipo = "otro";
  // The types differ from those in ejemplo: text for sueldo, a number for inicio and a nested
  // value for cargo.
  raro.extra = {{"sueldo", "quinientos"}, {"inicio", 20260301}, {"cargo", {{"a", 1}}}};
  // A run of 5000 letters without a break is followed by control characters and bytes that are
  // invalid in UTF-8.
  raro.parteA.nombre = std::string(5000, 'x') + "\n\t\x01 \xff\xfe";
  raro.ciudad = std::string(3000, ' ') + "€ 😀";
  casos.push_back(raro);
  casos.push_back(Contrato{});
  int i = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    const auto bytes = pdfContrato(c, ModoEntrega::imprimir);
    ASSERT_FALSE(bytes.empty());
    // The running number gives each contract its own output name.
    const std::string leido = prueba::verificarPdf(bytes, "contrato_" + std::to_string(i++));
    // The expected title is looked up with the same tipo, so the check also covers the default
    // contract, which sets none.
    EXPECT_NE(leido.find(std::string(plantillaContrato(c.tipo).titulo)), std::string::npos);
  }
}

}  // namespace
}  // namespace ventola
