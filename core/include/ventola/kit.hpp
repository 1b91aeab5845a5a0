#pragma once
// The page kit every document is drawn with: header band, logo, total badge,
// zebra rows, table header row, page footer, wrapped blocks, page breaks and
// file names. Positions in mm from the top-left corner of an A4 page.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

namespace colores {
inline constexpr pdf::Rgb navy{12, 35, 64};
inline constexpr pdf::Rgb ambar{180, 83, 9};
inline constexpr pdf::Rgb palabraBanda{200, 212, 228};
inline constexpr pdf::Rgb cebra{245, 244, 241};
inline constexpr pdf::Rgb blanco = pdf::gris(255);
inline constexpr pdf::Rgb negro = pdf::gris(0);
inline constexpr pdf::Rgb grisPie = pdf::gris(150);
inline constexpr pdf::Rgb grisRegla = pdf::gris(120);
}  // namespace colores

/// The publisher web address printed at the right of every page footer.
std::string_view webEditor();

/// Navy band over the top 22 mm of the page with the title in white 15 pt at
/// (14, 14) and "Ventola" right-aligned at (196, 14); leaves black text at 9 pt.
void bandaEncabezado(pdf::Document& doc, std::string_view titulo);

struct CajaLogo {
  double x, y, ancho, alto;  // mm
  bool operator==(const CajaLogo&) const = default;
};

/// Where a logo of this natural size goes: 30 mm wide, or 16 mm high when
/// that would be taller, right edge at 196, top at 3. nullopt for a zero size.
/// cajaLogo({300, 100}) == CajaLogo{166, 3, 30, 10}
std::optional<CajaLogo> cajaLogo(pdf::ImageSize natural);

/// Places the issuer's logo over the header band; an empty, unreadable or
/// unsupported logo is left out and the document goes on. True when drawn.
bool colocarLogo(pdf::Document& doc, std::string_view logo);

/// Amber rounded box from (116, y), 80 × 12, label and amount in white bold
/// 12 pt; returns y + 17, where the caller continues.
double insigniaTotal(pdf::Document& doc, std::string_view etiqueta, std::string_view monto,
                     double y);

/// A table row: label at (16, y), amount right-aligned at 194, in the current
/// font; odd rows (index 1, 3, …) are shaded from y − 4.6 to y + 2.4.
void filaCebra(pdf::Document& doc, std::string_view etiqueta, std::string_view monto, double y,
               int indice);

struct ColumnaTabla {
  std::string_view titulo;
  double x;  // left end; the last column's caption ends at 194 instead
};

/// Navy row from (14, y), 182 × 8, white 9 pt captions on the baseline
/// y + 5.5, the last one right-aligned at 194. Leaves black text.
void filaCabeceraTabla(pdf::Document& doc, double y, std::span<const ColumnaTabla> columnas);

/// "Generado con Ventola." at (14, 287) and the publisher address
/// right-aligned at (196, 287), normal 7 pt in footer grey. Written once, on
/// the last page.
void piePagina(pdf::Document& doc);

/// Wraps `texto` to `ancho` and writes it as one multi-line block at (x, y),
/// 1.15 × the font size between baselines. Returns the lines written.
std::vector<std::string> bloqueEnvuelto(pdf::Document& doc, std::string_view texto, double x,
                                        double y, double ancho);

/// Line check: past `limite`, a new page and y = 20; otherwise y.
double comprobarLinea(pdf::Document& doc, double y, double limite);

/// Room check: when y + necesario passes `limite`, a new page and y =
/// `margenSuperior`; otherwise y.
double comprobarEspacio(pdf::Document& doc, double y, double necesario, double limite,
                        double margenSuperior);

/// The page rule of signed documents, whose signature block must never be
/// split or overlapped: when a block `alto` mm high starting at y would pass
/// `limite`, a new page and the line check's continuation y (20); otherwise y.
/// reservarAlto(doc, 260, 30, 285) opens a page and gives 20.
double reservarAlto(pdf::Document& doc, double y, double alto, double limite);

/// Wrapped lines written as multi-line blocks from (x, y), the document
/// advancing `paso` mm per line: the lines whose advance would pass `limite`
/// go on over new pages from the continuation y (20), so no line is lost past
/// the page's edge. Returns y plus `paso` for every line on the last page.
/// With room enough it writes one block at (x, y) and returns y + paso × lines.
double lineasEnPaginas(pdf::Document& doc, std::span<const std::string> lineas, double x, double y,
                       double paso, double limite);

/// Whether a document made from `formulario` would leave out a character the
/// PDF fonts cannot show: some text in it, at any depth, is not
/// pdf::textoImprimible. simbolosSinImprimir({"items":[{"descripcion":"Pan 🍞"}]}) == true
bool simbolosSinImprimir(const Json& formulario);

/// "{documento}-ventola.pdf": nombreArchivo("liquidacion") == "liquidacion-ventola.pdf".
std::string nombreArchivo(std::string_view documento);

/// The three delivery modes; anything else reads as "descargar".
enum class ModoEntrega { descargar, compartir, imprimir };
ModoEntrega leerModoEntrega(std::string_view modo);

/// The document's bytes for a delivery mode: "imprimir" marks it to print
/// when opened.
std::vector<std::uint8_t> terminarDocumento(pdf::Document& doc, ModoEntrega modo);

}  // namespace ventola
