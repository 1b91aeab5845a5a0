/*
 * Checks the promissory note both as drawn and as read back by outside tools. The layout tests
 * draw in testMode and compare positions, sizes and colours, working out where the signature rule
 * should land from the same paragraphs that textoPagare gives the document. The reading tests look
 * for whole sentences in the extracted text, and for the ones that must be missing when a field is
 * blank. The others stretch the texts over several pages, overfill the header and pass odd values,
 * to see that the signature block stays in one piece and the file stays readable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pdf_apoyo.hpp"
#include "pdf_dibujo.hpp"
#include "ventola/pagare.hpp"
#include "ventola/redaccion.hpp"

namespace ventola {
namespace {

using prueba::anchoTexto;
using prueba::Dibujo;
using prueba::firmaPng;
using prueba::kGris90;
using prueba::kGrisRegla;
using prueba::leerDibujo;
using prueba::texto;

// Written as the numbers appear in the page content, so it serves both to compare a text's colour
// and to search the bytes for the operator that sets the line colour.
const std::string kAmbar = "0.706 0.325 0.035";

// A note with every field filled in except the interest, so the interest sentence is absent unless
// a test sets a rate. The tests change a copy of it, one or a few fields at a time.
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
  p.firma = firmaPng();
  return p;
}

Dibujo dibujar(const Pagare& p) {
  return leerDibujo(texto(pdfPagare(p, ModoEntrega::descargar, {.testMode = true})));
}

// How many lines a paragraph takes at the note's 11 pt over 182 mm.
std::size_t lineas(const std::string& parrafo) {
  // This document is only a ruler and is never written out. The size has to be set before
  // splitting, because the number of lines depends on it.
  pdf::Document medida;
  medida.fontSizeSet(11);
  return medida.textSplit(parrafo, 182).size();
}

// Where the rule lands after the paragraphs, as the layout advances: 6 mm a
// line, 4 after each paragraph, 24 down to the rule.
double reglaTras(const Pagare& p) {
  // Starts at the opening of the first paragraph, so a paragraph of one line moves y from 65 to 75
  // and one of two lines to 77. It knows nothing of page breaks or of a taller header: use it only
  // for notes that fit on one page with the usual header.
  double y = 65;
  for (const auto& parrafo : textoPagare(p, montoEnLetras(p.monto))) {
    y += 6 * static_cast<double>(lineas(parrafo)) + 4;
  }
  return y + 24;
}

TEST(pdf_pagare_test, places_header_amount_box_opening_and_signature) {
  const Pagare p = ejemplo();
  // The bytes are kept beside the parsed drawing because the rounded box is checked in the page
  // operators themselves.
  const std::string bytes = texto(pdfPagare(p, ModoEntrega::descargar, {.testMode = true}));
  const Dibujo d = leerDibujo(bytes);
  EXPECT_EQ(d.paginas, 1);
  const struct {
    std::string texto;
    double x, y, tamano;
    std::string color;
    bool negrita;
  } lineasEsperadas[] = {
      {"PAGARÉ A LA ORDEN", 14, 14, 15, "1 1 1", false},
      {"No. PG-0001", 14, 36, 9, kGrisRegla, false},
      {"Quito, 8 de julio de 2026", 14, 42, 9, kGrisRegla, false},
      {"Yo, Juan Pérez, con C.I. 0102030405:", 14, 56, 11, "0 0 0", false},
      {"DEBO Y PAGARÉ incondicionalmente", 14, 65, 11, "0 0 0", false},
  };
  for (const auto& l : lineasEsperadas) {
    SCOPED_TRACE(l.texto);
    const auto* t = d.buscar(l.texto);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->x, l.x, 1e-3);
    EXPECT_NEAR(t->y, l.y, 1e-3);
    EXPECT_EQ(t->tamano, l.tamano);
    EXPECT_EQ(t->color, l.color);
    EXPECT_EQ(t->negrita, l.negrita);
  }

  // The amount, amber bold 13 pt centred on 168 at 40, in its rounded box
  // drawn amber 0.5 mm wide; lines go back to 0.2 mm for the rule.
  const auto* monto = d.buscar("$ 1500.00");
  ASSERT_NE(monto, nullptr);
  // Half the width is added to the left end to get the centre, and 168 is the middle of a box that
  // goes from 140 to 196.
  EXPECT_NEAR(monto->x + anchoTexto("$ 1500.00", 13, pdf::Font::helveticaBold) / 2, 168, 1e-2);
  EXPECT_NEAR(monto->y, 40, 1e-3);
  EXPECT_EQ(monto->tamano, 13);
  EXPECT_TRUE(monto->negrita);
  EXPECT_EQ(monto->color, kAmbar);
  // Stroke colour and then width: 0.5 mm is 1.417 points. Finding the pair gives the place from
  // which the path is searched.
  const auto caja = bytes.find(kAmbar + " RG\n1.417 w\n");
  ASSERT_NE(caja, std::string::npos) << bytes;
  // From (140, 30) to (196, 46): the path starts 2 mm in from the top-left
  // corner, and its straight sides reach the right and bottom edges.
  EXPECT_EQ(bytes.find("402.52 756.851 m", caja), caja + (kAmbar + " RG\n1.417 w\n").size());
  // By the same conversion this is (196, 44), the end of the right side 2 mm above the corner, and
  // the next one is (142, 46), the end of the bottom side.
  EXPECT_NE(bytes.find("555.591 717.166 l", caja), std::string::npos);
  EXPECT_NE(bytes.find("402.52 711.496 l", caja), std::string::npos);
  EXPECT_NE(bytes.find("0.567 w", caja), std::string::npos);

  const double regla = reglaTras(p);
  ASSERT_EQ(d.lineas.size(), 1u);
  EXPECT_NEAR(d.lineas[0].x1, 14, 1e-3);
  EXPECT_NEAR(d.lineas[0].x2, 90, 1e-3);
  EXPECT_NEAR(d.lineas[0].y1, regla, 1e-3);
  EXPECT_EQ(d.lineas[0].color, kGrisRegla);
  ASSERT_EQ(d.imagenes.size(), 1u);
  EXPECT_NEAR(d.imagenes[0].x, 14, 1e-3);
  EXPECT_NEAR(d.imagenes[0].y, regla - 20, 1e-3);
  EXPECT_NEAR(d.imagenes[0].ancho, 48, 1e-3);
  EXPECT_NEAR(d.imagenes[0].alto, 18, 1e-3);
  // The opening line also holds this name but begins with \"Yo,\", so the search reaches the one
  // under the rule.
  const auto* nombre = d.buscar("Juan Pérez");
  ASSERT_NE(nombre, nullptr);
  EXPECT_NEAR(nombre->y, regla + 5, 1e-3);
  EXPECT_EQ(nombre->tamano, 11);
  EXPECT_TRUE(nombre->negrita);
  const auto* cedula = d.buscar("C.I. 0102030405 — Deudor");
  ASSERT_NE(cedula, nullptr);
  EXPECT_NEAR(cedula->y, regla + 10, 1e-3);
  EXPECT_EQ(cedula->tamano, 9);
  EXPECT_EQ(cedula->color, kGris90);
  EXPECT_FALSE(cedula->negrita);
}

TEST(pdf_pagare_test, reads_back_the_worked_notes) {
  VENTOLA_REQUIERE_LECTORES();
  // Applies one change to a fresh example, so no case sees what another one altered.
  const auto con = [](auto cambio) {
    Pagare p = ejemplo();
    cambio(p);
    return p;
  };
  const std::string mora = "En caso de mora, reconoceré además el máximo interés de mora";
  const struct {
    std::string nombre;
    Pagare p;
    // The absent texts matter as much as the present ones: a blank field must take its whole
    // sentence or label with it.
    std::vector<std::string> presentes, ausentes;
  } casos[] = {
      {"1500",
       ejemplo(),
       {"$ 1500.00", "la cantidad de mil quinientos con 00/100 dólares (USD 1500.00), valor que",
        "Me obligo a pagar esta suma el 31 de diciembre de 2026, en Av. Amazonas 123.",
        "Yo, Juan Pérez, con C.I. 0102030405:", "C.I. 0102030405 — Deudor", mora,
        "Generado con Ventola."},
       {"devengará"}},
      {"interes_2_5",
       con([](Pagare& p) { p.interes = 2.5; }),
       {"Este pagaré devengará un interés del 2.5% anual desde su emisión hasta su total "
        "cancelación.",
        mora},
       {}},
      {"sin_cedula",
       con([](Pagare& p) {
         // Without the number, both the \"con C.I.\" of the opening and the line under the name
         // must go.
         p.cedulaDeudor = "";
         p.firma = "";
       }),
       {"Yo, Juan Pérez:"},
       {"C.I.", "Deudor"}},
      {"sin_fechas_ni_lugar",
       con([](Pagare& p) {
         // A blank date or place leaves a dash inside its sentence, while a blank note number
         // removes its line altogether.
         p.fechaVencimiento = "";
         p.lugarPago = "";
         p.ciudad = "";
         p.numero = "";
       }),
       {"Me obligo a pagar esta suma el —, en —.", "—, 8 de julio de 2026"},
       {"No."}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string leido = prueba::verificarPdf(pdfPagare(c.p), "pagare_" + c.nombre);
    // Paragraphs wrap, so a sentence may be cut by a line end; as blanks, the cuts no longer break
    // the search. Form feeds are left alone for the page count below.
    std::replace(leido.begin(), leido.end(), '\n', ' ');
    for (const auto& s : c.presentes) EXPECT_NE(leido.find(s), std::string::npos) << s << leido;
    for (const auto& s : c.ausentes) EXPECT_EQ(leido.find(s), std::string::npos) << s;
    EXPECT_EQ(std::count(leido.begin(), leido.end(), '\f'), 1);
  }
}

TEST(pdf_pagare_test, signature_block_is_printed_even_without_a_usable_signature) {
  // One missing signature and one that has the right form but gives no usable picture; both must
  // lead to the same page.
  for (const std::string& f : {std::string(), std::string("data:image/png;base64,AAAA")}) {
    SCOPED_TRACE(f);
    Pagare p = ejemplo();
    p.firma = f;
    // A blank debtor as well, so that the block has neither picture nor name and still keeps its
    // place.
    p.deudor = "";
    const Dibujo d = dibujar(p);
    EXPECT_TRUE(d.imagenes.empty());
    ASSERT_EQ(d.lineas.size(), 1u);
    EXPECT_NEAR(d.lineas[0].y1, reglaTras(p), 1e-3);
    EXPECT_NE(d.buscar("Yo, —, con C.I."), nullptr);
    // The name under the rule is the dash.
    EXPECT_EQ(d.contar("—"), 1);
    EXPECT_NE(d.buscar("C.I. 0102030405 — Deudor"), nullptr);
  }
}

TEST(pdf_pagare_test, long_texts_go_on_over_pages_and_keep_the_signature_whole) {
  // Forced line ends make the length exact: each extra line adds 6 mm whatever the font measures.
  // The numbers let every line be looked for by itself.
  const auto lugar = [](int lineasExtra) {
    std::string s = "Oficina";
    for (int i = 1; i <= lineasExtra; ++i) s += "\nlínea " + std::to_string(i);
    return s;
  };
  // Twenty extra lines add 120 mm and still leave room for the signature; 27 add 162 mm and no
  // longer do.
  const struct {
    int lineasExtra;
    int paginas;
  } casos[] = {{0, 1}, {20, 1}, {27, 2}, {60, 2}, {100, 3}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lineasExtra);
    Pagare p = ejemplo();
    p.lugarPago = lugar(c.lineasExtra);
    const Dibujo d = dibujar(p);
    EXPECT_EQ(d.paginas, c.paginas);
    for (int i = 1; i <= c.lineasExtra; ++i) {
      // The sentence puts a full stop after the place, so the last line reads with one and the
      // others without. The sum must be 1: a line lost at a page break gives 0 and one drawn twice
      // gives 2.
      EXPECT_EQ(
          d.contar("línea " + std::to_string(i)) + d.contar("línea " + std::to_string(i) + "."), 1)
          << i;
    }
    for (const auto& t : d.textos) {
      // The two footer texts are left out; the body has to stop by 280.
      if (t.cadena != "Generado con Ventola." && t.cadena != "ventola.ec") EXPECT_LE(t.y, 280);
    }
    // Image, rule, name and cédula together on the last page, in order.
    ASSERT_EQ(d.lineas.size(), 1u);
    ASSERT_EQ(d.imagenes.size(), 1u);
    // Taken from the drawing, since after a page break the rule's place no longer follows from
    // adding up the paragraphs.
    const double regla = d.lineas[0].y1;
    EXPECT_EQ(d.lineas[0].pagina, c.paginas);
    EXPECT_EQ(d.imagenes[0].pagina, c.paginas);
    EXPECT_NEAR(d.imagenes[0].y, regla - 20, 1e-3);
    const auto* cedula = d.buscar("C.I. 0102030405 — Deudor");
    ASSERT_NE(cedula, nullptr);
    EXPECT_EQ(cedula->pagina, c.paginas);
    EXPECT_NEAR(cedula->y, regla + 10, 1e-3);
    const auto* mora = d.buscar("En caso de mora");
    ASSERT_NE(mora, nullptr);
    // Puts page and height into one number, with the page deciding first: 280 on page 1 gives
    // 1280, which comes before 44 on page 2, 2044.
    EXPECT_LT(mora->pagina * 1000 + mora->y, d.lineas[0].pagina * 1000 + regla);
  }
}

TEST(pdf_pagare_test, wide_header_texts_and_amounts_stay_inside_their_room) {
  Pagare p = ejemplo();
  // Sixty letters without a blank must be broken or shortened to stay clear of the box, while the
  // city below has blanks to wrap at.
  p.numero = std::string(60, 'N');
  p.ciudad = "San Francisco de Quito, Distrito Metropolitano, provincia de Pichincha";
  p.deudor = std::string(40, 'W') + " " + std::string(40, 'W');
  // Doubles of this size are 16 apart, so the literal becomes 123456789012345680, the amount
  // searched for below.
  p.monto = 123456789012345678.0;
  const Dibujo d = dibujar(p);
  for (const auto& t : d.textos) {
    SCOPED_TRACE(t.cadena);
    const double ancho = anchoTexto(t.cadena, t.tamano, t.fuente);
    EXPECT_LE(t.x + ancho, 196 + 1e-2);
    // Number and place end before the amount box.
    if (t.tamano == 9 && t.y > 22 && t.y < 56) EXPECT_LE(t.x + ancho, 140);
  }
  const auto* monto = d.buscar("$ 123456789012345680.00");
  ASSERT_NE(monto, nullptr);
  // The amount has to shrink from its usual 13 pt, and must still begin 2 mm inside the left edge
  // of the box at 140.
  EXPECT_LT(monto->tamano, 13);
  EXPECT_GE(monto->x, 142 - 1e-2);
  // The opening line moved below the taller header.
  const auto* yo = d.buscar("Yo, ");
  ASSERT_NE(yo, nullptr);
  EXPECT_GT(yo->y, 56);
}

TEST(pdf_pagare_test, delivery_modes_and_hostile_values_give_valid_files) {
  VENTOLA_REQUIERE_LECTORES();
  // Values no form should give: string delimiters, a name of 3000 letters without a blank, bytes
  // that are not valid text, a negative amount and rate, dates that do not exist and a signature
  // with no content.
  Pagare extrano;
  extrano.numero = ") Tj (";
  extrano.deudor = std::string(3000, 'W');
  extrano.cedulaDeudor = "\x01\xff 日本 \\";
  extrano.acreedor = "\n";
  extrano.monto = -1e15;
  extrano.interes = -2;
  extrano.fechaEmision = "2026-13-45";
  extrano.fechaVencimiento = "9999-99-99";
  extrano.firma = "data:,";
  const struct {
    std::string nombre;
    Pagare p;
    ModoEntrega modo;
    bool imprimir;
  } casos[] = {
      {"imprimir", ejemplo(), ModoEntrega::imprimir, true},
      {"compartir", ejemplo(), ModoEntrega::compartir, false},
      {"extrano", extrano, ModoEntrega::descargar, false},
      {"vacio", Pagare{}, ModoEntrega::descargar, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto bytes = pdfPagare(c.p, c.modo);
    // Both sides are truth values, so the action is required for imprimir and forbidden in the
    // rest.
    EXPECT_EQ(texto(bytes).find("/OpenAction") != std::string::npos, c.imprimir);
    const std::string leido = prueba::verificarPdf(bytes, "pagare_" + c.nombre);
    EXPECT_NE(leido.find("PAGARÉ A LA ORDEN"), std::string::npos);
    EXPECT_NE(leido.find("En caso de mora"), std::string::npos);
  }
}

}  // namespace
}  // namespace ventola
