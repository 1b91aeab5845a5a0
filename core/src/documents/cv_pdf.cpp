// The CV on A4 pages: a header (or the `moderna` sidebar), then the body of
// sections, each template with its own section titles. Texts the layout
// gives one line wrap to their column instead of running off the page.

#include <algorithm>
#include <string>
#include <vector>

#include "ventola/cv.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

using pdf::Align;
using pdf::Font;
using pdf::gris;
using pdf::Rgb;

constexpr double kLimite = 282;         // room checks: y + room past this opens a page
constexpr double kMargenSuperior = 20;  // where a new page starts writing
constexpr double kSitioLinea = 8;       // the room a single line asks for
constexpr double kPasoParrafo = 4.8;    // mm between paragraph lines
constexpr double kAnchoLateral = 56;    // sidebar text width
constexpr double kXLateral = 8;         // sidebar text edge
constexpr double kAnchoBandaLateral = 68;
// An entry up to this tall moves whole to the next page rather than leave a
// line or two behind; a taller one flows line by line.
constexpr double kJuntoMaximo = 60;
constexpr std::string_view kSinTitulo = "—";

constexpr Rgb kGrisParrafo = gris(50);
constexpr Rgb kGrisFuerte = gris(20);
constexpr Rgb kGrisTenue = gris(120);
constexpr Rgb kGrisMedio = gris(90);
constexpr Rgb kLateralProfesion{200, 212, 228};
constexpr Rgb kLateralTitulo{150, 170, 200};
constexpr Rgb kLateralTexto{235, 238, 244};

bool enBlanco(std::string_view t) { return recortar(t).empty(); }

std::string oSinTitulo(std::string_view t) {
  return enBlanco(t) ? std::string(kSinTitulo) : std::string(recortar(t));
}

// A record read from a form has no blank pieces; one built by hand may.
std::vector<std::string> noVacios(const std::vector<std::string>& lista) {
  std::vector<std::string> salida;
  for (const std::string& t : lista) {
    if (!enBlanco(t)) salida.emplace_back(recortar(t));
  }
  return salida;
}

std::string unir(const std::vector<std::string>& piezas, std::string_view separador) {
  std::string s;
  for (std::size_t i = 0; i < piezas.size(); ++i) {
    if (i > 0) s += separador;
    s += piezas[i];
  }
  return s;
}

// A line the sidebar writes, placed before drawing: the sidebar may need
// more than one page, and pages only come into being as the main column
// reaches them.
struct LineaLateral {
  int pagina;
  double y;
  Font fuente;
  double tamano;
  Rgb color;
  std::string texto;
};

struct Seccion {
  std::string_view titulo, mayusculas;
};

constexpr Seccion kPerfil{"Perfil", "PERFIL"};
constexpr Seccion kExperiencia{"Experiencia", "EXPERIENCIA"};
constexpr Seccion kEducacion{"Educación", "EDUCACIÓN"};
constexpr Seccion kProyectos{"Proyectos", "PROYECTOS"};
constexpr Seccion kPublicaciones{"Publicaciones", "PUBLICACIONES"};
constexpr Seccion kHabilidades{"Habilidades", "HABILIDADES"};
constexpr Seccion kCertificaciones{"Certificaciones", "CERTIFICACIONES"};
constexpr Seccion kIdiomas{"Idiomas", "IDIOMAS"};
constexpr Seccion kContacto{"Contacto", "CONTACTO"};

// The column being written, its y, and the page rule every block goes through.
class Lienzo {
 public:
  Lienzo(pdf::Document& doc, PlantillaCv plantilla, double x, double ancho)
      : doc_(doc), plantilla_(plantilla), x_(x), ancho_(ancho) {}

  pdf::Document& doc() { return doc_; }
  PlantillaCv plantilla() const { return plantilla_; }
  double x() const { return x_; }
  double ancho() const { return ancho_; }
  double y = 22;

  void estilo(Font fuente, double tamano, Rgb color) {
    doc_.fontSet(fuente);
    doc_.fontSizeSet(tamano);
    doc_.textColorSet(color);
    color_ = color;
  }

