/*
 * Runs the document history against stored lists written out as JSON text: what it shows for a
 * record, which PDF it makes again, how a deleted record is put back and what a backup would
 * change. The first tests turn lists into sections and entries, and the PDF tests compare the
 * history's bytes with those of the tool's own function for the same record. The undo and restore
 * tests work on texts alone: they pass in what is stored and inspect the returned text, rescue or
 * summary. Two rates tables, the current one and a later one with different rates, show which
 * results follow the law in force. Small helpers build and read the lists, so most cases are rows
 * of a table.
 */
#include "ventola/historial.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf_apoyo.hpp"
#include "ventola/acta.hpp"
#include "ventola/carta.hpp"
#include "ventola/catalogo.hpp"
#include "ventola/cobro.hpp"
#include "ventola/contrato.hpp"
#include "ventola/cv.hpp"
#include "ventola/horas_extra.hpp"
#include "ventola/liquidacion.hpp"
#include "ventola/pagare.hpp"
#include "ventola/pdf_liquidacion.hpp"
#include "ventola/proforma.hpp"
#include "ventola/recibo.hpp"
#include "ventola/registro.hpp"
#include "ventola/rol.hpp"

namespace ventola {
namespace {

using Linea = DineroHistorial::Linea;

// The text must be valid JSON, because the result is dereferenced without a check. Use it for
// literals and for texts the tests expect to parse.
Json leer(std::string_view texto) { return *leerJson(texto); }

// A later release's table: every rate moved.
constexpr TasasLegales kTasasSiguientes{.vigencia = "2027",
                                        .sbu = 500,
                                        .iva = 16,
                                        .iessPersonal = 10,
                                        .iessPatronal = 12,
                                        .fondosReserva = 8.5,
                                        .nota = ""};

// esperadas holds, in order, the first text line, the second one, the amount and an optional sum
// of money attached to one of the two lines.
struct CasoLineas {
  std::string nombre;
  std::string clave;
  std::string registro;
  LineasHistorial esperadas;
};

// Read back from a stored list, as the screen gets them.
LineasHistorial lineasGuardadas(const std::string& clave, const std::string& registro,
                                const TasasLegales& tasas = kTasas) {
  // The record is wrapped as a list of one under its own key, so the store holds a single kind and
  // the result should be one section with one entry.
  const auto secciones = seccionesHistorial({{clave, "[" + registro + "]"}}, tasas);
  // gtest's ASSERT macros need a function returning void, so this helper reports the failure
  // itself and returns empty lines. Without the early return the indexing below would read past
  // the end.
  if (secciones.size() != 1 || secciones[0].entradas.size() != 1) {
    ADD_FAILURE() << clave << ": expected one section with one entry";
    return {};
  }
  return secciones[0].entradas[0].lineas;
}

TEST(historial_test, lines_and_amount_of_every_kind) {
  // An amount of nullopt and one of 0.0 mean different things. Letters, CVs, contracts, settlement
  // records and catalogues have no amount, even when the record holds a salary, as the settlement
  // record does. The other kinds have one, and it is 0.0 when the value is absent or unreadable,
  // as with "abc" or "x". Linea::primera and Linea::segunda tell which line the extra money
  // belongs to: the line reading "Sueldo" is the first for a liquidation and the second for
  // overtime.
  const std::vector<CasoLineas> casos = {
      // 2 × 10 + 1 × 0.05 = 20.05; IVA 15% 3.0075 → 3.01; total 23.06.
      {"proforma",
       "ventola:proformas",
       R"({"id":"p1","fecha":"2026-03-01","numero":"P-0001","cliente":{"nombre":"Ana"},
           "items":[{"descripcion":"A","cantidad":2,"precio":10},
                    {"descripcion":"B","cantidad":1,"precio":0.05}],"conIva":true})",
       {"Ana", "P-0001, 2026-03-01, 2 ítem(s)", 23.06, std::nullopt}},
      {"proforma without client, number or items",
       "ventola:proformas",
       R"({"id":"p2","fecha":"2026-03-02","numero":"","cliente":{"nombre":""},"items":[],
           "conIva":false})",
       {"Sin cliente", "2026-03-02, 0 ítem(s)", 0.0, std::nullopt}},
      // Without VAT: 3 × 1.5 = 4.5.
      {"proforma without VAT, one item",
       "ventola:proformas",
       R"({"fecha":"2026-03-03","items":[{"cantidad":"3","precio":"1.5"}],"conIva":false})",
       {"Sin cliente", "2026-03-03, 1 ítem(s)", 4.5, std::nullopt}},
      {"receipt",
       "ventola:recibos",
       R"({"id":"r1","recibiDe":"Luis","fecha":"2026-01-05","concepto":"Arriendo","monto":"250.5"})",
       {"Luis", "2026-01-05, Arriendo", 250.5, std::nullopt}},
      {"receipt without payer or concept",
       "ventola:recibos",
       R"({"recibiDe":"","fecha":"2026-01-06","concepto":"","monto":0})",
       {"Sin nombre", "2026-01-06, sin concepto", 0.0, std::nullopt}},
      // Edited by hand: an object where a text belongs has no text, never "[object Object]".
      {"receipt with objects for texts",
       "ventola:recibos",
       R"({"recibiDe":{"nombre":"Luis"},"fecha":"2026-01-07","concepto":{"a":[1]},"monto":5})",
       {"Sin nombre", "2026-01-07, sin concepto", 5.0, std::nullopt}},
      // 600 − 9.45% (56.70) = 543.30.
      {"payroll",
       "ventola:nominas",
       R"({"empleado":"Rosa","periodo":"Julio 2026","cargo":"Cajera","sueldo":600})",
       {"Rosa", "Julio 2026, Cajera", 543.3, std::nullopt}},
      {"payroll without employee or position",
       "ventola:nominas",
       R"({"empleado":"","periodo":"Agosto 2026","cargo":""})",
       {"Sin empleado", "Agosto 2026", 0.0, std::nullopt}},
      {"liquidation",
       "ventola:liquidaciones",
       R"({"sueldo":600,"fechaIngreso":"2025-01-01","fechaSalida":"2025-12-31","motivo":"renuncia"})",
       {"Sueldo", "2025-01-01 a 2025-12-31",
        calcularLiquidacion({.sueldo = 600,
                             .fechaIngreso = "2025-01-01",
                             .fechaSalida = "2025-12-31",
                             .motivo = "renuncia"})
            .total,
        DineroHistorial{Linea::primera, 600}}},
      {"liquidation without dates",
       "ventola:liquidaciones",
       R"({"sueldo":"abc"})",
       {"Sueldo", " a ", 0.0, DineroHistorial{Linea::primera, 0}}},
      // An hour of 480 / 240 = 2; 10 daytime hours at +50%: 10 × 2 × 1.5 = 30.
      {"overtime",
       "ventola:horas",
       R"({"sueldo":"480","suplementariasDiurnas":10})",
       {"Horas extra", "Sueldo", 30.0, DineroHistorial{Linea::segunda, 480}}},
      {"dismissal notice",
       "ventola:cartas",
       R"({"tipo":"desahucio","trabajador":"Juan","empresa":"ACME"})",
       {"AVISO DE DESAHUCIO", "Juan, ACME", std::nullopt, std::nullopt}},
      {"letter of an unknown kind reads as a resignation",
       "ventola:cartas",
       R"({"tipo":"otro"})",
       {"RENUNCIA VOLUNTARIA", ", ", std::nullopt, std::nullopt}},
      {"cv",
       "ventola:cv",
       R"({"nombre":"Eva","profesion":"Contadora","plantilla":"moderna"})",
       {"Eva", "Contadora, plantilla moderna", std::nullopt, std::nullopt}},
      {"cv without name, profession or template",
       "ventola:cv",
       R"({"nombre":""})",
       {"Sin nombre", "plantilla clasica", std::nullopt, std::nullopt}},
      {"contract",
       "ventola:contratos",
       R"({"tipo":"arriendo","parteA":{"nombre":"Casa Sol"},"parteB":{"nombre":"Juan"}})",
       {"Arriendo", "Casa Sol y Juan", std::nullopt, std::nullopt}},
      {"contract of an unknown kind, one party",
       "ventola:contratos",
       R"({"tipo":"zzz","parteA":{"nombre":"ACME"},"parteB":{"nombre":""}})",
       {"Trabajo", "ACME", std::nullopt, std::nullopt}},
      {"settlement record",
       "ventola:finiquitos",
       R"({"trabajador":"Pedro","cargo":"Bodeguero","fechaSalida":"2026-02-28","sueldo":700})",
       {"Pedro", "Bodeguero, 2026-02-28", std::nullopt, std::nullopt}},
      {"settlement record without worker or position",
       "ventola:finiquitos",
       R"({"fechaSalida":"2026-02-28"})",
       {"Sin trabajador", "2026-02-28", std::nullopt, std::nullopt}},
      {"collection letter",
       "ventola:cobros",
       R"({"deudor":"Tienda Sol","concepto":"Factura 12","monto":75})",
       {"Tienda Sol", "Factura 12", 75.0, std::nullopt}},
      {"collection letter without debtor",
       "ventola:cobros",
       R"({"deudor":"","concepto":"","monto":"x"})",
       {"Sin cliente", "", 0.0, std::nullopt}},
      {"promissory note",
       "ventola:pagares",
       R"({"numero":"PG-0003","deudor":"Carla","fechaVencimiento":"2026-09-30","monto":1500})",
       {"Carla", "PG-0003, vence 2026-09-30", 1500.0, std::nullopt}},
      {"promissory note without number, debtor or due date",
       "ventola:pagares",
       R"({"numero":"","deudor":"","fechaVencimiento":"","monto":20})",
       {"Sin deudor", "vence —", 20.0, std::nullopt}},
      {"catalogue",
       "ventola:catalogos",
       R"({"titulo":"Verano","emisor":{"nombre":"Sol"},"items":[{"nombre":"a"},{"nombre":"b"}]})",
       {"Verano", "Sol, 2 producto(s)", std::nullopt, std::nullopt}},
      {"catalogue without title, business or items",
       "ventola:catalogos",
       R"({"titulo":""})",
       {"Catálogo", ", 0 producto(s)", std::nullopt, std::nullopt}},
  };
  // Blank parts are handled by kind, and the expected texts fix that. Payroll without a position
  // drops the separator and leaves "Agosto 2026", while a letter without names keeps ", " and a
  // liquidation without dates keeps " a ".
  for (const CasoLineas& c : casos) {
    // The case name goes into the message because one loop covers the whole table, and EXPECT lets
    // the remaining rows run after a mismatch.
    EXPECT_EQ(lineasGuardadas(c.clave, c.registro), c.esperadas) << c.nombre;
  }
}

