#pragma once
// What a generated CV source may contain: only the commands its layout
// writes, braces that balance, and lines TeX can read. Shared by the tests
// and the fuzz target, so both hold the file to the same rule.

#include <set>
#include <string>
#include <string_view>

namespace ventola::prueba {

/// The problem found in a CV's LaTeX source, or "" when there is none.
inline std::string problemaLatex(std::string_view tex) {
  static const std::set<std::string, std::less<>> kComandos{
      "documentclass", "usepackage",    "definecolor",    "hypersetup",
      "pagestyle",     "setlength",     "parindent",      "titleformat",
      "section",       "color",         "scshape",        "large",
      "bfseries",      "titlerule",     "titlespacing",   "begin",
      "end",           "LARGE",         "small",          "textbf",
      "hfill",         "itshape",       "vspace",         "item",
      "href",          "textbackslash", "textasciitilde", "textasciicircum"};
  static constexpr std::string_view kSimbolos = "\\%&$#_{}";
  int profundidad = 0;
  std::size_t largoLinea = 0;
  for (std::size_t i = 0; i < tex.size(); ++i) {
    const char c = tex[i];
    if (c == '\n') {
      largoLinea = 0;
      continue;
    }
    if (++largoLinea > 100'000) return "a line TeX cannot read whole";
    if (c == '\r' || c == '\t' || (static_cast<unsigned char>(c) < 0x20)) {
      return "control character at byte " + std::to_string(i);
    }
    if (c == '{') ++profundidad;
    if (c == '}' && --profundidad < 0) return "unbalanced } at byte " + std::to_string(i);
    if (c == '%' && !(i + 1 < tex.size() && tex[i + 1] == '\n')) {
      return "comment that hides text at byte " + std::to_string(i);
    }
    if (c != '\\') continue;
    if (i + 1 >= tex.size()) return "backslash at the end";
    const char s = tex[i + 1];
    if (kSimbolos.find(s) != std::string_view::npos) {
      ++i;  // \\ \% \& \$ \# \_ \{ \}
      continue;
    }
    std::size_t fin = i + 1;
    while (fin < tex.size() &&
           ((tex[fin] >= 'a' && tex[fin] <= 'z') || (tex[fin] >= 'A' && tex[fin] <= 'Z'))) {
      ++fin;
    }
    const std::string_view comando = tex.substr(i + 1, fin - i - 1);
    if (comando.empty()) return "control symbol \\" + std::string(1, s);
    if (!kComandos.contains(comando)) return "unexpected command \\" + std::string(comando);
    i = fin - 1;
  }
  if (profundidad != 0) return "unbalanced { (" + std::to_string(profundidad) + " open)";
  if (!tex.ends_with("\\end{document}\n")) return "does not end the document";
  return "";
}

}  // namespace ventola::prueba
