// The payroll, overtime and settlement documents, read back with the outside
// readers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pdf_apoyo.hpp"
#include "ventola/acta.hpp"
#include "ventola/horas_extra.hpp"
#include "ventola/pdf_liquidacion.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/rol.hpp"

namespace ventola {
namespace {

using prueba::texto;

// Runs of blanks as one space: the layout reading pads columns.
std::string compacto(const std::string& s) {
  // Only blanks are joined. Line ends and form feeds stay, so a search still cannot run from one
  // line into the next and paginas can still count pages. \"Total      $ 532.00\" becomes \"Total
  // $ 532.00\".
  std::string out;
  for (char c : s) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// Checked with qpdf, then read back keeping each line's texts together, so a
// label and its amount are found on one line, in reading order.
std::string leer(const std::vector<std::uint8_t>& bytes, const std::string& nombre) {
  (void)prueba::verificarPdf(bytes, nombre);
  // verificarPdf has to run first because it leaves nombre.pdf in this folder for the command
  // below. The name is used for both files, so a repeated name overwrites the earlier pair.
  const auto dir = prueba::carpetaTemporal();
  const auto txt = dir / (nombre + ".layout.txt");
  // The quotes let the path hold blanks, but nombre itself must not contain a single quote, which
  // would end the argument early.
  const int rc = std::system(("pdftotext -layout -enc UTF-8 '" +
                              (dir / (nombre + ".pdf")).string() + "' '" + txt.string() + "'")
                                 .c_str());
  // An EXPECT, because the ASSERT forms return without a value and cannot be used in a function
  // that returns a string.
  EXPECT_EQ(rc, 0);
  return compacto(prueba::leerArchivo(txt));
}

// Finds each expected text after the end of the one before, so a text listed twice must appear
// twice. The expected texts are compacted like the reading, and each must fit within one line of
// it. A failed ASSERT leaves only this function, and the calling test goes on.
void contieneEnOrden(const std::string& leido, const std::vector<std::string>& esperados) {
  std::size_t desde = 0;
  for (const std::string& esperado : esperados) {
    const std::string e = compacto(esperado);
    const std::size_t en = leido.find(e, desde);
    ASSERT_NE(en, std::string::npos) << "«" << e << "» missing or out of order in:\n" << leido;
    desde = en + e.size();
  }
}

int paginas(const std::string& leido) {
  // pdftotext ends every page with a form feed, the last one included, so the count is the number
  // of pages.
  return static_cast<int>(std::count(leido.begin(), leido.end(), '\f'));
}

// Counts image objects in the raw bytes, not pictures on the page: one picture with transparency
// can bring a second object for its mask.
std::size_t imagenes(const std::vector<std::uint8_t>& bytes) {
  const std::string s = texto(bytes);
  std::size_t n = 0;
  for (std::size_t i = 0; (i = s.find("/Subtype /Image", i)) != std::string::npos; ++i) ++n;
  return n;
}

TEST(pdf_nomina_test, payroll_reads_back) {
  VENTOLA_REQUIERE_LECTORES();
  struct Caso {
    const char* nombre;
    EntradaRol entrada;
    std::vector<std::string> esperados;
  };
  // In the first case income is 482 + 50 = 532. The 9.45% contribution is 50.27, and with the 100
  // advance the deductions are 150.27, leaving 381.73. The employer's lines also start from 532: a
  // twelfth is 44.33 and a twenty-fourth is 22.17. The 40.17 does not depend on the pay, so the
  // empty entry shows it too. The second case must keep its negative net, 100 − 9.45 − 200 =
  // −109.45, and not stop at zero.
  const std::vector<Caso> casos{
      // Each string is one line of the page, label and amount together.
      {"ejemplo",
       {.empresa = "Ferretería Andina",
        .empleado = "Luis Toapanta",
        .cargo = "Bodeguero",
        .periodo = "Julio 2026",
        .sueldo = 482,
        .horasExtra = 50,
        .anticipos = 100,
        .fondosReserva = true},
       {"Rol de pagos", "Ferretería Andina Periodo: Julio 2026",
        "Empleado: Luis Toapanta (Bodeguero)", "INGRESOS", "Sueldo $ 482.00", "Horas extra $ 50.00",
        "Total $ 532.00", "DEDUCCIONES", "Aporte IESS (9.45%) $ 50.27", "Anticipos $ 100.00",
        "Total $ 150.27", "NETO A RECIBIR $ 381.73",
        "Provisiones / costo del empleador (informativo)", "Décimo tercero $ 44.33",
        "Décimo cuarto $ 40.17", "Fondos de reserva (8.33%) $ 44.32",
        "Aporte patronal IESS (11.15%) $ 59.32", "Vacaciones $ 22.17", "Generado con Ventola."}},
      {"negativo",
       {.empleado = "Ana", .sueldo = 100, .anticipos = 200},
       {"Empleado: Ana Periodo: —", "Aporte IESS (9.45%) $ 9.45", "Anticipos $ 200.00",
        "Total $ 209.45", "NETO A RECIBIR $ -109.45"}},
      {"vacio",
       {},
       {"Empleado: — Periodo: —", "Sueldo $ 0.00", "Aporte IESS (9.45%) $ 0.00",
        "NETO A RECIBIR $ 0.00", "Décimo cuarto $ 40.17"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto bytes = pdfRol(c.entrada, calcularRol(c.entrada));
    const std::string leido = leer(bytes, std::string("rol_") + c.nombre);
    contieneEnOrden(leido, c.esperados);
    EXPECT_EQ(paginas(leido), 1);
  }
  // Lines that are 0 are left out of the statement.
  const std::string vacio = leer(pdfRol({}, calcularRol({})), "rol_vacio");
  // Only these optional lines disappear. The pay and the contribution stay at $ 0.00, as the empty
  // case above expects.
  for (const char* ausente : {"Horas extra", "Otros ingresos", "Anticipos", "Otros descuentos"}) {
    EXPECT_EQ(vacio.find(ausente), std::string::npos) << ausente;
  }
}

TEST(pdf_nomina_test, overtime_reads_back) {
  VENTOLA_REQUIERE_LECTORES();
  // The hour is 482 / 240 = 2.00833, printed as 2.01, but the lines use the unrounded value: 10 ×
  // 1.5 × 2.00833 gives 30.13, where 2.01 would give 30.15. At double pay, 4 hours give 16.07 and
  // 8 give 32.13, for a total of 78.33.
  const EntradaHorasExtra e{.sueldo = 482,
                            .suplementariasDiurnas = 10,
                            .suplementariasNocturnas = 4,
                            .extraordinarias = 8};
  const auto bytes = pdfHorasExtra(calcularHorasExtra(e), e.sueldo);
  const std::string leido = leer(bytes, "horas_ejemplo");
  contieneEnOrden(leido, {"Horas extra", "Sueldo: $ 482.00. Valor hora: $ 2.01",
                          "Suplementarias diurnas (06:00–24:00) (10h, +50%) $ 30.13",
                          "Suplementarias nocturnas (24:00–06:00) (4h, +100%) $ 16.07",
                          "Extraordinarias (fines de semana/feriados) (8h, +100%) $ 32.13",
                          "Total a pagar $ 78.33", "Base: Art. 55 del Código del Trabajo",
                          "Leer el Código del Trabajo", "Generado con Ventola."});
  EXPECT_EQ(paginas(leido), 1);
  EXPECT_NE(texto(bytes).find("/URI (" + std::string(enlaces().codigoTrabajo) + ")"),
            std::string::npos);

  // Fractions of an hour are printed as they are, while whole hours above show no decimals. 2.5 ×
  // 1.5 × 2.00833 = 7.53, where the rounded hour would give 7.54. The same document also covers
  // the print mode.
  const auto fraccion =
      pdfHorasExtra(calcularHorasExtra({.sueldo = 482, .suplementariasDiurnas = 2.5}), 482,
                    ModoEntrega::imprimir);
  contieneEnOrden(leer(fraccion, "horas_fraccion"), {"(2.5h, +50%) $ 7.53"});
  EXPECT_NE(texto(fraccion).find("/OpenAction"), std::string::npos);
}

EntradaActa acta(std::string motivo) {
  // A complete record whose cause is the only thing that varies. The pay and dates are those of
  // the worked liquidation, so its figures hold here too: with desahucio the total is 5351.96 less
  // the 2400 for dismissal, 2951.96. The date of the record is separate from the last day of work.
  EntradaActa e;
  e.empleador = "Comercial Andrade";
  e.rucEmpleador = "1790012345001";
  e.trabajador = "Rosa Quishpe";
  e.cedula = "1712345678";
  e.cargo = "Cajera";
  e.ciudad = "Quito";
  e.fecha = "2025-07-08";
  e.calculo = {.sueldo = 600,
               .fechaIngreso = "2022-03-15",
               .fechaSalida = "2025-06-30",
               .motivo = std::move(motivo)};
  return e;
}

TEST(pdf_nomina_test, settlement_shows_the_liquidation_lines) {
  VENTOLA_REQUIERE_LECTORES();
  // The causes change which rows there are, so each one compares a different list.
  for (const char* motivo : {"despido_intempestivo", "desahucio", "renuncia", "mutuo_acuerdo"}) {
    SCOPED_TRACE(motivo);
    const EntradaActa e = acta(motivo);
    const ResultadoLiquidacion liq = calcularLiquidacion(e.calculo);
    std::vector<std::string> filas;
    // The expected rows are built from the calculation, not typed in. pdfActa receives only the
    // record and has to reach the same rows by itself, so the two documents cannot drift apart in
    // wording, amounts or order.
    for (const Rubro& r : liq.rubros) filas.push_back(r.concepto + " " + textoDinero(r.valor));
    const std::string deActa = leer(pdfActa(e), std::string("acta_") + motivo);
    const std::string deLiquidacion =
        leer(pdfLiquidacion(liq, e.calculo), std::string("liq_") + motivo);
    contieneEnOrden(deActa, filas);
    contieneEnOrden(deLiquidacion, filas);
    // A new search from the top: the total is checked as a line of its own.
    contieneEnOrden(deActa, {"Total a recibir " + textoDinero(liq.total)});
    EXPECT_EQ(paginas(deActa), 1);
  }
}

TEST(pdf_nomina_test, settlement_reads_back_with_its_parts) {
  VENTOLA_REQUIERE_LECTORES();
  EntradaActa e = acta("desahucio");
  // A protection handed in by some other way never reaches the record.
  e.calculo.proteccion = "discapacidad";
  const std::string leido = leer(pdfActa(e), "acta_desahucio");
  // The names at the end share one line because the two signature columns are read side by side.
  // The total of 2951.96 is the one without any protection, so an added row would show up here as
  // well as in the checks below.
  contieneEnOrden(leido,
                  {"Acta de finiquito",
                   "Empleador: Comercial Andrade RUC: 1790012345001 Quito, 8 de julio de 2025",
                   "Trabajador: Rosa Quishpe C.I.: 1712345678", "Cargo: Cajera",
                   "Periodo: 2022-03-15 a 2025-06-30 (3a 3m 15d). Motivo: Desahucio.",
                   "Bonificación por desahucio (Art. 185) $ 450.00", "Total a recibir $ 2951.96",
                   "mediante desahucio.", "Comercial Andrade Rosa Quishpe", "EMPLEADOR TRABAJADOR",
                   "Generado con Ventola."});
  EXPECT_EQ(leido.find("Discapacidad"), std::string::npos);
  EXPECT_EQ(leido.find("Indemnización por despido"), std::string::npos);
}

TEST(pdf_nomina_test, settlement_signatures_are_drawn_or_left_out) {
  VENTOLA_REQUIERE_LECTORES();
  const std::string firma = prueba::dataUrl("image/png", prueba::png(96, 36, 4));
  struct Caso {
    const char* nombre;
    std::string empleador, trabajador;
    // How many signatures should be drawn, not how many were handed in: a broken one counts as
    // none and must not take the other with it.
    std::size_t imagenes;
  };
  const std::vector<Caso> casos{
      {"sin_firmas", "", "", 0},
      {"ambas", firma, firma, 2},
      {"solo_trabajador", "", firma, 1},
      {"rota", "data:image/png;base64,iVBORw0KGgo=", firma, 1},  // left out, document goes on
      {"no_es_imagen", "hola", "data:text/plain;base64,aG9sYQ==", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntradaActa e = acta("despido_intempestivo");
    e.firmaEmpleador = c.empleador;
    e.firmaTrabajador = c.trabajador;
    // The rates and the mode are passed only to reach the options, which come last.
    const auto bytes = pdfActa(e, kTasas, ModoEntrega::descargar, {.testMode = true});
    // With no signatures expected both limits are 0, so the count must be exactly zero. With two,
    // anything from 2 to 4 passes.
    EXPECT_GE(imagenes(bytes), c.imagenes);
    EXPECT_LE(imagenes(bytes), 2 * c.imagenes);  // an alpha channel adds a mask image
    const std::string leido = leer(bytes, std::string("acta_") + c.nombre);
    // The rules, names and captions are there with or without signatures.
    contieneEnOrden(leido, {"Comercial Andrade Rosa Quishpe", "EMPLEADOR TRABAJADOR"});
    EXPECT_EQ(paginas(leido), 1);
  }
}

TEST(pdf_nomina_test, empty_records_still_make_documents) {
  VENTOLA_REQUIERE_LECTORES();
  // Inside this test the name hides the acta function above. An empty cause prints a dash in the
  // period line, yet the closing sentence still has wording for it, a voluntary resignation. The
  // employer line has no RUC label when the number is blank.
  const std::string acta = leer(pdfActa({}), "acta_vacia");
  contieneEnOrden(acta, {"Empleador: — —, —", "Trabajador: —", "Cargo: —",
                         "Periodo: — a — (0a 0m 0d). Motivo: —.", "Total a recibir $ 0.00",
                         "mediante renuncia voluntaria.", "— —", "EMPLEADOR TRABAJADOR"});
  // A pay of zero must give an hour value and a total of zero.
  const std::string horas = leer(pdfHorasExtra({}, 0), "horas_vacio");
  contieneEnOrden(horas, {"Sueldo: $ 0.00. Valor hora: $ 0.00", "Total a pagar $ 0.00"});
}

}  // namespace
}  // namespace ventola