// The history stores what was typed in, not the results, so the same record gives another amount
// once the rates change.
TEST(historial_test, a_later_rates_table_changes_payroll_liquidation_and_proforma_amounts) {
  struct Caso {
    std::string clave, registro;
    double ahora, despues;
  };
  const Json liquidacion = leer(
      R"({"sueldo":600,"fechaIngreso":"2024-01-01","fechaSalida":"2025-06-30","motivo":"despido"})");
  // The expected totals for the liquidation come from the calculator itself. That row therefore
  // checks that the history hands its rates table on, not that the formula is right; the other two
  // rows have fixed figures.
  const EntradaLiquidacion entrada = leerEntradaLiquidacion(liquidacion);
  const std::vector<Caso> casos = {
      // 100 + IVA: 15% → 115, 16% → 116.
      {"ventola:proformas", R"({"items":[{"cantidad":1,"precio":100}],"conIva":true})", 115, 116},
      // 1000 − 9.45% = 905.50; − 10% = 900.
      {"ventola:nominas", R"({"empleado":"Rosa","sueldo":1000})", 905.5, 900},
      // The décimo cuarto follows the basic salary (482 → 500).
      {"ventola:liquidaciones", liquidacion.dump(), calcularLiquidacion(entrada, kTasas).total,
       calcularLiquidacion(entrada, kTasasSiguientes).total},
  };
  for (const Caso& c : casos) {
    // With no table given, the helper falls back to kTasas, so this is the amount under the
    // current rates.
    EXPECT_EQ(lineasGuardadas(c.clave, c.registro).monto, c.ahora) << c.clave;
    EXPECT_EQ(lineasGuardadas(c.clave, c.registro, kTasasSiguientes).monto, c.despues) << c.clave;
    // Guards the table itself: if both rates gave the same amount, the row would pass even when
    // the history ignored the table it was given.
    EXPECT_NE(c.ahora, c.despues) << c.clave;
  }
}

