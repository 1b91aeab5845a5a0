// Document → numbered objects → pages → content streams, plus fonts and images.

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "internal.hpp"
#include "ventola/redaccion.hpp"

namespace ventola::pdf {

using detail::escribirCadena;
using detail::escribirNumero;
using detail::kPuntosPorMm;

namespace {

// A4 in points, as viewers and other writers round it.
constexpr double kAnchoPagina_pt = 595.28;
// Every page has this size; yPt subtracts from it because callers measure y downwards and PDF
// measures it upwards.
constexpr double kAltoPagina_pt = 841.89;
// Helvetica's ascender and descender (1/1000 em), for the clickable box of a link.
constexpr double kAscendente = 718;
// Negative because it lies below the baseline; textLinkWrite flips the sign to get a height.
constexpr double kDescendente = -207;
// Bézier handle length that draws a quarter circle.
constexpr double kKappa = 0.5522847498;

// Indexed by the value of Font. The same index plus one is the /F number in the content streams,
// so the order here must match the enum.
constexpr std::array<std::string_view, 4> kNombresFuente{
    "Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"};

constexpr std::string_view kFechaPrueba = "D:20260101000000Z";
// Used in testMode in place of the content hash; already in hex digits, as the trailer writes it
// between angle brackets.
constexpr std::string_view kIdPrueba = "56454E544F4C412D5044462D30303031";  // "VENTOLA-PDF-0001"

// A clickable area kept apart from the content stream, because salida writes it as an annotation
// of the page.
struct Enlace {
  std::array<double, 4> rect_pt;  // x1 y1 x2 y2, PDF space
  std::string uri;
};

struct Pagina {
  Pagina() { contenido.reserve(4096); }
  std::string contenido;
  std::vector<Enlace> enlaces;
  // What the content stream has set so far; each page starts from defaults.
  std::string rellenoActual = "0 0 0";
  std::string trazoActual = "0 0 0";
  // No width accepted by lineWidthSet is negative, so the first stroke on a page writes its width.
  double grosorActual = -1;
};

// Kept for unreadable URLs too, so a bad image drawn repeatedly in one document is tried once.
struct ImagenRegistrada {
  int indice = -1;  // -1: the data URL could not be read
};

// Gives the three components from 0 to 1 without an operator, so the caller can add rg for fills
// or RG for strokes; 51 becomes 0.2.
std::string color(Rgb c) {
  std::string s;
  escribirNumero(s, c.r / 255.0);
  s += ' ';
  escribirNumero(s, c.g / 255.0);
  s += ' ';
  escribirNumero(s, c.b / 255.0);
  return s;
}

double xPt(double x_mm) { return x_mm * kPuntosPorMm; }
double yPt(double y_mm) { return kAltoPagina_pt - y_mm * kPuntosPorMm; }

// 128-bit FNV-1a over the body: a file id that changes with the content
// without needing a clock or a random source.
std::string idDeContenido(std::string_view datos) {
  // Two 64-bit lanes read the same bytes; the different seed and the added constant make their
  // halves differ. Unsigned overflow wraps, which the hash relies on.
  std::uint64_t a = 0xcbf29ce484222325ull, b = 0x84222325cbf29ce4ull;
  for (char c : datos) {
    a = (a ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    b = (b ^ static_cast<unsigned char>(c)) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
  }
  // Two lanes of 16 hex digits and the terminator.
  char buf[33];
  std::snprintf(buf, sizeof buf, "%016llX%016llX", static_cast<unsigned long long>(a),
                static_cast<unsigned long long>(b));
  return buf;
}

// Takes the day from fechaHoy and the time from what is left after whole days. Flooring keeps
// times before 1970 in range: -1000 ms leaves 86399 seconds, written as 235959.
std::string fechaPdf(double ms) {
  const std::string dia = fechaHoy(ms);  // "YYYY-MM-DD", or "" out of range
  // An empty result makes salida leave out /CreationDate; returning here also avoids converting an
  // out-of-range number to an integer.
  if (dia.size() != 10) return "";
  const auto segundosDelDia = static_cast<long long>(
      std::floor((ms - std::floor(ms / 86'400'000.0) * 86'400'000.0) / 1000));
  char buf[32];
  std::snprintf(buf, sizeof buf, "D:%s%s%s%02lld%02lld%02lldZ", dia.substr(0, 4).c_str(),
                dia.substr(5, 2).c_str(), dia.substr(8, 2).c_str(), segundosDelDia / 3600,
                segundosDelDia / 60 % 60, segundosDelDia % 60);
  return buf;
}

}  // namespace

// The drawing state shared by the public methods. Setters only change these fields; the operators
// are written when something is drawn, and only if the page does not have that value yet.
struct Document::Impl {
  Options opciones;
  // Starts with one page, so pagina() has a valid target before any pageAdd.
  std::vector<Pagina> paginas{1};
  std::size_t actual = 0;
  Font fuente = Font::helvetica;
  double tamano_pt = 16;
  Rgb colorTexto{0, 0, 0}, colorRelleno{0, 0, 0}, colorTrazo{0, 0, 0};
  double grosor_mm = 0.2;
  bool imprimirAlAbrir = false;
  // Marked by lineas; salida writes font objects only for the marked entries.
  std::array<bool, 4> fuentesUsadas{};
  // The position here is the image's identity: index 0 is /Im1 in content streams and resources,
  // so entries must not be reordered or removed.
  std::vector<detail::Imagen> imagenes;
  std::unordered_map<std::string, ImagenRegistrada> imagenesPorUrl;