  /// The room check: a block that would pass the limit starts a page.
  void sitio(double necesario) {
    if (y + necesario > kLimite) {
      nuevaPagina();
      y = kMargenSuperior;
    }
  }

  void nuevaPagina() {
    doc_.pageAdd();
    dibujarLateral(doc_.pageCount());
  }

  void ponerLateral(std::vector<LineaLateral> lineas) { lateral_ = std::move(lineas); }

  int ultimaPaginaLateral() const { return lateral_.empty() ? 0 : lateral_.back().pagina; }

  /// The navy sidebar and its lines for this page; the column's font and
  /// colours are left as they were.
  void dibujarLateral(int pagina) {
    if (plantilla_ != PlantillaCv::moderna || pagina > std::max(1, ultimaPaginaLateral())) return;
    const Font fuente = doc_.font();
    const double tamano = doc_.fontSize();
    doc_.fillColorSet(colores::navy);
    doc_.rectFill(/*x=*/0, /*y=*/0, /*ancho=*/kAnchoBandaLateral, /*alto=*/pdf::kAltoPagina_mm);
    for (const LineaLateral& l : lateral_) {
      if (l.pagina != pagina) continue;
      doc_.fontSet(l.fuente);
      doc_.fontSizeSet(l.tamano);
      doc_.textColorSet(l.color);
      doc_.textWrite(l.texto, kXLateral, l.y);
    }
    estilo(fuente, tamano, color_);
  }

  /// `texto` wrapped to the column at x, `entre` between its lines and
  /// `despues` after the last; only lines after the first take the line
  /// rule, the first being covered by the block's own room check.
  void lineas(std::string_view texto, double entre, double despues,
              Align alineacion = Align::left) {
    const auto partes = doc_.textSplit(recortar(texto), ancho_);
    const double xTexto = alineacion == Align::center ? x_ + ancho_ / 2 : x_;
    for (std::size_t i = 0; i < partes.size(); ++i) {
      if (i > 0) sitio(kSitioLinea);
      doc_.textWrite(partes[i], xTexto, y, alineacion);
      y += i + 1 < partes.size() ? entre : despues;
    }
  }

 private:
  pdf::Document& doc_;
  PlantillaCv plantilla_;
  double x_, ancho_;
  Rgb color_ = colores::negro;
  std::vector<LineaLateral> lateral_;
};

/// A paragraph: normal weight, grey 50, wrapped to the column, each line
/// under the page rule and 4.8 below the one before.
void parrafo(Lienzo& l, std::string_view texto, double tamano = 9.5) {
  l.estilo(Font::helvetica, tamano, kGrisParrafo);
  for (const std::string& linea : l.doc().textSplit(recortar(texto), l.ancho())) {
    l.sitio(kSitioLinea);
    l.doc().textWrite(linea, l.x(), l.y);
    l.y += kPasoParrafo;
  }
}

/// The room a block asks for: from its first baseline to its last, plus a
/// line's room, so that it is never split; the layout's own `minimo` when it
/// is short or too tall to keep together.
double sitioBloque(const std::vector<double>& pasos, double minimo) {
  if (pasos.empty()) return minimo;
  double alto = kSitioLinea;
  for (std::size_t i = 0; i + 1 < pasos.size(); ++i) alto += pasos[i];
  return alto > kJuntoMaximo ? minimo : std::max(minimo, alto);
}

std::size_t cuantasLineas(Lienzo& l, std::string_view texto, Font fuente, double tamano) {
  l.doc().fontSet(fuente);
  l.doc().fontSizeSet(tamano);
  return l.doc().textSplit(recortar(texto), l.ancho()).size();
}

void agregarPasos(std::vector<double>& pasos, std::size_t n, double paso) {
  pasos.insert(pasos.end(), n, paso);
}

struct Fila {
  std::vector<std::string> titulo, periodo;
  std::size_t lineas() const { return std::max(titulo.size(), periodo.size()); }
};

