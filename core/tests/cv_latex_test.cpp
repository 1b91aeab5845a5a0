/*
 * Checks the LaTeX source written for a CV, from its exact text up to the compiled PDF. Whole and
 * partial comparisons pin the layout, and tables pin escaparLatex for values and enlaceLatex for
 * links. The CV from cvHostil, full of markup, serves two tests: one inspects the source, the
 * other compiles it. The compile test runs pdflatex and then reads text, page size and links back
 * from the PDF; it is skipped where pdflatex is not installed. Its files are named after each
 * case, so case names must stay distinct.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "latex_apoyo.hpp"
#include "pdf_apoyo.hpp"
#include "ventola/cv.hpp"

namespace ventola {
namespace {

// A literal that does not parse makes value() throw, which fails the test that used it.
Json leer(std::string_view texto) { return leerJson(texto).value(); }

// Compared character by character as the start of the document, so a change to the packages,
// colours or spacing has to be repeated here.
constexpr std::string_view kPreambulo =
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
    "\\titleformat{\\section}{\\color{heading}\\scshape\\large\\bfseries}{}{0em}{}[\\color{"
    "heading}\\titlerule]\n"
    "\\titlespacing*{\\section}{0pt}{10pt}{6pt}\n"
    "\n"
    "\\begin{document}\n"
    "\n";

// A new CV with only a name: Experiencia and Educación with their one empty
// entry each, and an empty line in each of the other six slots. With no
// profession its line is left out: "{\large }\\[4pt]" with nothing on the
// line stops pdfLaTeX ("There's no line here to end").
TEST(cv_latex_test, name_only_cv_line_by_line) {
  HojaDeVida cv = cvVacio();
  cv.nombre = "Ana";
  const std::string esperado = std::string(kPreambulo) +
                               "\\begin{center}\n"
                               "  {\\LARGE\\bfseries\\color{heading} Ana}\\\\[4pt]\n"
                               "  {\\small }\n"
                               "\\end{center}\n"
                               "\\vspace{6pt}\n"
                               "\n"
                               "\n"  // Perfil
                               "\\section{Experiencia}\n"
                               "\\textbf{} \\hfill {\\small\\color{subtle}}\\\\\n"
                               "{\\itshape }\n"
                               "\\vspace{5pt}\n"
                               "\n"
                               "\n"
                               "\\section{Educación}\n"
                               "\\textbf{} \\hfill {\\small\\color{subtle}}\\\\\n"
                               "\n"
                               "\\vspace{5pt}\n"
                               "\n"
                               "\n"
                               "\n"  // Proyectos
                               "\n"  // Publicaciones
                               "\n"  // Habilidades
                               "\n"  // Certificaciones
                               "\n"  // Idiomas
                               "\\end{document}\n";
  EXPECT_EQ(latexHojaDeVida(cv), esperado);
  // A name of blanks is treated as missing and gives way to the sample name, so the heading is not
  // left empty.
  cv.nombre = "  ";
  EXPECT_NE(latexHojaDeVida(cv).find("{\\LARGE\\bfseries\\color{heading} Tu nombre}"),
            std::string::npos);
}

TEST(cv_latex_test, every_section_as_its_layout_writes_it) {
  // The gaps are deliberate. The empty ciudad must leave no stray separator between the email and
  // the web address. The certification with an entity and a year but no name is dropped, while
  // Excel, which has just a name, is kept. The job without a company keeps its empty italic line,
  // and having no description it gets no line break after it.
  const HojaDeVida cv = normalizarCv(leer(R"({
    "nombre":"Ana Chiluisa","profesion":"Contadora","telefono":"099","email":"ana@x.ec","ciudad":"","web":"x.ec",
    "perfil":"Ordenada.",
    "experiencia":[{"cargo":"Contadora","empresa":"El Clavo","periodo":"2021 - 2025","descripcion":"SRI y IESS."},
                   {"cargo":"Cajera","empresa":"","periodo":"2019","descripcion":""}],
    "educacion":[{"titulo":"Ing.","institucion":"UCE","periodo":"2015"}],
    "proyectos":[{"nombre":"Tienda","enlace":"https://github.com/ana/tienda","descripcion":"Inventario"},
                 {"nombre":"","enlace":"","descripcion":""},{"nombre":"Blog","enlace":"","descripcion":""}],
    "publicaciones":"Uno. 2020.\n\n\nDos. 2021.",
    "habilidades":[{"categoria":"","items":"Excel, , ventas,"},{"categoria":"Idiomas","items":" , "},{"categoria":"Backend","items":"Go"}],
    "certificaciones":[{"nombre":"NIIF","entidad":"SECAP","anio":"2023"},{"nombre":"","entidad":"x","anio":"1"},{"nombre":"Excel","entidad":"","anio":""}],
    "idiomas":"Español, Inglés B1"})"));
  const std::string tex = latexHojaDeVida(cv);
  const std::string trozos[] = {
      "  {\\LARGE\\bfseries\\color{heading} Ana Chiluisa}\\\\[4pt]\n"
      "  {\\large Contadora}\\\\[4pt]\n"
      "  {\\small 099 $|$ ana@x.ec $|$ x.ec}\n",
      "\\section{Perfil}\nOrdenada.\n\n",
      "\\section{Experiencia}\n"
      "\\textbf{Contadora} \\hfill {\\small\\color{subtle}2021 - 2025}\\\\\n"
      "{\\itshape El Clavo}\\\\\n"
      "SRI y IESS.\n"
      "\\vspace{5pt}\n"
      "\n"
      "\\textbf{Cajera} \\hfill {\\small\\color{subtle}2019}\\\\\n"
      "{\\itshape }\n"
      "\\vspace{5pt}\n\n\n",
      "\\section{Educación}\n"
      "\\textbf{Ing.} \\hfill {\\small\\color{subtle}2015}\\\\\n"
      "UCE\n"
      "\\vspace{5pt}\n\n\n",
      // The link as typed; the empty project left out.
      "\\section{Proyectos}\n"
      "\\begin{itemize}[leftmargin=12pt, itemsep=2pt]\n"
      "  \\item \\href{https://github.com/ana/tienda}{\\textbf{Tienda}} -- Inventario\n"
      "  \\item \\textbf{Blog}\n"
      "\\end{itemize}\n\n",
      // Blank lines between publications make no items.
      "\\section{Publicaciones}\n"
      "\\begin{itemize}[leftmargin=12pt, itemsep=2pt]\n"
      "  \\item Uno. 2020.\n"
      "  \\item Dos. 2021.\n"
      "\\end{itemize}\n\n",
      // "Excel, , ventas," is the comma list Excel and ventas; a group of only
      // commas has no items.
      "\\section{Habilidades}\n"
      "Excel $|$ ventas\\\\\n"
      "\\textbf{Backend:} Go\\\\\n\n",
      "\\section{Certificaciones}\n"
      "\\begin{itemize}[leftmargin=12pt, itemsep=2pt]\n"
      "  \\item \\textbf{NIIF} -- SECAP {\\small\\color{subtle}(2023)}\n"
      "  \\item \\textbf{Excel}\n"
      "\\end{itemize}\n\n",
      "\\section{Idiomas}\nEspañol $|$ Inglés B1\n\n\\end{document}\n",
  };
  // The search for each piece starts where the previous match ended, so the sections must appear
  // in this order and cannot overlap.
  std::size_t desde = 0;
  for (const std::string& t : trozos) {
    SCOPED_TRACE(t);
    const std::size_t en = tex.find(t, desde);
    // Must stop the test on failure: adding a length to npos would wrap around and restart the
    // search near the beginning.
    ASSERT_NE(en, std::string::npos) << tex;
    desde = en + t.size();
  }
  EXPECT_EQ(prueba::problemaLatex(tex), "");
}

TEST(cv_latex_test, values_are_text_never_markup) {
  const struct {
    std::string valor, esperado;
  } casos[] = {
      {"50% & más_datos", "50\\% \\& más\\_datos"},
      {"C:\\Users\\ana", "C:\\textbackslash{}Users\\textbackslash{}ana"},
      {"~/proyectos", "\\textasciitilde{}/proyectos"},
      {"x^2 $5 #1 {a}", "x\\textasciicircum{}2 \\$5 \\#1 \\{a\\}"},
      {"\\input{/etc/passwd}", "\\textbackslash{}input\\{/etc/passwd\\}"},
      {"\\write18{rm -rf ~}", "\\textbackslash{}write18\\{rm -rf \\textasciitilde{}\\}"},
      {"}\\end{document}", "\\}\\textbackslash{}end\\{document\\}"},
      {"\\\\[-100pt]", "\\textbackslash{}\\textbackslash{}{[}-100pt{]}"},
      {"[1] Pérez", "{[}1{]} Pérez"},  // not \item's label
      {"*destacado", "{}*destacado"},  // not \\*
      {"Ñandú, café, ¿sí? ¡no! — «ok» 5°", "Ñandú, café, ¿sí? ¡no! — «ok» 5°"},
      {"€ … “comillas” • –", "€ … “comillas” • –"},
      // Characters pdfLaTeX cannot set take their nearest WinAnsi form, as in the PDF,
      // and those with none are left out, as there.
      {"Łódź ệ", "Lódz e"},
      {"日本😀", ""},
      {"a\tb\x01\x7f"
       "c",
       "a bc"},
      {"\xff\xfe", ""},  // bytes that are not UTF-8
      {"uno\ndos\r\ntres", "uno dos tres"},
      {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(escaparLatex(c.valor), c.esperado);
  }
}

TEST(cv_latex_test, long_texts_keep_lines_line_breaks_and_paragraphs) {
  const struct {
    std::string valor, esperado;
  } casos[] = {
      {"uno\ndos", "uno\\\\\ndos"},
      {"\n\nuno\n\n\n  dos  \ntres\n\n", "uno\n\ndos\\\\\ntres"},
      {"uno\n*dos\n[3]", "uno\\\\\n{}*dos\\\\\n{[}3{]}"},
      {"\n \n", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(escaparLatex(c.valor, true), c.esperado);
  }
  // TeX reads input lines of at most 200 000 characters: long values are
  // broken where TeX sees the same text.
  const std::string palabras = [] {
    // Eight characters repeated 50,000 times make 400,000, twice what TeX accepts on one line.
    std::string s;
    for (int i = 0; i < 50'000; ++i) s += "palabra ";
    return s;
  }();
  // The harder case, with no space to break at: a plain line end counts as a space in TeX and
  // would split the word.
  const std::string sinEspacios(300'000, 'x');
  for (const std::string* valor : {&palabras, &sinEspacios}) {
    const std::string escapado = escaparLatex(*valor);
    std::size_t largo = 0, maximo = 0, letras = 0;
    for (char c : escapado) {
      // Counts the characters since the last line end, so maximo is the length of the longest
      // line.
      largo = c == '\n' ? 0 : largo + 1;
      maximo = std::max(maximo, largo);
      // "palabra " holds one p and no x, and the other value is all x, so this count shows whether
      // breaking the lines lost or doubled any text.
      letras += c == 'x' || c == 'p';
    }
    EXPECT_LE(maximo, 5'000u);
    EXPECT_EQ(letras, valor == &palabras ? 50'000u : 300'000u);
  }
}

TEST(cv_latex_test, links_are_made_safe_for_href) {
  const struct {
    std::string enlace;
    std::optional<std::string> esperado;
  } casos[] = {
      {"https://github.com/ana/tienda", "https://github.com/ana/tienda"},  // as typed
      {"  http://x.ec/a_b~c?d=1&e=$f;g=(h)*+,!@'  ", "http://x.ec/a_b~c?d=1&e=$f;g=(h)*+,!@'"},
      {"https://x.ec/50%25#parte", "https://x.ec/50\\%25\\#parte"},
      {"https://x.ec/50%", "https://x.ec/50\\%25"},  // a lone % is a character
      {"https://x.ec/a}b{c\\d", "https://x.ec/a\\%7Db\\%7Bc\\%5Cd"},
      {"https://x.ec/}{\\input{/etc/passwd}",
       "https://x.ec/\\%7D\\%7B\\%5Cinput\\%7B/etc/passwd\\%7D"},
      {"https://x.ec/mi proyecto \"v2\" ^<>|`",
       "https://x.ec/mi\\%20proyecto\\%20\\%22v2\\%22\\%20\\%5E\\%3C\\%3E\\%7C\\%60"},
      {"https://x.ec/año", "https://x.ec/a\\%C3\\%B1o"},
      {"https://x.ec/a\nb\tc", "https://x.ec/abc"},
      {"github.com/ana", "https://github.com/ana"},
      {"www.x.ec:8080/a", "https://www.x.ec:8080/a"},
      {"localhost:3000", "https://localhost:3000"},
      {"//x.ec/a", "https://x.ec/a"},
      {"HTTPS://X.EC", "HTTPS://X.EC"},
      {"mailto:ana@x.ec", "mailto:ana@x.ec"},
      {"javascript:alert(1)", std::nullopt},
      {"JavaScript:alert(1)", std::nullopt},
      {"run:calc.exe", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"data:text/html,x", std::nullopt},
      {"   ", std::nullopt},
      {"https://x.ec/" + std::string(3000, 'a'), std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.enlace);
    EXPECT_EQ(enlaceLatex(c.enlace), c.esperado);
  }
}

HojaDeVida cvHostil() {
  // Fields hold what could break out of their place: unbalanced braces, \end{document}, line
  // breaks with a negative length, and values starting with * or [. The run of 30,000 letters also
  // forces the profile to be broken over several lines. Some entries escape to nothing, such as
  // the second language, whose characters have no printable form here.
  HojaDeVida cv = cvVacio();
  cv.nombre = "\\input{/etc/passwd} } { % & $ # _ ~ ^";
  cv.profesion = "\\\\[-50pt] \\end{document}";
  cv.telefono = "*099";
  cv.email = "a_b@x.ec";
  cv.web = "[x]";
  cv.perfil = "\\\\\n\n*uno\n[dos]\n\\def\\x{y}\\x 100%\n\n\n" + std::string(30'000, 'z');
  cv.experiencia = {{"}", "{", "\\", "\\\\\n[1]\n\n*"}, {"", "", "", ""}};
  cv.educacion = {{"#", "%", "$"}};
  cv.habilidades = {{"}", "[a], *b, \\c"}, {"", ", ,"}};
  cv.idiomas = {"Español ~", "日本"};
  cv.proyectos = {{"p1", "https://x.ec/a_b%20c d#s}&\\x", "50% & más"},
                  {"p2", "javascript:alert(1)", "}"},
                  {"p3", "run:calc.exe", ""},
                  {"p4", "x.ec/ok", "\n\n"}};
  cv.certificaciones = {{"\\item", "}", "^"}};
  cv.publicaciones = {"[1] \\cite{x}", "*"};
  return cv;
}

TEST(cv_latex_test, hostile_cv_holds_only_the_layouts_commands) {
  const std::string tex = latexHojaDeVida(cvHostil());
  EXPECT_EQ(prueba::problemaLatex(tex), "") << tex;
  // In cvHostil this word and "run:" below occur in link fields alone, so their absence shows that
  // both links were dropped entirely and not printed as text.
  EXPECT_EQ(tex.find("javascript"), std::string::npos);
  EXPECT_EQ(tex.find("run:"), std::string::npos);
}

// Gives an empty text on success, so a failed EXPECT_EQ shows the status. On Linux std::system
// returns a wait status, not the plain exit code: a command that exits with 1 is reported as 256.
std::string ejecutar(const std::string& orden) {
  const int r = std::system(orden.c_str());
  return r == 0 ? "" : "exit " + std::to_string(r);
}

// The source compiled by a real pdfLaTeX, with the real titlesec and enumitem
// (texlive-latex-extra, which scripts/setup.sh installs). Where only the base
// packages are, small stand-ins take their commands, so everything the user
// typed still goes through TeX.
TEST(cv_latex_test, compiles_with_pdflatex) {
  if (!prueba::hayHerramienta("pdflatex")) {
    GTEST_SKIP() << "pdflatex (texlive-latex-base, -recommended, -extra) is not installed: "
                    "scripts/setup.sh installs it";
  }
  VENTOLA_REQUIERE_LECTORES();
  // The sparsest CV must compile too, since empty entries are where a line break with no line
  // before it would stop TeX.
  HojaDeVida soloNombre = cvVacio();
  soloNombre.nombre = "Ana";
  HojaDeVida completo = normalizarCv(leer(R"({
    "nombre":"Ana María Chiluisa","profesion":"Contadora","telefono":"0991234567","email":"ana@x.ec","ciudad":"Quito",
    "perfil":"Contadora con 5 años.\nOrdenada y puntual.",
    "experiencia":[{"cargo":"Contadora","empresa":"El Clavo","periodo":"2021 - 2025","descripcion":"SRI."}],
    "educacion":[{"titulo":"Ing.","institucion":"UCE","periodo":"2015 - 2020"},{"titulo":"Bachiller","institucion":"","periodo":""}],
    "habilidades":[{"categoria":"Oficina","items":"Excel, Word"}],"idiomas":"Español, Inglés",
    "proyectos":[{"nombre":"Tienda","enlace":"https://github.com/ana/tienda","descripcion":"Inventario"}],
    "certificaciones":[{"nombre":"NIIF","entidad":"SECAP","anio":"2023"}],"publicaciones":"Uno. 2020."})"));
  // The texts of the hostile case are the typed commands themselves: they must be readable on the
  // page, which shows that TeX printed them and did not run them.
  const struct {
    std::string nombre;
    HojaDeVida cv;
    std::vector<std::string> textos;  // what the compiled page must show
    std::vector<std::string> uris;    // its links, exactly
  } casos[] = {
      {"solo_nombre", soloNombre, {"Ana", "Experiencia", "Educación"}, {}},
      {"completo",
       completo,
       {"Ana María Chiluisa", "Contadora con 5 años.", "Tienda", "NIIF"},
       {"https://github.com/ana/tienda"}},
      {"hostil",
       cvHostil(),
       {"\\input{/etc/passwd} } { % & $ # _ ~ ^", "\\def\\x{y}\\x 100%", "\\cite{x}"},
       {"https://x.ec/a_b%20c%20d#s%7D&%5Cx", "https://x.ec/ok"}},
  };
  const auto dir = prueba::carpetaTemporal() / "latex";
  std::filesystem::create_directories(dir);
  // Asks TeX's own file search whether both packages can be found; otherwise the fixture folder is
  // used.
  const bool paquetesReales = ejecutar("kpsewhich titlesec.sty enumitem.sty >/dev/null") == "";
  // The // makes TeX search subfolders as well, and the final colon adds its default path. Without
  // that colon the article class and the base packages would no longer be found. The trailing
  // space separates the setting from the command it is put before.
  const std::string texinputs =
      paquetesReales ? ""
                     : "TEXINPUTS='" + (prueba::carpetaFixtures() / "latex").string() + "//:' ";
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto tex = dir / (c.nombre + ".tex");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before pdflatex opens it.
    std::ofstream(tex, std::ios::binary) << latexHojaDeVida(c.cv);
    const std::string base = (dir / c.nombre).string();
    // pdflatex writes its log and PDF into the current folder under the source's name, hence the
    // cd and the paths built from base. Nonstop mode keeps it from waiting for input, and
    // halt-on-error turns the first error into a failing exit. Shell escape is off, so \write18
    // could not start a program even if it reached TeX as a command.
    ASSERT_EQ(ejecutar("cd '" + dir.string() + "' && " + texinputs +
                       "pdflatex -no-shell-escape -interaction=nonstopmode -halt-on-error '" +
                       tex.string() + "' >'" + base + ".salida' 2>&1"),
              "")
        << prueba::leerArchivo(base + ".log");
    // TeX notes in its log the files it reads, so a successful \input would leave the path there.
    const std::string log = prueba::leerArchivo(base + ".log");
    EXPECT_EQ(log.find("/etc/passwd"), std::string::npos);  // never opened
    std::vector<std::uint8_t> pdf;
    for (char ch : prueba::leerArchivo(base + ".pdf")) pdf.push_back(static_cast<std::uint8_t>(ch));
    std::string leido = prueba::verificarPdf(pdf, "latex_" + c.nombre);
    // pdftotext breaks lines where TeX did; compare words.
    for (char& ch : leido) ch = ch == '\n' ? ' ' : ch;
    for (const std::string& t : c.textos) EXPECT_NE(leido.find(t), std::string::npos) << t;
    // Printed on A4, as the CV's PDF is.
    ASSERT_EQ(ejecutar("pdfinfo '" + base + ".pdf' >'" + base + ".info'"), "");
    // The size is in points at 72 to the inch: 210 mm / 25.4 * 72 = 595.276 and 297 mm / 25.4 * 72
    // = 841.89.
    EXPECT_NE(prueba::leerArchivo(base + ".info").find("595.276 x 841.89 pts (A4)"),
              std::string::npos)
        << prueba::leerArchivo(base + ".info");

    // Links in a PDF can sit inside compressed streams. This rewrites the file with plain objects,
    // so the searches below can find them as text.
    ASSERT_EQ(
        ejecutar("qpdf --qdf --object-streams=disable '" + base + ".pdf' '" + base + ".qdf.pdf'"),
        "");
    const std::string qdf = prueba::leerArchivo(base + ".qdf.pdf");
    std::vector<std::string> uris;
    // Each turn finds the next link, skips the six characters of "/URI (" and takes the text up to
    // the closing parenthesis at the end of the line. The search goes on from there, so the list
    // keeps the order of the file.
    for (std::size_t i = 0; (i = qdf.find("/URI (", i)) != std::string::npos;) {
      i += 6;
      uris.push_back(qdf.substr(i, qdf.find(")\n", i) - i));
    }
    EXPECT_EQ(uris, c.uris);
    // /Launch is the PDF action that starts a program, which a run: link would ask for.
    EXPECT_EQ(qdf.find("/Launch"), std::string::npos);
  }
}

}  // namespace
}  // namespace ventola
