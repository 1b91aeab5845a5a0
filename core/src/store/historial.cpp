// The history's twelve kinds: each record read by its tool's own reader, its
// lines and amount from the tool's own computation, its document from the
// tool's own generator. Nothing here computes a figure of its own.

#include "ventola/historial.hpp"

#include <array>
#include <cmath>

#include "ventola/acta.hpp"
#include "ventola/carta.hpp"
#include "ventola/catalogo.hpp"
#include "ventola/cobro.hpp"
#include "ventola/contrato.hpp"
#include "ventola/cv.hpp"
#include "ventola/horas_extra.hpp"
#include "ventola/liquidacion.hpp"
#include "ventola/miembros.hpp"
#include "ventola/pagare.hpp"
#include "ventola/pdf_liquidacion.hpp"
#include "ventola/proforma.hpp"
#include "ventola/recibo.hpp"
#include "ventola/rol.hpp"

namespace ventola {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Linea = DineroHistorial::Linea;

// An altered record can hold anything; the screen never shows ∞ or NaN.
double finito(double x) { return std::isfinite(x) ? x : 0; }

// Stands in for a blank field with a label. Just a zero-length text counts as blank: a single
// space is kept as it is.
std::string oSi(const std::string& texto, std::string_view siVacio) {
  return texto.empty() ? std::string(siVacio) : texto;
}

// The noun goes in unchanged, so callers pass a form that reads for one or many: 1 gives "1
// ítem(s)" and 3 gives "3 ítem(s)".
std::string cuenta(std::size_t n, std::string_view cosa) {
  return std::to_string(n) + " " + std::string(cosa);
}

// --- Proformas -------------------------------------------------------------

LineasHistorial lineasProforma(const Json& r, const TasasLegales& tasas) {
  // The result is filled by position, here and in the other kinds: first line, second line,
  // amount, and a sum tied to one of the two lines. Swapping the two texts would still compile.
  const Proforma p = leerProforma(r);
  // The number brings its own separator, so a proforma without one starts at the date. Number
  // "001", date "2026-07-08" and three items give "001, 2026-07-08, 3 ítem(s)".
  std::string segunda = p.numero.empty() ? "" : p.numero + ", ";
  segunda += p.fecha + ", " + cuenta(p.items.size(), "ítem(s)");
  // The total is worked out again from the items with the rate passed in, so it follows the
  // caller's rates. A total that overflows is listed as 0.
  return {oSi(p.cliente.nombre, "Sin cliente"), std::move(segunda),
          finito(totalesProforma(p.items, p.conIva, tasas.iva).total), std::nullopt};
}

// Takes the rate from the same place as lineasProforma. With equal rates passed to both, the
// listed amount and the document start from the same figures.
Bytes pdfDeProforma(const Json& r, const TasasLegales& tasas, ModoEntrega modo,
                    const pdf::Options& o) {
  return pdfProforma(leerProforma(r), tasas.iva, modo, o);
}

// --- Recibos ---------------------------------------------------------------

LineasHistorial lineasRecibo(const Json& r, const TasasLegales&) {
  const Recibo recibo = leerRecibo(r);
  // The amount is the one read from the record, so the rates are not needed. They stay in the
  // signature because the table holds one function type for every kind.
  return {oSi(recibo.recibiDe, "Sin nombre"),
          recibo.fecha + ", " + oSi(recibo.concepto, "sin concepto"), finito(recibo.monto),
          std::nullopt};
}

Bytes pdfDeRecibo(const Json& r, const TasasLegales&, ModoEntrega modo, const pdf::Options& o) {
  return pdfRecibo(leerRecibo(r), modo, o);
}

// --- Roles de pago ---------------------------------------------------------

LineasHistorial lineasRol(const Json& r, const TasasLegales& tasas) {
  const EntradaRol e = leerEntradaRol(r);
  // The job title is optional and takes its comma with it: "2026-07, Cajera", or just "2026-07".
  return {oSi(e.empleado, "Sin empleado"), e.cargo.empty() ? e.periodo : e.periodo + ", " + e.cargo,
          finito(calcularRol(e, tasas).neto), std::nullopt};
}

Bytes pdfDeRol(const Json& r, const TasasLegales& tasas, ModoEntrega modo, const pdf::Options& o) {
  const EntradaRol e = leerEntradaRol(r);
  // The generator wants both the entry and its computed result. Both must come from the same read,
  // or the names and the figures could belong to different records.
  return pdfRol(e, calcularRol(e, tasas), modo, o);
}

// --- Liquidaciones ---------------------------------------------------------

LineasHistorial lineasLiquidacion(const Json& r, const TasasLegales& tasas) {
  const EntradaLiquidacion e = leerEntradaLiquidacion(r);
  // No name heads this kind; the salary does. It travels as a number tagged Linea::primera instead
  // of being written into the text "Sueldo", apart from the settlement total in the third place.
  return {"Sueldo", e.fechaIngreso + " a " + e.fechaSalida,
          finito(calcularLiquidacion(e, tasas).total),
          DineroHistorial{Linea::primera, finito(e.sueldo)}};
}

Bytes pdfDeLiquidacion(const Json& r, const TasasLegales& tasas, ModoEntrega modo,
                       const pdf::Options& o) {
  const EntradaLiquidacion e = leerEntradaLiquidacion(r);
  return pdfLiquidacion(calcularLiquidacion(e, tasas), e, modo, o);
}

// --- Horas extra -----------------------------------------------------------

LineasHistorial lineasHoras(const Json& r, const TasasLegales&) {
  const EntradaHorasExtra e = leerEntradaHorasExtra(r);
  // Same arrangement as in a liquidación, but the first line is the title here, so the salary is
  // tagged Linea::segunda to go with the word "Sueldo". A wrong tag would put the money beside the
  // title.
  return {"Horas extra", "Sueldo", finito(calcularHorasExtra(e).total),
          DineroHistorial{Linea::segunda, finito(e.sueldo)}};
}

Bytes pdfDeHoras(const Json& r, const TasasLegales&, ModoEntrega modo, const pdf::Options& o) {
  const EntradaHorasExtra e = leerEntradaHorasExtra(r);
  return pdfHorasExtra(calcularHorasExtra(e), e.sueldo, modo, o);
}

// --- Cartas ----------------------------------------------------------------

LineasHistorial lineasCarta(const Json& r, const TasasLegales&) {
  const Carta c = leerCarta(r);
  // A letter has no amount. It is reported as absent, which is not the same as an amount of 0.
  return {tituloCarta(c), c.trabajador + ", " + c.empresa, std::nullopt, std::nullopt};
}

Bytes pdfDeCarta(const Json& r, const TasasLegales&, ModoEntrega modo, const pdf::Options& o) {
  return pdfCarta(leerCarta(r), modo, o);
}

// --- Hojas de vida ---------------------------------------------------------

LineasHistorial lineasCv(const Json& r, const TasasLegales&) {
  const HojaDeVida cv = leerCv(r);
  std::string segunda = cv.profesion.empty() ? "" : cv.profesion + ", ";
  // The template id is always written, so the second line has text even when the profession is
  // blank.
  segunda += "plantilla " + std::string(idPlantillaCv(cv.plantilla));
  return {oSi(cv.nombre, "Sin nombre"), std::move(segunda), std::nullopt, std::nullopt};
}

Bytes pdfDeCv(const Json& r, const TasasLegales&, ModoEntrega modo, const pdf::Options& o) {
  const HojaDeVida cv = leerCv(r);
  // The template is part of the record, so the generator gets it from the same object as the
  // contents.
  return pdfHojaDeVida(cv, cv.plantilla, modo, o);
}

// --- Contratos -------------------------------------------------------------

LineasHistorial lineasContrato(const Json& r, const TasasLegales&) {
  const Contrato c = leerContrato(r);
  std::string segunda = c.parteA.nombre;
  // The joining " y " is added just when there is a second party: "Ana y Luis", or "Ana" alone.
  if (!c.parteB.nombre.empty()) segunda += " y " + c.parteB.nombre;
  return {std::string(plantillaContrato(c.tipo).label), std::move(segunda), std::nullopt,
          std::nullopt};
}

Bytes pdfDeContrato(const Json& r, const TasasLegales&, ModoEntrega modo, const pdf::Options& o) {
  return pdfContrato(leerContrato(r), modo, o);
}

// --- Actas de finiquito ----------------------------------------------------

LineasHistorial lineasActa(const Json& r, const TasasLegales&) {
  const EntradaActa e = leerEntradaActa(r);
  std::string segunda = e.cargo.empty() ? "" : e.cargo + ", ";
  // The date shown is the last day of work, kept inside the calculation, not the date of the acta
  // itself (e.fecha). No amount is listed for this kind, although the record holds a calculation.
  segunda += e.calculo.fechaSalida;
  return {oSi(e.trabajador, "Sin trabajador"), std::move(segunda), std::nullopt, std::nullopt};
}

Bytes pdfDeActa(const Json& r, const TasasLegales& tasas, ModoEntrega modo, const pdf::Options& o) {
  // Unlike the rol and the liquidación, nothing is computed here first: the rates go to the
  // generator as they came.
  return pdfActa(leerEntradaActa(r), tasas, modo, o);
}

// --- Cartas de cobro -------------------------------------------------------

LineasHistorial lineasCobro(const Json& r, const TasasLegales&) {
  const Cobro c = leerCobro(r);
  return {oSi(c.deudor, "Sin cliente"), c.concepto, finito(c.monto), std::nullopt};
}

Bytes pdfDeCobro(const Json& r, const TasasLegales&, ModoEntrega modo, const pdf::Options& o) {
  return pdfCobro(leerCobro(r), modo, o);
}

// --- Pagarés ---------------------------------------------------------------

LineasHistorial lineasPagare(const Json& r, const TasasLegales&) {
  const Pagare p = leerPagare(r);
  std::string segunda = p.numero.empty() ? "" : p.numero + ", ";
  // The word "vence" is always present, so a missing due date shows a dash: "vence —".
  segunda += "vence " + oSi(p.fechaVencimiento, "—");
  return {oSi(p.deudor, "Sin deudor"), std::move(segunda), finito(p.monto), std::nullopt};
}

Bytes pdfDePagare(const Json& r, const TasasLegales&, ModoEntrega modo, const pdf::Options& o) {
  return pdfPagare(leerPagare(r), modo, o);
}

// --- Catálogos -------------------------------------------------------------

LineasHistorial lineasCatalogo(const Json& r, const TasasLegales&) {
  const Catalogo c = leerCatalogo(r);
  // A catalogue has many prices and no total, so the amount is left absent and the second line
  // gives the number of products instead.
  return {oSi(c.titulo, "Catálogo"), c.emisor.nombre + ", " + cuenta(c.items.size(), "producto(s)"),
          std::nullopt, std::nullopt};
}

Bytes pdfDeCatalogo(const Json& r, const TasasLegales&, ModoEntrega modo, const pdf::Options& o) {
  return pdfCatalogo(leerCatalogo(r), modo, o);
}

// The row order is the order of the sections on screen. Keys must be unique, because the lookup
// stops at the first match. A new kind needs a row and two functions with these signatures; the
// array size follows from the rows. The fourth text is the document name that nombreArchivo
// receives.
constexpr std::array kTipos{
    TipoHistorial{"ventola:proformas", "Proformas", "/proforma", "proforma", lineasProforma,
                  pdfDeProforma},
    TipoHistorial{"ventola:recibos", "Recibos", "/recibo", "recibo", lineasRecibo, pdfDeRecibo},
    TipoHistorial{"ventola:nominas", "Roles de pago", "/nomina", "rol-de-pagos", lineasRol,
                  pdfDeRol},
    TipoHistorial{"ventola:liquidaciones", "Liquidaciones", "/liquidacion", "liquidacion",
                  lineasLiquidacion, pdfDeLiquidacion},
    TipoHistorial{"ventola:horas", "Horas extra", "/horas-extra", "horas-extra", lineasHoras,
                  pdfDeHoras},
    TipoHistorial{"ventola:cartas", "Cartas", "/carta", "carta", lineasCarta, pdfDeCarta},
    TipoHistorial{"ventola:cv", "Hojas de vida", "/cv", "hoja-de-vida", lineasCv, pdfDeCv},
    TipoHistorial{"ventola:contratos", "Contratos", "/contrato", "contrato", lineasContrato,
                  pdfDeContrato},
    TipoHistorial{"ventola:finiquitos", "Actas de finiquito", "/finiquito", "acta-finiquito",
                  lineasActa, pdfDeActa},
    TipoHistorial{"ventola:cobros", "Cartas de cobro", "/cobro", "carta-cobro", lineasCobro,
                  pdfDeCobro},
    TipoHistorial{"ventola:pagares", "Pagarés", "/pagare", "pagare", lineasPagare, pdfDePagare},
    TipoHistorial{"ventola:catalogos", "Catálogos", "/catalogo", "catalogo", lineasCatalogo,
                  pdfDeCatalogo},
};

// Only a text id can be matched by a delete or an edit.
std::string idDe(const Json& registro) {
  const Json* id = miembro(registro, "id");
  // The type is checked before the text is taken, since asking the JSON library for a string from
  // a number throws. An id of 7 gives the same empty text as a missing id.
  return id && id->is_string() ? id->get<std::string>() : std::string();
}

}  // namespace