/// A bold heading with its period right-aligned on the same baseline. The
/// period takes at most two fifths of the column and the heading the rest,
/// each wrapping there, so the two never overlap.
Fila partirFila(Lienzo& l, std::string_view titulo, std::string_view periodo, double tamanoTitulo) {
  pdf::Document& doc = l.doc();
  Fila f;
  doc.fontSet(Font::helvetica);
  doc.fontSizeSet(8.5);
  if (!enBlanco(periodo)) f.periodo = doc.textSplit(recortar(periodo), l.ancho() * 2 / 5);
  double anchoPeriodo = 0;
  for (const auto& p : f.periodo) anchoPeriodo = std::max(anchoPeriodo, doc.textWidth(p));
  doc.fontSet(Font::helveticaBold);
  doc.fontSizeSet(tamanoTitulo);
  const double anchoTitulo = l.ancho() - (f.periodo.empty() ? 0 : anchoPeriodo + 4);
  f.titulo = doc.textSplit(oSinTitulo(titulo), anchoTitulo);
  return f;
}

void filaConPeriodo(Lienzo& l, const Fila& f, double tamanoTitulo) {
  pdf::Document& doc = l.doc();
  for (std::size_t i = 0; i < f.lineas(); ++i) {
    if (i > 0) l.sitio(kSitioLinea);
    if (i < f.titulo.size()) {
      l.estilo(Font::helveticaBold, tamanoTitulo, kGrisFuerte);
      doc.textWrite(f.titulo[i], l.x(), l.y);
    }
    if (i < f.periodo.size()) {
      l.estilo(Font::helvetica, 8.5, kGrisTenue);
      doc.textWrite(f.periodo[i], l.x() + l.ancho(), l.y, Align::right);
    }
    l.y += 4.5;
  }
}

/// A section title. It asks for its own room and that of the block under it
/// (`primerBloque`), so a title never stands alone at the foot of a page.
void tituloSeccion(Lienzo& l, const Seccion& s, double primerBloque = kSitioLinea) {
  pdf::Document& doc = l.doc();
  auto sitio = [&](double propio, double avance) {
    const double conBloque = avance + primerBloque;
    l.sitio(conBloque > avance + kJuntoMaximo ? propio : std::max(propio, conBloque));
  };
  switch (l.plantilla()) {
    case PlantillaCv::minimal:
      sitio(12, 6);
      l.estilo(Font::helveticaBold, 11, kGrisFuerte);
      doc.textWrite(s.titulo, l.x(), l.y);
      l.y += 6;
      return;
    case PlantillaCv::clasica:
    case PlantillaCv::tecnica: {
      const bool tecnica = l.plantilla() == PlantillaCv::tecnica;
      sitio(12, 7);
      l.estilo(Font::helveticaBold, 10, tecnica ? colores::navy : kGrisMedio);
      doc.textWrite(s.mayusculas, l.x(), l.y);
      doc.drawColorSet(tecnica ? colores::navy : gris(225));
      doc.lineDraw(l.x(), l.y + 2, l.x() + l.ancho(), l.y + 2);
      l.y += 2 + 5;
      return;
    }
    case PlantillaCv::moderna:
      sitio(14, 8);
      l.estilo(Font::helveticaBold, 11, colores::ambar);
      doc.textWrite(s.mayusculas, l.x(), l.y);
      doc.drawColorSet(colores::ambar);
      doc.lineDraw(l.x(), l.y + 2, l.x() + l.ancho(), l.y + 2);
      l.y += 2 + 6;
      return;
  }
}

/// "Categoría: a, b" for a group whose comma list is not empty, else nothing.
std::optional<std::string> lineaHabilidades(const GrupoHabilidades& g) {
  const auto items = listaComas(g.items);
  if (items.empty()) return std::nullopt;
  const std::string_view categoria = recortar(g.categoria);
  return (categoria.empty() ? std::string() : std::string(categoria) + ": ") + unir(items, ", ");
}

