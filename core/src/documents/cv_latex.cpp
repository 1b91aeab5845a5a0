// The CV as a LaTeX source for an online editor. Whatever the user typed is
// text to LaTeX, never markup: an unescaped brace or backslash in a name
// would stop the file compiling, or make it read another file.

#include <array>
#include <string>
#include <vector>

#include "pdf/internal.hpp"
#include "ventola/cv.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

// CP1252 bytes 0x80–0x9F as Unicode; 0 where the code page has a hole.
constexpr std::array<char32_t, 32> kAltosCp1252{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// TeX reads at most buf_size (200 000 in TeX Live) characters of one input
// line; long values are broken well before that, where TeX sees no change.
constexpr std::size_t kLineaLarga = 1000;
constexpr std::size_t kLineaSinEspacios = 4000;

// Past any real web address; a longer one is not made a link.
constexpr std::size_t kEnlaceMaximo = 2048;

/// One line of a value (no line breaks) as LaTeX text.
std::string escaparLinea(std::string_view linea) {
  // pdfLaTeX with inputenc typesets every WinAnsi character; the PDF writer's
  // fold brings anything else to its nearest one, and drops control characters.
  const std::string winansi = pdf::detail::aWinAnsi(linea);
  std::string out;
  out.reserve(winansi.size() + winansi.size() / 8);
  std::size_t desdeSalto = 0;
  for (const char ch : winansi) {
    const auto b = static_cast<unsigned char>(ch);
    const std::size_t antes = out.size();
    if (b == ' ' && desdeSalto >= kLineaLarga) {
      out += '\n';
      desdeSalto = 0;
      continue;
    }
    if (desdeSalto >= kLineaSinEspacios) {
      out += "%\n";  // a comment swallows the line end: the word goes on unbroken
      desdeSalto = 0;
    }
    switch (b) {
      case '\\':
        out += "\\textbackslash{}";
        break;
      case '~':
        out += "\\textasciitilde{}";
        break;
      case '^':
        out += "\\textasciicircum{}";
        break;
      case '&':
      case '%':
      case '$':
      case '#':
      case '_':
      case '{':
      case '}':
        out += '\\';
        out += ch;
        break;
      // After \\ or \item a bracket would open an optional argument.
      case '[':
        out += "{[}";
        break;
      case ']':
        out += "{]}";
        break;
      default:
        if (b < 0x80) {
          out += ch;
        } else if (b < 0xA0) {
          if (const char32_t cp = kAltosCp1252[b - 0x80]; cp != 0) escribirUtf8(out, cp);
        } else {
          escribirUtf8(out, b);
        }
    }
    desdeSalto += out.size() - antes;
  }
  // After \\ a star would be read as \\*.
  const std::size_t primero = out.find_first_not_of(' ');
  if (primero != std::string::npos && out[primero] == '*') out.insert(primero, "{}");
  return out;
}

std::vector<std::string_view> cortarLineas(std::string_view texto) {
  std::vector<std::string_view> lineas;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i <= texto.size(); ++i) {
    if (i == texto.size() || texto[i] == '\n' || texto[i] == '\r') {
      lineas.push_back(texto.substr(inicio, i - inicio));
      if (i + 1 < texto.size() && texto[i] == '\r' && texto[i + 1] == '\n') ++i;
      inicio = i + 1;
    }
  }
  return lineas;
}

bool esLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool esDigito(char c) { return c >= '0' && c <= '9'; }

std::string minusculasAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// RFC 3986's unreserved and reserved characters; '%' is checked apart.
bool permitidoEnUrl(char c) {
  return esLetra(c) || esDigito(c) ||
         std::string_view("-._~:/?#[]@!$&'()*+,;=").find(c) != std::string_view::npos;
}

