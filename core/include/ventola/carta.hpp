#pragma once
// The resignation or dismissal-notice letter a worker signs: its title and
// paragraphs, the texts its preview shows, the record it is saved as and its PDF.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

struct Carta {
  std::string tipo = "renuncia";  // "renuncia" or "desahucio"; anything else reads as a resignation
  std::string trabajador;
  std::string cedula;
  std::string cargo;
  std::string empresa;
  std::string representante;
  std::string ciudad;
  std::string fecha;      // "YYYY-MM-DD", printed long
  std::string ultimoDia;  // "YYYY-MM-DD" or empty
  std::string motivo;
  bool agradecimiento = true;
  std::string firma;  // PNG data URL from the pad, or empty
};

/// The form's fields, in the order the record keeps them.
inline constexpr std::array<std::string_view, 12> kCamposCarta{
    "tipo",   "trabajador", "cedula",    "cargo",  "empresa",        "representante",
    "ciudad", "fecha",      "ultimoDia", "motivo", "agradecimiento", "firma"};

/// Ready to print and save: worker, position and company given.
bool cartaLista(const Carta& c);

/// "AVISO DE DESAHUCIO" for a desahucio, "RENUNCIA VOLUNTARIA" for anything else.
std::string tituloCarta(const Carta& c);

/// The letter's paragraphs: the opening, the reason when there is one, the
/// hand-over offer and, unless switched off, the thanks (two to four).
std::vector<std::string> textoCarta(const Carta& c);

/// What the preview shows, every text made here.
struct TextosCarta {
  std::string lugarFecha;  // "{ciudad or —}, {long date}"
  std::string titulo;
  std::string representante;  // "Señor(a) …", or empty when there is none
  std::string empresa;        // or "—"
  std::vector<std::string> parrafos;
  std::string trabajador;  // or "—"
  std::string cedula;      // "C.I. …", or empty
  bool listo = false;
};
TextosCarta textosCarta(const Carta& c);

/// Reads a letter (the form, a stored record or a hand-off) leniently: texts
/// as String(valor), missing ones empty; the thanks stay unless
/// `agradecimiento` is the value false.
Carta leerCarta(const Json& valor);

/// The record saved under ventola:cartas: the form's fields in their order,
/// then any member a hand-off added, then `id`.
Json registroCarta(const Json& formulario, std::string_view id);

/// The letter on A4, no header band: place and date, title, addressee, the
/// paragraphs and the signature block (rule and name always; the image and
/// the cédula when there are). Very long paragraphs go on over new pages; the
/// signature block stays whole. Its file name is nombreArchivo("carta").
std::vector<std::uint8_t> pdfCarta(const Carta& c, ModoEntrega modo = ModoEntrega::descargar,
                                   const pdf::Options& opciones = {});

}  // namespace ventola