// The table has static storage, so the span, and any pointer from tipoHistorial, stays valid for
// the whole run.
std::span<const TipoHistorial> tiposHistorial() { return kTipos; }

// Returns null for a key that has no row, such as "ventola:movimientos". Callers must test for it;
// tituloRespaldo does so to fall back to other titles.
const TipoHistorial* tipoHistorial(std::string_view clave) {
  // The loop variable has to be a reference: the address returned below must point into the table,
  // not at a copy that ends with the loop.
  for (const TipoHistorial& t : kTipos) {
    if (t.clave == clave) return &t;
  }
  return nullptr;
}

// Walks the table rather than the store, so sections come out in table order and stored keys
// without a row are passed over.
std::vector<SeccionHistorial> seccionesHistorial(const Almacen& almacen,
                                                 const TasasLegales& tasas) {
  std::vector<SeccionHistorial> secciones;
  for (const TipoHistorial& tipo : kTipos) {
    const auto it = almacen.find(tipo.clave);
    if (it == almacen.end()) continue;
    // Entries that are not records are left out by this read, so positions below count records,
    // not stored elements. In [{"id":"a"},1,null,{"id":"b"}] the record "b" is at 1, not 3.
    const Json registros = cargarLista(it->second);
    // A kind with nothing to show gets no section, so every section returned has at least one
    // entry.
    if (registros.empty()) continue;
    SeccionHistorial s{tipo.clave, tipo.titulo, tipo.ruta, nombreArchivo(tipo.documento), {}};
    s.entradas.reserve(registros.size());
    for (std::size_t i = 0; i < registros.size(); ++i) {
      // The position goes along with the id because ids can be empty or repeated, and then the id
      // alone does not tell two records apart. The lines are computed on each call, so new rates
      // show without rewriting any record.
      s.entradas.push_back({idDe(registros[i]), i, tipo.lineas(registros[i], tasas)});
    }
    secciones.push_back(std::move(s));
  }
  return secciones;
}

// Makes the document of one record through its kind's row. An empty result means that no document
// could be chosen, so callers should check the size before saving or sharing it.
std::vector<std::uint8_t> pdfHistorial(std::string_view clave, const Json& registro,
                                       const TasasLegales& tasas, ModoEntrega modo,
                                       const pdf::Options& opciones) {
  const TipoHistorial* tipo = tipoHistorial(clave);
  // The null test comes first because the row is used right after. Arrays, texts and null stop
  // here too, so the readers called from this function receive objects.
  if (!tipo || !registro.is_object()) return {};
  return tipo->pdf(registro, tasas, modo, opciones);
}

}  // namespace ventola