bool esHex(char c) { return esDigito(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string unir(const std::vector<std::string>& piezas, std::string_view separador) {
  std::string s;
  for (std::size_t i = 0; i < piezas.size(); ++i) {
    if (i > 0) s += separador;
    s += piezas[i];
  }
  return s;
}

bool enBlanco(std::string_view t) { return recortar(t).empty(); }

std::string e(std::string_view t) { return escaparLatex(t); }

// A list environment, or nothing when there are no items.
std::string lista(const std::vector<std::string>& items) {
  if (items.empty()) return {};
  std::string s = "\\begin{itemize}[leftmargin=12pt, itemsep=2pt]\n";
  for (const std::string& item : items) s += "  \\item " + item + "\n";
  return s + "\\end{itemize}";
}

std::string experiencia(const HojaDeVida& cv) {
  std::vector<std::string> bloques;
  for (const ExperienciaCv& x : cv.experiencia) {
    std::string b = "\\textbf{" + e(x.cargo) + "} \\hfill {\\small\\color{subtle}" + e(x.periodo) +
                    "}\\\\\n{\\itshape " + e(x.empresa) + "}";
    if (!enBlanco(x.descripcion)) b += "\\\\\n" + escaparLatex(x.descripcion, true);
    bloques.push_back(b + "\n\\vspace{5pt}\n");
  }
  return unir(bloques, "\n");
}

std::string educacion(const HojaDeVida& cv) {
  std::vector<std::string> bloques;
  for (const EducacionCv& x : cv.educacion) {
    bloques.push_back("\\textbf{" + e(x.titulo) + "} \\hfill {\\small\\color{subtle}" +
                      e(x.periodo) + "}\\\\\n" + e(x.institucion) + "\n\\vspace{5pt}\n");
  }
  return unir(bloques, "\n");
}

std::string proyectos(const HojaDeVida& cv) {
  std::vector<std::string> items;
  for (const ProyectoCv& p : cv.proyectos) {
    if (enBlanco(p.nombre) && enBlanco(p.descripcion)) continue;
    const std::string nombre = "\\textbf{" + e(p.nombre) + "}";
    const auto enlace = enlaceLatex(p.enlace);
    std::string item = enlace ? "\\href{" + *enlace + "}{" + nombre + "}" : nombre;
    if (!enBlanco(p.descripcion)) item += " -- " + escaparLatex(p.descripcion, true);
    items.push_back(std::move(item));
  }
  return lista(items);
}

std::string publicaciones(const HojaDeVida& cv) {
  std::vector<std::string> items;
  for (const std::string& p : cv.publicaciones) {
    if (!enBlanco(p)) items.push_back(e(p));
  }
  return lista(items);
}

std::string habilidades(const HojaDeVida& cv) {
  std::vector<std::string> lineas;
  for (const GrupoHabilidades& g : cv.habilidades) {
    const auto items = listaComas(g.items);
    if (items.empty()) continue;
    std::vector<std::string> escapados;
    for (const std::string& i : items) escapados.push_back(e(i));
    const std::string categoria =
        enBlanco(g.categoria) ? std::string() : "\\textbf{" + e(recortar(g.categoria)) + ":} ";
    lineas.push_back(categoria + unir(escapados, " $|$ ") + "\\\\");
  }
  return unir(lineas, "\n");
}

std::string certificaciones(const HojaDeVida& cv) {
  std::vector<std::string> items;
  for (const CertificacionCv& c : cv.certificaciones) {
    if (enBlanco(c.nombre)) continue;
    std::string item = "\\textbf{" + e(c.nombre) + "}";
    if (!enBlanco(c.entidad)) item += " -- " + e(c.entidad);
    if (!enBlanco(c.anio)) item += " {\\small\\color{subtle}(" + e(c.anio) + ")}";
    items.push_back(std::move(item));
  }
  return lista(items);
}

std::string idiomas(const HojaDeVida& cv) {
  std::vector<std::string> escapados;
  for (const std::string& i : cv.idiomas) {
    if (!enBlanco(i)) escapados.push_back(e(recortar(i)));
  }
  return unir(escapados, " $|$ ");
}

}  // namespace

std::string escaparLatex(std::string_view texto, bool lineas) {
  const auto partes = cortarLineas(texto);
  std::string out;
  if (!lineas) {
    for (std::size_t i = 0; i < partes.size(); ++i) {
      if (i > 0) out += ' ';
      out += escaparLinea(partes[i]);
    }
    return out;
  }
  // Lines in a paragraph are joined by \\ and blank lines part paragraphs;
  // \\ never ends a paragraph or starts one, where LaTeX would stop on it.
  bool parrafoAbierto = false, blancoPendiente = false;
  for (std::string_view parte : partes) {
    const std::string_view linea = recortar(parte);
    if (linea.empty()) {
      blancoPendiente = parrafoAbierto;
      continue;
    }
    if (blancoPendiente) {
      out += "\n\n";
    } else if (parrafoAbierto) {
      out += "\\\\\n";
    }
    out += escaparLinea(linea);
    parrafoAbierto = true;
    blancoPendiente = false;
  }
  return out;
}

std::optional<std::string> enlaceLatex(std::string_view enlace) {
  std::string url;
  for (char c : recortar(enlace)) {
    // Browsers drop tabs and line breaks from an address; other control
    // characters are encoded below.
    if (c != '\t' && c != '\n' && c != '\r') url += c;
  }
  if (url.empty() || url.size() > kEnlaceMaximo) return std::nullopt;

  // Only web and mail links: run:, file: or javascript: would make the
  // compiled PDF launch or read something when clicked.
  std::size_t i = 0;
  while (i < url.size() && (esLetra(url[i]) || (i > 0 && (esDigito(url[i]) || url[i] == '+' ||
                                                          url[i] == '-' || url[i] == '.')))) {
    ++i;
  }
  const bool conEsquema = i > 0 && i < url.size() && url[i] == ':' &&
                          url.substr(0, i).find('.') == std::string::npos &&
                          !(i + 1 < url.size() && esDigito(url[i + 1]));  // host:puerto
  if (conEsquema) {
    const std::string esquema = minusculasAscii(url.substr(0, i));
    if (esquema != "http" && esquema != "https" && esquema != "mailto") return std::nullopt;
  } else if (url.starts_with("//")) {
    url = "https:" + url;
  } else {
    url = "https://" + url;
  }

  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t k = 0; k < url.size(); ++k) {
    const char c = url[k];
    if (c == '%' && k + 2 < url.size() && esHex(url[k + 1]) && esHex(url[k + 2])) {
      out += "\\%";
    } else if (c == '#') {
      out += "\\#";
    } else if (permitidoEnUrl(c)) {
      out += c;
    } else {
      const auto b = static_cast<unsigned char>(c);
      out += "\\%";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

std::string latexHojaDeVida(const HojaDeVida& cv) {
  std::vector<std::string> contacto;
  for (const std::string& c : contactoCv(cv)) contacto.push_back(e(c));
  const std::string nombre = enBlanco(cv.nombre) ? "Tu nombre" : e(cv.nombre);

  std::string s =
      "\\documentclass[a4paper,11pt]{article}\n"
      "\\usepackage[utf8]{inputenc}\n"
      "\\usepackage[T1]{fontenc}\n"
      "\\usepackage[margin=0.6in]{geometry}\n"
      "\\usepackage{titlesec}\n"
      "\\usepackage{xcolor}\n"
      "\\usepackage{enumitem}\n"
      "\\usepackage{hyperref}\n"
      "\n"
      "\\definecolor{heading}{RGB}{12,35,64}\n"
      "\\definecolor{subtle}{RGB}{90,90,90}\n"
      "\\hypersetup{colorlinks=true, linkcolor=heading, urlcolor=heading}\n"
      "\\pagestyle{empty}\n"
      "\\setlength{\\parindent}{0pt}\n"
      "\n"
      "\\titleformat{\\section}{\\color{heading}\\scshape\\large\\bfseries}{}{0em}{}"
      "[\\color{heading}\\titlerule]\n"
      "\\titlespacing*{\\section}{0pt}{10pt}{6pt}\n"
      "\n"
      "\\begin{document}\n"
      "\n"
      "\\begin{center}\n";
  s += "  {\\LARGE\\bfseries\\color{heading} " + nombre + "}\\\\[4pt]\n";
  // In a centred block \\ ends the line it is on; after a line with
  // nothing on it LaTeX stops with "There's no line here to end".
  if (!enBlanco(cv.profesion)) s += "  {\\large " + e(cv.profesion) + "}\\\\[4pt]\n";
  s += "  {\\small " + unir(contacto, " $|$ ") + "}\n";
  s += "\\end{center}\n\\vspace{6pt}\n\n";

  const struct {
    std::string_view titulo;
    std::string cuerpo;
  } secciones[] = {
      {"Perfil", escaparLatex(cv.perfil, true)},
      {"Experiencia", experiencia(cv)},
      {"Educación", educacion(cv)},
      {"Proyectos", proyectos(cv)},
      {"Publicaciones", publicaciones(cv)},
      {"Habilidades", habilidades(cv)},
      {"Certificaciones", certificaciones(cv)},
      {"Idiomas", idiomas(cv)},
  };
  for (const auto& seccion : secciones) {
    if (enBlanco(seccion.cuerpo)) {
      s += "\n";
      continue;
    }
    s += "\\section{" + std::string(seccion.titulo) + "}\n" + seccion.cuerpo + "\n\n";
  }
  s += "\\end{document}\n";
  return s;
}

}  // namespace ventola