void cuerpo(Lienzo& l, const HojaDeVida& cv) {
  const bool conLaterales = l.plantilla() != PlantillaCv::moderna;

  if (!enBlanco(cv.perfil)) {
    tituloSeccion(l, kPerfil);
    parrafo(l, cv.perfil, 10);
    l.y += 3;
  }

  if (!cv.experiencia.empty()) {
    auto pasos = [&](const ExperienciaCv& e, const Fila& f) {
      std::vector<double> p;
      agregarPasos(p, f.lineas(), 4.5);
      if (!enBlanco(e.empresa)) {
        agregarPasos(p, cuantasLineas(l, e.empresa, Font::helveticaOblique, 9), 4.5);
      }
      if (!enBlanco(e.descripcion)) {
        agregarPasos(p, cuantasLineas(l, e.descripcion, Font::helvetica, 9.5), kPasoParrafo);
      }
      return sitioBloque(p, 12);
    };
    const ExperienciaCv& primera = cv.experiencia.front();
    tituloSeccion(l, kExperiencia,
                  pasos(primera, partirFila(l, primera.cargo, primera.periodo, 10)));
    for (const ExperienciaCv& e : cv.experiencia) {
      const Fila f = partirFila(l, e.cargo, e.periodo, 10);
      l.sitio(pasos(e, f));
      filaConPeriodo(l, f, 10);
      if (!enBlanco(e.empresa)) {
        l.estilo(Font::helveticaOblique, 9, kGrisMedio);
        l.lineas(e.empresa, 4.5, 4.5);
      }
      if (!enBlanco(e.descripcion)) parrafo(l, e.descripcion);
      l.y += 3;
    }
  }

  if (!cv.educacion.empty()) {
    auto pasos = [&](const EducacionCv& e, const Fila& f) {
      std::vector<double> p;
      agregarPasos(p, f.lineas(), 4.5);
      if (!enBlanco(e.institucion)) {
        agregarPasos(p, cuantasLineas(l, e.institucion, Font::helvetica, 9), 4.5);
      }
      return sitioBloque(p, 10);
    };
    const EducacionCv& primera = cv.educacion.front();
    tituloSeccion(l, kEducacion,
                  pasos(primera, partirFila(l, primera.titulo, primera.periodo, 10)));
    for (const EducacionCv& e : cv.educacion) {
      const Fila f = partirFila(l, e.titulo, e.periodo, 10);
      l.sitio(pasos(e, f));
      filaConPeriodo(l, f, 10);
      if (!enBlanco(e.institucion)) {
        l.estilo(Font::helvetica, 9, kGrisMedio);
        l.lineas(e.institucion, 4.5, 5);
      }
      l.y += 1;
    }
  }

  std::vector<const ProyectoCv*> proyectos;
  for (const ProyectoCv& p : cv.proyectos) {
    if (!enBlanco(p.nombre) || !enBlanco(p.descripcion)) proyectos.push_back(&p);
  }
  if (!proyectos.empty()) {
    auto pasos = [&](const ProyectoCv& p) {
      std::vector<double> v;
      agregarPasos(v, cuantasLineas(l, oSinTitulo(p.nombre), Font::helveticaBold, 9.5), 4.5);
      if (!enBlanco(p.descripcion)) {
        agregarPasos(v, cuantasLineas(l, p.descripcion, Font::helvetica, 9.5), kPasoParrafo);
      }
      return sitioBloque(v, kSitioLinea);
    };
    tituloSeccion(l, kProyectos, pasos(*proyectos.front()));
    for (const ProyectoCv* p : proyectos) {
      l.sitio(pasos(*p));
      l.estilo(Font::helveticaBold, 9.5, kGrisFuerte);
      l.lineas(oSinTitulo(p->nombre), 4.5, 4.5);
      if (!enBlanco(p->descripcion)) parrafo(l, p->descripcion);
      l.y += 1.5;
    }
  }

  if (const auto publicaciones = noVacios(cv.publicaciones); !publicaciones.empty()) {
    tituloSeccion(l, kPublicaciones);
    for (const std::string& p : publicaciones) {
      parrafo(l, "- " + p);
      l.y += 1;
    }
    l.y += 1;
  }

  if (conLaterales) {
    std::vector<std::string> grupos;
    for (const GrupoHabilidades& g : cv.habilidades) {
      if (auto linea = lineaHabilidades(g)) grupos.push_back(std::move(*linea));
    }
    if (!grupos.empty()) {
      tituloSeccion(l, kHabilidades);
      for (const std::string& g : grupos) parrafo(l, g);
      l.y += 2;
    }
  }

  std::vector<std::string> certificaciones;
  for (const CertificacionCv& c : cv.certificaciones) {
    if (enBlanco(c.nombre)) continue;
    std::string linea = "- " + std::string(recortar(c.nombre));
    if (!enBlanco(c.entidad)) linea += ", " + std::string(recortar(c.entidad));
    if (!enBlanco(c.anio)) linea += " (" + std::string(recortar(c.anio)) + ")";
    certificaciones.push_back(std::move(linea));
  }
  if (!certificaciones.empty()) {
    tituloSeccion(l, kCertificaciones);
    for (const std::string& c : certificaciones) parrafo(l, c);
    l.y += 2;
  }

  if (const auto idiomas = noVacios(cv.idiomas); conLaterales && !idiomas.empty()) {
    tituloSeccion(l, kIdiomas);
    // The wrap fills lines with single spaces, so the three after each comma print as one.
    parrafo(l, unir(idiomas, ",   "), 10);
  }
}

