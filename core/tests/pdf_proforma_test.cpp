/*
 * Checks where pdfProforma places things on the page and which text can be read back from its PDF.
 * Layout tests vary one filled-in proforma, draw it with testMode on and parse the file into a
 * Dibujo, whose texts, images, lines and rectangles carry a page and a place in millimetres, y
 * growing downwards. Read-back tests begin with VENTOLA_REQUIERE_LECTORES, then hand the bytes to
 * verificarPdf and search the text it returns. Two shared checkers hold the rules for long
 * content, such as nothing but the footer below 280.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pdf_apoyo.hpp"
#include "pdf_dibujo.hpp"
#include "ventola/proforma.hpp"

namespace ventola {
namespace {

using prueba::anchoTexto;
using prueba::Dibujo;
using prueba::firmaPng;
using prueba::kGris80;
using prueba::kGris90;
using prueba::kGrisPie;
using prueba::kGrisRegla;
using prueba::leerDibujo;
using prueba::texto;

// The 3:1 shape matters: the layout test expects the logo at 30 × 10, which holds only if its
// proportions are kept.
std::string logo() { return prueba::dataUrl("image/png", prueba::png(300, 100, 3)); }

// The case the other tests vary. Its items give 2 × 10 + 1 × 0.05 + 1.5 × 20 = 50.05; 15 % of that
// is 7.5075, printed as 7.51, and the total is 57.56. Changing an item, the notes or an image here
// shifts the literal amounts and positions expected further down.
Proforma tipica() {
  Proforma p;
  p.fecha = "2026-07-08";
  p.numero = "P-0004";
  p.notas = "Validez 15 días.";
  p.emisor = {"Ferretería Luz", "1790012345001", "Av. Amazonas N24", "0991234567", logo()};
  p.cliente = {"Ana Pérez", "0102030405"};
  // The fourth value is the quantity once more, as text, so the number and the text have to be
  // kept in step.
  p.items = {{"Cable eléctrico 2x12", 2, 10, "2"},
             {"Interruptor doble", 1, 0.05, "1"},
             {"Mano de obra", 1.5, 20, "1.5"}};
  p.firma = firmaPng();
  return p;
}

// leerDibujo works on the text of the file, so the drawing is made with testMode on. The rate is a
// percentage: 15 adds 15 per 100 and is printed as "IVA 15%".
Dibujo dibujar(const Proforma& p, double tasa = 15) {
  return leerDibujo(texto(pdfProforma(p, tasa, ModoEntrega::descargar, {.testMode = true})));
}

TEST(pdf_proforma_test, typical_proforma_places_every_element) {
  const Dibujo d = dibujar(tipica());
  // x is the left edge, the right edge or the centre of the text, depending on alineado; y is its
  // baseline. The margins are at 14 and 196.
  const struct {
    std::string texto;
    double x, y, tamano;
    std::string color;
    pdf::Align alineado;
  } lineas[] = {
      {"PROFORMA", 14, 14, 15, "1 1 1", pdf::Align::left},
      {"Documento no tributario, no válido como comprobante autorizado por el SRI", 14, 30, 8,
       kGrisPie, pdf::Align::left},
      {"Ferretería Luz", 14, 37, 11, "0 0 0", pdf::Align::left},
      {"RUC/CI: 1790012345001", 14, 42, 9, kGris90, pdf::Align::left},
      {"Av. Amazonas N24", 14, 46, 9, kGris90, pdf::Align::left},
      {"Tel: 0991234567", 14, 50, 9, kGris90, pdf::Align::left},
      {"Nº: P-0004", 196, 37, 9, "0 0 0", pdf::Align::right},
      {"Fecha: 2026-07-08", 196, 42, 9, "0 0 0", pdf::Align::right},
      {"Cliente: Ana Pérez", 196, 47, 9, "0 0 0", pdf::Align::right},
      // L = 54: the table header row from 54, captions on 59.5.
      {"Descripción", 16, 59.5, 9, "1 1 1", pdf::Align::left},
      {"Cant.", 128, 59.5, 9, "1 1 1", pdf::Align::left},
      {"Precio", 150, 59.5, 9, "1 1 1", pdf::Align::left},
      {"Subtotal", 194, 59.5, 9, "1 1 1", pdf::Align::right},
      // Rows from 62, 7 mm each, baselines 5 mm down.
      {"Cable eléctrico 2x12", 16, 67, 10, "0 0 0", pdf::Align::left},
      {"2", 128, 67, 10, "0 0 0", pdf::Align::left},
      {"$ 10.00", 150, 67, 10, "0 0 0", pdf::Align::left},
      {"$ 20.00", 194, 67, 10, "0 0 0", pdf::Align::right},
      {"Interruptor doble", 16, 74, 10, "0 0 0", pdf::Align::left},
      {"$ 0.05", 194, 74, 10, "0 0 0", pdf::Align::right},
      {"Mano de obra", 16, 81, 10, "0 0 0", pdf::Align::left},
      {"1.5", 128, 81, 10, "0 0 0", pdf::Align::left},
      {"$ 30.00", 194, 81, 10, "0 0 0", pdf::Align::right},
      // Rows end at 83; + 4: Subtotal 87, IVA 92; + 5 + 2: the badge at 99.
      {"$ 50.05", 194, 87, 10, "0 0 0", pdf::Align::right},
      {"IVA 15%", 150, 92, 10, "0 0 0", pdf::Align::left},
      {"$ 7.51", 194, 92, 10, "0 0 0", pdf::Align::right},
      {"TOTAL", 120, 107, 12, "1 1 1", pdf::Align::left},
      {"$ 57.56", 192, 107, 12, "1 1 1", pdf::Align::right},
      // The badge hands back 116; the notes 4 mm below.
      {"Notas: Validez 15 días.", 14, 120, 9, kGris80, pdf::Align::left},
      {"Firma autorizada", 158, 261, 9, kGris80, pdf::Align::center},
      {"Generado con Ventola.", 14, 287, 7, kGrisPie, pdf::Align::left},
  };
  for (const auto& l : lineas) {
    SCOPED_TRACE(l.texto);
    const prueba::TextoDibujado* t = nullptr;
    // There is no break, so the last match wins, and that matters: on the row at 74 the text "$
    // 0.05" is both the price and the subtotal, and the right edge of 194 belongs to the subtotal,
    // drawn later.
    for (const auto& x : d.textos) {
      if (x.cadena == l.texto && std::abs(x.y - l.y) < 1e-3) t = &x;
    }
    ASSERT_NE(t, nullptr);
    // A parsed text gives its starting x, so finding its right edge or centre needs the width,
    // measured in the font it was drawn in; bold letters have other widths.
    const double ancho = anchoTexto(t->cadena, t->tamano,
                                    t->negrita ? pdf::Font::helveticaBold : pdf::Font::helvetica);
    // Brings the start back to the kind of x the table lists. A right-aligned text 12 mm wide that
    // starts at 182 gives 194.
    const double x = l.alineado == pdf::Align::left    ? t->x
                     : l.alineado == pdf::Align::right ? t->x + ancho
                                                       : t->x + ancho / 2;
    // Looser than the 0.001 used for y, since a computed width can be part of this sum.
    EXPECT_NEAR(x, l.x, 1e-2);
    EXPECT_EQ(t->tamano, l.tamano);
    EXPECT_EQ(t->color, l.color);
    EXPECT_EQ(t->pagina, 1);
  }
  // The name under the signature, centred on 158 at 257.
  const auto nombres = std::count_if(d.textos.begin(), d.textos.end(), [](const auto& t) {
    // The same name also stands in the header at 37, so the baseline picks out the one under the
    // signature.
    return t.cadena == "Ferretería Luz" && std::abs(t.y - 257) < 1e-3 &&
           std::abs(t.x + anchoTexto(t.cadena, 9) / 2 - 158) < 1e-2 && t.color == kGris80;
  });
  EXPECT_EQ(nombres, 1);

  // Logo 300 × 100 → 30 × 10 from (166, 3); signature box (134, 232, 48 × 18).
  ASSERT_EQ(d.imagenes.size(), 2u);
  // The logo ends on the right margin: 166 + 30 = 196.
  EXPECT_NEAR(d.imagenes[0].x, 166, 1e-3);
  EXPECT_NEAR(d.imagenes[0].y, 3, 1e-3);
  EXPECT_NEAR(d.imagenes[0].ancho, 30, 1e-3);
  EXPECT_NEAR(d.imagenes[0].alto, 10, 1e-3);
  // The box shares its centre with the texts below it, 134 + 48 / 2 = 158, and ends at 232 + 18 =
  // 250, 2 mm above the rule.
  EXPECT_NEAR(d.imagenes[1].x, 134, 1e-3);
  EXPECT_NEAR(d.imagenes[1].y, 232, 1e-3);
  EXPECT_NEAR(d.imagenes[1].ancho, 48, 1e-3);
  EXPECT_NEAR(d.imagenes[1].alto, 18, 1e-3);
  ASSERT_EQ(d.lineas.size(), 1u);
  EXPECT_NEAR(d.lineas[0].x1, 120, 1e-3);
  EXPECT_NEAR(d.lineas[0].x2, 196, 1e-3);
  EXPECT_NEAR(d.lineas[0].y1, 252, 1e-3);
  EXPECT_EQ(d.lineas[0].color, kGrisRegla);

  // Band, table header row (54, 8 high), the second item's zebra band (69, 7 high).
  ASSERT_EQ(d.rectangulos.size(), 3u);
  // The header row ends at 54 + 8 = 62, where the first item row starts.
  EXPECT_NEAR(d.rectangulos[1].y, 54, 1e-3);
  EXPECT_NEAR(d.rectangulos[1].alto, 8, 1e-3);
  EXPECT_NEAR(d.rectangulos[2].x, 14, 1e-3);
  // The second row starts at 62 + 7 = 69. With exactly three rectangles allowed, the first and
  // third rows can have no band, and the TOTAL badge is not counted as a rectangle.
  EXPECT_NEAR(d.rectangulos[2].y, 69, 1e-3);
  EXPECT_NEAR(d.rectangulos[2].ancho, 182, 1e-3);
  EXPECT_NEAR(d.rectangulos[2].alto, 7, 1e-3);
  EXPECT_EQ(d.paginas, 1);
}

TEST(pdf_proforma_test, typical_proforma_reads_back) {
  VENTOLA_REQUIERE_LECTORES();
  const auto bytes = pdfProforma(tipica(), 15);
  const std::string leido = prueba::verificarPdf(bytes, "proforma_tipica");
  for (const char* esperado :
       {"PROFORMA", "Ferretería Luz", "RUC/CI: 1790012345001", "Nº: P-0004", "Cliente: Ana Pérez",
        "Cable eléctrico 2x12", "Interruptor doble", "Mano de obra", "IVA 15%", "TOTAL", "$ 57.56",
        "Notas: Validez 15 días.", "Firma autorizada", "Generado con Ventola."}) {
    EXPECT_NE(leido.find(esperado), std::string::npos) << esperado << "\n" << leido;
  }
  // The client's identification is shown in the preview only.
  EXPECT_EQ(leido.find("0102030405"), std::string::npos);
  // The reader ends a page with a form feed, so one of them means one page.
  EXPECT_EQ(std::count(leido.begin(), leido.end(), '\f'), 1);
}

// An absent signature and an unreadable one differ: the first removes the whole block with its
// rule and caption, the second loses just the picture.
TEST(pdf_proforma_test, optional_blocks_appear_only_when_given) {
  const struct {
    std::string caso;
    Proforma p;
    bool iva, firma, numero, notas;
    std::string total;
    // Logo and signature make 2; a case that loses one of them expects 1.
    int imagenes;
  } casos[] = {
      {"completa", tipica(), true, true, true, true, "$ 57.56", 2},
      {"sin IVA",
       [] {
         // The lambda is called on the spot, so the case starts from a fresh proforma and cannot
         // affect the others.
         auto p = tipica();
         // Without the tax the total equals the subtotal, 50.05.
         p.conIva = false;
         return p;
       }(),
       false, true, true, true, "$ 50.05", 2},
      {"sin firma",
       [] {
         auto p = tipica();
         p.firma = "";
         return p;
       }(),
       true, false, true, true, "$ 57.56", 1},
      // A signature the writer cannot read: left out, the rule and texts stay.
      {"firma rota",
       [] {
         auto p = tipica();
         p.firma = "data:image/png;base64,iVBORw0KGgo=";
         return p;
       }(),
       true, true, true, true, "$ 57.56", 1},
      {"logo roto",
       [] {
         auto p = tipica();
         p.emisor.logo = "data:image/png;base64,////";
         return p;
       }(),
       true, true, true, true, "$ 57.56", 1},
      {"sin numero ni notas",
       [] {
         auto p = tipica();
         // An empty value takes its label along: neither "Nº:" nor "Notas:" may stand alone.
         p.numero = "";
         p.notas = "";
         return p;
       }(),
       true, true, false, false, "$ 57.56", 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const Dibujo d = dibujar(c.p);
    // buscar accepts part of a text, so the label is enough to find "IVA 15%".
    EXPECT_EQ(d.buscar("IVA ") != nullptr, c.iva);
    EXPECT_EQ(d.buscar("Firma autorizada") != nullptr, c.firma);
    EXPECT_EQ(d.lineas.size(), c.firma ? 1u : 0u);
    EXPECT_EQ(d.buscar("Nº:") != nullptr, c.numero);
    EXPECT_EQ(d.buscar("Notas:") != nullptr, c.notas);
    EXPECT_EQ(static_cast<int>(d.imagenes.size()), c.imagenes);
    const auto* total = d.buscar("TOTAL");
    ASSERT_NE(total, nullptr);
    int badges = 0;
    // The amount must share its baseline with the word TOTAL. Without tax "$ 50.05" is also the
    // subtotal, so counting by text alone would give 2. The comparison adds 0 or 1.
    for (const auto& t : d.textos) badges += t.cadena == c.total && t.y == total->y;
    EXPECT_EQ(badges, 1);
  }
}

TEST(pdf_proforma_test, item_cells_print_what_the_form_holds) {
  Proforma p = tipica();
  // The items go through the form's own reader, because an emptied quantity ("") and an absent one
  // must stay distinct on the way to the page. leerJson is dereferenced directly, so this literal
  // has to remain valid JSON.
  p.items = leerProforma(*leerJson(R"({"items":[{"descripcion":")" + std::string(80, 'a') +
                                   R"(","cantidad":"","precio":10},{"descripcion":"","precio":2},)"
                                   R"({"descripcion":"Tubo","cantidad":0.1,"precio":"3"}]})"))
                .items;
  const Dibujo d = dibujar(p);
  // 55 characters of an 80-character description.
  EXPECT_NE(d.buscar(std::string(55, 'a')), nullptr);
  // Since buscar accepts part of a text, finding 55 letters would also succeed with a longer cut;
  // failing to find 56 is what fixes the limit.
  EXPECT_EQ(d.buscar(std::string(56, 'a')), nullptr);
  std::vector<std::string> cantidades;
  for (const auto& t : d.textos) {
    // The quantity column starts at 128. Its caption "Cant." has the same x but size 9, so the
    // size keeps it out.
    if (std::abs(t.x - 128) < 1e-3 && t.tamano == 10) cantidades.push_back(t.cadena);
  }
  // An emptied quantity prints an empty cell, an absent one "0".
  EXPECT_EQ(cantidades, (std::vector<std::string>{"", "0", "0.1"}));
  // The second item has an empty description, which prints as a dash.
  EXPECT_NE(d.buscar("—"), nullptr);
}

// Each item is worth 1, so the subtotal equals the count. Logo, notes and signature stay as in
// tipica, and comprobarPaginado relies on that when it expects two images.
Proforma conItems(int cuantos) {
  Proforma p = tipica();
  p.items.clear();
  for (int i = 1; i <= cuantos; ++i) {
    p.items.push_back({"Ítem " + std::to_string(i), 1, 1, "1"});
  }
  return p;
}

// Every item on some page, nothing under 280 but the footer, and the signature
// block whole on one page below the last content of that page.
void comprobarPaginado(const Dibujo& d, int items) {
  for (int i = 1; i <= items; ++i) {
    // contar compares whole texts; otherwise "Ítem 1" would also count "Ítem 10" and the expected
    // 1 would fail.
    EXPECT_EQ(d.contar("Ítem " + std::to_string(i)), 1) << i;
  }
  for (const auto& t : d.textos) {
    if (t.cadena != "Generado con Ventola." && t.cadena != "ventola.ec") {
      EXPECT_LE(t.y, 280) << t.cadena << " p" << t.pagina;
    }
  }
  const auto* caption = d.buscar("Firma autorizada");
  ASSERT_NE(caption, nullptr);
  ASSERT_EQ(d.lineas.size(), 1u);
  ASSERT_EQ(d.imagenes.size(), 2u);
  // The logo is drawn first, so the second image is the signature.
  const auto& caja = d.imagenes[1];
  EXPECT_EQ(caja.pagina, caption->pagina);
  EXPECT_EQ(d.lineas[0].pagina, caption->pagina);
  // The block moves as one piece: the rule stays 20 below the top of the box and the caption 29
  // below it, as in 232, 252 and 261 at the fixed place.
  EXPECT_NEAR(d.lineas[0].y1, caja.y + 20, 1e-3);
  EXPECT_NEAR(caption->y, caja.y + 29, 1e-3);
  for (const auto& t : d.textos) {
    // From the top of the box to just past the caption, the business name is the one other text
    // allowed.
    if (t.pagina == caja.pagina && t.y > caja.y && t.y < caption->y + 1 &&
        t.cadena != "Firma autorizada") {
      EXPECT_EQ(t.cadena, "Ferretería Luz") << "overlaps the signature block";
    }
  }
  for (const auto& r : d.rectangulos) {
    if (r.pagina == caja.pagina) {
      // The zebra bands of the last rows must end above the box too, with a small margin for
      // rounding.
      EXPECT_LE(r.y + r.alto, caja.y + 1e-6);
    }
  }
  EXPECT_EQ(d.contar("PROFORMA"), 1);
  const auto* pie = d.buscar("Generado con Ventola.");
  ASSERT_NE(pie, nullptr);
  // The footer belongs to the last page alone, while the title band's word is printed once however
  // many pages follow.
  EXPECT_EQ(pie->pagina, d.paginas);
  EXPECT_EQ(d.contar("Generado con Ventola."), 1);
}

TEST(pdf_proforma_test, long_proformas_go_on_over_pages_and_keep_the_signature_whole) {
  const struct {
    int items;
    int paginas;
    double arribaFirma;  // the box's top
    int paginaFirma;
  } casos[] = {
      // Rows from 62: 16 items end at 174, the notes at 214.65: the fixed places.
      {16, 1, 232, 1},
      // 20 items end at 202, the notes at 242.65: the block right below them.
      {20, 1, 242.651, 1},
      // 24 items: the notes end at 270.65, no room for 30 mm: a new page.
      {24, 2, 20, 2},
      // 31 rows fill page 1 (to 279), 29 end page 2 at 223; the notes end at
      // 263.65, so the block opens page 3.
      {60, 3, 20, 3},
      // 31 rows, then 37 a page; 18 rows on page 5 end at 146.
      {160, 5, 232, 5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.items);
    const Dibujo d = dibujar(conItems(c.items));
    comprobarPaginado(d, c.items);
    EXPECT_EQ(d.paginas, c.paginas);
    ASSERT_EQ(d.imagenes.size(), 2u);
    // 242.651 is itself a rounded figure, hence the wider tolerance.
    EXPECT_NEAR(d.imagenes[1].y, c.arribaFirma, 1e-2);
    EXPECT_EQ(d.imagenes[1].pagina, c.paginaFirma);
  }
}

TEST(pdf_proforma_test, sixty_items_read_back_every_item) {
  VENTOLA_REQUIERE_LECTORES();
  const std::string leido = prueba::verificarPdf(pdfProforma(conItems(60), 15), "proforma_60");
  for (int i = 1; i <= 60; ++i) {
    // The line break ends the search text, so "Ítem 6" is not satisfied by "Ítem 60".
    EXPECT_NE(leido.find("Ítem " + std::to_string(i) + "\n"), std::string::npos) << i;
  }
  EXPECT_NE(leido.find("$ 69.00"), std::string::npos);  // 60 + 9 VAT
  EXPECT_NE(leido.find("Firma autorizada"), std::string::npos);
}

TEST(pdf_proforma_test, long_notes_go_on_over_pages) {
  Proforma p = tipica();
  p.notas.clear();
  for (int i = 1; i <= 90; ++i) p.notas += "Condición " + std::to_string(i) + ".\n";
  const Dibujo d = dibujar(p);
  EXPECT_GE(d.paginas, 2);
  for (int i = 1; i <= 90; ++i) {
    // The label shares the first line with the first note; the later lines stand alone.
    const std::string linea =
        i == 1 ? "Notas: Condición 1." : "Condición " + std::to_string(i) + ".";
    EXPECT_EQ(d.contar(linea), 1) << linea;
  }
  for (const auto& t : d.textos) {
    if (t.cadena != "Generado con Ventola." && t.cadena != "ventola.ec") {
      EXPECT_LE(t.y, 280);
    }
  }
  ASSERT_EQ(d.imagenes.size(), 2u);
  // The signature comes after the notes, so it has to follow them to the last page.
  EXPECT_EQ(d.imagenes[1].pagina, d.paginas);
}

TEST(pdf_proforma_test, delivery_modes_and_hostile_values_give_valid_files) {
  VENTOLA_REQUIERE_LECTORES();
  Proforma extrana = tipica();
  // Parentheses and the backslash delimit and escape strings in PDF syntax, so unescaped they
  // would end the string early. The rest adds a control byte, a byte that is invalid in UTF-8 and
  // characters beyond the Latin alphabet.
  extrana.emisor.nombre = ") Tj (x \\ 日本 \x01\xff";
  extrana.cliente.nombre = std::string(400, 'W');
  // 1e300 × 1e300 overflows a double to infinity, so the totals must cope with a value that is not
  // finite, and with a negative quantity.
  extrana.items = {{"(", 1e300, 1e300, "1e+300"}, {"\xf0\x9f\x98\x80 emoji", -1, 5, "-1"}};
  extrana.numero = "\n\r\t";
  const struct {
    std::string nombre;
    Proforma p;
    ModoEntrega modo;
    bool imprimir;
  } casos[] = {
      {"imprimir", tipica(), ModoEntrega::imprimir, true},
      {"compartir", tipica(), ModoEntrega::compartir, false},
      {"extrana", extrana, ModoEntrega::descargar, false},
      {"vacia", Proforma{}, ModoEntrega::descargar, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto bytes = pdfProforma(c.p, 15, c.modo);
    // /OpenAction is the PDF entry a viewer acts on when it opens the file; it has to be there for
    // printing and absent in the other modes.
    EXPECT_EQ(texto(bytes).find("/OpenAction") != std::string::npos, c.imprimir);
    const std::string leido = prueba::verificarPdf(bytes, "proforma_" + c.nombre);
    EXPECT_NE(leido.find("TOTAL"), std::string::npos);
  }
}

// Every word of every long text read back, and nothing drawn past the side
// margins, over another text or into the footer's band.
void comprobarTextosLargos(const std::vector<std::uint8_t>& bytes, const std::string& nombre,
                           const std::vector<std::string>& textos) {
  // The same bytes are examined twice: by the outside reader for lost words, and through
  // leerDibujo for places. The caller must therefore have drawn them with testMode on.
  const std::string leido = prueba::verificarPdf(bytes, nombre);
  for (const std::string& t : textos) {
    // Counting the first letter works because such a text is one letter repeated. Other texts may
    // contain that letter too, hence "at least".
    if (t.find(' ') == std::string::npos && t.size() > 60) {
      // One word wider than a line is cut into pieces: all its letters come back.
      EXPECT_GE(std::count(leido.begin(), leido.end(), t[0]),
                static_cast<std::ptrdiff_t>(t.size()));
      continue;
    }
    std::size_t desde = 0;
    // Splits at spaces. For "Luz Sur" it takes 0 to 3, then 4 to 7, where min replaces the failed
    // search with the length; desde becomes 8 and the loop ends. An empty text is skipped.
    while (desde < t.size()) {
      const std::size_t hasta = std::min(t.find(' ', desde), t.size());
      const std::string palabra = t.substr(desde, hasta - desde);
      EXPECT_NE(leido.find(palabra), std::string::npos) << palabra;
      desde = hasta + 1;
    }
  }
  const Dibujo d = leerDibujo(texto(bytes));
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // misplaced texts.
  EXPECT_EQ(prueba::textosFueraDeSitio(d), std::vector<std::string>{});
  for (const auto& t : d.textos) {
    if (t.cadena != "Generado con Ventola." && t.cadena != "ventola.ec") {
      EXPECT_LE(t.y, 280 + 1e-3) << t.cadena << " p" << t.pagina;
    }
  }
}

TEST(pdf_proforma_test, long_header_texts_wrap_inside_the_page) {
  VENTOLA_REQUIERE_LECTORES();
  using prueba::palabras;
  const struct {
    std::string caso;
    // A plain function pointer is enough as long as the lambdas capture nothing.
    void (*poner)(Proforma&);
    int paginas;  // 0: more than one
  } casos[] = {
      {"negocio", [](Proforma& p) { p.emisor.nombre = palabras("Negocio"); }, 1},
      {"ruc", [](Proforma& p) { p.emisor.ruc = palabras("Ruc"); }, 1},
      {"direccion", [](Proforma& p) { p.emisor.direccion = palabras("Calle"); }, 1},
      {"telefono", [](Proforma& p) { p.emisor.telefono = palabras("Tel"); }, 1},
      {"numero", [](Proforma& p) { p.numero = palabras("Numero"); }, 1},
      {"fecha", [](Proforma& p) { p.fecha = palabras("Fecha"); }, 1},
      {"cliente", [](Proforma& p) { p.cliente.nombre = palabras("Cliente"); }, 1},
      {"sin_espacios", [](Proforma& p) { p.cliente.nombre = std::string(300, 'W'); }, 1},
      {"todos",
       [](Proforma& p) {
         // The new value is built before it is assigned, so the logo can be read from the emisor
         // being replaced.
         p.emisor = {palabras("Negocio"), palabras("Ruc"), palabras("Calle"), palabras("Tel"),
                     p.emisor.logo};
         p.numero = palabras("Numero");
         p.fecha = palabras("Fecha");
         p.cliente.nombre = palabras("Cliente");
       },
       2},
      // Too long to sit side by side: one after the other, over pages.
      {"enorme",
       [](Proforma& p) {
         p.emisor.nombre = palabras("Negocio", 6000);
         p.cliente.nombre = palabras("Cliente", 3000);
       },
       0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Proforma p = tipica();
    c.poner(p);
    const auto bytes = pdfProforma(p, 15, ModoEntrega::descargar, {.testMode = true});
    comprobarTextosLargos(bytes, "proforma_larga_" + c.caso,
                          {p.emisor.nombre, p.emisor.ruc, p.emisor.direccion, p.emisor.telefono,
                           p.numero, p.fecha, p.cliente.nombre});
    const Dibujo d = leerDibujo(texto(bytes));
    if (c.paginas > 0) {
      EXPECT_EQ(d.paginas, c.paginas);
    } else {
      EXPECT_GT(d.paginas, 1);
    }
    // The items follow the header, whatever its height.
    const auto* cabecera = d.buscar("Descripción");
    const auto* item = d.buscar("Cable eléctrico 2x12");
    ASSERT_NE(cabecera, nullptr);
    ASSERT_NE(item, nullptr);
    for (const auto& t : d.textos) {
      // Texts of size 10 are item rows and totals, not header texts, so they are left out.
      if (t.pagina == cabecera->pagina && t.tamano != 10 && t.y < cabecera->y &&
          t.cadena != "PROFORMA") {
        // The caption's baseline lies 5.5 below the top of its row (59.5 against 54), so a header
        // text must end above the table, not merely above the caption.
        EXPECT_LT(t.y, cabecera->y - 5.5) << t.cadena;
      }
    }
  }
}

TEST(pdf_proforma_test, long_business_name_under_the_signature_wraps_inside_the_rule) {
  Proforma p = tipica();
  p.emisor.nombre = prueba::palabras("Negocio");
  const Dibujo d = dibujar(p);
  ASSERT_EQ(d.lineas.size(), 1u);
  const auto& regla = d.lineas[0];
  const auto* caption = d.buscar("Firma autorizada");
  ASSERT_NE(caption, nullptr);
  int lineas = 0;
  double ultima = 0;
  for (const auto& t : d.textos) {
    // What remains lies strictly between the rule and the caption on the rule's page: the lines of
    // the name.
    if (t.pagina != regla.pagina || t.y <= regla.y1 || t.y >= caption->y) continue;
    ++lineas;
    ultima = std::max(ultima, t.y);
    EXPECT_GE(t.x, regla.x1 - 1e-3) << t.cadena;
    EXPECT_LE(t.x + anchoTexto(t.cadena, t.tamano), regla.x2 + 1e-3) << t.cadena;
  }
  EXPECT_GT(lineas, 1);
  // The caption keeps its 4 mm distance from the last line of the name, just as 261 follows 257
  // when the name takes one line.
  EXPECT_NEAR(caption->y, ultima + 4, 1e-3);
  // The block grows with the name, and the room it asks for has to grow as well, or the caption
  // would slip into the footer's band.
  EXPECT_LE(caption->y, 280);
}

}  // namespace
}  // namespace ventola
