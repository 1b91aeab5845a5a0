/*
 * Pins the tool table behind registro() against a literal copy, kEsperado. The first test walks
 * the groups and compares all five texts of each row in order, the second compares the routes of
 * registroPlano() with the same copy, and the third looks single routes up with buscarPorRuta(). A
 * tool added, moved or reworded in the registry therefore needs the same change in kEsperado, or
 * the first test fails.
 */
#include "ventola/registro.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ventola {
namespace {

// One tool flattened together with the title of its group. The members own their text, so rows
// read from the registry and rows written here compare as plain strings.
struct Fila {
  std::string grupo, label, to, icon, keywords;
};

// The table as menus, footer and palette must show it.
const std::vector<Fila> kEsperado = {
    {"Documentos", "Proforma", "/proforma", "file-text", "cotizacion presupuesto venta iva"},
    {"Documentos", "Recibo", "/recibo", "receipt", "comprobante pago cobro letras"},
    {"Documentos", "Carta de renuncia", "/carta", "mail", "desahucio renuncia voluntaria"},
    {"Documentos", "Contratos", "/contrato", "file-signature",
     "contrato trabajo arriendo servicios confidencialidad nda"},
    {"Documentos", "Carta de cobro", "/cobro", "mail-warning",
     "cobro recordatorio pago deuda moroso cliente"},
    {"Documentos", "Pagaré", "/pagare", "scroll-text",
     "pagare credito deuda a la orden letra de cambio"},
    {"Laboral", "Liquidación", "/liquidacion", "calculator", "finiquito despido indemnizacion"},
    {"Laboral", "Nómina", "/nomina", "wallet", "rol de pagos sueldo iess decimos"},
    {"Laboral", "Horas extra", "/horas-extra", "clock", "recargo suplementarias extraordinarias"},
    {"Laboral", "Acta de finiquito", "/finiquito", "file-check-2",
     "finiquito acta liquidacion salida despido haberes"},
    {"Cálculos y fechas", "Calculadoras", "/calculadoras", "divide",
     "decimos iva utilidades prestamo cuota"},
    {"Cálculos y fechas", "Precio de venta", "/precio", "tag",
     "precio venta margen ganancia markup costo"},
    {"Cálculos y fechas", "Calendario", "/calendario", "calendar-days",
     "sri feriados obligaciones fechas ruc"},
    {"Cálculos y fechas", "Validador cédula y RUC", "/validador", "badge-check",
     "validar cedula ruc digito verificador identificacion"},
    {"Negocio", "Caja: ingresos y gastos", "/caja", "wallet-cards",
     "caja ingresos gastos balance ventas dinero flujo"},
    {"Negocio", "Catálogo / lista de precios", "/catalogo", "book-open",
     "catalogo lista precios productos menu carta"},
    {"Negocio", "Generador de QR", "/qr", "qr-code",
     "qr codigo whatsapp enlace cobro pago catalogo"},
    {"Negocio", "Plantillas de WhatsApp", "/whatsapp", "message-circle",
     "whatsapp mensajes plantillas cobro pedido clientes"},
    {"Empleo", "Hoja de vida", "/cv", "user-round",
     "curriculum cv resume hoja de vida trabajo empleo"},
};

// The nested loop repeats the group title on each row, so a tool that slips into a neighbouring
// group fails on grupo even when its place in the flat order is unchanged.
TEST(registro_test, groups_and_items_in_menu_order) {
  std::vector<Fila> real;
  for (const Grupo& g : registro()) {
    for (const Herramienta& h : g.items) {
      real.push_back({std::string(g.titulo), std::string(h.label), std::string(h.to),
                      std::string(h.icon), std::string(h.keywords)});
    }
  }
  // An empty group adds no row to real, so the row comparison alone would miss it; this count does
  // not.
  ASSERT_EQ(registro().size(), 5u);
  // Has to stop the test: with more rows in real than in kEsperado, the loop below would index
  // past the end of kEsperado.
  ASSERT_EQ(real.size(), kEsperado.size());
  for (std::size_t i = 0; i < real.size(); ++i) {
    SCOPED_TRACE(kEsperado[i].to);
    EXPECT_EQ(real[i].grupo, kEsperado[i].grupo);
    EXPECT_EQ(real[i].label, kEsperado[i].label);
    EXPECT_EQ(real[i].to, kEsperado[i].to);
    EXPECT_EQ(real[i].icon, kEsperado[i].icon);
    EXPECT_EQ(real[i].keywords, kEsperado[i].keywords);
  }
}

TEST(registro_test, flat_list_follows_the_groups) {
  auto plano = registroPlano();
  ASSERT_EQ(plano.size(), kEsperado.size());
  // The route is enough to identify a row, since no two rows of kEsperado share one; the other
  // texts are compared in the test above.
  for (std::size_t i = 0; i < plano.size(); ++i) EXPECT_EQ(plano[i].to, kEsperado[i].to);
}

TEST(registro_test, lookup_by_route) {
  // ASSERT rather than EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(buscarPorRuta("/caja"), nullptr);
  EXPECT_EQ(buscarPorRuta("/caja")->label, "Caja: ingresos y gastos");
  EXPECT_EQ(buscarPorRuta("/historial"), nullptr);  // a screen, not a tool
  EXPECT_EQ(buscarPorRuta("/"), nullptr);
  // The match is exact: a trailing slash is not stripped, so "/caja/" finds nothing although
  // "/caja" does.
  EXPECT_EQ(buscarPorRuta("/caja/"), nullptr);
  EXPECT_EQ(buscarPorRuta(""), nullptr);
}

}  // namespace
}  // namespace ventola
