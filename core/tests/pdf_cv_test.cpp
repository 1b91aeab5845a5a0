/*
 * Renders CV records to PDF in every template and checks where each expected text, rule and filled
 * band lands, in mm from the page's top-left corner. Records come from JSON literals or are filled
 * in by hand, pass through pdfHojaDeVida in test mode, and are read back by leerDibujo as lists of
 * texts, lines and rectangles in drawing order. The tests then look texts up in those lists and
 * compare them with the layout's numbers, including how columns break across pages. Some tests
 * also hand the bytes to prueba::verificarPdf and compare the text it returns with what was put
 * in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "pdf_apoyo.hpp"
#include "pdf_dibujo.hpp"
#include "ventola/cv.hpp"
#include "ventola/texto.hpp"

namespace ventola {
namespace {

using pdf::Font;
using prueba::anchoTexto;
using prueba::Dibujo;
using prueba::TextoDibujado;

Json leer(std::string_view texto) { return leerJson(texto).value(); }

// A colour as the writer puts it in the file: "r g b", each 0–1 with at most
// three decimals.
std::string color(pdf::Rgb c) {
  // Trimming has to give the very string the writer puts in the file, since colours are compared
  // as text. Grey 90 is 90 / 255 = 0.3529…, so "0.353"; 255 gives "1.000", which loses its zeros
  // and then its point and ends as "1".
  std::string s;
  for (int v : {int{c.r}, int{c.g}, int{c.b}}) {
    char b[16];
    // As the PDF writes it, with a point whatever the locale.
    const auto r = std::to_chars(b, b + sizeof b, v / 255.0, std::chars_format::fixed, 3);
    // For 0 the text is "0.000": the loop stops at the point, so the zero before it survives and
    // the result is "0", not an empty string.
    std::string n(b, r.ptr);
    while (n.back() == '0') n.pop_back();
    if (n.back() == '.') n.pop_back();
    s += (s.empty() ? "" : " ") + n;
  }
  return s;
}

// Test mode matters here: leerDibujo scans the file line by line for drawing operators, which it
// can only find in uncompressed content streams.
Dibujo dibujar(const HojaDeVida& cv, PlantillaCv p) {
  return prueba::leerDibujo(
      prueba::texto(pdfHojaDeVida(cv, p, ModoEntrega::descargar, {.testMode = true})));
}

// Returns the first text equal to the whole string, in drawing order, or null when there is none.
// Pages count from 1, which leaves 0 free to mean any page. The pointer goes into d.textos, so the
// Dibujo must outlive it. Dibujo::buscar differs: it matches by prefix.
const TextoDibujado* buscar(const Dibujo& d, std::string_view cadena, int pagina = 0) {
  for (const auto& t : d.textos) {
    if (t.cadena == cadena && (pagina == 0 || t.pagina == pagina)) return &t;
  }
  return nullptr;
}

// Compares whole drawn strings, so a text that wraps is not counted under its full wording: each
// drawn line is an entry of its own.
int veces(const Dibujo& d, std::string_view cadena) {
  return static_cast<int>(std::count_if(d.textos.begin(), d.textos.end(),
                                        [&](const auto& t) { return t.cadena == cadena; }));
}

// A record that fits on one page in every template. It goes through normalizarCv with uneven input
// on purpose: the blank items in "Excel, , ventas," vanish, the empty category leaves no
// "categoria:" prefix, and the single string of languages becomes two entries. Profession and job
// title are both "Contadora", so tests must tell them apart by position or font.
HojaDeVida ejemplo() {
  return normalizarCv(leer(R"({
    "nombre":"Ana Chiluisa","profesion":"Contadora","telefono":"099","email":"ana@x.ec",
    "perfil":"Ordenada.",
    "experiencia":[{"cargo":"Contadora","empresa":"El Clavo","periodo":"2021 - 2025","descripcion":"SRI."}],
    "educacion":[{"titulo":"Ing.","institucion":"UCE","periodo":"2015"}],
    "habilidades":[{"categoria":"","items":"Excel, , ventas,"}],"idiomas":"Español, Inglés"})"));
}

const pdf::Rgb kAmbar = colores::ambar, kNavy = colores::navy;

// Each template's header and first blocks where the layout puts them.
TEST(pdf_cv_test, each_template_places_header_and_sections) {
  struct Linea {
    std::string texto;
    double x, y;  // x: left end, or the middle for centred texts (centro)
    double tamano;
    Font fuente;
    pdf::Rgb color;
    bool centro = false;
  };
  // Each y follows from the one above it, so a changed gap moves all the later rows of its column.
  // In minimal, for instance, Experiencia is at 60.8, its first entry 6 lower at 66.8, company and
  // description 4.5 further each (71.3 and 75.8), and Educación at 75.8 + 4.8 + 3 = 83.6. The
  // entry rows match those of clasica except for the title's distance, 6 instead of 2 + 5.
  const struct {
    PlantillaCv plantilla;
    std::vector<Linea> lineas;
  } casos[] = {
      {PlantillaCv::clasica,
       {
           {"Ana Chiluisa", 105, 22, 18, Font::helveticaBold, pdf::gris(20), true},
           {"Contadora", 105, 29, 11, Font::helvetica, kAmbar, true},  // 22 + 7
           {"099    ana@x.ec", 105, 35, 9, Font::helvetica, pdf::gris(120), true},
           // Rule at 41, the body 6 lower; a title's rule 2 below it, text 5 below that.
           {"PERFIL", 15, 47, 10, Font::helveticaBold, pdf::gris(90)},
           {"Ordenada.", 15, 54, 10, Font::helvetica, pdf::gris(50)},
           {"EXPERIENCIA", 15, 61.8, 10, Font::helveticaBold, pdf::gris(90)},  // 54 + 4.8 + 3
           {"Contadora", 15, 68.8, 10, Font::helveticaBold, pdf::gris(20)},
           {"El Clavo", 15, 73.3, 9, Font::helveticaOblique, pdf::gris(90)},
           {"SRI.", 15, 77.8, 9.5, Font::helvetica, pdf::gris(50)},
           {"EDUCACIÓN", 15, 85.6, 10, Font::helveticaBold, pdf::gris(90)},  // 77.8 + 4.8 + 3
           {"Ing.", 15, 92.6, 10, Font::helveticaBold, pdf::gris(20)},
           {"UCE", 15, 97.1, 9, Font::helvetica, pdf::gris(90)},
           {"HABILIDADES", 15, 103.1, 10, Font::helveticaBold, pdf::gris(90)},  // 97.1 + 5 + 1
           {"Excel, ventas", 15, 110.1, 9.5, Font::helvetica, pdf::gris(50)},
           {"IDIOMAS", 15, 116.9, 10, Font::helveticaBold, pdf::gris(90)},  // 110.1 + 4.8 + 2
           {"Español, Inglés", 15, 123.9, 10, Font::helvetica, pdf::gris(50)},
       }},
      {PlantillaCv::minimal,
       {
           {"Ana Chiluisa", 15, 22, 22, Font::helveticaBold, pdf::gris(20)},
           {"Contadora", 15, 31, 11, Font::helvetica, pdf::gris(120)},  // 22 + 9
           {"099    ana@x.ec", 15, 37, 9, Font::helvetica, pdf::gris(120)},
           {"Perfil", 15, 47, 11, Font::helveticaBold, pdf::gris(20)},  // 43 + 4
           {"Ordenada.", 15, 53, 10, Font::helvetica, pdf::gris(50)},
           {"Experiencia", 15, 60.8, 11, Font::helveticaBold, pdf::gris(20)},
           {"Educación", 15, 83.6, 11, Font::helveticaBold, pdf::gris(20)},
       }},
      {PlantillaCv::tecnica,
       {
           {"Ana Chiluisa", 105, 22, 18, Font::helveticaBold, kNavy, true},
           {"Contadora", 105, 29, 11, Font::helvetica, pdf::gris(80), true},
           {"PERFIL", 15, 47, 10, Font::helveticaBold, kNavy},
           {"EXPERIENCIA", 15, 61.8, 10, Font::helveticaBold, kNavy},
       }},
      {PlantillaCv::moderna,
       {
           {"Ana Chiluisa", 8, 22, 15, Font::helveticaBold, colores::blanco},
           {"Contadora", 8, 29, 9, Font::helvetica, {200, 212, 228}},
           {"CONTACTO", 8, 38, 8, Font::helveticaBold, {150, 170, 200}},  // 34 + 4
           {"099", 8, 43, 9, Font::helvetica, {235, 238, 244}},
           {"ana@x.ec", 8, 48.5, 9, Font::helvetica, {235, 238, 244}},       // 43 + 4.5 + 1
           {"HABILIDADES", 8, 57, 8, Font::helveticaBold, {150, 170, 200}},  // 48.5 + 5.5 + 3
           {"Excel, ventas", 8, 62, 9, Font::helvetica, {235, 238, 244}},
           {"IDIOMAS", 8, 70.5, 8, Font::helveticaBold, {150, 170, 200}},  // 62 + 5.5 + 3
           {"Español", 8, 75.5, 9, Font::helvetica, {235, 238, 244}},
           {"Inglés", 8, 81, 9, Font::helvetica, {235, 238, 244}},
           {"PERFIL", 76, 22, 11, Font::helveticaBold, kAmbar},
           {"Ordenada.", 76, 30, 10, Font::helvetica, pdf::gris(50)},  // rule at 24, 6 below
           {"EXPERIENCIA", 76, 37.8, 11, Font::helveticaBold, kAmbar},
           {"Contadora", 76, 45.8, 10, Font::helveticaBold, pdf::gris(20)},
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(idPlantillaCv(c.plantilla)));
    const Dibujo d = dibujar(ejemplo(), c.plantilla);
    for (const Linea& l : c.lineas) {
      SCOPED_TRACE(l.texto);
      // The string alone is not enough to find a row: in clasica "Contadora" is drawn at y 29 as
      // the profession and at 68.8 as the job title. Matching y as well picks the right one, and a
      // row that has moved shows up as a null pointer.
      const TextoDibujado* t = nullptr;
      for (const auto& candidato : d.textos) {
        if (candidato.cadena == l.texto && std::abs(candidato.y - l.y) < 1e-2) t = &candidato;
      }
      ASSERT_NE(t, nullptr);
      // The file stores only a text's left end, so for centred rows the middle is worked out as x
      // plus half the width, measured with the writer's own font metrics. The middle of an A4
      // page, 210 mm wide, is 105.
      const double ancho = anchoTexto(l.texto, l.tamano, l.fuente);
      EXPECT_NEAR(l.centro ? t->x + ancho / 2 : t->x, l.x, 1e-2);
      // Exact comparison works because the sizes in the table are whole or half points, which a
      // double holds without rounding.
      EXPECT_EQ(t->tamano, l.tamano);
      EXPECT_EQ(t->fuente, l.fuente);
      EXPECT_EQ(t->color, color(l.color));
      EXPECT_EQ(t->pagina, 1);
    }
    // The closing line is centred on the page, not on the main column, so 105 holds for moderna as
    // well. Its y of 292 lies below the 282 limit that the body keeps to.
    const TextoDibujado* cierre = buscar(d, "Generado con Ventola");
    ASSERT_NE(cierre, nullptr);
    EXPECT_NEAR(cierre->x + anchoTexto(cierre->cadena, 7, Font::helvetica) / 2, 105, 1e-2);
    EXPECT_NEAR(cierre->y, 292, 1e-3);
    EXPECT_EQ(cierre->color, color(pdf::gris(170)));
    EXPECT_EQ(d.paginas, 1);
  }
}

TEST(pdf_cv_test, periods_rules_and_sidebar) {
  // In moderna only the main column's titles have a rule, 2 below each: PERFIL 22 + 2 = 24,
  // EXPERIENCIA 37.8 + 2 = 39.8 and EDUCACIÓN 62.6 + 2 = 64.6. The sidebar's titles have none.
  // Minimal draws no rules, so its colour is left empty and never compared.
  const struct {
    PlantillaCv plantilla;
    double derecha;  // where periods end
    std::vector<double> reglas;
    std::string colorReglas;
  } casos[] = {
      // Under the header, then 2 below each of the five titles.
      {PlantillaCv::clasica, 195, {41, 49, 63.8, 87.6, 105.1, 118.9}, color(pdf::gris(210))},
      {PlantillaCv::tecnica, 195, {41, 49, 63.8, 87.6, 105.1, 118.9}, color(kNavy)},
      {PlantillaCv::minimal, 195, {}, ""},
      {PlantillaCv::moderna, 195, {24, 39.8, 64.6}, color(kAmbar)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(idPlantillaCv(c.plantilla)));
    const Dibujo d = dibujar(ejemplo(), c.plantilla);
    const TextoDibujado* periodo = buscar(d, "2021 - 2025");
    ASSERT_NE(periodo, nullptr);
    // Periods are right-aligned: the left end read from the file plus the width at size 8.5 must
    // give the right margin, 210 - 15 = 195.
    EXPECT_NEAR(periodo->x + anchoTexto("2021 - 2025", 8.5, Font::helvetica), c.derecha, 1e-2);
    EXPECT_EQ(periodo->color, color(pdf::gris(120)));
    // The profession has the same wording, so font and size single out the job title, which is
    // bold at 10 in every template.
    const TextoDibujado* cargo = nullptr;
    for (const auto& t : d.textos) {
      if (t.cadena == "Contadora" && t.fuente == Font::helveticaBold && t.tamano == 10) cargo = &t;
    }
    ASSERT_NE(cargo, nullptr);
    EXPECT_NEAR(periodo->y, cargo->y, 1e-3);  // same baseline
    // This has to stop the test on a mismatch, because the loop below indexes d.lineas by the
    // positions in c.reglas. Lines are compared in the order they were drawn, top to bottom.
    ASSERT_EQ(d.lineas.size(), c.reglas.size());
    const double inicio = c.plantilla == PlantillaCv::moderna ? 76 : 15;
    for (std::size_t i = 0; i < c.reglas.size(); ++i) {
      // The header's rule in clasica is grey 210, the titles' grey 225.
      if (!(c.plantilla == PlantillaCv::clasica && i > 0)) {
        EXPECT_EQ(d.lineas[i].color, c.colorReglas) << i;
      }
      EXPECT_NEAR(d.lineas[i].y1, c.reglas[i], 1e-2) << i;
      EXPECT_NEAR(d.lineas[i].x1, inicio, 1e-2);
      EXPECT_NEAR(d.lineas[i].x2, 195, 1e-2);
    }
    // The filled rectangle is moderna's sidebar band, 68 mm wide over the full 297 mm height of
    // the page. The other templates must draw no filled rectangle at all.
    const bool barra = c.plantilla == PlantillaCv::moderna;
    ASSERT_EQ(d.rectangulos.size(), barra ? 1u : 0u);
    if (barra) {
      EXPECT_NEAR(d.rectangulos[0].x, 0, 1e-3);
      EXPECT_NEAR(d.rectangulos[0].y, 0, 1e-3);
      EXPECT_NEAR(d.rectangulos[0].ancho, 68, 1e-3);
      EXPECT_NEAR(d.rectangulos[0].alto, 297, 1e-3);
      EXPECT_EQ(d.rectangulos[0].color, color(kNavy));
    }
  }
}

// The page rule: a paragraph line is written while y + 8 stays within 282.
TEST(pdf_cv_test, paragraph_lines_break_pages_at_the_limit) {
  const struct {
    PlantillaCv plantilla;
    double primera;  // y of the profile's first line
    int enPrimera;   // lines on page 1: the last at y <= 274
  } casos[] = {
      // Name 22 → 29, rule, title at 35, its rule at 37, text 5 below.
      {PlantillaCv::clasica, 42, 49},  // 42 + 4.8 × 48 = 272.4; 277.2 + 8 would pass 282
      {PlantillaCv::minimal, 41, 49},  // 22 + 9 + 4 = 35, title, 6 lower: 41 + 230.4 = 271.4
      {PlantillaCv::moderna, 30, 51},  // 30 + 4.8 × 50 = 270
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(idPlantillaCv(c.plantilla)));
    HojaDeVida cv = cvVacio();
    cv.nombre = "Ana";
    // Each newline starts a new drawn line, and the text is short enough not to wrap in any
    // column, so line i of the profile is the i-th line on the page. Sixty are more than the 51
    // that the roomiest template holds, and the rest ends on page 2.
    for (int i = 1; i <= 60; ++i) {
      char linea[32];
      std::snprintf(linea, sizeof linea, "Línea %02d\n", i);
      cv.perfil += linea;
    }
    const Dibujo d = dibujar(cv, c.plantilla);
    // Looking at both the last line before the break and the first one after it fixes the break
    // from both sides: one line too few or too many on page 1 fails. The text then goes on at y =
    // 20, in the same column.
    char ultima[32], siguiente[32];
    std::snprintf(ultima, sizeof ultima, "Línea %02d", c.enPrimera);
    std::snprintf(siguiente, sizeof siguiente, "Línea %02d", c.enPrimera + 1);
    const TextoDibujado* a = buscar(d, ultima);
    const TextoDibujado* b = buscar(d, siguiente);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->pagina, 1);
    EXPECT_NEAR(a->y, c.primera + 4.8 * (c.enPrimera - 1), 1e-2);
    EXPECT_EQ(b->pagina, 2);
    EXPECT_NEAR(b->y, 20, 1e-3);
    EXPECT_NEAR(b->x, c.plantilla == PlantillaCv::moderna ? 76 : 15, 1e-3);
    EXPECT_EQ(veces(d, "Generado con Ventola"), 1);
    EXPECT_EQ(buscar(d, "Generado con Ventola")->pagina, 2);
  }
}

// A new CV with only a name: one "—" entry under Experiencia and Educación,
// no other section.
TEST(pdf_cv_test, name_only_cv_shows_two_sections_with_a_dash) {
  VENTOLA_REQUIERE_LECTORES();
  HojaDeVida cv = cvVacio();
  cv.nombre = "Ana";
  for (const auto& p : kPlantillasCv) {
    SCOPED_TRACE(std::string(p.id));
    const bool capitales = p.plantilla != PlantillaCv::minimal;
    const std::string leido =
        prueba::verificarPdf(pdfHojaDeVida(cv, p.plantilla), "cv_solo_nombre_" + std::string(p.id));
    std::vector<std::string> lineas;
    std::istringstream in(leido);
    // Blank lines and lone form feeds stand for no drawn text, so they are dropped, and what is
    // left can be compared whole and in order.
    for (std::string l; std::getline(in, l);) {
      if (!recortar(l).empty() && l != "\f") lineas.push_back(std::string(recortar(l)));
    }
    // The same list holds for moderna, so its sidebar must write no title when it has no contact
    // data, skills or languages. Minimal alone keeps its titles in lower case after the first
    // letter.
    const std::vector<std::string> esperadas = {"Ana", capitales ? "EXPERIENCIA" : "Experiencia",
                                                "—",   capitales ? "EDUCACIÓN" : "Educación",
                                                "—",   "Generado con Ventola"};
    EXPECT_EQ(lineas, esperadas) << leido;
  }
}

TEST(pdf_cv_test, list_rules_of_the_body) {
  // Each list mixes good entries with blank or partial ones. The project that has only a link must
  // leave no trace, while the one with only a description is kept and gets a dash for its name. If
  // the link-only project were drawn too, the count of dashes below would be 4 instead of 3.
  const HojaDeVida cv = normalizarCv(leer(R"({
    "nombre":"Ana",
    "proyectos":[{"nombre":"Tienda","enlace":"https://github.com/ana/tienda","descripcion":"Inventario"},
                 {"nombre":"","enlace":"https://solo-enlace.ec","descripcion":""},{"nombre":"","enlace":"","descripcion":"Sin nombre"}],
    "publicaciones":"Uno. 2020.\n\n  \nDos. 2021.",
    "habilidades":[{"categoria":"Oficina","items":"Excel, , ventas,"},{"categoria":"Vacía","items":" , ,"}],
    "certificaciones":[{"nombre":"NIIF","entidad":"SECAP","anio":"2023"},{"nombre":"","entidad":"X","anio":"1"},{"nombre":"Excel","entidad":"","anio":""}],
    "idiomas":["Español","Inglés B1","Kichwa"]})"));
  const Dibujo d = dibujar(cv, PlantillaCv::clasica);
  // Separators appear only between parts that exist: a certificate with all three reads "- NIIF,
  // SECAP (2023)", and one with just a name reads "- Excel" without comma or brackets.
  for (const char* texto : {"Tienda", "Inventario", "Sin nombre", "- Uno. 2020.", "- Dos. 2021.",
                            "Oficina: Excel, ventas", "- NIIF, SECAP (2023)", "- Excel",
                            "Español, Inglés B1, Kichwa"}) {
    EXPECT_EQ(veces(d, texto), 1) << texto;
  }
  // The empty experience and education entries, and the project without a name.
  EXPECT_EQ(veces(d, "—"), 3);
  for (const auto& t : d.textos) {
    EXPECT_EQ(t.cadena.find("https://"), std::string::npos) << t.cadena;  // links not printed
    EXPECT_EQ(t.cadena.find("Vacía"), std::string::npos);
    EXPECT_NE(t.cadena, "- ");
  }
  // The loop above covers only drawn text. A clickable link would be an annotation with a /URI
  // action outside the content streams, so the whole file is searched for it.
  EXPECT_EQ(prueba::texto(pdfHojaDeVida(cv, PlantillaCv::clasica)).find("/URI"), std::string::npos);
  // A record built by hand may hold blank pieces: they print nothing.
  HojaDeVida aMano = cvVacio();
  aMano.publicaciones = {"  ", "Uno"};
  // This record skips normalizarCv, so the drawing code itself has to trim and filter: " Español "
  // must come out without its spaces, and the empty entry before it must not leave a leading
  // comma.
  aMano.idiomas = {"", " Español "};
  const Dibujo m = dibujar(aMano, PlantillaCv::clasica);
  EXPECT_EQ(veces(m, "- Uno"), 1);
  EXPECT_EQ(veces(m, "-"), 0);
  EXPECT_EQ(veces(m, "Español"), 1);
  // The LaTeX output gets the same record and must follow the same rule: the languages start right
  // after their heading, and a blank publication must not leave an \item with nothing behind it.
  const std::string tex = latexHojaDeVida(aMano);
  EXPECT_NE(tex.find("\\section{Idiomas}\nEspañol\n"), std::string::npos) << tex;
  EXPECT_EQ(tex.find("\\item \n"), std::string::npos);
  // A list with no entries at all (only a record written by hand) has no section.
  const Dibujo vacio = dibujar(leerCv(leer(R"({"nombre":"Ana"})")), PlantillaCv::clasica);
  EXPECT_EQ(veces(vacio, "EXPERIENCIA"), 0);
  EXPECT_EQ(veces(vacio, "EDUCACIÓN"), 0);
}

// Two digits keep one entry's label from being the start of another's: "Cargo 1" would also match
// "Cargo 10", but "Cargo 01" does not.
std::string dos(int i) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", i);
  return b;
}

// A CV long enough to need several pages in every template: every entry
// shows once, in order, nothing runs off the page and the moderna sidebar,
// longer than a page, goes on beside the main column.
HojaDeVida cvLargo() {
  HojaDeVida cv;
  cv.nombre = "María Fernanda Chiluisa Quishpe";
  cv.profesion = "Contadora pública autorizada y analista de costos";
  cv.telefono = "0991234567";
  cv.email = "maria.chiluisa@correo.ec";
  cv.ciudad = "Quito";
  cv.web = "https://www.linkedin.com/in/maria-fernanda-chiluisa-quishpe-contadora";
  cv.perfil =
      "Contadora con doce años en comercio y manufactura. Llevo la contabilidad completa, "
      "las declaraciones al SRI y las planillas del IESS.\nOrdenada, puntual y con buen trato.";
  // The remainder keeps the years within 2000 to 2025: entry 24 runs 2024 - 2025, and entry 25
  // starts again at 2000 - 2001.
  for (int i = 1; i <= 30; ++i) {
    cv.experiencia.push_back({"Cargo " + dos(i) + " de contabilidad y costos",
                              "Empresa " + dos(i) + " Compañía Limitada",
                              "20" + dos(i % 25) + " - 20" + dos(i % 25 + 1),
                              "Logro " + dos(i) +
                                  ": cerré los estados financieros a tiempo cada mes, redujo "
                                  "las diferencias de inventario y capacité al equipo."});
  }
  for (int i = 1; i <= 8; ++i) {
    cv.educacion.push_back({"Título " + dos(i) + " en Contabilidad y Auditoría",
                            "Institución " + dos(i) + " Universidad Central del Ecuador",
                            "2010 - 2015"});
  }
  // Forty groups are what makes the sidebar outgrow one page; with fewer, the checks on a second
  // navy band would have nothing to find.
  for (int i = 1; i <= 40; ++i) {
    cv.habilidades.push_back({"Grupo " + dos(i), "Excel avanzado, tablas dinámicas, macros, SQL"});
  }
  for (int i = 1; i <= 12; ++i) cv.idiomas.push_back("Idioma " + dos(i) + " nivel B2");
  for (int i = 1; i <= 8; ++i) {
    cv.proyectos.push_back({"Proyecto " + dos(i) + " de inventarios", "https://x.ec/" + dos(i),
                            "Descripción " + dos(i) + " del sistema de costos por órdenes."});
  }
  for (int i = 1; i <= 10; ++i) {
    cv.certificaciones.push_back({"Certificado " + dos(i), "SECAP", "2020"});
  }
  for (int i = 1; i <= 10; ++i) {
    cv.publicaciones.push_back("Publicación " + dos(i) + ". Chiluisa, M. Costos. Quito, 2022.");
  }
  return cv;
}

// The texts that stand for each entry, in the order the document gives them.
std::vector<std::string> marcas(const HojaDeVida& cv, PlantillaCv p, bool lateral) {
  std::vector<std::string> m;
  const bool moderna = p == PlantillaCv::moderna;
  if (lateral != moderna) return m;
  if (lateral) {
    for (const auto& g : cv.habilidades) m.push_back(g.categoria + ":");
    for (const auto& i : cv.idiomas) m.push_back(i);
    return m;
  }
  // Marks are cut to the start of a text because a long heading may wrap, and only its first drawn
  // line is sure to hold the beginning. The cut has to fall right after the two digits, otherwise
  // entries could no longer be told apart.
  for (const auto& e : cv.experiencia) {
    m.push_back(e.cargo.substr(0, 8));
    m.push_back(e.empresa.substr(0, 10));
  }
  // Lengths are in bytes, not letters. "Título 01" has 9 letters but takes 10 bytes because of its
  // í, and "Publicación 01" takes 15 because of its ó. A wrong length would drop a digit or take
  // in text from behind the number.
  for (const auto& e : cv.educacion) m.push_back(e.titulo.substr(0, 10));
  for (const auto& pr : cv.proyectos) m.push_back(pr.nombre.substr(0, 11));
  for (const auto& pu : cv.publicaciones) m.push_back("- " + pu.substr(0, 15));
  if (!moderna) {
    for (const auto& g : cv.habilidades) m.push_back(g.categoria + ":");
  }
  for (const auto& c : cv.certificaciones) m.push_back("- " + c.nombre);
  return m;
}

TEST(pdf_cv_test, long_cv_every_entry_once_in_order_within_the_page) {
  VENTOLA_REQUIERE_LECTORES();
  const HojaDeVida cv = cvLargo();
  for (const auto& p : kPlantillasCv) {
    SCOPED_TRACE(std::string(p.id));
    // Both views come from the same bytes: leerDibujo gives positions and drawing order, and
    // verificarPdf gives the text as a reader extracts it.
    const auto bytes = pdfHojaDeVida(cv, p.plantilla, ModoEntrega::descargar, {.testMode = true});
    const Dibujo d = prueba::leerDibujo(prueba::texto(bytes));
    const std::string leido = prueba::verificarPdf(bytes, "cv_largo_" + std::string(p.id));
    EXPECT_GE(d.paginas, 3);

    const bool moderna = p.plantilla == PlantillaCv::moderna;
    for (const bool lateral : {false, true}) {
      // Reading order: page by page, top to bottom within a column.
      std::vector<const TextoDibujado*> columna;
      for (const auto& t : d.textos) {
        // The value 70 lies in the gap between the columns: the sidebar ends at 8 + 56 = 64 and
        // the main column starts at 76, so a text's left end is enough to tell them apart.
        const bool enLateral = moderna && t.x < 70;
        if (enLateral == lateral && t.cadena != "Generado con Ventola") columna.push_back(&t);
      }
      // Index in the column of the last mark found. Each search starts there, so a mark that
      // appears only earlier is not found and fails the assertion below, which is how the order is
      // checked.
      std::size_t siguiente = 0;
      for (const std::string& marca : marcas(cv, p.plantilla, lateral)) {
        SCOPED_TRACE(marca);
        // Once in the file's text …
        std::size_t n = 0;
        // A hit followed by another digit belongs to a longer number and does not count. At the
        // very end of the text a space stands in for the next character, so a mark in last place
        // still counts.
        for (std::size_t i = 0; (i = leido.find(marca, i)) != std::string::npos;
             i += marca.size()) {
          const char despues = i + marca.size() < leido.size() ? leido[i + marca.size()] : ' ';
          n += !(despues >= '0' && despues <= '9');
        }
        EXPECT_EQ(n, 1u);
        // … and after the one before it.
        auto it =
            std::find_if(columna.begin() + static_cast<std::ptrdiff_t>(siguiente), columna.end(),
                         [&](const TextoDibujado* t) { return t->cadena.starts_with(marca); });
        ASSERT_NE(it, columna.end());
        siguiente = static_cast<std::size_t>(it - columna.begin());
      }
    }
    // Languages share one paragraph in the body, one line each in the sidebar.
    std::string todo;
    // Joining the pieces with a space lets a language be found even when the shared paragraph
    // wraps between its words, as in "Idioma 05 nivel" and "B2".
    for (const auto& t : d.textos) todo += t.cadena + " ";
    for (const std::string& i : cv.idiomas) EXPECT_NE(todo.find(i), std::string::npos) << i;

    // Nothing outside its column or below the limit; the closing line once.
    for (const auto& t : d.textos) {
      SCOPED_TRACE(t.cadena);
      const double ancho = anchoTexto(t.cadena, t.tamano, t.fuente);
      if (t.cadena == "Generado con Ventola") {
        // The closing line belongs on the last page, and it skips the checks below because its y
        // of 292 is past the body's limit.
        EXPECT_EQ(t.pagina, d.paginas);
        continue;
      }
      const bool enLateral = moderna && t.x < 70;
      // Left and right ends of the columns: 8 to 64 for the sidebar, 76 to 195 for moderna's main
      // column and 15 to 195 elsewhere. Baselines must stay between 20, where a continued page
      // starts, and 282.
      const double izquierda = enLateral ? 8 : (moderna ? 76 : 15);
      const double derecha = enLateral ? 8 + 56 : 195;
      EXPECT_GE(t.x, izquierda - 1e-3);
      EXPECT_LE(t.x + ancho, derecha + 1e-3);
      EXPECT_GE(t.y, 20 - 1e-3);
      EXPECT_LE(t.y, 282 + 1e-3);
    }
    if (moderna) {
      // The sidebar holds more than a page: it goes on at the top of page 2,
      // on its navy band, while the main column keeps its place.
      ASSERT_GE(d.rectangulos.size(), 2u);
      EXPECT_EQ(d.rectangulos[1].pagina, 2);
      EXPECT_NEAR(d.rectangulos[1].ancho, 68, 1e-3);
      const TextoDibujado* primeraLateral2 = nullptr;
      const TextoDibujado* primeraPrincipal2 = nullptr;
      // Texts are listed in drawing order, so the first one met on page 2 in each column is that
      // column's top line. Both must start at y = 20, whichever column was drawn first.
      for (const auto& t : d.textos) {
        if (t.pagina != 2) continue;
        if (t.x < 70 && !primeraLateral2) primeraLateral2 = &t;
        if (t.x >= 70 && !primeraPrincipal2) primeraPrincipal2 = &t;
      }
      ASSERT_NE(primeraLateral2, nullptr);
      ASSERT_NE(primeraPrincipal2, nullptr);
      EXPECT_NEAR(primeraLateral2->y, 20, 1e-3);
      EXPECT_NEAR(primeraPrincipal2->x, 76, 1e-3);
      EXPECT_NEAR(primeraPrincipal2->y, 20, 1e-3);
    }
  }
}

// The set holds both spellings because minimal writes its titles in lower case after the first
// letter. Asking for the bold font as well keeps body text that happens to equal a title from
// being taken for one.
bool esTitulo(const TextoDibujado& t) {
  static const std::set<std::string> kTitulos{
      "Perfil",      "PERFIL",      "Experiencia",     "EXPERIENCIA",     "Educación",
      "EDUCACIÓN",   "Proyectos",   "PROYECTOS",       "Publicaciones",   "PUBLICACIONES",
      "Habilidades", "HABILIDADES", "Certificaciones", "CERTIFICACIONES", "Idiomas",
      "IDIOMAS",     "CONTACTO"};
  return t.fuente == Font::helveticaBold && kTitulos.contains(t.cadena);
}

// Wherever the page ends, an entry short enough moves whole to the next page
// and a title keeps its first line with it: the profile's length walks the
// entries across the foot of the page.
TEST(pdf_cv_test, entries_and_titles_are_never_split_at_the_foot_of_a_page) {
  for (const auto& p : kPlantillasCv) {
    SCOPED_TRACE(std::string(p.id));
    const bool moderna = p.plantilla == PlantillaCv::moderna;
    // One more profile line lowers what follows by 4.8 mm, so the 27 lengths bring the foot of the
    // page to many different points of the entries and titles. A single length would only test one
    // of them.
    for (int k = 30; k <= 56; ++k) {
      SCOPED_TRACE(k);
      HojaDeVida cv = ejemplo();
      cv.perfil.clear();
      for (int i = 0; i < k; ++i) cv.perfil += "Línea del perfil\n";
      cv.experiencia.clear();
      for (int i = 1; i <= 4; ++i) {
        cv.experiencia.push_back(
            {"Cargo " + dos(i), "Empresa " + dos(i), "2020",
             "Una descripción que ocupa dos líneas en cualquier columna, "
             "también en la principal de la plantilla moderna que mide 119 mm."});
      }
      const Dibujo d = dibujar(cv, p.plantilla);
      std::vector<const TextoDibujado*> columna;
      for (const auto& t : d.textos) {
        // The sidebar is left out because its texts would come between those of the main column,
        // and the checks below rely on the next element being the next text of the same column.
        if (!(moderna && t.x < 70) && t.cadena != "Generado con Ventola") columna.push_back(&t);
      }
      for (std::size_t i = 0; i < columna.size(); ++i) {
        const TextoDibujado& t = *columna[i];
        if (esTitulo(t)) {
          // A title always needs something after it; this also keeps the access to the next
          // element within the vector.
          ASSERT_LT(i + 1, columna.size());
          EXPECT_EQ(columna[i + 1]->pagina, t.pagina) << t.cadena;
        }
        if (!t.cadena.starts_with("Cargo ")) continue;
        // Everything from one heading up to the next heading or title is taken as one entry, and
        // all of it must be on the heading's page.
        for (std::size_t j = i + 1; j < columna.size(); ++j) {
          const TextoDibujado& u = *columna[j];
          if (u.cadena.starts_with("Cargo ") || esTitulo(u)) break;
          EXPECT_EQ(u.pagina, t.pagina) << t.cadena << " / " << u.cadena;
        }
      }
    }
  }
}

// More experience than page 1 holds, with a sidebar that fits: page 2 has
// the main column at x = 76 from y = 20 and no sidebar.
TEST(pdf_cv_test, moderna_main_column_goes_on_without_the_sidebar) {
  HojaDeVida cv = ejemplo();
  cv.experiencia.clear();
  // Fourteen entries with two-line descriptions overflow page 1 but fit on two pages, while the
  // skills and languages from ejemplo still fit beside them on page 1.
  for (int i = 1; i <= 14; ++i) {
    cv.experiencia.push_back({"Cargo " + dos(i), "Empresa " + dos(i), "2020",
                              "Una descripción que ocupa dos líneas en la columna principal "
                              "de la plantilla moderna, que mide 119 mm."});
  }
  const Dibujo d = dibujar(cv, PlantillaCv::moderna);
  ASSERT_EQ(d.paginas, 2);
  // The navy band goes only on pages where the sidebar has text, so a second rectangle would mean
  // that page 2 got an empty band.
  ASSERT_EQ(d.rectangulos.size(), 1u);
  EXPECT_EQ(d.rectangulos[0].pagina, 1);
  const TextoDibujado* primera = nullptr;
  for (const auto& t : d.textos) {
    if (t.pagina == 2) {
      primera = &t;
      break;
    }
  }
  ASSERT_NE(primera, nullptr);
  EXPECT_NEAR(primera->x, 76, 1e-3);
  EXPECT_NEAR(primera->y, 20, 1e-3);
  for (const auto& t : d.textos) {
    if (t.pagina == 2 && t.cadena != "Generado con Ventola") {
      EXPECT_GE(t.x, 76 - 1e-3) << t.cadena;
    }
  }
  EXPECT_EQ(veces(d, "HABILIDADES"), 1);
  EXPECT_EQ(buscar(d, "HABILIDADES")->pagina, 1);
  EXPECT_EQ(buscar(d, "Español")->pagina, 1);
}

// A sidebar longer than the page with a short main column still gets its
// second page.
TEST(pdf_cv_test, moderna_sidebar_takes_a_page_of_its_own_when_needed) {
  HojaDeVida cv = cvVacio();
  cv.nombre = "Ana";
  // Languages in the sidebar are 5.5 mm apart, so sixty take about 330 mm, more than the 297 mm
  // height of a page, while the main column has next to nothing to draw.
  for (int i = 1; i <= 60; ++i) cv.idiomas.push_back("Idioma " + dos(i));
  const Dibujo d = dibujar(cv, PlantillaCv::moderna);
  EXPECT_EQ(d.paginas, 2);
  ASSERT_EQ(d.rectangulos.size(), 2u);
  for (int i = 1; i <= 60; ++i) EXPECT_EQ(veces(d, "Idioma " + dos(i)), 1) << i;
  const TextoDibujado* ultimo = buscar(d, "Idioma 60");
  EXPECT_EQ(ultimo->pagina, 2);
  for (const auto& t : d.textos) {
    EXPECT_LE(t.y, (t.cadena == "Generado con Ventola" ? 292 : 282) + 1e-3);
  }
  // The closing line goes on the document's last page even though the main column ended on page 1.
  EXPECT_EQ(buscar(d, "Generado con Ventola")->pagina, 2);
}

// Texts the layout writes on one line wrap inside their column instead.
TEST(pdf_cv_test, long_single_line_texts_wrap_inside_the_column) {
  // Four hundred letters without a space give no place to break between words, so the text has to
  // be cut inside the word to stay in its column. The phrase below covers ordinary wrapping at
  // spaces.
  const std::string largo(400, 'M');
  const std::string frase =
      "Jefe de operaciones logísticas y de distribución nacional e internacional "
      "de la cadena de suministro regional";
  HojaDeVida cv = cvVacio();
  cv.nombre = "Ana " + largo;
  cv.profesion = largo;
  cv.email = largo + "@x.ec";
  cv.telefono = "099";
  // Heading and period are both long and share the first line, so the heading has to wrap within
  // the width that the period leaves free.
  cv.experiencia = {{frase, largo, "Desde enero de 2019 hasta diciembre de 2025 en dos sedes", ""}};
  cv.educacion = {{largo, largo, largo}};
  cv.proyectos = {{largo, "", ""}};
  cv.habilidades = {{largo, largo}};
  for (const auto& p : kPlantillasCv) {
    SCOPED_TRACE(std::string(p.id));
    const Dibujo d = dibujar(cv, p.plantilla);
    const bool moderna = p.plantilla == PlantillaCv::moderna;
    double yCargo = -1, yPeriodo = -1;
    for (const auto& t : d.textos) {
      const double ancho = anchoTexto(t.cadena, t.tamano, t.fuente);
      const double derecha = moderna && t.x < 70 ? 64 : 195;
      EXPECT_LE(t.x + ancho, derecha + 1e-3) << t.cadena;
      EXPECT_GE(t.x, 0);
      EXPECT_LE(t.y, 292 + 1e-3);
      // Only the first drawn line of a wrapped text begins with these words, so the later lines do
      // not overwrite the baseline kept here.
      if (t.cadena.starts_with("Jefe de")) yCargo = t.y;
      if (t.cadena.starts_with("Desde enero")) yPeriodo = t.y;
    }
    // The period shares the heading's first baseline, and they never overlap.
    EXPECT_NEAR(yCargo, yPeriodo, 1e-3);
    const TextoDibujado* cargo = nullptr;
    const TextoDibujado* periodo = nullptr;
    for (const auto& t : d.textos) {
      if (t.cadena.starts_with("Jefe de")) cargo = &t;
      if (t.cadena.starts_with("Desde enero")) periodo = &t;
    }
    // The heading's first line, measured bold at size 10, must end before the right-aligned period
    // begins.
    EXPECT_LE(cargo->x + anchoTexto(cargo->cadena, 10, Font::helveticaBold), periodo->x);
  }
}

TEST(pdf_cv_test, delivery_modes_and_hostile_records_give_valid_files) {
  VENTOLA_REQUIERE_LECTORES();
  // The last record tries what could upset the PDF syntax or the JSON reading: a name with ") Tj",
  // which unescaped would close its string early, a backslash, characters that WinAnsi cannot hold
  // and a NUL, then entries that are null or of the wrong type and lists made only of separators.
  const struct {
    std::string nombre;
    Json registro;
    ModoEntrega modo;
    bool imprimir;
  } casos[] = {
      {"imprimir", escribirCv(ejemplo()), ModoEntrega::imprimir, true},
      {"compartir", escribirCv(ejemplo()), ModoEntrega::compartir, false},
      {"vacio", Json::object(), ModoEntrega::descargar, false},
      {"raro",
       leer(
           R"({"nombre":") Tj (x \\ 日本 \u0000","perfil":"\n\n\n","experiencia":[null,{"cargo":{"a":1}}],
                "habilidades":[",,,"],"idiomas":",","publicaciones":"\n"})"),
       ModoEntrega::descargar, false},
  };
  for (const auto& c : casos) {
    for (const auto& p : kPlantillasCv) {
      SCOPED_TRACE(c.nombre + " " + std::string(p.id));
      // Records go through leerCv alone, without normalizarCv, so the drawing code meets empty
      // lists and odd values directly.
      const auto bytes = pdfHojaDeVida(leerCv(c.registro), p.plantilla, c.modo);
      // /OpenAction is the catalog entry a viewer carries out on opening the file, so it must be
      // present in print mode and absent when sharing or downloading.
      EXPECT_EQ(prueba::texto(bytes).find("/OpenAction") != std::string::npos, c.imprimir);
      const std::string leido =
          prueba::verificarPdf(bytes, "cv_" + c.nombre + "_" + std::string(p.id));
      EXPECT_NE(leido.find("Generado con Ventola"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace ventola