TEST(historial_test, sections_in_table_order_only_with_records) {
  // Each key maps to the raw text as stored. Four of these nine keys must produce a section; the
  // rest are empty, unreadable, of the wrong shape or not part of the history.
  const Almacen almacen = {
      {"ventola:catalogos", R"([{"id":"k"}])"},
      {"ventola:proformas", R"([{"id":"p2"},{"id":"p1"}])"},
      {"ventola:recibos", "[]"},                      // empty: no section
      {"ventola:nominas", "{no es json"},             // unreadable: no section
      {"ventola:cartas", R"({"id":"no es lista"})"},  // not a list: no section
      {"ventola:cv", R"([1,"x",null,{"id":"c1"}])"},  // only the object is a record
      {"ventola:movimientos", R"([{"id":"m"}])"},     // listed by the cash book only
      {"ventola:emisor", R"({"nombre":"Sol"})"},
      {"ventola:pagares", R"([{"id":7},{"monto":1},{"id":""}])"},
  };
  const auto secciones = seccionesHistorial(almacen);
  std::vector<std::string> titulos;
  for (const auto& s : secciones) titulos.emplace_back(s.titulo);
  // The expected order is neither the one written above nor the alphabetical one: catalogues come
  // first in both of those and last here. It follows the order of the history's own table of
  // kinds.
  EXPECT_EQ(titulos,
            (std::vector<std::string>{"Proformas", "Hojas de vida", "Pagarés", "Catálogos"}));

  ASSERT_EQ(secciones[0].entradas.size(), 2u);
  EXPECT_EQ(secciones[0].entradas[0].id, "p2");  // list order, newest first
  EXPECT_EQ(secciones[0].entradas[1].id, "p1");
  // indice counts from 0, so the second record has 1.
  EXPECT_EQ(secciones[0].entradas[1].indice, 1u);
  // The position among the records, as a delete rewrites the list.
  ASSERT_EQ(secciones[1].entradas.size(), 1u);
  // The object is fourth in the stored array, but the three values before it are not records and
  // are not counted, so its index is 0 and not 3.
  EXPECT_EQ(secciones[1].entradas[0].indice, 0u);
  // Only a text id can be deleted or opened.
  ASSERT_EQ(secciones[2].entradas.size(), 3u);
  // The three ids are the number 7, a missing one and an empty text. They all read as empty, yet
  // the records are still listed.
  for (const auto& e : secciones[2].entradas) EXPECT_EQ(e.id, "") << e.indice;

  // A store with nothing in it and one holding only the cash book both give no sections.
  EXPECT_TRUE(seccionesHistorial({}).empty());
  EXPECT_TRUE(seccionesHistorial({{"ventola:movimientos", R"([{"id":"m"}])"}}).empty());
}

