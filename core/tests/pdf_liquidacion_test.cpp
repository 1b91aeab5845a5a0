/*
 * Checks the settlement document by drawing it and reading it back. An entry goes through
 * calcularLiquidacion, then the result and the entry both go to pdfLiquidacion, because the header
 * shows the typed pay, cause and dates while the rows and notes come from the result. The layout
 * tests ask for testMode and parse the bytes with leerDibujo, which gives texts and rectangles in
 * millimetres from the top of the page. The tests that need outside readers begin with
 * VENTOLA_REQUIERE_LECTORES and search the text that comes back. Page breaks are provoked by
 * replacing the notes of a computed result before it is drawn.
 */
#include "ventola/pdf_liquidacion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pdf_apoyo.hpp"
#include "pdf_dibujo.hpp"

namespace ventola {
namespace {

using prueba::anchoTexto;
using prueba::Dibujo;
using prueba::leerDibujo;
using prueba::texto;
using Texto = prueba::TextoDibujado;

// The worked case behind the amounts below. The period is 3 years, 3 months and 15 days: the
// dismissal line counts the started year as a fourth, 4 × 600 = 2400, while the 450 of the notice
// bonus is a quarter of 600 for each of the 3 full years. Changing a field here can move amounts,
// notes and positions in several tests at once.
EntradaLiquidacion ejemplo() {
  return {.sueldo = 600,
          .fechaIngreso = "2022-03-15",
          .fechaSalida = "2025-06-30",
          .motivo = "despido_intempestivo"};
}

std::vector<std::uint8_t> informe(const EntradaLiquidacion& e,
                                  ModoEntrega modo = ModoEntrega::descargar) {
  return pdfLiquidacion(calcularLiquidacion(e), e, modo, {.testMode = true});
}

TEST(pdf_liquidacion_test, worked_example_layout) {
  const Dibujo d = leerDibujo(texto(informe(ejemplo())));

  const struct {
    std::string texto;
    double x, y, tamano;
    std::string color;
  } lineas[] = {
      {"Liquidación referencial", 14, 14, 15, "1 1 1"},
      {"Motivo: Despido intempestivo.    Sueldo: $ 600.00", 14, 32, 10, "0.431 0.431 0.431"},
      {"Periodo: 2022-03-15 a 2025-06-30  (3a 3m 15d)", 14, 37, 10, "0.431 0.431 0.431"},
      {"Décimo tercero proporcional", 16, 48, 11, "0 0 0"},
      {"Bonificación por desahucio (Art. 185)", 16, 83, 11, "0 0 0"},
      // Six rows end at 90; the badge sits 5 mm lower and hands back 112.
      {"Total referencial", 120, 103, 12, "1 1 1"},
      {"Por qué este cálculo", 14, 118, 8, "0.353 0.353 0.353"},
      {"• Despido intempestivo (Art. 188): 4 remuneraciones", 14, 122, 8, "0.353 0.353 0.353"},
      {"• Plazo: el empleador", 14, 130, 8, "0.353 0.353 0.353"},
      // Two notes of two lines each end at 138; 2 mm more, then the closing lines.
      {"Base: Art. 188, 185, 111, 113, 71, 196 y 195.3 del Código del Trabajo y Art. 51 LOD. "
       "Referencial;",
       14, 144, 8, "0.471 0.471 0.471"},
      {"no sustituye el Acta de Finiquito del SUT del Ministerio de Trabajo.", 14, 148, 8,
       "0.471 0.471 0.471"},
      {"Leer el Código del Trabajo", 14, 153, 8, "0.706 0.325 0.035"},
      {"Generado con Ventola.", 14, 287, 7, "0.588 0.588 0.588"},
  };
  for (const auto& l : lineas) {
    SCOPED_TRACE(l.texto);
    const Texto* t = d.buscar(l.texto);
    // Stops the whole test when a text is missing, since the lines after it read through the
    // pointer.
    ASSERT_NE(t, nullptr);
    // Positions went through points and were rounded in the file, so they get a tolerance; the
    // size and colour are compared exactly.
    EXPECT_NEAR(t->x, l.x, 1e-3);
    EXPECT_NEAR(t->y, l.y, 1e-3);
    EXPECT_EQ(t->tamano, l.tamano);
    EXPECT_EQ(t->color, l.color);
    EXPECT_EQ(t->pagina, 1);
  }

  // Amounts are right-aligned at 194 on the rows and at 192 in the badge.
  const struct {
    std::string monto;
    double y, derecha, tamano;
    pdf::Font fuente;
  } montos[] = {
      {"$ 351.67", 48, 194, 11, pdf::Font::helvetica},
      {"$ 445.85", 55, 194, 11, pdf::Font::helvetica},
      {"$ 300.00", 62, 194, 11, pdf::Font::helvetica},
      {"$ 1404.44", 69, 194, 11, pdf::Font::helvetica},
      {"$ 2400.00", 76, 194, 11, pdf::Font::helvetica},
      {"$ 450.00", 83, 194, 11, pdf::Font::helvetica},
      {"$ 5351.96", 103, 192, 12, pdf::Font::helveticaBold},
  };
  for (const auto& m : montos) {
    SCOPED_TRACE(m.monto);
    const Texto* t = d.buscar(m.monto);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->y, m.y, 1e-3);
    // The file stores only the left end of a text, so the right edge is that plus the measured
    // width. The font has to be the one drawn: the badge total is bold and wider than the same
    // digits in the rows.
    EXPECT_NEAR(t->x + anchoTexto(m.monto, m.tamano, m.fuente), m.derecha, 1e-2);
  }