  // The reference does not survive pageAdd, which may move the vector's elements.
  Pagina& pagina() { return paginas[actual]; }

  // Text and filled shapes share PDF's fill colour, so both go through here. Writing rg elsewhere
  // would leave rellenoActual out of step with the stream.
  void relleno(const std::string& c) {
    if (pagina().rellenoActual == c) return;
    pagina().contenido += c + " rg\n";
    pagina().rellenoActual = c;
  }

  void trazo() {
    const std::string c = color(colorTrazo);
    Pagina& p = pagina();
    if (p.trazoActual != c) {
      p.contenido += c + " RG\n";
      p.trazoActual = c;
    }
    // Compared in millimetres, as stored, and converted to points only when written.
    if (p.grosorActual != grosor_mm) {
      escribirNumero(p.contenido, grosor_mm * kPuntosPorMm);
      p.contenido += " w\n";
      p.grosorActual = grosor_mm;
    }
  }

  // Thousandths of an em times the size give points, then millimetres: 500 at 16 pt is 8 pt.
  // Expects text already in WinAnsi; anchoUtf8Mm takes UTF-8.
  double anchoMm(std::string_view winansi) const {
    return detail::anchoMiles(winansi, fuente) / 1000.0 * tamano_pt / kPuntosPorMm;
  }
  double anchoUtf8Mm(std::string_view utf8) const {
    return detail::anchoUtf8(utf8, fuente) / 1000.0 * tamano_pt / kPuntosPorMm;
  }

  // x is the anchor, not always the left edge: with x = 100 and a width of 30, right starts at 70
  // and center at 85.
  double inicioLinea(double x, double ancho, Align a) const {
    if (a == Align::right) return x - ancho;
    if (a == Align::center) return x - ancho / 2;
    return x;
  }

  // Writes all lines in one text object, with y as the baseline of the first and each line aligned
  // on its own width.
  void lineas(std::span<const std::string> textos, double x, double y, Align a) {
    // Returning before the font is marked keeps an unused font out of the file.
    if (textos.empty()) return;
    fuentesUsadas[static_cast<std::size_t>(fuente)] = true;
    relleno(color(colorTexto));
    std::string& c = pagina().contenido;
    c += "BT\n/F";
    c += std::to_string(static_cast<int>(fuente) + 1);
    c += ' ';
    escribirNumero(c, tamano_pt);
    c += " Tf\n";
    const double paso_pt = tamano_pt * kFactorInterlineado;
    // Td moves relative to the start of the previous line, so absolute positions are turned into
    // differences. BT resets the origin, hence the zeros.
    double xPrevio = 0, yPrevio = 0;
    for (std::size_t i = 0; i < textos.size(); ++i) {
      const std::string w = detail::aWinAnsi(textos[i]);
      const double x0 = xPt(inicioLinea(x, anchoMm(w), a));
      const double y0 = yPt(y) - paso_pt * static_cast<double>(i);
      escribirNumero(c, x0 - xPrevio);
      c += ' ';
      escribirNumero(c, y0 - yPrevio);
      c += " Td\n";
      escribirCadena(c, w);
      c += " Tj\n";
      xPrevio = x0;
      yPrevio = y0;
    }
    c += "ET\n";
  }

