/*
 * Checks the PDFs of two kinds of letter, the employment letter (Carta) and the payment reminder
 * (Cobro). One group of tests reads the drawing back and compares positions, fonts and colours;
 * another has qpdf and pdftotext reread the file and looks for whole sentences. The rest stretch
 * the fields: thousands of words, very long names, and values that are broken or special to PDF
 * syntax. Throughout, the signature block has to follow the paragraphs, however long they get, and
 * stay together on one page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "pdf_apoyo.hpp"
#include "pdf_dibujo.hpp"
#include "ventola/carta.hpp"
#include "ventola/cobro.hpp"

namespace ventola {
namespace {

using prueba::anchoTexto;
using prueba::Dibujo;
using prueba::firmaPng;
using prueba::kGris90;
using prueba::kGrisRegla;
using prueba::leerDibujo;
using prueba::texto;

const std::string kNegro = "0 0 0";
const std::string kNavy = "0.047 0.137 0.251";

// Sets neither tipo nor motivo; the tests expect the resignation title from it, so that is the
// kind a default Carta gives.
Carta renuncia() {
  Carta c;
  c.trabajador = "María Pérez";
  c.cedula = "1712345678";
  c.cargo = "Cajera";
  c.empresa = "Comercial Andes";
  c.representante = "Juan Vela";
  c.ciudad = "Quito";
  c.fecha = "2026-07-08";
  c.ultimoDia = "2026-08-31";
  c.firma = firmaPng();
  return c;
}

// Filled by position: creditor, debtor, amount, concept, due date, city, letter date, tone,
// signature. Most of these are text, so reordering the fields of Cobro could still compile and
// silently swap them here.
Cobro cordial() {
  return {"Ferretería Luz", "Ana Torres", 150,       "Factura 001", "2026-06-30",
          "Loja",           "2026-07-08", "cordial", firmaPng()};
}

Dibujo dibujar(const Carta& c) {
  return leerDibujo(texto(pdfCarta(c, ModoEntrega::descargar, {.testMode = true})));
}
Dibujo dibujar(const Cobro& c) {
  return leerDibujo(texto(pdfCobro(c, ModoEntrega::descargar, {.testMode = true})));
}

// How far the paragraphs move y: 6 mm per wrapped line of 11 pt, then 5.
double altoParrafos(const std::vector<std::string>& parrafos) {
  // Measures with a document of its own, wrapping at 182 mm, the width between the margins at 14
  // and 196. The expected heights thus follow the real line breaks: a paragraph of two lines moves
  // y by 2 × 6 + 5 = 17.
  pdf::Document medida;
  medida.fontSizeSet(11);
  double alto = 0;
  for (const auto& p : parrafos) {
    alto += 6 * static_cast<double>(medida.textSplit(p, 182).size()) + 5;
  }
  return alto;
}

// Accepts the beginning of a drawn line as cadena, which is how the paragraphs are located. The
// ASSERT leaves only this helper, so after a missing text the calling test goes on to its next
// check.
void esperarTexto(const Dibujo& d, const std::string& cadena, double x, double y, double tamano,
                  const std::string& color, bool negrita = false) {
  SCOPED_TRACE(cadena);
  const auto* t = d.buscar(cadena);
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->x, x, 1e-2);
  EXPECT_NEAR(t->y, y, 1e-3);
  EXPECT_EQ(t->tamano, tamano);
  // Black is the page's starting colour: the file need not set it.
  EXPECT_EQ(t->color.empty() ? kNegro : t->color, color);
  EXPECT_EQ(t->negrita, negrita);
}

// Joins the lines that pdftotext returns, so a sentence is found even where the page wrapped it.
std::string enUnaLinea(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

TEST(pdf_carta_test, places_heading_addressee_paragraphs_and_signature) {
  const struct {
    std::string nombre;
    bool representante, cedula, firma;
    double primerParrafo;
  } casos[] = {
      {"completa", true, true, true, 80},
      // Without a representative the company moves up to 56.
      {"sin_representante_ni_cedula_ni_firma", false, false, false, 74},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Carta carta = renuncia();
    if (!c.representante) carta.representante = "";
    if (!c.cedula) carta.cedula = "";
    if (!c.firma) carta.firma = "";
    const Dibujo d = dibujar(carta);
    EXPECT_EQ(d.paginas, 1);

    const std::string lugar = "Quito, 8 de julio de 2026";
    esperarTexto(d, lugar, 196 - anchoTexto(lugar, 10), 24, 10, kNegro);
    const std::string titulo = "RENUNCIA VOLUNTARIA";
    // Centred on 105, the middle between the margins: (14 + 196) / 2.
    esperarTexto(d, titulo, 105 - anchoTexto(titulo, 13, pdf::Font::helveticaBold) / 2, 40, 13,
                 kNegro, true);
    double y = 56;
    if (c.representante) {
      esperarTexto(d, "Señor(a) Juan Vela", 14, y, 11, kNegro);
      y += 6;
    }
    esperarTexto(d, "Comercial Andes", 14, y, 11, kNegro);
    esperarTexto(d, "Presente.-", 14, y + 6, 11, kNegro);
    EXPECT_EQ(d.contar("Presente.-"), 1);
    esperarTexto(d, "Yo, María Pérez", 14, c.primerParrafo, 11, kNegro);

    // The paragraph height already includes the 5 mm gap after the last one, so the 18 come on top
    // of it.
    const double atentamente = c.primerParrafo + altoParrafos(textoCarta(carta)) + 18;
    esperarTexto(d, "Atentamente,", 14, atentamente, 11, kNegro);
    const double regla = atentamente + 26;
    ASSERT_EQ(d.lineas.size(), 1u);
    EXPECT_NEAR(d.lineas[0].x1, 14, 1e-3);
    EXPECT_NEAR(d.lineas[0].x2, 80, 1e-3);
    EXPECT_NEAR(d.lineas[0].y1, regla, 1e-3);
    EXPECT_EQ(d.lineas[0].color, kGrisRegla);
    // The worker's name also occurs inside the opening paragraph, but that line starts with "Yo,";
    // this one is the name under the rule.
    esperarTexto(d, "María Pérez", 14, regla + 5, 11, kNegro);
    if (c.cedula) {
      esperarTexto(d, "C.I. 1712345678", 14, regla + 10, 9, kGris90);
    } else {
      EXPECT_EQ(d.buscar("C.I."), nullptr);
    }
    ASSERT_EQ(d.imagenes.size(), c.firma ? 1u : 0u);
    if (c.firma) {
      EXPECT_NEAR(d.imagenes[0].x, 14, 1e-3);
      // The image starts 20 above the rule and is 18 high, so it ends 2 above it. Its width keeps
      // the proportions of the 320 × 120 signature: 18 × 320 / 120 = 48.
      EXPECT_NEAR(d.imagenes[0].y, regla - 20, 1e-3);
      EXPECT_NEAR(d.imagenes[0].ancho, 48, 1e-3);
      EXPECT_NEAR(d.imagenes[0].alto, 18, 1e-3);
    }
    EXPECT_NE(d.buscar("Generado con Ventola."), nullptr);
  }
}

TEST(pdf_cobro_test, places_heading_greeting_paragraphs_and_signature) {
  // The tone changes the title and the paragraphs but not the layout, so both run through the same
  // checks.
  for (const std::string tono : {"cordial", "firme"}) {
    SCOPED_TRACE(tono);
    Cobro cobro = cordial();
    cobro.tono = tono;
    const Dibujo d = dibujar(cobro);
    EXPECT_EQ(d.paginas, 1);

    const std::string lugar = "Loja, 8 de julio de 2026";
    esperarTexto(d, lugar, 196 - anchoTexto(lugar, 10), 24, 10, kNegro);
    const std::string titulo = tituloCobro(cobro);
    esperarTexto(d, titulo, 105 - anchoTexto(titulo, 13, pdf::Font::helveticaBold) / 2, 40, 13,
                 kNavy, true);
    esperarTexto(d, "Estimado(a) Ana Torres:", 14, 56, 11, kNegro);
    const auto parrafos = textoCobro(cobro);
    // A short beginning is enough and stays within the first wrapped line. The cut counts bytes;
    // both tones open with 20 plain ASCII characters, so no accented letter is split.
    esperarTexto(d, parrafos[0].substr(0, 20), 14, 66, 11, kNegro);

    // Spacing differs from the employment letter: 8 before the closing and 24 down to the rule,
    // against 18 and 26.
    const double atentamente = 66 + altoParrafos(parrafos) + 8;
    esperarTexto(d, "Atentamente,", 14, atentamente, 11, kNegro);
    const double regla = atentamente + 24;
    ASSERT_EQ(d.lineas.size(), 1u);
    EXPECT_NEAR(d.lineas[0].x1, 14, 1e-3);
    EXPECT_NEAR(d.lineas[0].x2, 80, 1e-3);
    EXPECT_NEAR(d.lineas[0].y1, regla, 1e-3);
    EXPECT_EQ(d.lineas[0].color, kGrisRegla);
    esperarTexto(d, "Ferretería Luz", 14, regla + 5, 11, kNegro, true);
    ASSERT_EQ(d.imagenes.size(), 1u);
    EXPECT_NEAR(d.imagenes[0].y, regla - 20, 1e-3);
    // The footer is back in normal weight.
    const auto* pie = d.buscar("Generado con Ventola.");
    ASSERT_NE(pie, nullptr);
    EXPECT_FALSE(pie->negrita);
  }
}

TEST(pdf_cartas_test, worked_texts_read_back) {
  VENTOLA_REQUIERE_LECTORES();
  // The dismissal notice has no last day and the firm reminder neither concept nor due date, so
  // the sentences expected below end without a date, and the missing concept shows as a dash.
  Carta desahucio = renuncia();
  desahucio.tipo = "desahucio";
  desahucio.ultimoDia = "";
  Cobro firme = cordial();
  firme.tono = "firme";
  firme.concepto = "";
  firme.fechaVencimiento = "";
  const struct {
    std::string nombre;
    std::vector<std::uint8_t> pdf;
    std::vector<std::string> frases;
  } casos[] = {
      {"carta_renuncia",
       pdfCarta(renuncia()),
       {"Quito, 8 de julio de 2026", "RENUNCIA VOLUNTARIA", "Señor(a) Juan Vela",
        // pdftotext takes the closing "-" of "Presente.-" for a hyphenation.
        "Presente.",
        "Yo, María Pérez, con cédula de identidad N.º 1712345678, que me desempeño como Cajera "
        "en Comercial Andes, por medio de la presente comunico mi decisión de renunciar "
        "voluntariamente al cargo que vengo ocupando, siendo mi último día de labores el 31 de "
        "agosto de 2026.",
        "Agradezco la oportunidad", "Atentamente,", "C.I. 1712345678"}},
      {"carta_desahucio",
       pdfCarta(desahucio, ModoEntrega::imprimir),
       {"AVISO DE DESAHUCIO",
        "relación laboral mediante desahucio, conforme a lo establecido en el Código del "
        "Trabajo."}},
      {"cobro_cordial",
       pdfCobro(cordial()),
       {"RECORDATORIO DE PAGO", "Estimado(a) Ana Torres:",
        "Esperamos que se encuentre bien. Le recordamos cordialmente que mantiene un saldo "
        "pendiente de $ 150.00 por concepto de Factura 001 con vencimiento el 30 de junio de "
        "2026.",
        "Ferretería Luz"}},
      {"cobro_firme",
       pdfCobro(firme, ModoEntrega::compartir),
       {"NOTIFICACIÓN DE COBRO",
        "Por medio de la presente le requerimos el pago del valor pendiente de $ 150.00 por "
        "concepto de —.",
        "iniciar las gestiones de cobro que correspondan."}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string leido = enUnaLinea(prueba::verificarPdf(c.pdf, c.nombre));
    for (const auto& frase : c.frases) EXPECT_NE(leido.find(frase), std::string::npos) << frase;
    // pdftotext ends each page with a form feed, so one of them means a single page.
    EXPECT_EQ(std::count(leido.begin(), leido.end(), '\f'), 1);
  }
  EXPECT_NE(texto(pdfCarta(desahucio, ModoEntrega::imprimir)).find("/OpenAction"),
            std::string::npos);
}

// Numbered words, so each one can be found exactly once.
std::string palabras(const std::string& prefijo, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? " " : "") + prefijo + std::to_string(i);
  return s;
}

// Collects whole words, so "motivo1" is not satisfied by "motivo10". Trailing punctuation is
// dropped because the last generated word can carry the full stop of its sentence.
std::set<std::string> palabrasLeidas(const Dibujo& d) {
  std::set<std::string> vistas;
  for (const auto& t : d.textos) {
    std::istringstream in(t.cadena);
    for (std::string p; in >> p;) {
      while (!p.empty() && (p.back() == '.' || p.back() == ',' || p.back() == ':')) p.pop_back();
      vistas.insert(p);
    }
  }
  return vistas;
}

// Nothing but the footer below the limit, and the whole signature block on the last page.
void esperarCierreEntero(const Dibujo& d, const std::string& nombre, double altoBajoRegla) {
  for (const auto& t : d.textos) {
    if (t.cadena != "Generado con Ventola." && t.cadena != "ventola.ec") {
      EXPECT_LE(t.y, 280) << t.cadena;
    }
  }
  // Exactly one rule in the whole document: the signature block is neither repeated nor left out
  // when it moves to a new page. The closing, the name and the image must then share the rule's
  // page.
  ASSERT_EQ(d.lineas.size(), 1u);
  const auto& regla = d.lineas[0];
  EXPECT_EQ(regla.pagina, d.paginas);
  EXPECT_LE(regla.y1 + altoBajoRegla, 280);
  const auto* atentamente = d.buscar("Atentamente,");
  ASSERT_NE(atentamente, nullptr);
  EXPECT_EQ(atentamente->pagina, d.paginas);
  const auto* firmante = d.buscar(nombre);
  ASSERT_NE(firmante, nullptr);
  EXPECT_EQ(firmante->pagina, d.paginas);
  EXPECT_GT(firmante->y, regla.y1);
  for (const auto& img : d.imagenes) {
    EXPECT_EQ(img.pagina, d.paginas);
    EXPECT_NEAR(img.y, regla.y1 - 20, 1e-3);
  }
}

TEST(pdf_cartas_test, very_long_texts_keep_every_word_and_the_signature_whole) {
  // Lengths that end the paragraphs at every height of the page, so the
  // signature block sometimes fits and sometimes opens a new page.
  for (int n : {20, 150, 260, 300, 340, 900, 2500}) {
    SCOPED_TRACE(n);
    Carta carta = renuncia();
    carta.motivo = palabras("motivo", n);
    // Lengthens the addressee as well, from 2 words at n = 20 to 250 at n = 2500, so the
    // paragraphs do not start at a fixed height either.
    carta.empresa = palabras("empresa", n / 10);
    const Dibujo d = dibujar(carta);
    const auto vistas = palabrasLeidas(d);
    for (int i = 0; i < n; ++i) {
      // Stops at the first lost word; otherwise one dropped line or page would report every word
      // on it.
      ASSERT_TRUE(vistas.count("motivo" + std::to_string(i))) << i;
    }
    EXPECT_NE(d.buscar("Agradezco la oportunidad"), nullptr);
    // The 10 reaches down to the "C.I." line, the lowest of this block; the reminder ends with the
    // name, 5 below its rule.
    esperarCierreEntero(d, "María Pérez", 10);
    EXPECT_EQ(d.buscar("C.I. 1712345678")->pagina, d.paginas);

    Cobro cobro = cordial();
    cobro.concepto = palabras("concepto", n);
    const Dibujo dc = dibujar(cobro);
    const auto vistasCobro = palabrasLeidas(dc);
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(vistasCobro.count("concepto" + std::to_string(i))) << i;
    }
    EXPECT_NE(dc.buscar("Si ya efectuó el pago"), nullptr);
    esperarCierreEntero(dc, "Ferretería Luz", 5);
  }
  // The multi-page letter still reads back whole and checks clean.
  VENTOLA_REQUIERE_LECTORES();
  // Only this last part needs the outside readers, so the loop above has already run even where
  // they are not installed.
  Carta larga = renuncia();
  larga.motivo = palabras("motivo", 2500);
  const std::string leido = enUnaLinea(prueba::verificarPdf(pdfCarta(larga), "carta_larga"));
  EXPECT_GT(std::count(leido.begin(), leido.end(), '\f'), 1);
  EXPECT_NE(leido.find("motivo2499."), std::string::npos);
}

TEST(pdf_cartas_test, long_names_and_city_wrap_inside_the_page) {
  Carta carta = renuncia();
  carta.ciudad = palabras("ciudad", 80);
  carta.trabajador = palabras("nombre", 80);
  carta.cedula = palabras("cedula", 80);
  const Dibujo d = dibujar(carta);
  for (const auto& t : d.textos) {
    EXPECT_GE(t.x, 14 - 1e-2) << t.cadena;
    // Measured in the font each text was drawn with, since bold letters are wider than normal
    // ones.
    EXPECT_LE(t.x + anchoTexto(t.cadena, t.tamano, t.fuente), 196 + 1e-2) << t.cadena;
  }
  const auto vistas = palabrasLeidas(d);
  // The last word of each 80-word field must be there: staying inside the margins by cutting the
  // text off would fail here.
  for (const std::string p : {"ciudad79", "nombre79", "cedula79"})
    EXPECT_TRUE(vistas.count(p)) << p;

  Cobro cobro = cordial();
  cobro.ciudad = palabras("ciudad", 80);
  cobro.acreedor = palabras("acreedor", 80);
  cobro.deudor = palabras("deudor", 80);
  const Dibujo dc = dibujar(cobro);
  for (const auto& t : dc.textos) {
    EXPECT_LE(t.x + anchoTexto(t.cadena, t.tamano, t.fuente), 196 + 1e-2) << t.cadena;
  }
  const auto vistasCobro = palabrasLeidas(dc);
  for (const std::string p : {"ciudad79", "acreedor79", "deudor79"}) {
    EXPECT_TRUE(vistasCobro.count(p)) << p;
  }
}

TEST(pdf_cartas_test, hostile_values_give_valid_files) {
  VENTOLA_REQUIERE_LECTORES();
  // Each value strains a different step. Parentheses and the backslash delimit or escape PDF
  // strings, so ") Tj (" would end the text early if written raw. The 3000 letters offer no space
  // to wrap at, the cedula mixes a control byte, a byte invalid in UTF-8 and Japanese characters,
  // the dates do not exist, and the signature's data is too short to be a PNG.
  Carta rara;
  rara.tipo = ") Tj (";
  rara.trabajador = std::string(3000, 'W');
  rara.cedula = "\x01\xff 日本 \\";
  rara.fecha = "2026-02-31";
  rara.ultimoDia = "0000-00-00";
  rara.firma = "data:image/png;base64,AAAA";
  rara.motivo = "\n\n\n";
  Cobro raro;
  raro.monto = -1e300;
  raro.fecha = "x";
  raro.fechaVencimiento = "2026-99-99";
  raro.deudor = "(\\)";
  raro.firma = "data:,";
  const struct {
    std::string nombre;
    std::vector<std::uint8_t> pdf;
  } casos[] = {
      {"carta_vacia", pdfCarta(Carta{})},
      {"carta_rara", pdfCarta(rara)},
      {"cobro_vacio", pdfCobro(Cobro{})},
      {"cobro_raro", pdfCobro(raro)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // No wording is checked beyond the closing: the file must pass qpdf, be readable by pdftotext
    // and still reach "Atentamente,". The default Carta and Cobro are held to the same.
    const std::string leido = prueba::verificarPdf(c.pdf, c.nombre);
    EXPECT_NE(leido.find("Atentamente,"), std::string::npos);
  }
}

}  // namespace
}  // namespace ventola
