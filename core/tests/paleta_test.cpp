#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ventola/registro.hpp"

namespace ventola {
namespace {

std::vector<std::string> etiquetas(std::string_view consulta) {
  std::vector<std::string> out;
  for (const Herramienta* h : buscarHerramientas(consulta)) out.emplace_back(h->label);
  return out;
}

using Lista = std::vector<std::string>;

TEST(paleta_test, matches_label_and_keywords_in_registry_order) {
  const struct {
    std::string consulta;
    Lista esperado;
  } casos[] = {
      {"arriendo", {"Contratos"}},
      // "nda" is a keyword of Contratos and hides inside "Calendario".
      {"nda", {"Contratos", "Calendario"}},
      {"iva", {"Proforma", "Calculadoras"}},
      {"xyz", {}},
      // Accents and case are folded on both sides.
      {"cedula", {"Validador cédula y RUC"}},
      {"cédula", {"Validador cédula y RUC"}},
      {"CÉDULA", {"Validador cédula y RUC"}},
      {"CEDULA", {"Validador cédula y RUC"}},
      {"  Nómina \t", {"Nómina"}},
      {"nomina", {"Nómina"}},
      {"NOMINA", {"Nómina"}},
      {"liquidacion", {"Liquidación", "Acta de finiquito"}},
      {"LIQUIDACIÓN", {"Liquidación", "Acta de finiquito"}},
      {"CATÁLOGO", {"Catálogo / lista de precios", "Generador de QR"}},
      {"\xC2\xA0qr\xC2\xA0", {"Generador de QR"}},  // no-break spaces trimmed
      {"caja: ingresos", {"Caja: ingresos y gastos"}},
      // Label and keywords are joined by one space, so a match may span it.
      {"proforma cotizacion", {"Proforma"}},
      {"contratos contrato", {"Contratos"}},
      {"pagare", {"Pagaré"}},
      {"pagaré", {"Pagaré"}},
      {"cobro", {"Recibo", "Carta de cobro", "Generador de QR", "Plantillas de WhatsApp"}},
      {"\xFF\xFE", {}},  // broken UTF-8 is just text that matches nothing
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.consulta);
    EXPECT_EQ(etiquetas(c.consulta), c.esperado);
  }
}

TEST(paleta_test, empty_or_blank_query_lists_every_tool) {
  for (std::string_view vacia : {"", "   ", "\n\t"}) {
    auto todas = buscarHerramientas(vacia);
    ASSERT_EQ(todas.size(), 19u);
    EXPECT_EQ(todas.front()->to, "/proforma");
    EXPECT_EQ(todas.back()->to, "/cv");
  }
}

}  // namespace
}  // namespace ventola