  // Adds only the path; the caller paints it. It starts on the top edge after the left corner and
  // goes round clockwise. In PDF space y0, the top, is greater than y1, so corners subtract rp
  // from y0 and add it to y1.
  void rutaRedondeada(double x, double y, double w, double h, double r) {
    // Half the shorter side is the most that fits: a 10 by 4 box asked for 3 gets 2. A negative
    // radius becomes 0, which collapses the curves into square corners.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    const double x0 = xPt(x), x1 = xPt(x + w), y0 = yPt(y), y1 = yPt(y + h);
    const double rp = r * kPuntosPorMm, k = rp * kKappa;
    std::string& c = pagina().contenido;
    auto n = [&](double v) {
      escribirNumero(c, v);
      c += ' ';
    };
    n(x0 + rp), n(y0), c += "m\n";
    n(x1 - rp), n(y0), c += "l\n";
    n(x1 - rp + k), n(y0), n(x1), n(y0 - rp + k), n(x1), n(y0 - rp), c += "c\n";
    n(x1), n(y1 + rp), c += "l\n";
    n(x1), n(y1 + rp - k), n(x1 - rp + k), n(y1), n(x1 - rp), n(y1), c += "c\n";
    n(x0 + rp), n(y1), c += "l\n";
    n(x0 + rp - k), n(y1), n(x0), n(y1 + rp - k), n(x0), n(y1 + rp), c += "c\n";
    n(x0), n(y0 - rp), c += "l\n";
    n(x0), n(y0 - rp + k), n(x0 + rp - k), n(y0), n(x0 + rp), n(y0), c += "c\n";
  }

  // The re operator takes the lower left corner, hence y + h. Only the path is added; the caller
  // paints it.
  void rectangulo(double x, double y, double w, double h) {
    std::string& c = pagina().contenido;
    escribirNumero(c, xPt(x));
    c += ' ';
    escribirNumero(c, yPt(y + h));
    c += ' ';
    escribirNumero(c, w * kPuntosPorMm);
    c += ' ';
    escribirNumero(c, h * kPuntosPorMm);
    c += " re\n";
  }

  int imagen(std::string_view dataUrl) {
    // The entry is created before decoding and starts at -1, so a failed read is remembered as
    // well as a good one.
    auto [it, nueva] = imagenesPorUrl.try_emplace(std::string(dataUrl));
    if (nueva) {
      if (auto img = detail::leerImagen(dataUrl)) {
        it->second.indice = static_cast<int>(imagenes.size());
        imagenes.push_back(std::move(*img));
      }
    }
    return it->second.indice;
  }

  std::vector<std::uint8_t> salida() const;
};

// --- file assembly ----------------------------------------------------------

namespace {

// Builds the file in memory. Numbers are reserved first, so objects can refer to others not yet
// written. Each reserved number must be written once before cerrar, which lists the offset of
// every one.
class Archivo {
 public:
  int reservar() { return static_cast<int>(++ultimo_); }

  void objeto(int n, std::string_view cuerpo) {
    empezar(n);
    datos_ += cuerpo;
    datos_ += "\nendobj\n";
  }

  // The dictionary comes without its brackets and, unless empty, with a leading space. /Length
  // counts the content alone, not the line break before endstream.
  void flujo(int n, std::string diccionario, std::string_view contenido) {
    empezar(n);
    datos_ += "<<";
    datos_ += diccionario;
    datos_ += " /Length ";
    datos_ += std::to_string(contenido.size());
    datos_ += " >>\nstream\n";
    datos_ += contenido;
    datos_ += "\nendstream\nendobj\n";
  }

  std::string& datos() { return datos_; }

  // Must come last: the table's own position is the current end of the data, and its entries need
  // all offsets known.
  void cerrar(int raiz, int info, std::string_view id) {
    const std::size_t xref = datos_.size();
    // Entry 0 is the head of the free list that the format requires, which is why the counts are
    // one above the last number.
    datos_ += "xref\n0 " + std::to_string(ultimo_ + 1) + "\n0000000000 65535 f \n";
    char linea[24];
    for (std::size_t i = 1; i <= ultimo_; ++i) {
      // Every entry must be exactly 20 bytes, as readers jump to them by position; the space
      // before the line break is part of that.
      std::snprintf(linea, sizeof linea, "%010zu 00000 n \n", desplazamientos_[i]);
      datos_ += linea;
    }
    datos_ += "trailer\n<< /Size " + std::to_string(ultimo_ + 1) + " /Root " +
              std::to_string(raiz) + " 0 R /Info " + std::to_string(info) + " 0 R /ID [<" +
              std::string(id) + "> <" + std::string(id) + ">] >>\nstartxref\n" +
              std::to_string(xref) + "\n%%EOF\n";
  }