std::string nombreOPorDefecto(const HojaDeVida& cv) {
  return enBlanco(cv.nombre) ? std::string("Tu nombre") : std::string(recortar(cv.nombre));
}

/// The contact items on as few lines as fit `ancho`, four spaces apart; an
/// item wider than a line wraps on its own.
std::vector<std::string> lineasContacto(const pdf::Document& doc,
                                        const std::vector<std::string>& items, double ancho) {
  std::vector<std::string> lineas;
  std::string actual;
  for (const std::string& item : items) {
    const std::string junto = actual.empty() ? item : actual + "    " + item;
    if (doc.textWidth(junto) <= ancho) {
      actual = junto;
      continue;
    }
    if (!actual.empty()) lineas.push_back(std::move(actual));
    actual.clear();
    auto partes = doc.textSplit(item, ancho);
    if (partes.empty()) continue;
    actual = std::move(partes.back());
    partes.pop_back();
    for (auto& p : partes) lineas.push_back(std::move(p));
  }
  if (!actual.empty()) lineas.push_back(std::move(actual));
  return lineas;
}

void cabeceraUnaColumna(Lienzo& l, const HojaDeVida& cv) {
  const PlantillaCv p = l.plantilla();
  const bool minimal = p == PlantillaCv::minimal;
  const Align alineacion = minimal ? Align::left : Align::center;
  l.y = 22;

  l.estilo(Font::helveticaBold, minimal ? 22 : 18,
           p == PlantillaCv::tecnica ? colores::navy : kGrisFuerte);
  l.lineas(nombreOPorDefecto(cv), minimal ? 9 : 7, minimal ? 9 : 7, alineacion);

  if (!enBlanco(cv.profesion)) {
    l.estilo(Font::helvetica, 11,
             minimal ? kGrisTenue : (p == PlantillaCv::tecnica ? gris(80) : colores::ambar));
    l.lineas(cv.profesion, 5, 6, alineacion);
  }

  const auto contacto = contactoCv(cv);
  if (!contacto.empty()) {
    l.estilo(Font::helvetica, 9, kGrisTenue);
    const auto lineas = lineasContacto(l.doc(), contacto, l.ancho());
    const double x = minimal ? l.x() : l.x() + l.ancho() / 2;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
      if (i > 0) l.sitio(kSitioLinea);
      l.doc().textWrite(lineas[i], x, l.y, alineacion);
      l.y += i + 1 < lineas.size() ? 4.5 : 6;
    }
  }

  if (minimal) {
    l.y += 4;
  } else {
    l.doc().drawColorSet(p == PlantillaCv::tecnica ? colores::navy : gris(210));
    l.doc().lineDraw(l.x(), l.y, l.x() + l.ancho(), l.y);
    l.y += 6;
  }
}

