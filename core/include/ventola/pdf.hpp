#pragma once
// The PDF writer: A4 pages measured in millimetres from the top-left corner,
// the four standard Helvetica faces in WinAnsi, shapes, PNG and JPEG images
// from data URLs, links, and repeatable bytes in test mode.
//
// Characters outside WinAnsi (CP1252) never break a file: a letter with an
// accent WinAnsi lacks loses only the accent ("ł" → "l", "ệ" → "e"), a
// decomposed accent joins its letter ("e" + U+0301 → "é"), typographic
// look-alikes take their WinAnsi cousin (U+2212 minus → "-", U+2010 hyphen →
// "-", ligatures spelled out), tabs become spaces, other control characters
// are dropped, and so is anything else the fonts cannot show (emoji, CJK):
// textoImprimible tells when a text loses such a character.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ventola::pdf {

inline constexpr double kAnchoPagina_mm = 210;
inline constexpr double kAltoPagina_mm = 297;
/// Multi-line blocks step 1.15 × the font size from baseline to baseline.
inline constexpr double kFactorInterlineado = 1.15;

enum class Font { helvetica, helveticaBold, helveticaOblique, helveticaBoldOblique };
enum class Align { left, center, right };

/// An RGB colour, each channel 0–255.
struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};
/// The grey (g, g, g): 0 is black, 255 white.
constexpr Rgb gris(std::uint8_t g) { return {g, g, g}; }

struct Options {
  /// Uncompressed content streams, a fixed date and a fixed file id, so the
  /// bytes are repeatable and readable (golden files).
  bool testMode = false;
  /// The creation instant in ms since 1970 UTC; omitted when absent. The core
  /// has no clock: the caller passes Date.now().
  std::optional<double> creationTimeMs;
};

struct ImageSize {
  int width = 0;  // pixels
  int height = 0;
  bool operator==(const ImageSize&) const = default;
};

/// The natural size of a PNG, JPEG, GIF or BMP image given as a data URL, or
/// nullopt when it cannot be read. imageSize(logo300x100) == ImageSize{300, 100}
std::optional<ImageSize> imageSize(std::string_view dataUrl);

/// Whether every character of `utf8` prints: false when one is dropped for
/// want of a glyph. Line breaks, tabs and letters that only lose an accent
/// print. textoImprimible("Año ł") == true, textoImprimible("Hola 😀") == false.
bool textoImprimible(std::string_view utf8);

/// A document under construction. It starts with one A4 page, Helvetica
/// 16 pt, black text, 0.2 mm lines.
///   Document doc;
///   doc.fontSizeSet(12);
///   doc.textWrite("Total", /*x=*/14, /*y=*/40);
///   std::vector<std::uint8_t> bytes = doc.output();
class Document {
 public:
  explicit Document(Options opciones = {});
  ~Document();
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;

  // Pages. A new page keeps font, size and colours.
  void pageAdd();
  int pageCount() const;
  int pageCurrent() const;  // 1-based

  // State.
  void fontSet(Font font);
  void fontSizeSet(double size_pt);
  Font font() const;
  double fontSize() const;  // pt
  void textColorSet(Rgb color);
  void fillColorSet(Rgb color);
  void drawColorSet(Rgb color);
  void lineWidthSet(double width_mm);

  // Text. (x, y) is the baseline of the first line; with Align::right x is
  // the right end, with Align::center the middle. Line breaks in `text`
  // start new lines 1.15 × the font size lower.
  void textWrite(std::string_view text, double x, double y, Align align = Align::left);
  void textLinesWrite(std::span<const std::string> lines, double x, double y,
                      Align align = Align::left);
  /// A text that opens `url` when clicked.
  void textLinkWrite(std::string_view text, std::string_view url, double x, double y,
                     Align align = Align::left);
  /// A clickable area opening `url`, from its top-left corner.
  void linkAdd(double x, double y, double width, double height, std::string_view url);

  /// Width in mm of one line at the current font and size.
  double textWidth(std::string_view text) const;
  /// Wraps to `width_mm`: cut at line breaks, then whole words filled
  /// greedily; a word wider than the width is cut into pieces that fit.
  std::vector<std::string> textSplit(std::string_view text, double width_mm) const;
  /// 1.15 × the font size, in mm.
  double lineHeight() const;

  // Shapes, from the top-left corner.
  void rectFill(double x, double y, double width, double height);
  void rectStroke(double x, double y, double width, double height);
  void roundedRectFill(double x, double y, double width, double height, double radius);
  void roundedRectStroke(double x, double y, double width, double height, double radius);
  void lineDraw(double x1, double y1, double x2, double y2);

  /// Places a PNG (alpha kept as a soft mask) or JPEG (passed through) image
  /// given as a data URL, stretched to the box. The kind is recognised from
  /// the bytes. Returns false, drawing nothing, when the image cannot be read.
  bool imageDraw(std::string_view dataUrl, double x, double y, double width, double height);

  /// Marks the document so that opening it asks to print it.
  void printOnOpen();

  /// The file. The document may still be drawn on afterwards.
  std::vector<std::uint8_t> output() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ventola::pdf
