#pragma once
// The curriculum vitae: its record, read leniently from whatever the screen,
// the store or a hand-off holds; its PDF in four templates; and its LaTeX
// source for an online editor.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

struct ExperienciaCv {
  std::string cargo, empresa, periodo, descripcion;
  bool operator==(const ExperienciaCv&) const = default;
};

struct EducacionCv {
  std::string titulo, institucion, periodo;
  bool operator==(const EducacionCv&) const = default;
};

/// A skill group: `items` is one text of comma-separated skills.
struct GrupoHabilidades {
  std::string categoria, items;
  bool operator==(const GrupoHabilidades&) const = default;
};

struct ProyectoCv {
  std::string nombre, enlace, descripcion;
  bool operator==(const ProyectoCv&) const = default;
};

struct CertificacionCv {
  std::string nombre, entidad, anio;
  bool operator==(const CertificacionCv&) const = default;
};

enum class PlantillaCv { clasica, moderna, minimal, tecnica };

struct OpcionPlantilla {
  PlantillaCv plantilla;
  std::string_view id, etiqueta;
};

/// The templates in the order the screen shows them.
inline constexpr std::array kPlantillasCv{
    OpcionPlantilla{PlantillaCv::clasica, "clasica", "Clásica"},
    OpcionPlantilla{PlantillaCv::moderna, "moderna", "Moderna"},
    OpcionPlantilla{PlantillaCv::minimal, "minimal", "Minimal"},
    OpcionPlantilla{PlantillaCv::tecnica, "tecnica", "Técnica"},
};

/// "moderna" → PlantillaCv::moderna; nullopt for anything that names no template.
std::optional<PlantillaCv> leerPlantillaCv(std::string_view id);
std::string_view idPlantillaCv(PlantillaCv plantilla);

/// One CV, members in the order it is saved.
struct HojaDeVida {
  PlantillaCv plantilla = PlantillaCv::clasica;
  std::string nombre, profesion, telefono, email, ciudad, web;
  std::string perfil;  // may hold line breaks
  std::vector<ExperienciaCv> experiencia;
  std::vector<EducacionCv> educacion;
  std::vector<GrupoHabilidades> habilidades;
  std::vector<std::string> idiomas;
  std::vector<ProyectoCv> proyectos;
  std::vector<CertificacionCv> certificaciones;
  std::vector<std::string> publicaciones;
  /// The saved record's id, kept when the value read had one.
  std::optional<std::string> id;
  bool operator==(const HojaDeVida&) const = default;
};

/// The CV of a new form: template "clasica", every text empty, one empty
/// entry in each of the five entry lists, no languages, no publications.
HojaDeVida cvVacio();

/// A CV from any value, never refused. Texts are read as String(valor) writes
/// them; `plantilla` falls back to "clasica". `idiomas` may be a list or one
/// comma-separated text and `publicaciones` a list or one text with one per
/// line: either way each piece is trimmed and empty ones dropped. `habilidades`
/// may be a list of groups {categoria, items} (`items` a text or a list of
/// words), a plain list of words or one text: the words of a plain list
/// become a group without category, joined with ", ". Entry lists are read as
/// they are, empty entries included; anything but a list reads as none.
///   leerCv(Json{{"habilidades", {"Excel", "ventas"}}}).habilidades
///     == {{"", "Excel, ventas"}}
HojaDeVida leerCv(const Json& valor);

/// leerCv, then every entry list the form shows holds at least one entry, as
/// the form never has fewer: the record a screen can bind to.
HojaDeVida normalizarCv(const Json& valor);

/// The record as it is stored: members in the order of HojaDeVida, `id` last
/// when there is one.
Json escribirCv(const HojaDeVida& cv);

/// `telefono`, `email`, `ciudad`, `web`, in that order, the blank ones left out.
std::vector<std::string> contactoCv(const HojaDeVida& cv);

/// The CV on A4 pages in `plantilla`, closed by "Generado con Ventola" on the
/// last page. Long content takes further pages; the `moderna` sidebar, when
/// it holds more than one page, goes on beside the main column on the next
/// pages. Its file name is nombreArchivo("hoja-de-vida").
std::vector<std::uint8_t> pdfHojaDeVida(const HojaDeVida& cv, PlantillaCv plantilla,
                                        ModoEntrega modo = ModoEntrega::descargar,
                                        const pdf::Options& opciones = {});

/// The text of "hoja-de-vida.tex" (UTF-8, for pdfLaTeX). Every value is
/// escaped with escaparLatex and every project link made safe with
/// enlaceLatex, so no text the user typed can break the document or run a
/// command.
std::string latexHojaDeVida(const HojaDeVida& cv);

/// A value as LaTeX text: \ & % $ # _ { } ~ ^ print as themselves
/// ("50%" → "50\%", "~" → "\textasciitilde{}"), [ ] and a leading * cannot be
/// read as a command's options, characters pdfLaTeX cannot typeset take
/// their nearest WinAnsi form (as in the PDF), control characters go, and
/// very long lines are broken where TeX would not see a difference. Line
/// breaks become spaces; with `lineas` each line break is kept as "\\" and
/// blank lines as paragraph breaks.
std::string escaparLatex(std::string_view texto, bool lineas = false);

/// A project link as the URL argument of \href, or nullopt when it cannot be
/// a web link (blank, another scheme such as javascript: or run:, or absurdly
/// long). A link without a scheme gets "https://"; spaces, quotes, braces,
/// backslashes and letters outside ASCII are percent-encoded; # and % are
/// written \# and \% as \href reads them. "https://x.ec/a b" →
/// "https://x.ec/a\%20b".
std::optional<std::string> enlaceLatex(std::string_view enlace);

}  // namespace ventola