/// Where each sidebar line goes. A sidebar longer than the page goes on at
/// the top of the next one instead of running past the bottom edge.
std::vector<LineaLateral> lateralModerna(pdf::Document& doc, const HojaDeVida& cv) {
  std::vector<LineaLateral> lineas;
  int pagina = 1;
  double y = 22;
  auto sitio = [&](double necesario) {
    if (y + necesario > kLimite) {
      ++pagina;
      y = kMargenSuperior;
    }
  };
  auto escribir = [&](std::string_view texto, Font fuente, double tamano, Rgb color, double paso) {
    doc.fontSet(fuente);
    doc.fontSizeSet(tamano);
    auto partes = doc.textSplit(recortar(texto), kAnchoLateral);
    // An item of a few lines is not split between two pages.
    if (!partes.empty() && static_cast<double>(partes.size()) * paso <= kJuntoMaximo) {
      sitio(static_cast<double>(partes.size() - 1) * paso);
    }
    for (std::string& linea : partes) {
      sitio(0);
      lineas.push_back({pagina, y, fuente, tamano, color, std::move(linea)});
      y += paso;
    }
  };

  escribir(nombreOPorDefecto(cv), Font::helveticaBold, 15, colores::blanco, 7);
  if (!enBlanco(cv.profesion)) escribir(cv.profesion, Font::helvetica, 9, kLateralProfesion, 5);
  y += 4;

  std::vector<std::string> habilidades;
  for (const GrupoHabilidades& g : cv.habilidades) {
    if (auto linea = lineaHabilidades(g)) habilidades.push_back(std::move(*linea));
  }
  const struct {
    const Seccion& seccion;
    std::vector<std::string> items;
  } bloques[] = {
      {kContacto, contactoCv(cv)}, {kHabilidades, habilidades}, {kIdiomas, noVacios(cv.idiomas)}};
  for (const auto& b : bloques) {
    if (b.items.empty()) continue;
    // A title never stands alone at the foot of a page.
    doc.fontSet(Font::helvetica);
    doc.fontSizeSet(9);
    const auto primero = doc.textSplit(recortar(b.items.front()), kAnchoLateral).size();
    sitio(5 + (primero > 0 && static_cast<double>(primero) * 4.5 <= kJuntoMaximo
                   ? static_cast<double>(primero - 1) * 4.5
                   : 0));
    escribir(b.seccion.mayusculas, Font::helveticaBold, 8, kLateralTitulo, 5);
    for (const std::string& item : b.items) {
      escribir(item, Font::helvetica, 9, kLateralTexto, 4.5);
      y += 1;
    }
    y += 3;
  }
  return lineas;
}

}  // namespace

std::vector<std::uint8_t> pdfHojaDeVida(const HojaDeVida& cv, PlantillaCv plantilla,
                                        ModoEntrega modo, const pdf::Options& opciones) {
  pdf::Document doc(opciones);
  if (plantilla == PlantillaCv::moderna) {
    Lienzo l(doc, plantilla, /*x=*/76, /*ancho=*/119);
    l.ponerLateral(lateralModerna(doc, cv));
    l.dibujarLateral(1);
    l.y = 22;
    cuerpo(l, cv);
    while (doc.pageCount() < l.ultimaPaginaLateral()) l.nuevaPagina();
  } else {
    Lienzo l(doc, plantilla, /*x=*/15, /*ancho=*/180);
    cabeceraUnaColumna(l, cv);
    cuerpo(l, cv);
  }

  doc.fontSet(Font::helvetica);
  doc.fontSizeSet(7);
  doc.textColorSet(gris(170));
  doc.textWrite("Generado con Ventola", 105, 292, Align::center);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