// Ties the history's table to the two it depends on: the record lists, looked up by key, and the
// tools, looked up by route. A new kind must exist in both, and must be added to the expected list
// below.
TEST(historial_test, every_kind_names_its_list_its_tool_and_its_file) {
  std::vector<std::string> claves;
  for (const TipoHistorial& t : tiposHistorial()) {
    claves.emplace_back(t.clave);
    EXPECT_TRUE(topeLista(t.clave)) << t.clave << " is not a record list";
    EXPECT_NE(buscarPorRuta(t.ruta), nullptr) << t.ruta << " is not a tool";
    // Compares addresses, not contents: the lookup has to return the entry in the table itself and
    // not a copy or another entry with equal fields.
    EXPECT_EQ(tipoHistorial(t.clave), &t);
  }
  // The order matters as well as the names, since sections are shown in it.
  EXPECT_EQ(claves,
            (std::vector<std::string>{"ventola:proformas", "ventola:recibos", "ventola:nominas",
                                      "ventola:liquidaciones", "ventola:horas", "ventola:cartas",
                                      "ventola:cv", "ventola:contratos", "ventola:finiquitos",
                                      "ventola:cobros", "ventola:pagares", "ventola:catalogos"}));
  // An empty object is enough to count as a record, so each list here yields a section. Collection
  // letters are given before the CV but come after it in the result.
  const auto secciones = seccionesHistorial(
      {{"ventola:nominas", R"([{}])"}, {"ventola:cobros", R"([{}])"}, {"ventola:cv", R"([{}])"}});
  ASSERT_EQ(secciones.size(), 3u);
  EXPECT_EQ(secciones[0].archivo, "rol-de-pagos-ventola.pdf");
  EXPECT_EQ(secciones[0].ruta, "/nomina");
  EXPECT_EQ(secciones[1].archivo, "hoja-de-vida-ventola.pdf");
  EXPECT_EQ(secciones[2].archivo, "carta-cobro-ventola.pdf");
  EXPECT_EQ(secciones[2].ruta, "/cobro");
}

// --- Documents made again --------------------------------------------------

std::string conFirma(std::string registro) {
  // Fills the placeholder in a record with a signature that can be drawn. A record without the
  // placeholder comes back unchanged.
  const std::string firma = prueba::firmaPng();
  // Searches from the start again after each replacement, so several signatures in one record are
  // filled. The loop ends because the signature text does not itself contain "$FIRMA"; the 6 below
  // is the length of that placeholder.
  for (std::string::size_type p; (p = registro.find("$FIRMA")) != std::string::npos;)
    registro.replace(p, 6, firma);
  return registro;
}

// One record and the direct way to make its PDF. propio is a plain function pointer, so the
// lambdas used for it cannot capture anything: whatever they need has to come in through the four
// parameters, and a kind that does not use the rates leaves that parameter unnamed.
struct CasoPdf {
  std::string clave;
  std::string registro;
  // The tool's own call for the same record.
  std::vector<std::uint8_t> (*propio)(const Json&, const TasasLegales&, ModoEntrega,
                                      const pdf::Options&);
};