 private:
  void empezar(int n) {
    const auto i = static_cast<std::size_t>(n);
    // Objects may be written out of numeric order, so the table grows to fit whichever number
    // arrives.
    if (desplazamientos_.size() <= i) desplazamientos_.resize(i + 1);
    // Taken before the header is added, because the offset must point at the object number.
    desplazamientos_[i] = datos_.size();
    datos_ += std::to_string(n) + " 0 obj\n";
  }

  // The bytes above 127 in the second line tell transfer tools that the file is binary.
  std::string datos_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> desplazamientos_{0};
  std::size_t ultimo_ = 0;
};

std::string ref(int n) { return std::to_string(n) + " 0 R"; }

}  // namespace

// Reserves all the numbers, then writes the objects, then closes the file. The document is left
// unchanged, so it can be drawn on further and written again.
std::vector<std::uint8_t> Document::Impl::salida() const {
  // In testMode the content streams stay as plain text; image data keeps its own filter either
  // way.
  const bool comprimirFlujos = !opciones.testMode;
  Archivo f;
  const int catalogo = f.reservar();
  const int arbol = f.reservar();
  const int recursos = f.reservar();
  std::array<int, 4> fuentes{};
  // Zero means not used; real object numbers start at 1. The masks below follow the same
  // convention.
  for (std::size_t i = 0; i < 4; ++i) fuentes[i] = fuentesUsadas[i] ? f.reservar() : 0;
  std::vector<int> imgs, mascaras;
  for (const auto& img : imagenes) {
    imgs.push_back(f.reservar());
    mascaras.push_back(img.mascara ? f.reservar() : 0);
  }
  std::vector<int> pags, contenidos;
  for (std::size_t i = 0; i < paginas.size(); ++i) {
    pags.push_back(f.reservar());
    contenidos.push_back(f.reservar());
  }
  const int info = f.reservar();

  std::string cat = "<< /Type /Catalog /Pages " + ref(arbol);
  if (imprimirAlAbrir) {
    cat += " /OpenAction << /S /JavaScript /JS ";
    escribirCadena(cat, "print({bUI: true, bSilent: false, bShrinkToFit: true});");
    cat += " >>";
  }
  f.objeto(catalogo, cat + " >>");

  std::string kids;
  for (int p : pags) {
    if (!kids.empty()) kids += ' ';
    kids += ref(p);
  }
  f.objeto(arbol,
           "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pags.size()) + " >>");

  // One resource dictionary serves all pages, so font and image names mean the same on each of
  // them.
  std::string res = "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font <<";
  for (std::size_t i = 0; i < 4; ++i) {
    if (fuentes[i]) res += " /F" + std::to_string(i + 1) + " " + ref(fuentes[i]);
  }
  res += " >>";
  if (!imgs.empty()) {
    res += " /XObject <<";
    for (std::size_t i = 0; i < imgs.size(); ++i) {
      res += " /Im" + std::to_string(i + 1) + " " + ref(imgs[i]);
    }
    res += " >>";
  }
  f.objeto(recursos, res + " >>");

  for (std::size_t i = 0; i < 4; ++i) {
    if (!fuentes[i]) continue;
    f.objeto(fuentes[i], "<< /Type /Font /Subtype /Type1 /BaseFont /" +
                             std::string(kNombresFuente[i]) + " /Encoding /WinAnsiEncoding >>");
  }

  for (std::size_t i = 0; i < imagenes.size(); ++i) {
    const auto& img = imagenes[i];
    std::string d = " /Type /XObject /Subtype /Image /Width " + std::to_string(img.ancho) +
                    " /Height " + std::to_string(img.alto) + " /ColorSpace " + img.espacioColor +
                    " /BitsPerComponent 8 /Filter " + img.filtro;
    if (!img.parametros.empty()) d += " /DecodeParms " + img.parametros;
    // One reversed pair for each of the four CMYK components, turning stored inverted values back.
    if (img.invertida) d += " /Decode [1 0 1 0 1 0 1 0]";
    if (img.mascara) d += " /SMask " + ref(mascaras[i]);
    f.flujo(imgs[i], d, img.datos);
    if (img.mascara) {
      f.flujo(mascaras[i],
              " /Type /XObject /Subtype /Image /Width " + std::to_string(img.ancho) + " /Height " +
                  std::to_string(img.alto) +
                  " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode",
              *img.mascara);
    }
  }

  const std::string caja =
      "[0 0 " + detail::numero(kAnchoPagina_pt) + " " + detail::numero(kAltoPagina_pt) + "]";
  for (std::size_t i = 0; i < paginas.size(); ++i) {
    const Pagina& p = paginas[i];
    std::string pagina = "<< /Type /Page /Parent " + ref(arbol) + " /MediaBox " + caja +
                         " /Resources " + ref(recursos) + " /Contents " + ref(contenidos[i]);
    if (!p.enlaces.empty()) {
      pagina += " /Annots [";
      for (std::size_t k = 0; k < p.enlaces.size(); ++k) {
        const Enlace& e = p.enlaces[k];
        pagina += k == 0 ? "<<" : " <<";
        pagina += " /Type /Annot /Subtype /Link /Rect [";
        for (std::size_t j = 0; j < 4; ++j) {
          if (j) pagina += ' ';
          escribirNumero(pagina, e.rect_pt[j]);
        }
        pagina += "] /Border [0 0 0] /A << /S /URI /URI " + detail::cadenaUri(e.uri) + " >> >>";
      }
      pagina += "]";
    }
    f.objeto(pags[i], pagina + " >>");
    std::optional<std::string> comprimido;
    if (comprimirFlujos) comprimido = detail::comprimir(p.contenido);
    // Deflate can make a very short stream longer, so the plain bytes are kept unless compression
    // succeeds and saves space.
    if (comprimido && comprimido->size() < p.contenido.size()) {
      f.flujo(contenidos[i], " /Filter /FlateDecode", *comprimido);
    } else {
      f.flujo(contenidos[i], "", p.contenido);
    }
  }

  std::string inf = "<< /Producer (Ventola)";
  // The clock is not read here: without testMode or a given time, the file carries no date.
  const std::string fecha = opciones.testMode         ? std::string(kFechaPrueba)
                            : opciones.creationTimeMs ? fechaPdf(*opciones.creationTimeMs)
                                                      : std::string();
  if (!fecha.empty()) {
    inf += " /CreationDate ";
    escribirCadena(inf, fecha);
  }
  f.objeto(info, inf + " >>");

  // Hashed once all objects are in and before cerrar adds the trailer that contains the id.
  const std::string id = opciones.testMode ? std::string(kIdPrueba) : idDeContenido(f.datos());
  f.cerrar(catalogo, info, id);
  const std::string& d = f.datos();
  return std::vector<std::uint8_t>(d.begin(), d.end());
}

// --- public surface -----------------------------------------------------------

Document::Document(Options opciones) : impl_(std::make_unique<Impl>()) {
  impl_->opciones = opciones;
}
// Defaulted here, where Impl is complete, since destroying it needs its full definition.
Document::~Document() = default;
// A moved-from Document has no Impl, so it may only be destroyed or assigned to.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

// Font, colours and line width carry over because they live in Impl. The new page's record starts
// from defaults, so they are written again when first needed.
void Document::pageAdd() {
  impl_->paginas.emplace_back();
  impl_->actual = impl_->paginas.size() - 1;
}
int Document::pageCount() const { return static_cast<int>(impl_->paginas.size()); }
int Document::pageCurrent() const { return static_cast<int>(impl_->actual) + 1; }

void Document::fontSet(Font font) { impl_->fuente = font; }
// Zero, negative and non-finite sizes are ignored and the previous one stays; envolver divides by
// this value.
void Document::fontSizeSet(double size_pt) {
  if (std::isfinite(size_pt) && size_pt > 0) impl_->tamano_pt = std::min(size_pt, 1000.0);
}
Font Document::font() const { return impl_->fuente; }
double Document::fontSize() const { return impl_->tamano_pt; }
void Document::textColorSet(Rgb c) { impl_->colorTexto = c; }
void Document::fillColorSet(Rgb c) { impl_->colorRelleno = c; }
void Document::drawColorSet(Rgb c) { impl_->colorTrazo = c; }
// Zero is accepted: in PDF it means the thinnest line the device can draw.
void Document::lineWidthSet(double width_mm) {
  if (std::isfinite(width_mm) && width_mm >= 0) impl_->grosor_mm = width_mm;
}

void Document::textWrite(std::string_view text, double x, double y, Align align) {
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  // Runs one step past the end to emit the last part, so empty text gives one empty line. The pair
  // \r\n counts as one break: "a\r\nb" gives "a" and "b".
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
      partes.emplace_back(text.substr(inicio, i - inicio));
      if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
      inicio = i + 1;
    }
  }
  impl_->lineas(partes, x, y, align);
}

void Document::textLinesWrite(std::span<const std::string> lines, double x, double y, Align align) {
  impl_->lineas(lines, x, y, align);
}

void Document::textLinkWrite(std::string_view text, std::string_view url, double x, double y,
                             Align align) {
  textWrite(text, x, y, align);
  const double ancho = textWidth(text);
  // y is the baseline, so the box rises by the ascender and drops by the descender: at 16 pt,
  // 11.488 pt above and 3.312 pt below.
  const double arriba = kAscendente / 1000.0 * impl_->tamano_pt / kPuntosPorMm;
  const double abajo = -kDescendente / 1000.0 * impl_->tamano_pt / kPuntosPorMm;
  linkAdd(impl_->inicioLinea(x, ancho, align), y - arriba, ancho, arriba + abajo, url);
}

// Here y is the top edge; the rectangle is stored as lower left, then upper right corner.
void Document::linkAdd(double x, double y, double width, double height, std::string_view url) {
  impl_->pagina().enlaces.push_back(
      {{xPt(x), yPt(y + height), xPt(x + width), yPt(y)}, std::string(url)});
}

double Document::textWidth(std::string_view text) const { return impl_->anchoUtf8Mm(text); }

std::vector<std::string> Document::textSplit(std::string_view text, double width_mm) const {
  return detail::envolver(text, width_mm, impl_->fuente, impl_->tamano_pt);
}

// The same step that lineas uses between baselines, in millimetres.
double Document::lineHeight() const {
  return impl_->tamano_pt * kFactorInterlineado / kPuntosPorMm;
}

void Document::rectFill(double x, double y, double w, double h) {
  // The colour goes first because PDF allows no colour operators between building a path and
  // painting it. The other shapes keep this order.
  impl_->relleno(color(impl_->colorRelleno));
  impl_->rectangulo(x, y, w, h);
  impl_->pagina().contenido += "f\n";
}

void Document::rectStroke(double x, double y, double w, double h) {
  impl_->trazo();
  impl_->rectangulo(x, y, w, h);
  impl_->pagina().contenido += "S\n";
}

void Document::roundedRectFill(double x, double y, double w, double h, double r) {
  impl_->relleno(color(impl_->colorRelleno));
  impl_->rutaRedondeada(x, y, w, h, r);
  impl_->pagina().contenido += "f\n";
}

void Document::roundedRectStroke(double x, double y, double w, double h, double r) {
  impl_->trazo();
  impl_->rutaRedondeada(x, y, w, h, r);
  // Lowercase s closes the path before stroking, which rutaRedondeada leaves to its caller.
  impl_->pagina().contenido += "s\n";
}

void Document::lineDraw(double x1, double y1, double x2, double y2) {
  impl_->trazo();
  std::string& c = impl_->pagina().contenido;
  escribirNumero(c, xPt(x1));
  c += ' ';
  escribirNumero(c, yPt(y1));
  c += " m ";
  escribirNumero(c, xPt(x2));
  c += ' ';
  escribirNumero(c, yPt(y2));
  c += " l S\n";
}

// An image is drawn in a unit square, so the matrix scales it to w by h and puts its lower left
// corner at y + h. The q and Q pair keeps that matrix from affecting later drawing. An unreadable
// image returns false and writes nothing.
bool Document::imageDraw(std::string_view dataUrl, double x, double y, double w, double h) {
  const int indice = impl_->imagen(dataUrl);
  if (indice < 0) return false;
  std::string& c = impl_->pagina().contenido;
  c += "q ";
  escribirNumero(c, w * kPuntosPorMm);
  c += " 0 0 ";
  escribirNumero(c, h * kPuntosPorMm);
  c += ' ';
  escribirNumero(c, xPt(x));
  c += ' ';
  escribirNumero(c, yPt(y + h));
  c += " cm /Im" + std::to_string(indice + 1) + " Do Q\n";
  return true;
}

void Document::printOnOpen() { impl_->imprimirAlAbrir = true; }

std::vector<std::uint8_t> Document::output() const { return impl_->salida(); }

}  // namespace ventola::pdf
