#pragma once
// Contracts: four kinds of short contract written from fixed templates, the
// text its preview shows, the record it is saved as and its PDF.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

/// A data field of one kind of contract, stored in the contract's `extra`
/// under `key`. `tipo` is "number", "date" or empty for text.
struct CampoContrato {
  std::string_view key;
  std::string_view label;
  std::string_view tipo;
};

struct PlantillaContrato {
  std::string_view id;
  std::string_view label;
  std::string_view titulo;
  std::string_view rolA;
  std::string_view rolB;
  std::span<const CampoContrato> campos;
  // Clause names and texts, {x} standing for the value of x.
  std::span<const std::array<std::string_view, 2>> clausulas;
};

/// The four kinds in the order the screen offers them; the first is the default.
std::span<const PlantillaContrato> plantillasContrato();

/// The template with that id, or the first one (`trabajo`) when there is none.
const PlantillaContrato& plantillaContrato(std::string_view id);

struct ParteContrato {
  std::string nombre;
  std::string id;  // cédula or RUC, as typed
};

struct Contrato {
  std::string tipo = "trabajo";
  ParteContrato parteA;  // employer, landlord, client, disclosing party
  ParteContrato parteB;
  std::string ciudad;
  std::string fecha;  // "YYYY-MM-DD", the date of signing
  Json extra = Json::object();
  std::string firmaA;  // PNG data URLs from the pads, or empty
  std::string firmaB;
};

/// The record's members, in the order it keeps them (then `id`).
inline constexpr std::array<std::string_view, 8> kCamposContrato{
    "tipo", "parteA", "parteB", "ciudad", "fecha", "extra", "firmaA", "firmaB"};

/// Reads a contract (the form or a stored record) leniently: texts as
/// String(valor), a party or `extra` that is not an object as empty.
Contrato leerContrato(const Json& valor);

/// Both parties named: the document and the save need nothing more.
bool contratoListo(const Contrato& c);

struct ClausulaContrato {
  std::string t;  // "PRIMERA. OBJETO"
  std::string d;
};

struct TextoContrato {
  std::string titulo;
  std::string comparecientes;
  std::vector<ClausulaContrato> clausulas;
  std::string cierre;
};

/// The whole text, every missing value written "—". A `tipo` that names no
/// template takes the first one whole, title, roles and clauses alike.
TextoContrato textoContrato(const Contrato& c);

/// The record saved under ventola:contratos: the members of kCamposContrato
/// in order, then `id`.
Json registroContrato(const Json& formulario, std::string_view id);

/// The document: title, appearance paragraph, numbered clauses and closing
/// sentence from left margin 16 at width 178, going on over new pages at
/// y = 22 without a header; both signatures over their rules with names and
/// roles, and the closing line on the last page.
/// Its file name is nombreArchivo("contrato").
std::vector<std::uint8_t> pdfContrato(const Contrato& c, ModoEntrega modo = ModoEntrega::descargar,
                                      const pdf::Options& opciones = {});

}  // namespace ventola
