/*
 * Checks the price-list PDF by reading back what was drawn instead of comparing bytes. The layout
 * tests take the Catalogo from tipico, change some fields and pass it through dibujar, which
 * renders in test mode and parses the result into a Dibujo; texts, rectangles and images are then
 * compared with expected positions. The two tests at the end render without test mode and search
 * the text that prueba::verificarPdf returns. The expected coordinates depend on the contents of
 * tipico, so changing an item, a note or a contact field there moves numbers in several tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "pdf_apoyo.hpp"
#include "pdf_dibujo.hpp"
#include "ventola/catalogo.hpp"

namespace ventola {
namespace {

using prueba::anchoTexto;
using prueba::Dibujo;
using prueba::kGris80;
using prueba::kGris90;
using prueba::kGrisPie;
using prueba::kGrisRegla;
using prueba::leerDibujo;
using prueba::texto;

std::string logoPng(int ancho, int alto) {
  return prueba::dataUrl("image/png", prueba::png(ancho, alto, 3));
}

// Only the middle item lacks a description, so one catalogue covers both row heights. A fresh
// value is returned, so a test can change its fields without touching the others.
Catalogo tipico() {
  Catalogo c;
  c.titulo = "Menú del día";
  c.emisor = {"Panadería Luz", "1790012345001", "Av. Amazonas N24",
              "0991234567",    "ventas@luz.ec", logoPng(300, 100)};
  c.items = {{"Pan de yuca", "Docena, recién horneado", 2.5},
             {"Café pasado", "", 1},
             {"Torta de chocolate", "Por porción", 3.75}};
  c.notas = "Precios sujetos a cambio.";
  c.fecha = "2026-07-08";
  return c;
}

Dibujo dibujar(const Catalogo& c) {
  return leerDibujo(texto(pdfCatalogo(c, ModoEntrega::descargar, {.testMode = true})));
}

// The meaning of x follows alineado: the left edge, the right edge or the centre of the text. The
// defaults describe a left-aligned line of regular weight, so the tables spell out only the
// exceptions.
struct Esperada {
  std::string texto;
  double x, y, tamano;
  std::string color;
  pdf::Align alineado = pdf::Align::left;
  bool negrita = false;
};

// An ASSERT here leaves this helper alone: after a line that is not found the later ones go
// unchecked, while the calling test carries on.
void comprobar(const Dibujo& d, std::span<const Esperada> lineas) {
  for (const auto& l : lineas) {
    SCOPED_TRACE(l.texto);
    const prueba::TextoDibujado* t = nullptr;
    for (const auto& x : d.textos) {
      // Height is part of the match because a text may be drawn twice: the catalogue without data
      // prints a dash at 32 and another at 54. There is no break, so the last match wins.
      if (x.cadena == l.texto && std::abs(x.y - l.y) < 1e-3) t = &x;
    }
    ASSERT_NE(t, nullptr);
    const double ancho = anchoTexto(t->cadena, t->tamano,
                                    t->negrita ? pdf::Font::helveticaBold : pdf::Font::helvetica);
    // The drawing gives the left end of a text, so the other anchors are rebuilt from its measured
    // width: a right-aligned price that starts at 180 and is 14 wide gives 194.
    const double x = l.alineado == pdf::Align::left    ? t->x
                     : l.alineado == pdf::Align::right ? t->x + ancho
                                                       : t->x + ancho / 2;
    EXPECT_NEAR(x, l.x, 1e-2);
    EXPECT_EQ(t->tamano, l.tamano);
    EXPECT_EQ(t->color, l.color);
    EXPECT_EQ(t->negrita, l.negrita);
    EXPECT_EQ(t->pagina, 1);
  }
}

// Rows of 11, 7 and 11 start at 54, 65 and 72 and end at 83. A name sits 5 below the top of its
// row and a description 9.5, hence 59 and 63.5 in the first one.
TEST(pdf_catalogo_test, typical_catalogue_places_every_element) {
  const Dibujo d = dibujar(tipico());
  const Esperada lineas[] = {
      {"MENÚ DEL DÍA", 14, 14, 15, "1 1 1"},
      {"Panadería Luz", 14, 32, 12, "0 0 0"},
      {"0991234567   ventas@luz.ec   Av. Amazonas N24", 14, 37, 9, kGris90},
      {"2026-07-08", 196, 37, 9, kGrisPie, pdf::Align::right},
      // Column header from 46, captions on 51.5; rows from 54.
      {"Producto / servicio", 16, 51.5, 9, "1 1 1"},
      {"Precio", 194, 51.5, 9, "1 1 1", pdf::Align::right},
      {"Pan de yuca", 16, 59, 10, "0 0 0", pdf::Align::left, true},
      {"$ 2.50", 194, 59, 10, "0 0 0", pdf::Align::right},
      {"Docena, recién horneado", 16, 63.5, 8.5, kGrisRegla},
      // A row with a description is 11 high, one without 7.
      {"Café pasado", 16, 70, 10, "0 0 0", pdf::Align::left, true},
      {"$ 1.00", 194, 70, 10, "0 0 0", pdf::Align::right},
      {"Torta de chocolate", 16, 77, 10, "0 0 0", pdf::Align::left, true},
      {"$ 3.75", 194, 77, 10, "0 0 0", pdf::Align::right},
      {"Por porción", 16, 81.5, 8.5, kGrisRegla},
      // Rows end at 83; the notes 6 below.
      {"Notas: Precios sujetos a cambio.", 14, 89, 9, kGris80},
      {"Generado con Ventola.", 14, 287, 7, kGrisPie},
  };
  comprobar(d, lineas);
  // The band, the column header and the second row's zebra band.
  ASSERT_EQ(d.rectangulos.size(), 3u);
  // The indices rely on the drawing order. The header is 182 wide, from 14 to 196, and the cell
  // texts keep 2 inside it, at 16 and 194.
  EXPECT_NEAR(d.rectangulos[1].x, 14, 1e-3);
  EXPECT_NEAR(d.rectangulos[1].y, 46, 1e-3);
  EXPECT_NEAR(d.rectangulos[1].ancho, 182, 1e-3);
  EXPECT_NEAR(d.rectangulos[1].alto, 8, 1e-3);
  EXPECT_EQ(d.rectangulos[1].color, "0.047 0.137 0.251");
  // The second row begins at 54 + 11 = 65. With three rectangles in total, the first and third
  // rows have no band of their own.
  EXPECT_NEAR(d.rectangulos[2].y, 65, 1e-3);
  EXPECT_NEAR(d.rectangulos[2].alto, 7, 1e-3);
  EXPECT_EQ(d.rectangulos[2].color, "0.961 0.957 0.945");
  EXPECT_EQ(d.paginas, 1);
}

// Without contact text the date moves up from 37 to 32, beside the name, and what lies below
// follows by 5: the caption goes from 51.5 to 46.5 and the first item from 59 to 54.
TEST(pdf_catalogo_test, missing_contact_date_follows_the_name) {
  Catalogo c = tipico();
  c.titulo = "";
  // The sixth empty string clears the logo, which is why no image is expected further down.
  c.emisor = {"", "", "", "", "", ""};
  c.items = {{"", "", 0}};
  c.notas = "";
  const Dibujo d = dibujar(c);
  const Esperada lineas[] = {
      {"LISTA DE PRECIOS", 14, 14, 15, "1 1 1"},
      {"—", 14, 32, 12, "0 0 0"},
      {"2026-07-08", 196, 32, 9, kGrisPie, pdf::Align::right},
      {"Producto / servicio", 16, 46.5, 9, "1 1 1"},
      // An item without name or price is printed too.
      {"—", 16, 54, 10, "0 0 0", pdf::Align::left, true},
      {"$ 0.00", 194, 54, 10, "0 0 0", pdf::Align::right},
  };
  comprobar(d, lineas);
  EXPECT_EQ(d.buscar("Notas:"), nullptr);
  EXPECT_TRUE(d.imagenes.empty());
}

// The parts are joined by three spaces in the order phone, email, address, and an empty one takes
// its separator with it.
TEST(pdf_catalogo_test, contact_line_leaves_out_empty_parts) {
  const struct {
    std::string telefono, email, direccion, linea;
  } casos[] = {
      {"0991234567", "", "", "0991234567"},
      {"", "a@b.ec", "Quito", "a@b.ec   Quito"},
      {"099", "", "Quito", "099   Quito"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.linea);
    Catalogo c = tipico();
    c.emisor.telefono = caso.telefono;
    c.emisor.email = caso.email;
    c.emisor.direccion = caso.direccion;
    const Dibujo d = dibujar(c);
    EXPECT_EQ(d.contar(caso.linea), 1);
    // One remaining part is enough to keep the contact line, so the date stays at 37.
    const auto* fecha = d.buscar("2026-07-08");
    ASSERT_NE(fecha, nullptr);
    EXPECT_NEAR(fecha->y, 37, 1e-3);
  }
}

// The logo keeps its proportions within 30 by 16, with its right edge at 196. For 300 by 100 the
// width decides: 30 by 10, starting at 166. For 100 by 300 the height decides: 16 high and 16/3
// wide.
TEST(pdf_catalogo_test, logo_is_fitted_over_the_band_or_left_out) {
  const struct {
    std::string caso, logo;
    int imagenes;
    double x, ancho, alto;
  } casos[] = {
      {"ancho", logoPng(300, 100), 1, 166, 30, 10},
      {"alto", logoPng(100, 300), 1, 196 - 16.0 / 3, 16.0 / 3, 16},
      {"jpeg",
       prueba::dataUrl("image/jpeg", prueba::leerArchivo(prueba::carpetaFixtures() / "color.jpg")),
       1, 0, 0, 0},
      {"roto", "data:image/png;base64,////", 0, 0, 0, 0},
      {"no imagen", "hola", 0, 0, 0, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Catalogo c = tipico();
    c.emisor.logo = caso.logo;
    const Dibujo d = dibujar(c);
    ASSERT_EQ(static_cast<int>(d.imagenes.size()), caso.imagenes);
    EXPECT_NE(d.buscar("Pan de yuca"), nullptr);
    // A zero ancho marks a case whose size is not checked, as with the JPEG. With no image at all,
    // index 0 would be out of range.
    if (caso.imagenes == 0 || caso.ancho == 0) continue;
    EXPECT_NEAR(d.imagenes[0].x, caso.x, 1e-2);
    EXPECT_NEAR(d.imagenes[0].y, 3, 1e-3);
    EXPECT_NEAR(d.imagenes[0].ancho, caso.ancho, 1e-2);
    EXPECT_NEAR(d.imagenes[0].alto, caso.alto, 1e-2);
  }
}

TEST(pdf_catalogo_test, long_names_and_descriptions_are_cut) {
  Catalogo c = tipico();
  // Names are cut at 60 characters and descriptions at 90. In UTF-8 the ñ of the second name takes
  // bytes 60 and 61, so a cut by bytes would split it.
  c.items = {{std::string(70, 'n'), std::string(120, 'd'), 1},
             {std::string(59, 'a') + "ñé", "", 1}};
  const Dibujo d = dibujar(c);
  EXPECT_EQ(d.contar(std::string(60, 'n')), 1);
  EXPECT_EQ(d.contar(std::string(90, 'd')), 1);
  // Characters are counted, not bytes: the 60th is the ñ, whole.
  EXPECT_EQ(d.contar(std::string(59, 'a') + "ñ"), 1);
}

// The notes are cleared so that the rows alone decide the page count. With descripciones every
// third item gets the taller row, which mixes both heights across the page breaks.
Catalogo conItems(int cuantos, bool descripciones) {
  Catalogo c = tipico();
  c.items.clear();
  c.notas.clear();
  for (int i = 1; i <= cuantos; ++i) {
    c.items.push_back({"Producto " + std::to_string(i),
                       descripciones && i % 3 == 0 ? "Detalle " + std::to_string(i) : "",
                       static_cast<double>(i)});
  }
  return c;
}

// A row may start at 272 at the latest. On a later page 20 + 36 * 7 = 272 still fits, which makes
// 37 rows; 32 + 37 = 69 fill two pages and the 70th opens a third.
TEST(pdf_catalogo_test, many_items_go_on_over_pages) {
  const struct {
    int items;
    bool descripciones;
    int paginas;
  } casos[] = {
      // 7-high rows from 54: the 32nd starts at 271, the 33rd would at 278.
      {32, false, 1},
      {33, false, 2},
      // Then 37 a page from 20.
      {69, false, 2},
      {70, false, 3},
      {250, true, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.items);
    const Dibujo d = dibujar(conItems(caso.items, caso.descripciones));
    // A zero paginas leaves the count open; that case serves the checks below.
    if (caso.paginas > 0) EXPECT_EQ(d.paginas, caso.paginas);
    for (int i = 1; i <= caso.items; ++i) {
      // Finding Producto 1 exactly once beside Producto 10 needs contar to compare whole strings.
      // A row lost or repeated at a page break fails here.
      EXPECT_EQ(d.contar("Producto " + std::to_string(i)), 1) << i;
    }
    for (const auto& t : d.textos) {
      if (t.cadena != "Generado con Ventola." && t.cadena != "ventola.ec") {
        EXPECT_LE(t.y, 272 + 9.5 + 1e-6) << t.cadena << " p" << t.pagina;
      }
      // A new page starts its rows at 20, with no column header.
      if (t.pagina > 1 && t.negrita) EXPECT_GE(t.y, 25 - 1e-3) << t.cadena;
    }
    // The tallest row is 11, so a band that starts at the limit of 272 ends at 283.
    for (const auto& r : d.rectangulos) EXPECT_LE(r.y + r.alto, 272 + 11 + 1e-6);
    EXPECT_EQ(d.contar("Producto / servicio"), 1);
    EXPECT_EQ(d.contar("MENÚ DEL DÍA"), 1);
    const auto* pie = d.buscar("Generado con Ventola.");
    ASSERT_NE(pie, nullptr);
    // The footer line goes on the last page only, so its page equals the page count.
    EXPECT_EQ(pie->pagina, d.paginas);
    EXPECT_EQ(d.contar("Generado con Ventola."), 1);
  }
  // The first row of page 2 sits at the top.
  const Dibujo d = dibujar(conItems(33, false));
  const auto* fila = d.buscar("Producto 33");
  ASSERT_NE(fila, nullptr);
  EXPECT_EQ(fila->pagina, 2);
  EXPECT_NEAR(fila->y, 25, 1e-3);
}

TEST(pdf_catalogo_test, long_notes_go_on_over_pages_line_by_line) {
  Catalogo c = tipico();
  c.notas.clear();
  for (int i = 1; i <= 60; ++i) c.notas += "Condición " + std::to_string(i) + ".\n";
  const Dibujo d = dibujar(c);
  EXPECT_EQ(d.paginas, 2);
  for (int i = 1; i <= 60; ++i) {
    const std::string linea =
        i == 1 ? "Notas: Condición 1." : "Condición " + std::to_string(i) + ".";
    EXPECT_EQ(d.contar(linea), 1) << linea;
  }
  // The notes start at 89 and step by 5, so the heights near the bottom are 279, 284 and 289. The
  // ceiling of 285 rules out 289, and the check on anterior wants the page filled to at least 279
  // before the break.
  double anterior = 0;
  int pagina = 1;
  for (const auto& t : d.textos) {
    if (!t.cadena.starts_with("Notas:") && !t.cadena.starts_with("Condición")) continue;
    EXPECT_LE(t.y, 285);
    if (t.pagina != pagina) {
      // The line written last on the page was past 280 only if it started there.
      EXPECT_GT(anterior + 5, 280);
      EXPECT_NEAR(t.y, 20, 1e-3);
      pagina = t.pagina;
    } else if (anterior > 0) {
      // The first line has no predecessor, so the step is checked from the second on.
      EXPECT_NEAR(t.y - anterior, 5, 1e-3);
    }
    anterior = t.y;
  }
}

TEST(pdf_catalogo_test, many_items_read_back_every_item) {
  VENTOLA_REQUIERE_LECTORES();
  Catalogo c = conItems(150, true);
  c.notas = "Precios sujetos a cambio.";
  const auto bytes = pdfCatalogo(c);
  const std::string leido = prueba::verificarPdf(bytes, "catalogo_150");
  for (int i = 1; i <= 150; ++i) {
    // The newline keeps Producto 1 from matching Producto 10.
    const std::string nombre = "Producto " + std::to_string(i) + "\n";
    const auto primera = leido.find(nombre);
    EXPECT_NE(primera, std::string::npos) << i;
    // When the name is missing, npos + 1 wraps to 0 and the second search simply fails to find it
    // again.
    EXPECT_EQ(leido.find(nombre, primera + 1), std::string::npos) << i;
  }
  EXPECT_NE(leido.find("$ 150.00"), std::string::npos);
  EXPECT_NE(leido.find("Detalle 150"), std::string::npos);
  EXPECT_NE(leido.find("Notas: Precios sujetos a cambio."), std::string::npos);
  // The rows need 50 * 11 + 100 * 7 = 1250, while four pages hold at most 229 + 3 * 263 = 1018, so
  // there must be five or more.
  EXPECT_GE(std::count(leido.begin(), leido.end(), '\f'), 5);
}

TEST(pdf_catalogo_test, delivery_modes_and_hostile_values_give_valid_files) {
  VENTOLA_REQUIERE_LECTORES();
  Catalogo extrano = tipico();
  // Left unescaped, the first parenthesis would close the PDF string and let Tj act as an
  // operator. The rest adds characters beyond Latin-1, a control byte and a byte that is invalid
  // in UTF-8.
  extrano.titulo = ") Tj (x \\ 日本 \x01\xff";
  extrano.emisor.nombre = std::string(400, 'W');
  extrano.emisor.logo = "data:image/png;base64,";
  // The price of 1e300 is far wider than its column, and the second name is nothing but
  // whitespace. The note below has no space to wrap at.
  extrano.items = {{"(", "\xf0\x9f\x98\x80 emoji", 1e300}, {"\n\r\t", "", -5}};
  extrano.notas = std::string(3000, 'x');
  const struct {
    std::string nombre;
    Catalogo c;
    ModoEntrega modo;
    bool imprimir;
  } casos[] = {
      {"imprimir", tipico(), ModoEntrega::imprimir, true},
      {"compartir", tipico(), ModoEntrega::compartir, false},
      {"extrano", extrano, ModoEntrega::descargar, false},
      {"vacio", Catalogo{}, ModoEntrega::descargar, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const auto bytes = pdfCatalogo(caso.c, caso.modo);
    // The entry that opens the print dialog must be there in print mode and absent in the others.
    EXPECT_EQ(texto(bytes).find("/OpenAction") != std::string::npos, caso.imprimir);
    const std::string leido = prueba::verificarPdf(bytes, "catalogo_" + caso.nombre);
    EXPECT_NE(leido.find("Producto / servicio"), std::string::npos);
  }
}

}  // namespace
}  // namespace ventola
