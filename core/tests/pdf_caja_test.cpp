/*
 * Checks the PDF of a month's cash movements: where the title, rows, totals and footer are placed,
 * when rows move to a new page, how long concepts are cut, and what outside readers get from the
 * file. The helper dibujar renders a list with pdfCaja and reads the result back as texts and
 * rectangles with their positions, on which the tests assert. Heights are in millimetres from the
 * top of the page, and the expected ones build on a row height of 6.5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pdf_apoyo.hpp"
#include "pdf_dibujo.hpp"
#include "ventola/caja.hpp"

namespace ventola {
namespace {

using prueba::anchoTexto;
using prueba::Dibujo;
using prueba::leerDibujo;
using prueba::texto;

// Colours are compared as text, so they must be written as leerDibujo reports them: three
// components from 0 to 1 with three decimals, for example 12/255 as 0.047.
constexpr const char* kNavy = "0.047 0.137 0.251";
constexpr const char* kCebra = "0.961 0.957 0.945";

// The file read by leerDibujo is made with testMode; the thousand-row test likewise makes a second
// file for it and hands the plain one to the outside readers.
Dibujo dibujar(const std::vector<Movimiento>& mes, std::string_view filtro = "2026-03") {
  return leerDibujo(texto(pdfCaja(mes, filtro, ModoEntrega::descargar, {.testMode = true})));
}

// n movements, one per row, concepts "Movimiento 1" … in row order.
std::vector<Movimiento> muchos(int n) {
  std::vector<Movimiento> mes;
  for (int i = 1; i <= n; ++i) {
    // Every third movement is an expense, so both amount columns are used; the number in the
    // concept lets a test find a given row.
    mes.push_back({i % 3 == 0 ? "gasto" : "ingreso", "2026-03-15",
                   "Movimiento " + std::to_string(i), i * 1.25});
  }
  return mes;
}

// A drawn text reports its left edge, so a right-aligned amount is checked by adding its measured
// width.
double finDerecho(const prueba::TextoDibujado& t) { return t.x + anchoTexto(t.cadena, t.tamano); }

TEST(pdf_caja_test, header_rows_and_totals_are_placed_as_drawn) {
  // Worked totals: expenses 30.05 + 20.02 = 50.07, balance 100.10 − 50.07 = 50.03. The rows stay
  // in the order given, and the empty concept prints as a dash.
  const std::vector<Movimiento> mes{{"ingreso", "2026-03-20", "Venta del día", 100.10},
                                    {"gasto", "2026-03-05", "Compra de insumos", 30.05},
                                    {"gasto", "2026-03-01", "", 20.02}};
  const Dibujo d = dibujar(mes);
  ASSERT_EQ(d.paginas, 1);
  // The column header spans 41 to 49, and each row is 6.5 high with its text 4.5 below its top,
  // hence 53.5, 60 and 66.5. Three rows end at 68.5, and the totals start 4 below that, at 72.5.
  const struct {
    std::string texto;
    double x, y, tamano;
  } izquierda[] = {
      {"Caja: ingresos y gastos", 14, 14, 15},
      {"Periodo: Marzo 2026", 14, 32, 10},
      {"Fecha", 16, 46.5, 9},
      {"Concepto", 46, 46.5, 9},
      {"2026-03-20", 16, 53.5, 9.5},
      {"Venta del día", 46, 53.5, 9.5},
      {"Compra de insumos", 46, 60, 9.5},
      {"—", 46, 66.5, 9.5},
      {"Total ingresos", 120, 72.5, 10.5},
      {"Total gastos", 120, 78.5, 10.5},
      {"BALANCE", 120, 90.5, 12},
      {"Generado con Ventola.", 14, 287, 7},
  };
  for (const auto& l : izquierda) {
    SCOPED_TRACE(l.texto);
    const auto* t = d.buscar(l.texto);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cadena, l.texto);
    EXPECT_NEAR(t->x, l.x, 1e-3);
    EXPECT_NEAR(t->y, l.y, 1e-3);
    EXPECT_EQ(t->tamano, l.tamano);
  }
  EXPECT_EQ(d.buscar("Periodo")->color, "0.431 0.431 0.431");
  EXPECT_EQ(d.buscar("Fecha")->color, "1 1 1");
  EXPECT_EQ(d.buscar("Venta del día")->color, "0 0 0");

  const struct {
    std::string texto;
    double derecha, y;
  } derecha[] = {{"Ingreso", 150, 46.5}, {"Gasto", 194, 46.5},   {"$ 100.10", 150, 53.5},
                 {"$ 30.05", 194, 60},   {"$ 20.02", 194, 66.5}, {"$ 50.07", 194, 78.5},
                 {"$ 50.03", 192, 90.5}};
  for (const auto& l : derecha) {
    SCOPED_TRACE(l.texto);
    const auto* t = d.buscar(l.texto);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cadena, l.texto);
    EXPECT_NEAR(finDerecho(*t), l.derecha, 1e-2);
    EXPECT_NEAR(t->y, l.y, 1e-3);
  }
  // The income total shares its amount with the row: both at the totals' line too.
  EXPECT_EQ(d.contar("$ 100.10"), 2);

  // Navy column header, then the second row shaded; no other row is.
  std::vector<prueba::CajaDibujada> filas;
  for (const auto& r : d.rectangulos) {
    if (r.color == kNavy || r.color == kCebra) filas.push_back(r);
  }
  ASSERT_GE(filas.size(), 2u);
  const auto cabecera = std::find_if(filas.begin(), filas.end(), [](const auto& r) {
    return std::abs(r.y - 41) < 1e-3 && r.color == kNavy;
  });
  ASSERT_NE(cabecera, filas.end());
  EXPECT_NEAR(cabecera->x, 14, 1e-3);
  EXPECT_NEAR(cabecera->ancho, 182, 1e-3);
  EXPECT_NEAR(cabecera->alto, 8, 1e-3);
  const auto cebras =
      std::count_if(filas.begin(), filas.end(), [](const auto& r) { return r.color == kCebra; });
  EXPECT_EQ(cebras, 1);
  const auto cebra =
      std::find_if(filas.begin(), filas.end(), [](const auto& r) { return r.color == kCebra; });
  // The second row's box starts one row below the header: 49 + 6.5 = 55.5.
  EXPECT_NEAR(cebra->y, 55.5, 1e-3);
  EXPECT_NEAR(cebra->alto, 6.5, 1e-3);
  EXPECT_NEAR(cebra->ancho, 182, 1e-3);
}

TEST(pdf_caja_test, rows_break_after_35_then_every_40_without_repeating_the_header) {
  // Page one holds 35 rows, the last at 53.5 + 34 × 6.5 = 274.5. Later pages start their rows at
  // 20, so the first text is at 24.5 and the fortieth at 24.5 + 39 × 6.5 = 278. The totals then
  // open page four at 20 + 4 = 24.
  const Dibujo d = dibujar(muchos(115));  // 35 + 40 + 40
  EXPECT_EQ(d.paginas, 4);                // the totals do not fit under the last row
  const struct {
    int fila, pagina;
    double y;
  } casos[] = {{1, 1, 53.5}, {35, 1, 274.5}, {36, 2, 24.5},
               {75, 2, 278}, {76, 3, 24.5},  {115, 3, 278}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fila);
    const std::string concepto = "Movimiento " + std::to_string(c.fila);
    // Compared whole, because "Movimiento 1" is also the beginning of "Movimiento 10" and others.
    const auto it = std::find_if(d.textos.begin(), d.textos.end(),
                                 [&](const auto& t) { return t.cadena == concepto; });
    ASSERT_NE(it, d.textos.end());
    EXPECT_EQ(it->pagina, c.pagina);
    EXPECT_NEAR(it->y, c.y, 1e-3);
  }
  EXPECT_EQ(d.contar("Concepto"), 1);
  const auto* total = d.buscar("Total ingresos");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->pagina, 4);
  EXPECT_NEAR(total->y, 24, 1e-3);
  EXPECT_EQ(d.buscar("BALANCE")->pagina, 4);
  EXPECT_EQ(d.buscar("Generado con Ventola.")->pagina, 4);
}

TEST(pdf_caja_test, totals_stay_under_the_last_row_while_they_end_above_the_footer) {
  // 35 + 29 rows: the second page's rows end at 20 + 29 × 6.5 = 208.5.
  const Dibujo d = dibujar(muchos(64));
  EXPECT_EQ(d.paginas, 2);
  EXPECT_NEAR(d.buscar("Total ingresos")->y, 212.5, 1e-3);
  // 35 + 39 rows end at 273.5; the block would end at 299.5, past the footer line.
  const Dibujo e = dibujar(muchos(74));
  EXPECT_EQ(e.paginas, 3);
  EXPECT_EQ(e.buscar("Total gastos")->pagina, 3);
  EXPECT_NEAR(e.buscar("Total gastos")->y, 30, 1e-3);
}

TEST(pdf_caja_test, concept_shows_its_first_60_characters_on_one_line) {
  // Narrow letters, so the first 60 fit the column whole.
  const std::string ochenta =
      "Ñil fil lit ili jil tíl fiíl ilit jifl lilt tilj i.l, il1 fil lit ili jil tíl fi";
  // The limit counts characters, not bytes: the 60 kept here take 63 bytes because of one Ñ and
  // two í. No ellipsis marks this cut, and a line break inside a concept becomes a space.
  const std::vector<Movimiento> mes{{"gasto", "2026-03-01", ochenta, 5},
                                    {"gasto", "2026-03-01", "Primera\nsegunda", 5}};
  const Dibujo d = dibujar(mes);
  const auto* t = d.buscar("Ñil");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->cadena, "Ñil fil lit ili jil tíl fiíl ilit jifl lilt tilj i.l, il1 fi");
  const auto* dos = d.buscar("Primera");
  ASSERT_NE(dos, nullptr);
  EXPECT_EQ(dos->cadena, "Primera segunda");
}

TEST(pdf_caja_test, a_wide_concept_is_cut_short_of_the_amount_columns) {
  const std::string ochenta =
      "Ñandú compra de insumos para la panadería y pago al proveedor de harinas finas!!";
  const struct {
    const char* caso;
    std::string tipo, concepto;
    double monto;
  } casos[] = {
      {"income, ordinary amount", "ingreso", ochenta, 1250.5},
      {"expense", "gasto", ochenta, 5},
      {"capitals", "ingreso", std::string(60, 'W'), 12},
      {"line breaks", "ingreso", "Venta\n" + std::string(70, 'M'), 3},
      {"income wider than its column", "ingreso", ochenta, 1e20},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const Dibujo d = dibujar({{c.tipo, "2026-03-01", c.concepto, c.monto}});
    const prueba::TextoDibujado* concepto = nullptr;
    const prueba::TextoDibujado* monto = nullptr;
    // Both texts are found by place, since the cut concept is not known in advance: the first
    // row's text sits at 53.5 and the concept column starts at 46.
    for (const auto& t : d.textos) {
      if (t.pagina == 1 && std::abs(t.y - 53.5) < 1e-3 && t.x > 40 && t.x < 47) concepto = &t;
      if (t.pagina == 1 && std::abs(t.y - 53.5) < 1e-3 && t.cadena.starts_with("$ ")) monto = &t;
    }
    ASSERT_NE(concepto, nullptr);
    ASSERT_NE(monto, nullptr);
    // Cut, marked so, and from the start of the concept's first 60 characters.
    ASSERT_TRUE(concepto->cadena.ends_with("…")) << concepto->cadena;
    // The ellipsis takes three bytes in UTF-8. What is left must be a beginning of the concept
    // once its line breaks are turned into spaces.
    std::string visto = concepto->cadena.substr(0, concepto->cadena.size() - 3);
    std::string original = c.concepto;
    std::replace(original.begin(), original.end(), '\n', ' ');
    EXPECT_TRUE(original.starts_with(visto)) << concepto->cadena;
    EXPECT_GT(visto.size(), 10u);
    // It ends before the "Ingreso" column, and on an income row before its amount.
    EXPECT_LE(finDerecho(*concepto), 124 + 1e-6);
    // Matters for the 1e20 income: right-aligned at 150, so long an amount starts far left of its
    // column, and the concept must end earlier still.
    EXPECT_LT(finDerecho(*concepto), monto->x - 2);
    EXPECT_TRUE(prueba::textosFueraDeSitio(d).empty());
  }
}

TEST(pdf_caja_test, negative_balance_and_empty_filter) {
  const std::vector<Movimiento> mes{{"ingreso", "2026-03-01", "a", 5},
                                    {"gasto", "2026-02-01", "b", 12.5}};
  // With an empty filter the movements of both months count, 5 − 12.5 = −7.50, and the period
  // label keeps its trailing space.
  const Dibujo d = dibujar(mes, "");
  ASSERT_NE(d.buscar("Periodo:"), nullptr);
  EXPECT_EQ(d.buscar("Periodo:")->cadena, "Periodo: ");
  ASSERT_NE(d.buscar("$ -7.50"), nullptr);
}

TEST(pdf_caja_test, thousand_movements_read_back_whole_and_check) {
  VENTOLA_REQUIERE_LECTORES();
  std::vector<Movimiento> mes;
  for (int i = 0; i < 1000; ++i) {
    char fecha[16];
    // The quotient i / 33 runs from 0 to 30, so the days go from 31 down to 1 and stay valid
    // dates, newest first.
    std::snprintf(fecha, sizeof fecha, "2026-03-%02d", 31 - i / 33);
    // Half of the rows are incomes, 500 × 1.5 = 750.00, the total looked for below. The word after
    // the number keeps "Mov-1" from matching inside "Mov-10".
    mes.push_back({i % 2 ? "gasto" : "ingreso", fecha, "Mov-" + std::to_string(i) + " caja", 1.5});
  }
  const auto bytes = pdfCaja(mes, "2026-03");
  const Dibujo d =
      leerDibujo(texto(pdfCaja(mes, "2026-03", ModoEntrega::descargar, {.testMode = true})));
  EXPECT_EQ(d.paginas, 26);  // 35 + 24 × 40 + 5
  const std::string leido = prueba::verificarPdf(bytes, "caja-1000");
  for (int i = 0; i < 1000; ++i) {
    EXPECT_NE(leido.find("Mov-" + std::to_string(i) + " caja"), std::string::npos) << i;
  }
  EXPECT_NE(leido.find("$ 750.00"), std::string::npos);
  EXPECT_NE(leido.find("BALANCE"), std::string::npos);
}

}  // namespace
}  // namespace ventola