// One well-filled record for each of the twelve kinds, in the order of the history's table.
// Nothing compares this list with that table, so a new kind has to be added here by hand to be
// covered by the PDF tests.
std::vector<CasoPdf> casosPdf() {
  return {
      {"ventola:proformas",
       R"({"id":"p1","fecha":"2026-03-01","numero":"P-0001","notas":"Válida 15 días",
           "emisor":{"nombre":"Sol","ruc":"0999999999001","direccion":"Quito","telefono":"099"},
           "cliente":{"nombre":"Ana","identificacion":"0102030405"},
           "items":[{"descripcion":"Silla","cantidad":2,"precio":45.5},{"descripcion":"","cantidad":"","precio":""}],
           "conIva":true,"firma":"$FIRMA"})",
       [](const Json& r, const TasasLegales& t, ModoEntrega m, const pdf::Options& o) {
         // A proforma takes the IVA rate alone, not the whole table.
         return pdfProforma(leerProforma(r), t.iva, m, o);
       }},
      {"ventola:recibos",
       R"({"id":"r1","emisor":"Ferretería Luz","recibiDe":"Ana","monto":1234.56,"concepto":"Abono",
           "fecha":"2026-07-08","firma":"$FIRMA"})",
       [](const Json& r, const TasasLegales&, ModoEntrega m, const pdf::Options& o) {
         return pdfRecibo(leerRecibo(r), m, o);
       }},
      {"ventola:nominas",
       R"({"id":"n1","empresa":"Sol","empleado":"Rosa","cargo":"Cajera","periodo":"Julio 2026",
           "sueldo":"820.5","horasExtra":30,"otrosIngresos":0,"anticipos":50,"otrosDescuentos":0,
           "fondosReserva":true})",
       [](const Json& r, const TasasLegales& t, ModoEntrega m, const pdf::Options& o) {
         const EntradaRol e = leerEntradaRol(r);
         // The entry goes first and the result worked out from it second; both come from the same
         // e, so the inputs and the figures on the page agree.
         return pdfRol(e, calcularRol(e, t), m, o);
       }},
      {"ventola:liquidaciones",
       R"({"id":"l1","sueldo":600,"fechaIngreso":"2022-03-15","fechaSalida":"2025-06-30",
           "motivo":"despido","region":"costa","periodoPrueba":false,"diasVacacionesGozados":3})",
       [](const Json& r, const TasasLegales& t, ModoEntrega m, const pdf::Options& o) {
         const EntradaLiquidacion e = leerEntradaLiquidacion(r);
         // Here the result comes first and the entry second, the reverse of pdfRol.
         return pdfLiquidacion(calcularLiquidacion(e, t), e, m, o);
       }},
      {"ventola:horas",
       R"({"id":"h1","sueldo":720,"suplementariasDiurnas":8,"suplementariasNocturnas":"2",
           "extraordinarias":4})",
       [](const Json& r, const TasasLegales&, ModoEntrega m, const pdf::Options& o) {
         const EntradaHorasExtra e = leerEntradaHorasExtra(r);
         // The overtime calculation takes no rates table, so this document stays the same when the
         // rates change. The salary is passed separately from the result.
         return pdfHorasExtra(calcularHorasExtra(e), e.sueldo, m, o);
       }},
      {"ventola:cartas",
       R"({"id":"c1","tipo":"renuncia","trabajador":"Juan","cedula":"0102030405","cargo":"Chofer",
           "empresa":"ACME","representante":"Luis","ciudad":"Quito","fecha":"2026-05-04",
           "ultimoDia":"2026-05-19","motivo":"Estudios","agradecimiento":true,"firma":"$FIRMA"})",
       [](const Json& r, const TasasLegales&, ModoEntrega m, const pdf::Options& o) {
         return pdfCarta(leerCarta(r), m, o);
       }},
      {"ventola:cv",
       R"({"id":"v1","plantilla":"tecnica","nombre":"Eva","profesion":"Contadora","email":"eva@x.ec",
           "perfil":"Ordenada.\nPuntual.","experiencia":[{"cargo":"Asistente","empresa":"Sol",
           "periodo":"2020-2024","descripcion":"Cuentas"}],"habilidades":["Excel","ventas"],
           "idiomas":["Español"]})",
       [](const Json& r, const TasasLegales&, ModoEntrega m, const pdf::Options& o) {
         const HojaDeVida cv = leerCv(r);
         // The layout comes from the record's own plantilla, as the history has no other source
         // for it.
         return pdfHojaDeVida(cv, cv.plantilla, m, o);
       }},
      {"ventola:contratos",
       R"({"id":"k1","tipo":"servicios","parteA":{"nombre":"Sol","id":"0999999999001"},
           "parteB":{"nombre":"Eva","id":"0102030405"},"ciudad":"Quito","fecha":"2026-02-01",
           "extra":{"objeto":"Contabilidad","honorarios":"300","duracion":"6 meses"},
           "firmaA":"$FIRMA","firmaB":""})",
       [](const Json& r, const TasasLegales&, ModoEntrega m, const pdf::Options& o) {
         return pdfContrato(leerContrato(r), m, o);
       }},
      {"ventola:finiquitos",
       R"({"id":"f1","empleador":"Sol","rucEmpleador":"0999999999001","trabajador":"Pedro",
           "cedula":"0102030405","cargo":"Bodeguero","ciudad":"Quito","fecha":"2026-03-01",
           "sueldo":700,"fechaIngreso":"2023-01-02","fechaSalida":"2026-02-28","motivo":"renuncia",
           "firmaEmpleador":"$FIRMA","firmaTrabajador":""})",
       [](const Json& r, const TasasLegales& t, ModoEntrega m, const pdf::Options& o) {
         // The settlement record is given the table itself and not a finished result, unlike
         // payroll and liquidation.
         return pdfActa(leerEntradaActa(r), t, m, o);
       }},
      {"ventola:cobros",
       R"({"id":"b1","acreedor":"Sol","deudor":"Tienda","monto":75,"concepto":"Factura 12",
           "fechaVencimiento":"2026-01-31","ciudad":"Quito","fecha":"2026-02-10","tono":"firme",
           "firma":"$FIRMA"})",
       [](const Json& r, const TasasLegales&, ModoEntrega m, const pdf::Options& o) {
         return pdfCobro(leerCobro(r), m, o);
       }},
      {"ventola:pagares",
       R"({"id":"g1","numero":"PG-0003","deudor":"Carla","cedulaDeudor":"0102030405",
           "acreedor":"Sol","monto":1500,"fechaEmision":"2026-01-10","fechaVencimiento":"2026-09-30",
           "ciudad":"Quito","lugarPago":"Quito","interes":"12","firma":"$FIRMA"})",
       [](const Json& r, const TasasLegales&, ModoEntrega m, const pdf::Options& o) {
         return pdfPagare(leerPagare(r), m, o);
       }},
      {"ventola:catalogos",
       R"({"id":"t1","titulo":"Verano","emisor":{"nombre":"Sol","telefono":"099","email":"a@b.ec"},
           "items":[{"nombre":"Gorra","descripcion":"Roja","precio":"8.5"},{"nombre":"Toalla","precio":12}],
           "notas":"Precios con IVA","fecha":"2026-01-15"})",
       [](const Json& r, const TasasLegales&, ModoEntrega m, const pdf::Options& o) {
         return pdfCatalogo(leerCatalogo(r), m, o);
       }},
  };
}

