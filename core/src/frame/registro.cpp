/*
 * Keeps one fixed table of tools and offers it in three ways: whole, cut into titled groups, or
 * searched by route. The groups are views over consecutive stretches of that table, so its order
 * decides both what each group holds and the order in which tools are listed. Everything returned
 * refers to static data and stays valid for the whole run.
 */
#include "ventola/registro.hpp"

#include <array>

namespace ventola {

namespace {

// Keywords are lower case without accents, as users type them.
constexpr std::array<Herramienta, 19> kHerramientas{{
    {"Proforma", "/proforma", "file-text", "cotizacion presupuesto venta iva"},
    {"Recibo", "/recibo", "receipt", "comprobante pago cobro letras"},
    {"Carta de renuncia", "/carta", "mail", "desahucio renuncia voluntaria"},
    {"Contratos", "/contrato", "file-signature",
     "contrato trabajo arriendo servicios confidencialidad nda"},
    {"Carta de cobro", "/cobro", "mail-warning", "cobro recordatorio pago deuda moroso cliente"},
    {"Pagaré", "/pagare", "scroll-text", "pagare credito deuda a la orden letra de cambio"},
    {"Liquidación", "/liquidacion", "calculator", "finiquito despido indemnizacion"},
    {"Nómina", "/nomina", "wallet", "rol de pagos sueldo iess decimos"},
    {"Horas extra", "/horas-extra", "clock", "recargo suplementarias extraordinarias"},
    {"Acta de finiquito", "/finiquito", "file-check-2",
     "finiquito acta liquidacion salida despido haberes"},
    {"Calculadoras", "/calculadoras", "divide", "decimos iva utilidades prestamo cuota"},
    {"Precio de venta", "/precio", "tag", "precio venta margen ganancia markup costo"},
    {"Calendario", "/calendario", "calendar-days", "sri feriados obligaciones fechas ruc"},
    {"Validador cédula y RUC", "/validador", "badge-check",
     "validar cedula ruc digito verificador identificacion"},
    {"Caja: ingresos y gastos", "/caja", "wallet-cards",
     "caja ingresos gastos balance ventas dinero flujo"},
    {"Catálogo / lista de precios", "/catalogo", "book-open",
     "catalogo lista precios productos menu carta"},
    {"Generador de QR", "/qr", "qr-code", "qr codigo whatsapp enlace cobro pago catalogo"},
    {"Plantillas de WhatsApp", "/whatsapp", "message-circle",
     "whatsapp mensajes plantillas cobro pedido clientes"},
    {"Hoja de vida", "/cv", "user-round", "curriculum cv resume hoja de vida trabajo empleo"},
}};

// Selects by position, not by content, so a tool inserted in the table shifts every later group.
constexpr std::span<const Herramienta> tramo(std::size_t desde, std::size_t cuantos) {
  return std::span<const Herramienta>(kHerramientas).subspan(desde, cuantos);
}

// The stretches must follow one another and cover the table: 6 + 4 + 4 + 4 + 1 = 19 tools. Adding
// one means raising its group's count and the start of each group after it.
constexpr std::array<Grupo, 5> kGrupos{{
    {"Documentos", tramo(0, 6)},
    {"Laboral", tramo(6, 4)},
    {"Cálculos y fechas", tramo(10, 4)},
    {"Negocio", tramo(14, 4)},
    {"Empleo", tramo(18, 1)},
}};

}  // namespace

std::span<const Grupo> registro() { return kGrupos; }

std::span<const Herramienta> registroPlano() { return kHerramientas; }

// The match is exact, leading slash included: "/carta" is found, "carta" is not. Callers must
// handle the null result for an unknown route.
const Herramienta* buscarPorRuta(std::string_view ruta) {
  for (const Herramienta& h : kHerramientas) {
    if (h.to == ruta) return &h;
  }
  return nullptr;
}

}  // namespace ventola
