/*
 * Checks the legal rates, their printed labels and the lists of legal references shown with the
 * tools. The first test spells the rates of kTasas out as literals and has to be edited when those
 * values change; later expectations that carry a rate build it with etiquetaTasa() or
 * porcentaje(). The reference lists are checked for order, for links and for labels that agree
 * with the table.
 */
#include "ventola/tasas.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ventola {
namespace {

// Labels carry neither padding zeros nor binary rounding noise: 482 prints as "482", not "482.00",
// and 9.45 as "9.45".
TEST(tasas_test, rate_labels_print_the_shortest_decimal) {
  const struct {
    double tasa;
    std::string esperado;
  } casos[] = {
      {kTasas.sbu, "482"},
      {kTasas.iva, "15"},
      {kTasas.iessPersonal, "9.45"},
      {kTasas.iessPatronal, "11.15"},
      {kTasas.fondosReserva, "8.33"},
      {12.5, "12.5"},
  };
  for (const auto& c : casos) EXPECT_EQ(etiquetaTasa(c.tasa), c.esperado);
  EXPECT_EQ("SBU $" + etiquetaTasa(kTasas.sbu), "SBU $482");
  EXPECT_EQ("Aporte IESS (" + etiquetaTasa(kTasas.iessPersonal) + "%)", "Aporte IESS (9.45%)");
}

// Copies the art column into owned strings, so a single EXPECT_EQ checks the length, order and
// content of a list.
std::vector<std::string> arts(std::span<const ReferenciaLegal> lista) {
  std::vector<std::string> salida;
  for (const auto& r : lista) salida.emplace_back(r.art);
  return salida;
}

TEST(tasas_test, reference_lists_in_order_with_their_links) {
  using Arts = std::vector<std::string>;
  EXPECT_EQ(arts(referenciasLiquidacion()),
            (Arts{"Art. 188", "Art. 185", "Art. 111", "Art. 113", "Art. 71", "Art. 196",
                  "Art. 195.3", "LOD Art. 51"}));
  EXPECT_EQ(arts(referenciasHorasExtra()), (Arts{"Art. 55"}));
  EXPECT_EQ(arts(referenciasNomina()), (Arts{"Art. 111", "Art. 113", "Art. 196", "IESS"}));
  EXPECT_EQ(arts(referenciasProforma()), (Arts{"SRI", "IVA " + porcentaje(kTasas.iva)}));

  // The rows whose link is not codigoTrabajo. A row is named by its list and art together, because
  // an art can occur in several lists, as Art. 111 does.
  const struct {
    std::span<const ReferenciaLegal> lista;
    std::string art;
    std::string_view url;
  } otrosEnlaces[] = {
      {referenciasLiquidacion(), "LOD Art. 51", enlaces().leyDiscapacidades},
      {referenciasNomina(), "IESS", enlaces().iess},
      {referenciasProforma(), "SRI", enlaces().sriFacturacion},
      {referenciasProforma(), "IVA " + porcentaje(kTasas.iva), enlaces().sriFacturacion},
  };
  // Every row not named here leads to the Código del Trabajo.
  for (auto lista : {referenciasLiquidacion(), referenciasHorasExtra(), referenciasNomina(),
                     referenciasProforma()}) {
    // A new set for each list: an art must be unique within its list, but Art. 111, Art. 113 and
    // Art. 196 appear under both liquidation and payroll.
    std::set<std::string_view> vistos;
    for (const auto& r : lista) {
      SCOPED_TRACE(std::string(r.art));
      EXPECT_TRUE(vistos.insert(r.art).second) << "repeated art";
      std::string_view esperado = enlaces().codigoTrabajo;
      for (const auto& o : otrosEnlaces) {
        // Comparing data() asks whether both spans view the same array. That relies on each
        // reference function returning the same storage on every call; with a list built anew per
        // call, the exceptions would never match.
        if (o.lista.data() == lista.data() && o.art == r.art) esperado = o.url;
      }
      EXPECT_EQ(r.url, esperado);
    }
  }
  // Index 6 is the Art. 195.3 row in the order checked above.
  EXPECT_EQ(referenciasLiquidacion()[6].tema,
            "Despido ineficaz (embarazo/lactancia, dirigente sindical): +1 año");
}

// Labels carry the table's rates, so next year's table cannot leave a stale label.
TEST(tasas_test, labels_with_rates_are_written_from_the_table) {
  EXPECT_EQ(porcentaje(kTasas.iva), etiquetaTasa(kTasas.iva) + "%");
  const struct {
    std::span<const ReferenciaLegal> lista;
    std::size_t fila;
    std::string esperado;
  } casos[] = {
      {referenciasLiquidacion(), 5, "Fondos de reserva (" + porcentaje(kTasas.fondosReserva) + ")"},
      {referenciasNomina(), 2, "Fondos de reserva (" + porcentaje(kTasas.fondosReserva) + ")"},
      {referenciasNomina(), 3,
       "Aporte personal " + porcentaje(kTasas.iessPersonal) + " y patronal " +
           porcentaje(kTasas.iessPatronal)},
      {referenciasProforma(), 1, "IVA " + porcentaje(kTasas.iva)},
  };
  for (const auto& c : casos) {
    const ReferenciaLegal& r = c.lista[c.fila];
    // The rate sits in tema for most of these rows but in art for the proforma row, so either may
    // match.
    EXPECT_TRUE(r.tema == c.esperado || r.art == c.esperado) << r.art << " " << r.tema;
  }
}

TEST(tasas_test, every_tool_list_is_registered_once) {
  std::set<std::string_view> claves;
  for (const auto& h : referenciasLegales()) {
    // The insertion result is tested because the set comparison after the loop would hide a
    // repeated key.
    EXPECT_TRUE(claves.insert(h.clave).second) << h.clave;
    EXPECT_FALSE(h.lista().empty()) << h.clave;
  }
  EXPECT_EQ(claves,
            (std::set<std::string_view>{"liquidacion", "horasExtra", "nomina", "proforma"}));
}

TEST(tasas_test, links_are_distinct_https_addresses) {
  const std::string_view todos[] = {enlaces().codigoTrabajo, enlaces().sriFacturacion,
                                    enlaces().iess, enlaces().leyDiscapacidades};
  // The set folds equal addresses together, so a size of 4 means that no two links coincide.
  std::set<std::string_view> distintos(std::begin(todos), std::end(todos));
  EXPECT_EQ(distintos.size(), 4u);
  for (auto url : todos) EXPECT_TRUE(url.starts_with("https://")) << url;
}

}  // namespace
}  // namespace ventola