// The history must call the tool's reader, calculator and PDF function with the same arguments as
// the tool. Comparing whole outputs catches a wrong rate, mode or option without having to parse
// the page.
TEST(historial_test, documents_made_again_are_the_tools_own_bytes) {
  // The same options go to both sides, because the comparison is byte for byte.
  const pdf::Options prueba{.testMode = true};
  for (const CasoPdf& c : casosPdf()) {
    const Json registro = leer(conFirma(c.registro));
    // Two tables by two delivery modes give four comparisons for a record, so neither a fixed
    // table nor a fixed mode inside the history would pass unnoticed.
    for (const TasasLegales& tasas : {kTasas, kTasasSiguientes}) {
      for (ModoEntrega modo : {ModoEntrega::descargar, ModoEntrega::imprimir}) {
        const auto bytes = pdfHistorial(c.clave, registro, tasas, modo, prueba);
        // Needed beside the equality below: an empty result means no document, and two empty
        // results would compare equal.
        EXPECT_FALSE(bytes.empty()) << c.clave;
        EXPECT_EQ(bytes, c.propio(registro, tasas, modo, prueba))
            << c.clave << " " << tasas.vigencia;
      }
    }
    // The record as the history reads it from its stored list.
    const Json guardado = cargarLista(escribirJson(Json::array({registro})))[0];
    // The expected bytes come from the record before it was written out, so a value altered by
    // storing and loading it would show up as a difference.
    EXPECT_EQ(pdfHistorial(c.clave, guardado, kTasas, ModoEntrega::descargar, prueba),
              c.propio(registro, kTasas, ModoEntrega::descargar, prueba))
        << c.clave;
  }
}

TEST(historial_test, the_rates_in_force_reach_the_documents_that_use_them) {
  const pdf::Options prueba{.testMode = true};
  for (const CasoPdf& c : casosPdf()) {
    const Json registro = leer(conFirma(c.registro));
    // These four are the kinds whose lambdas above use the rates table.
    const bool conTasas = c.clave == "ventola:proformas" || c.clave == "ventola:nominas" ||
                          c.clave == "ventola:liquidaciones" || c.clave == "ventola:finiquitos";
    // Checks both directions. A listed kind must change with the table, and a kind that is not
    // listed must give the same bytes under both, so a new dependency on the rates fails here
    // until the condition above is updated.
    EXPECT_EQ(pdfHistorial(c.clave, registro, kTasas, ModoEntrega::descargar, prueba) !=
                  pdfHistorial(c.clave, registro, kTasasSiguientes, ModoEntrega::descargar, prueba),
              conTasas)
        << c.clave;
  }
}

TEST(historial_test, no_document_for_an_unknown_list_or_a_value_that_is_no_record) {
  const Json recibo = leer(R"({"recibiDe":"Ana","monto":5})");
  // The first four rows pair a good record with a key that is not in the history, one of them
  // merely lacking the "ventola:" prefix. The last four pair a known key with a value that is not
  // an object: null, a text, a list and a number.
  const std::vector<std::pair<std::string, Json>> casos = {
      {"ventola:movimientos", recibo},
      {"ventola:emisor", recibo},
      {"", recibo},
      {"proformas", recibo},
      {"ventola:recibos", Json()},
      {"ventola:recibos", "texto"},
      {"ventola:recibos", Json::array({recibo})},
      {"ventola:cv", 5},
  };
  for (const auto& [clave, registro] : casos) {
    // Refusal is reported as empty bytes, which callers can test for before handing the document
    // on.
    EXPECT_TRUE(pdfHistorial(clave, registro).empty()) << clave << " " << registro.dump();
  }
  // An empty record still makes the tool's empty document, as the tool would.
  EXPECT_FALSE(pdfHistorial("ventola:recibos", Json::object()).empty());
}

// --- Deshacer ----------------------------------------------------------------

std::vector<std::string> ids(const std::string& texto) {
  // Reduces a stored list to its ids, in order. A record without an id appears as "?", so it still
  // counts towards the length.
  std::vector<std::string> salida;
  const Json lista = leer(texto);
  for (const Json& r : lista) salida.push_back(r.value("id", std::string("?")));
  return salida;
}

// Builds a stored list of n records numbered from 0: lista(3) has r0, r1 and r2. Lists run newest
// first, so the highest number stands for the oldest record.
std::string lista(int n, std::string_view prefijo = "r") {
  Json l = Json::array();
  for (int i = 0; i < n; ++i) l.push_back(Json{{"id", std::string(prefijo) + std::to_string(i)}});
  return escribirJson(l);
}