  // The band, then the second, fourth and sixth rows shaded.
  ASSERT_EQ(d.rectangulos.size(), 4u);
  EXPECT_NEAR(d.rectangulos[0].alto, 22, 1e-3);
  for (std::size_t i = 1; i < 4; ++i) {
    // The factor 2i − 1 picks rows 1, 3 and 5 counting from zero: baselines 55, 69 and 83. Each
    // shade starts 4.6 mm above its baseline, so the first begins at 50.4, and is 7 mm tall,
    // exactly one row.
    const double y = 48 + 7.0 * static_cast<double>(2 * i - 1);
    EXPECT_NEAR(d.rectangulos[i].y, y - 4.6, 1e-3) << i;
    EXPECT_NEAR(d.rectangulos[i].alto, 7, 1e-3);
    EXPECT_NEAR(d.rectangulos[i].x, 14, 1e-3);
    EXPECT_NEAR(d.rectangulos[i].ancho, 182, 1e-3);
  }
}

TEST(pdf_liquidacion_test, worked_example_reads_back_on_one_page) {
  VENTOLA_REQUIERE_LECTORES();
  // Left on the default mode and options, so this reads the document as an ordinary caller gets
  // it.
  const auto bytes = pdfLiquidacion(calcularLiquidacion(ejemplo()), ejemplo());
  const std::string leido = prueba::verificarPdf(bytes, "liquidacion_ejemplo");
  for (const char* esperado :
       {"Liquidación referencial", "Décimo tercero proporcional", "Décimo cuarto proporcional",
        "Vacaciones no gozadas", "Fondos de reserva", "Indemnización por despido (Art. 188)",
        "Bonificación por desahucio (Art. 185)", "Total referencial", "$ 5351.96",
        "Por qué este cálculo", "Leer el Código del Trabajo", "Generado con Ventola."}) {
    EXPECT_NE(leido.find(esperado), std::string::npos) << esperado << "\n" << leido;
  }
  std::size_t notas = 0;
  // Each search starts one byte after the last bullet found; without that step the loop would find
  // the same one for ever.
  for (std::size_t i = 0; (i = leido.find("•", i)) != std::string::npos; ++i) ++notas;
  EXPECT_EQ(notas, 2u);
  EXPECT_EQ(std::count(leido.begin(), leido.end(), '\f'), 1);  // one page
  const std::string s = texto(bytes);
  EXPECT_NE(s.find("/URI (" + std::string(enlaces().codigoTrabajo) + ")"), std::string::npos);
  // An open action is expected only when the mode is imprimir.
  EXPECT_EQ(s.find("/OpenAction"), std::string::npos);
}

TEST(pdf_liquidacion_test, header_lines_print_labels_or_raw_values) {
  // The expected strings are compared whole, spaces included. In the leap-day case, 28 − 29 leaves
  // −1 day, and the 29 days expected fit a borrowed month of 30, which in turn leaves 11 months
  // and 3 years. The empty entry must give dashes and zeros.
  const struct {
    EntradaLiquidacion entrada;
    std::string motivo, periodo;
  } casos[] = {
      {{.sueldo = 482,
        .fechaIngreso = "2025-01-10",
        .fechaSalida = "2025-03-31",
        .motivo = "desahucio"},
       "Motivo: Desahucio.    Sueldo: $ 482.00",
       "Periodo: 2025-01-10 a 2025-03-31  (0a 2m 21d)"},
      {{.sueldo = 1234.5,
        .fechaIngreso = "2020-02-29",
        .fechaSalida = "2024-02-28",
        .motivo = "mutuo_acuerdo"},
       "Motivo: Mutuo acuerdo.    Sueldo: $ 1234.50",
       "Periodo: 2020-02-29 a 2024-02-28  (3a 11m 29d)"},
      // A cause that arrived through a hand-off prints as it came.
      {{.sueldo = 600,
        .fechaIngreso = "2024-01-01",
        .fechaSalida = "2024-06-01",
        .motivo = "jubilacion"},
       "Motivo: jubilacion.    Sueldo: $ 600.00",
       "Periodo: 2024-01-01 a 2024-06-01  (0a 5m 0d)"},
      {{}, "Motivo: —.    Sueldo: $ 0.00", "Periodo: — a —  (0a 0m 0d)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    const Dibujo d = leerDibujo(texto(informe(c.entrada)));
    // Found by its label alone, so a wrong value shows up as a clear difference between strings
    // and not as a text not found.
    const Texto* motivo = d.buscar("Motivo:");
    const Texto* periodo = d.buscar("Periodo:");
    ASSERT_NE(motivo, nullptr);
    ASSERT_NE(periodo, nullptr);
    EXPECT_EQ(motivo->cadena, c.motivo);
    EXPECT_EQ(periodo->cadena, c.periodo);
  }
}

// Seven rows put the first note line at y = 129; notes are one line each here.
ResultadoLiquidacion conNotas(int cuantas) {
  // The added row moves everything below it by 7 mm, from 122 to 129 for the first note. Only
  // rubros and notas change, and total keeps the sum of the six computed rows, so use this result
  // to check positions, not amounts.
  ResultadoLiquidacion r = calcularLiquidacion(ejemplo());
  r.rubros.push_back({"Despido ineficaz — 1 año (Art. 195.3)", 7200});
  r.notas.clear();
  for (int i = 1; i <= cuantas; ++i) r.notas.push_back("Nota " + std::to_string(i) + ".");
  return r;
}

TEST(pdf_liquidacion_test, notes_and_closing_lines_break_pages) {
  // Note n sits at 129 + 4(n − 1). The notes end 4 mm below the last one, 2 mm are added, and
  // \"Base:\" comes 4 mm further down. With 3 notes that is 137, 141, 143 and 147. On a new page
  // the count starts again at 20, so \"Base:\" is at 24 when only the closing lines move, and at
  // 30 when note 41 went there first.
  const struct {
    int notas;
    int paginas;
    int paginaUltimaNota;
    double yUltimaNota, yBase;  // "Base:" on the last page
  } casos[] = {
      {3, 1, 1, 137, 147}, {35, 1, 1, 265, 275},  // ends at 271: the closing lines still fit
      {36, 2, 1, 269, 24},  // ends at 275, past 272: closing lines on a new page
      {40, 2, 1, 285, 24},  // the last line at exactly 285 stays
      {41, 2, 2, 20, 30},   // the 41st line passes 285 and opens a page at 20
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.notas);
    const auto bytes =
        pdfLiquidacion(conNotas(c.notas), ejemplo(), ModoEntrega::descargar, {.testMode = true});
    const Dibujo d = leerDibujo(texto(bytes));
    const Texto* ultima = d.buscar("• Nota " + std::to_string(c.notas) + ".");
    const Texto* base = d.buscar("Base:");
    const Texto* pie = d.buscar("Generado con Ventola.");
    ASSERT_NE(ultima, nullptr);
    ASSERT_NE(base, nullptr);
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(ultima->pagina, c.paginaUltimaNota);
    EXPECT_NEAR(ultima->y, c.yUltimaNota, 1e-3);
    EXPECT_EQ(base->pagina, c.paginas);
    EXPECT_NEAR(base->y, c.yBase, 1e-3);
    EXPECT_EQ(pie->pagina, c.paginas);  // footer once, on the last page
    int bandas = 0;
    // Adds one for each title found on any page; a continuation page must not repeat the band.
    for (const auto& t : d.textos) bandas += t.cadena == "Liquidación referencial";
    EXPECT_EQ(bandas, 1);
  }
}

TEST(pdf_liquidacion_test, long_notes_wrap_to_182_mm) {
  ResultadoLiquidacion r = calcularLiquidacion(ejemplo());
  // The 600 letters have no blank to break at, so the wrap has to cut inside the word.
  r.notas = {std::string(600, 'a') + " fin"};
  const Dibujo d =
      leerDibujo(texto(pdfLiquidacion(r, ejemplo(), ModoEntrega::descargar, {.testMode = true})));
  int lineas = 0;
  for (const auto& t : d.textos) {
    // Wrapped pieces carry no label to search for, so the note lines are what remains of the 8 pt
    // texts after the heading and the closing lines are taken out. A new 8 pt text below 118 would
    // be counted as a note unless it is added here.
    if (t.tamano != 8 || t.y < 118 || t.cadena.starts_with("Base") ||
        t.cadena.starts_with("no sustituye") || t.cadena.starts_with("Leer") ||
        t.cadena.starts_with("Por qué")) {
      continue;
    }
    ++lineas;
    EXPECT_LE(anchoTexto(t.cadena, 8), 182 + 1e-6) << t.cadena;
  }
  // Keeps the width check from passing because no line was selected.
  EXPECT_GE(lineas, 3);
}

TEST(pdf_liquidacion_test, delivery_modes_and_hostile_texts_give_valid_files) {
  VENTOLA_REQUIERE_LECTORES();
  const struct {
    std::string nombre;
    ModoEntrega modo;
    // The last entry mixes a huge pay with parentheses and a backslash, which delimit and escape
    // strings in a PDF, a control byte, a byte that is not valid UTF-8, and characters outside
    // Latin script.
    EntradaLiquidacion entrada;
    bool imprimir;
  } casos[] = {
      {"imprimir", ModoEntrega::imprimir, ejemplo(), true},
      {"compartir", ModoEntrega::compartir, ejemplo(), false},
      {"extrano",
       ModoEntrega::descargar,
       {.sueldo = 1e300,
        .fechaIngreso = "(2022) \\ 日本",
        .fechaSalida = "\x01\xff",
        .motivo = ") Tj (x"},
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto bytes = pdfLiquidacion(calcularLiquidacion(c.entrada), c.entrada, c.modo);
    // Compares two truth values, so the action must be present for imprimir and absent in the
    // other cases.
    EXPECT_EQ(texto(bytes).find("/OpenAction") != std::string::npos, c.imprimir);
    const std::string leido = prueba::verificarPdf(bytes, "liquidacion_" + c.nombre);
    EXPECT_NE(leido.find("Total referencial"), std::string::npos);
  }
}

}  // namespace
}  // namespace ventola