// Undoing a delete takes the stored text, the record and the index it had, and returns the new
// text to store.
TEST(historial_test, a_deleted_record_goes_back_where_it_was) {
  struct Caso {
    std::string nombre;
    std::optional<std::string> almacenado;
    std::size_t indice;
    std::vector<std::string> esperado;
  };
  const std::string abc = R"([{"id":"a"},{"id":"b"},{"id":"c"}])";
  // The index is the place the record takes, and those after it move down: at 2, x goes between b
  // and c. An index past the end means the end, so 50 in a list of three appends. nullopt is a key
  // with nothing stored, which is treated like an empty list. When the id is already present the
  // list stays as it is, whatever the index.
  const std::vector<Caso> casos = {
      {"front", abc, 0, {"x", "a", "b", "c"}},
      {"middle", abc, 2, {"a", "b", "x", "c"}},
      {"end", abc, 3, {"a", "b", "c", "x"}},
      {"past the end", abc, 50, {"a", "b", "c", "x"}},
      {"the only record", std::nullopt, 4, {"x"}},
      {"into an emptied list", "[]", 0, {"x"}},
      {"already there (undone twice)", R"([{"id":"a"},{"id":"x"}])", 0, {"a", "x"}},
  };
  const Json x = Json{{"id", "x"}, {"monto", 5}};
  for (const Caso& c : casos) {
    const auto cambio = reponerRegistro("ventola:recibos", c.almacenado, x, c.indice);
    // Stops here on a refusal, because the next lines dereference cambio.
    ASSERT_TRUE(cambio) << c.nombre;
    EXPECT_EQ(ids(cambio->texto), c.esperado) << c.nombre;
    // These lists contain nothing but records, so there is nothing to set aside.
    EXPECT_FALSE(cambio->rescate) << c.nombre;
  }
  // The record is written back whole, members in their order.
  EXPECT_EQ(reponerRegistro("ventola:recibos", "[]", x, 0)->texto, R"([{"id":"x","monto":5}])");
  // Without an id nothing can tell it is already there: it goes back.
  EXPECT_EQ(reponerRegistro("ventola:recibos", R"([{"monto":1}])", Json{{"monto", 1}}, 1)->texto,
            R"([{"monto":1},{"monto":1}])");
}

TEST(historial_test, putting_back_keeps_the_cap_and_never_drops_the_restored_record) {
  // A save filled the list again after the delete: the oldest goes, as on a save.
  const Json x = Json{{"id", "x"}};
  // Covers the front, the middle, the last place, one past the end and far beyond it, all on a
  // list already at its cap of 100.
  for (std::size_t indice : {0u, 50u, 99u, 100u, 500u}) {
    const auto cambio = reponerRegistro("ventola:cv", lista(100), x, indice);
    ASSERT_TRUE(cambio);
    const auto quedan = ids(cambio->texto);
    // The insertion makes 101 records and one has to go to get back to 100.
    ASSERT_EQ(quedan.size(), 100u) << indice;
    // Places 0, 50 and 99 are kept as given. For 100 and 500 the record would land at the end and
    // be the one cut, so it takes the last place, 99, instead.
    EXPECT_EQ(quedan[std::min<std::size_t>(indice, 99)], "x") << indice;
    // r99 is the last of the generated records and so the oldest: it is the one that gives way,
    // wherever x goes.
    EXPECT_EQ(std::count(quedan.begin(), quedan.end(), "r99"), 0) << indice;
  }
  // The cash book keeps 1000.
  const auto caja = reponerRegistro("ventola:movimientos", lista(999), x, 999);
  // 999 records and the restored one make exactly 1000, so nothing is dropped here; a cap of 100
  // would have cut the list.
  EXPECT_EQ(ids(caja->texto).size(), 1000u);
  EXPECT_EQ(ids(caja->texto).back(), "x");
}

// Whatever is found in the stored text but cannot stay in the list is returned in rescate, so that
// the caller can keep it while writing the new list.
TEST(historial_test, putting_back_keeps_what_is_not_a_record_aside) {
  const Json x = Json{{"id", "x"}};
  // Odd entries go to the rescue, as on a save.
  const auto mezclada = reponerRegistro("ventola:cartas", R"([{"id":"a"},7,"t"])", x, 1);
  ASSERT_TRUE(mezclada);
  // Index 1 counts among the records that remain, so x follows a once 7 and "t" are out of the
  // way.
  EXPECT_EQ(ids(mezclada->texto), (std::vector<std::string>{"a", "x"}));
  EXPECT_EQ(mezclada->rescate, R"([7,"t"])");
  // An unreadable list is kept whole beside a new one.
  const auto ilegible = reponerRegistro("ventola:cartas", "{roto", x, 3);
  ASSERT_TRUE(ilegible);
  // The unreadable text offers no records, so the new list starts empty and index 3 is brought
  // down to the only place there is.
  EXPECT_EQ(ilegible->texto, R"([{"id":"x"}])");
  // The rescue is the raw text here, not a JSON list as with the odd entries above, since it could
  // not be parsed.
  EXPECT_EQ(ilegible->rescate, "{roto");
  // Nothing may be written for what is not a record list or not a record.
  EXPECT_FALSE(reponerRegistro("ventola:emisor", "[]", x, 0));
  // Recognising the prefix is not enough: the key must belong to a list of records.
  EXPECT_FALSE(reponerRegistro("ventola:recientes", "[]", x, 0));
  // A list that contains a record is refused just like a plain text; the value itself has to be an
  // object.
  EXPECT_FALSE(reponerRegistro("ventola:cartas", "[]", Json::array({x}), 0));
  EXPECT_FALSE(reponerRegistro("ventola:cartas", "[]", "x", 0));
}

// --- Before a restore ----------------------------------------------------------

TEST(historial_test, restore_summary_counts_each_key_now_and_in_the_file) {
  // The store as it is before the restore. It has no receipts, so that list can only grow from
  // nothing.
  const Almacen ahora = {
      {"ventola:emisor", R"({"nombre":"Sol"})"},
      {"ventola:proformas", lista(3)},
      {"ventola:movimientos", lista(12)},
      {"ventola:cv", "{roto"},  // unreadable: counts as none
  };
  // The content of the backup. It differs from the current store in both directions: fewer
  // proformas, more receipts and cash book entries.
  Almacen origen = {
      {"ventola:proformas", lista(2)},
      {"ventola:recibos", lista(4)},
      {"ventola:movimientos", lista(1000)},
      {"ventola:emisor", R"({"nombre":"Luna"})"},
      {"ventola:cv", "[]"},
      {"ventola:rescate", R"([{"clave":"ventola:cv","texto":"{roto"}])"},
  };
  // The backup text comes from the real export, so this also checks that the summary can read what
  // the export writes.
  const std::string completo = exportarRespaldo(origen);
  const auto resumen = resumenRespaldo(completo, ahora);
  ASSERT_TRUE(resumen);
  // Each row has the key, its title, the count now and the count in the file. The business profile
  // is one object and counts as 1. A key in the file gets a row even when both counts are 0, as
  // the CV list does, but the rescue gets none. Rows start with the profile, follow the order of
  // the history's kinds and end with the cash book.
  EXPECT_EQ(*resumen, (std::vector<CambioRespaldo>{
                          {"ventola:emisor", "Datos de tu negocio", 1, 1},
                          {"ventola:proformas", "Proformas", 3, 2},
                          {"ventola:recibos", "Recibos", 0, 4},
                          {"ventola:cv", "Hojas de vida", 0, 0},
                          {"ventola:movimientos", "Movimientos de caja", 12, 1000},
                      }));
}

// The summary is shown before a restore, so both functions must agree on which texts they accept;
// otherwise a user could confirm a restore that then fails, or be denied one that would work.
TEST(historial_test, restore_summary_is_null_exactly_when_import_refuses) {
  // The stored profile is not JSON, so it counts as 0 now, while a profile in the file counts as 1
  // even if it is empty.
  const Almacen ahora = {{"ventola:cobros", lista(2)}, {"ventola:emisor", "no es json"}};
  struct Caso {
    std::string nombre, texto;
    std::optional<std::vector<CambioRespaldo>> esperado;
  };
  // nullopt means the text is refused, while an empty vector means it is accepted but has nothing
  // to restore, as with "[]" or unknown keys. The keys may sit under "data" or, when that is
  // absent or null, at the top. In the last row z, z, y, z is four records with two repeats, so
  // that list needs 2 new ids; the z in the other list needs none, because repeats are counted
  // within a list.
  const std::vector<Caso> casos = {
      {"bare object", R"({"ventola:cobros":[{"id":"z"}],"ventola:emisor":{}})",
       std::vector<CambioRespaldo>{{"ventola:emisor", "Datos de tu negocio", 0, 1},
                                   {"ventola:cobros", "Cartas de cobro", 2, 1}}},
      {"empty array", "[]", std::vector<CambioRespaldo>{}},
      {"data null, keys at the top", R"({"data":null,"ventola:pagares":[]})",
       std::vector<CambioRespaldo>{{"ventola:pagares", "Pagarés", 0, 0}}},
      {"unknown keys only", R"({"app":"ventola","data":{"otra":1}})",
       std::vector<CambioRespaldo>{}},
      {"not JSON", "{\"data\":", std::nullopt},
      {"empty text", "", std::nullopt},
      {"a number", "42", std::nullopt},
      {"a text", R"("ventola")", std::nullopt},
      {"a list that is not of records", R"({"ventola:cobros":[1,2]})", std::nullopt},
      {"a profile that is not an object", R"({"ventola:emisor":[]})", std::nullopt},
      {"a rescue of the wrong shape", R"({"ventola:rescate":[{"clave":1}]})", std::nullopt},
      // Accepted: the interface hands the import as many fresh ids as the summary names.
      {"repeated ids",
       R"({"ventola:cobros":[{"id":"z"},{"id":"z"},{"id":"y"},{"id":"z"}],"ventola:pagares":[{"id":"z"}]})",
       std::vector<CambioRespaldo>{{"ventola:cobros", "Cartas de cobro", 2, 4, 2},
                                   {"ventola:pagares", "Pagarés", 0, 1, 0}}},
  };
  for (const Caso& c : casos) {
    const auto resumen = resumenRespaldo(c.texto, ahora);
    // Starts empty for each case, and stays so when the summary refuses the text. Inside this loop
    // the name hides the ids() helper.
    std::vector<std::string> ids;
    for (const CambioRespaldo& cambio : resumen.value_or(std::vector<CambioRespaldo>{})) {
      // Adds as many ids as the row asks for, so the vector ends with the sum over the rows: 2 + 0
      // = 2 for the repeated ids. Without them the import might refuse a text that the summary
      // accepts.
      ids.resize(ids.size() + cambio.idsNuevos, "nuevo");
    }
    // Compares acceptance alone, in both directions, and not what the import would store.
    EXPECT_EQ(resumen.has_value(), importarRespaldo(c.texto, ahora, ids).has_value()) << c.nombre;
    // Comparing the optionals checks refusal and content together: nullopt equals only nullopt, so
    // an empty summary does not pass for a refusal.
    EXPECT_EQ(resumen, c.esperado) << c.nombre;
  }
}

}  // namespace
}  // namespace ventola
