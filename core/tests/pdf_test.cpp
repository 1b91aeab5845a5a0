/*
 * Exercises the PDF writer through its public Document and through its internal helpers for text,
 * numbers and images. Many cases draw into a Document, take the bytes from output() and search
 * them for exact pieces of PDF syntax, with testMode on where page content must stay readable.
 * Several hand the same bytes to prueba::verificarPdf and look for the drawn words in the text it
 * returns. Positions go in as millimetres from the top left and come out as points from the bottom
 * left, so expected values carry a factor of 72 / 25.4 and a subtraction from the page height.
 */
#include "ventola/pdf.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "documents/pdf/internal.hpp"
#include "pdf_apoyo.hpp"
#include "ventola/numeros.hpp"
#include "ventola/redaccion.hpp"

namespace ventola::pdf {
namespace {

using prueba::texto;

TEST(pdf_test, text_maps_to_winansi_with_documented_replacements) {
  // Some literals are split in two because a hex escape in C++ takes in every hex digit that
  // follows. Written in one piece, the d after \xF3, the 5 after \x92 or the b after \x85 would
  // become part of the escape.
  const struct {
    std::string utf8, winansi;
  } casos[] = {
      {"Año niño ÁÉÍÓÚÜÑ", "A\xF1o ni\xF1o \xC1\xC9\xCD\xD3\xDA\xDC\xD1"},
      {"— • º ° € “”", "\x97 \x95 \xBA \xB0 \x80 \x93\x94"},
      {"łódź Ő",
       "l\xF3"
       "dz O"},                              // accents WinAnsi lacks are dropped, not the letter
      {"e\xCC\x81 n\xCC\x83", "\xE9 \xF1"},  // decomposed accents join their letter
      {"x\xCC\x81", "x"},                    // no such letter: the mark goes
      {"\xEF\xAC\x81n", "fin"},              // the fi ligature
      {"\xE2\x88\x92"
       "5 \xE2\x80\x90",
       "-5 -"},  // minus sign, hyphen
      {"a\tb", "a b"},
      {"a\x01\x7F\xC2\x85"
       "b\xE2\x80\x8B",
       "ab"},  // control and zero-width characters vanish
      // What no font here can show is dropped, a sequence of code points with it.
      {"a\xF0\x9F\x98\x80 \xE4\xB8\xAD", "a "},    // emoji, CJK
      {"\xFF\xC3", ""},                            // broken UTF-8
      {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD!", "!"},  // thumbs up with a skin tone
      {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7.",
       "."},                                           // a family joined by U+200D
      {"\xF0\x9F\x87\xAA\xF0\x9F\x87\xA8 EC", " EC"},  // a flag: two regional letters
      {"1\xEF\xB8\x8F\xE2\x83\xA3", "1"},              // keycap: 1, U+FE0F, U+20E3
      {"\xE2\x9D\xA4\xEF\xB8\x8F", ""},                // heart with its emoji selector
      {"(a\\b)", "(a\\b)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(detail::aWinAnsi(c.utf8), c.winansi);
  }
}

// Where aWinAnsi drops a character silently, textoImprimible reports the loss. Replacing a letter
// by its plain form does not count as one, so "łódź" is printable, while an emoji, a CJK character
// or a stray byte makes the whole text fail.
TEST(pdf_test, printable_text_tells_when_a_character_is_lost) {
  const struct {
    std::string utf8;
    bool imprimible;
  } casos[] = {
      {"", true},
      {"Año niño — € “”", true},
      {"łódź e\xCC\x81", true},             // folded, composed
      {"línea\nsiguiente\r\n\tfin", true},  // breaks and tabs are layout
      {"Gracias \xF0\x9F\x98\x80", false},
      {"\xE4\xB8\xAD", false},
      {"\xFF", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(textoImprimible(c.utf8), c.imprimible);
  }
}

TEST(pdf_test, widths_follow_helvetica_metrics) {
  // Adobe's Helvetica AFM: H 722, e 556, l 222 (278 bold), o 556 (611 bold).
  constexpr double kMmPorPunto = 25.4 / 72;
  // The widths are sums in thousandths of the font size. "Hello" is 722 + 556 + 222 + 222 + 556 =
  // 2278 in the regular face and 722 + 556 + 278 + 278 + 611 = 2445 in bold; the oblique faces
  // share the widths of their upright ones. At 10 pt, 2278 gives 22.78 pt, or about 8.036 mm.
  const struct {
    Font font;
    std::string texto;
    double miles;
  } casos[] = {
      {Font::helvetica, "Hello", 2278},     {Font::helveticaOblique, "Hello", 2278},
      {Font::helveticaBold, "Hello", 2445}, {Font::helveticaBoldOblique, "Hello", 2445},
      {Font::helvetica, "ñ—", 556 + 1000},  {Font::helvetica, "", 0},
  };
  Document doc;
  doc.fontSizeSet(10);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    doc.fontSet(c.font);
    EXPECT_NEAR(doc.textWidth(c.texto), c.miles / 1000 * 10 * kMmPorPunto, 1e-9);
  }
  // Line height is 1.15 × the font size, converted to millimetres: 11.5 pt at size 10 and 10.35
  // pt, about 3.651 mm, at size 9. The second check has a wider tolerance because its expected
  // value is rounded to three decimals.
  EXPECT_NEAR(doc.lineHeight(), 11.5 * kMmPorPunto, 1e-9);
  doc.fontSizeSet(9);
  EXPECT_NEAR(doc.lineHeight(), 3.651, 5e-4);
}

TEST(pdf_test, wrapping_fills_words_greedily) {
  using Lineas = std::vector<std::string>;
  // At 10 pt: "uno dos" is 12.552 mm, "dos tres" 12.549 mm, "aaaa" 7.846 mm.
  const struct {
    std::string texto;
    double ancho;
    Lineas esperado;
  } casos[] = {
      {"uno dos tres", 12.6, {"uno dos", "tres"}},
      {"uno dos tres", 12.5, {"uno", "dos", "tres"}},
      {"uno dos tres", 200, {"uno dos tres"}},
      {"a\nb", 200, {"a", "b"}},  // a line break starts a line even when short
      {"a\r\nb\rc", 200, {"a", "b", "c"}},
      {"a\n\nb", 200, {"a", "", "b"}},
      {"", 200, {""}},
      {"  uno   dos  ", 200, {"uno dos"}},
      {"aaaaaaaaaa", 8, {"aaaa", "aaaa", "aa"}},
      {"x aaaaaaaaaa", 8, {"x", "aaaa", "aaaa", "aa"}},
      {"ññññññ", 8, {"ññññ", "ññ"}},  // never cut inside a character
      {"ab", 0, {"a", "b"}},
  };
  Document doc;
  doc.fontSizeSet(10);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto + " @ " + std::to_string(c.ancho));
    const Lineas lineas = doc.textSplit(c.texto, c.ancho);
    EXPECT_EQ(lineas, c.esperado);
    for (const auto& l : lineas) {
      // A line of a single character may be wider than the limit, since it can't be cut further,
      // and such a character may take two bytes, as ñ does. Lines of up to two bytes are therefore
      // left out of the width check.
      if (l.size() > 2) EXPECT_LE(doc.textWidth(l), c.ancho + 1e-9) << l;
    }
  }
}

TEST(pdf_test, numbers_are_written_without_locale) {
  // Three decimals at most, with trailing zeros cut: 0.2 × 72 / 25.4 is 0.56693 and comes out as
  // 0.567. A value that rounds to zero loses its minus sign, 1e15 is held at 1000000000 and NaN
  // becomes 0, so no exponent or word lands where PDF syntax wants a plain number.
  const struct {
    double v;
    std::string esperado;
  } casos[] = {
      {0, "0"},          {595.28, "595.28"}, {0.2 * 72 / 25.4, "0.567"}, {-1.5, "-1.5"},
      {1.0005, "1.001"}, {-0.0001, "0"},     {1e15, "1000000000"},       {std::nan(""), "0"},
  };
  for (const auto& c : casos) EXPECT_EQ(detail::numero(c.v), c.esperado) << c.v;
}

TEST(pdf_test, output_and_numbers_do_not_change_under_a_comma_locale) {
  Document doc({.testMode = true});
  doc.fontSizeSet(10.5);
  doc.textWrite("1.5", 14.25, 20.75);
  const auto antes = doc.output();
  // The suite may itself run under a locale (the test command reruns it under es_EC).
  const std::string previo = std::setlocale(LC_ALL, nullptr);
  // The current locale name was copied into a string first, because a later setlocale call may
  // overwrite the buffer that the earlier one returned.
  const char* locales[] = {"es_EC.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
  const char* elegido = nullptr;
  for (const char* l : locales) {
    // A call that succeeds has already switched the whole process, so the loop stops at the first
    // locale installed. A null result leaves the locale as it was and the next name is tried.
    if (std::setlocale(LC_ALL, l) != nullptr) {
      elegido = l;
      break;
    }
  }
  if (elegido == nullptr) {
    std::setlocale(LC_ALL, previo.c_str());
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  // All results are computed while the comma locale is active and only compared once the previous
  // one is back. The expectations and the tests that run later thus never see the borrowed locale.
  // Calling output() a second time on the same Document must give the same bytes.
  const auto despues = doc.output();
  const std::string numero = textoNumero(0.5), dinero = textoDinero(1.5);
  const double leido = leerNumero(std::string_view("1.5"));
  const std::string json = escribirJson(Json{{"t", 9.45}});
  std::setlocale(LC_ALL, previo.c_str());
  EXPECT_EQ(antes, despues) << elegido;
  EXPECT_EQ(numero, "0.5");
  EXPECT_EQ(dinero, "$ 1.50");
  EXPECT_EQ(leido, 1.5);
  EXPECT_EQ(json, R"({"t":9.45})");
}

TEST(pdf_test, test_mode_is_repeatable_and_readable) {
  VENTOLA_REQUIERE_LECTORES();
  // Draws the same small page for any options and title, so that two files can differ only through
  // those two arguments. The result is returned as a string to make searching and comparing
  // simple.
  auto dibujar = [](Options o, std::string_view titulo) {
    Document doc(o);
    doc.fontSet(Font::helveticaBold);
    doc.textWrite(titulo, 14, 20);
    doc.fillColorSet({12, 35, 64});
    doc.rectFill(14, 30, 50, 10);
    return texto(doc.output());
  };
  const std::string a = dibujar({.testMode = true}, "Recibo");
  // In test mode the creation time given is ignored: the file equals the one made without it, and
  // the date stays at the start of 2026.
  EXPECT_EQ(a, dibujar({.testMode = true, .creationTimeMs = 1.7e12}, "Recibo"));
  // The text position is converted to points from the bottom of the page: x is 14 × 72 / 25.4 =
  // 39.685, and y is 841.89 − 20 × 72 / 25.4 = 785.197.
  EXPECT_NE(a.find("BT\n/F2 16 Tf\n39.685 785.197 Td\n(Recibo) Tj\nET"), std::string::npos) << a;
  EXPECT_NE(a.find("/CreationDate (D:20260101000000Z)"), std::string::npos);
  EXPECT_EQ(a.find("/Helvetica-Oblique"), std::string::npos);  // only the faces used
  EXPECT_EQ(a.find("/FlateDecode"), std::string::npos);

  // Outside test mode the date comes from creationTimeMs, written in UTC, and the content is
  // compressed. The value used here is 12:21:36 on 8 July 2026.
  const std::string b = dibujar({.creationTimeMs = 1783513296000}, "Recibo");
  EXPECT_NE(b.find("/CreationDate (D:20260708122136Z)"), std::string::npos) << b;
  EXPECT_NE(b.find("/FlateDecode"), std::string::npos);
  // Cuts the file from its identifier to the end. The same title and time must repeat that tail
  // exactly, while one more letter in the title must change it, so the identifier can't be random.
  const auto id = [](const std::string& s) { return s.substr(s.find("/ID [")); };
  EXPECT_EQ(id(b), id(dibujar({.creationTimeMs = 1783513296000}, "Recibo")));
  EXPECT_NE(id(b), id(dibujar({.creationTimeMs = 1783513296000}, "Recibos")));
  // With neither test mode nor a creation time, the entry is left out rather than filled from the
  // clock.
  EXPECT_EQ(dibujar({}, "x").find("/CreationDate"), std::string::npos);
  for (const auto& [nombre, pdf] : {std::pair{"prueba", a}, std::pair{"comprimido", b}}) {
    const std::vector<std::uint8_t> bytes(pdf.begin(), pdf.end());
    EXPECT_NE(prueba::verificarPdf(bytes, std::string("modo_") + nombre).find("Recibo"),
              std::string::npos);
  }
}

// The Td moves of one text operation, in mm: the first from the page origin,
// the others from the line before.
std::vector<std::pair<double, double>> movimientos(const std::string& pdf) {
  std::vector<std::pair<double, double>> salida;
  std::istringstream in(pdf);
  std::string linea;
  while (std::getline(in, linea)) {
    // Relies on the writer putting each Td operator at the end of its own line, with x and y as
    // the two numbers before it. It also needs uncompressed content, which is why the caller uses
    // test mode.
    if (!linea.ends_with(" Td")) continue;
    std::istringstream l(linea);
    double x, y;
    l >> x >> y;
    salida.emplace_back(x * 25.4 / 72, y * 25.4 / 72);
  }
  return salida;
}

TEST(pdf_test, alignment_and_line_spacing_of_blocks) {
  VENTOLA_REQUIERE_LECTORES();
  const struct {
    Align align;
    double tamano_pt;
    std::vector<std::string> lineas;
  } casos[] = {
      {Align::left, 12, {"Recibí de", "la suma de"}},
      {Align::right, 9, {"uno", "dos tres", "cuatro"}},
      {Align::center, 11, {"Título", "centrado más largo"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tamano_pt);
    Document doc({.testMode = true});
    doc.fontSizeSet(c.tamano_pt);
    doc.textLinesWrite(c.lineas, 105, 50, c.align);
    const auto bytes = doc.output();
    const auto mov = movimientos(texto(bytes));
    // An assertion rather than an expectation, because the loop below uses the same index for the
    // moves and the lines.
    ASSERT_EQ(mov.size(), c.lineas.size());
    double x = 0, y = 0;
    for (std::size_t i = 0; i < mov.size(); ++i) {
      // Each Td is relative to the start of the previous line, so the moves are added up to get a
      // position on the page. For centred or right-aligned text the horizontal move differs from
      // line to line, and it can be negative.
      x += mov[i].first;
      y += mov[i].second;
      const double ancho = doc.textWidth(c.lineas[i]);
      // The x given, 105, is the left edge, the right edge or the middle of every line, depending
      // on the alignment. The expected start is therefore worked out from each line's own width
      // and not from the widest one.
      const double esperadoX =
          c.align == Align::left ? 105 : (c.align == Align::right ? 105 - ancho : 105 - ancho / 2);
      EXPECT_NEAR(x, esperadoX, 1e-3) << c.lineas[i];
      // Baselines 1.15 × the size apart, the first at y = 50 from the top.
      EXPECT_NEAR(297 - y, 50 + static_cast<double>(i) * 1.15 * c.tamano_pt * 25.4 / 72, 2e-3);
    }
    const std::string leido = prueba::verificarPdf(bytes, "bloque");
    for (const auto& l : c.lineas) EXPECT_NE(leido.find(l), std::string::npos) << l;
  }
}

// The same PNG claiming another height.
std::string conAlto(std::string png, std::uint8_t alto) {
  // The signature takes 8 bytes, the chunk length and type 4 each and the width 4 more, which puts
  // the big-endian height in bytes 20 to 23. Writing only the last byte works for heights up to
  // 255.
  png[23] = static_cast<char>(alto);  // IHDR's height, lowest byte
  return png;
}

// PNG row filters undone as a PDF reader does for /Predictor 15: rows of
// `ancho` × `colores` bytes, each led by its filter byte.
std::string sinPredictor(const std::string& filas, std::size_t ancho, std::size_t colores) {
  // A row holds this many pixel bytes after its filter byte, so rows start every largo + 1 bytes
  // in the input but every largo bytes in the output. Samples are taken as 8 bits each.
  const std::size_t largo = ancho * colores;
  std::string pixeles;
  for (std::size_t inicio = 0; inicio + largo < filas.size() + 1; inicio += largo + 1) {
    const std::size_t y = inicio / (largo + 1);
    const int filtro = filas[inicio];
    for (std::size_t k = 0; k < largo; ++k) {
      // Reads from the pixels already restored, not from the filtered input, since PNG filters
      // predict from decoded neighbours. This is why rows and bytes must be handled in order.
      const auto previo = [&](std::size_t yy, std::size_t kk) {
        return static_cast<int>(static_cast<unsigned char>(pixeles[yy * largo + kk]));
      };
      // The neighbours are a, the same sample one pixel to the left, b, the one above, and c, the
      // one above to the left. Those outside the image count as 0, which covers the first row and
      // the first pixel of each row.
      const int a = k >= colores ? previo(y, k - colores) : 0;
      const int b = y > 0 ? previo(y - 1, k) : 0;
      const int c = y > 0 && k >= colores ? previo(y - 1, k - colores) : 0;
      const int p = a + b - c;
      const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      // Indexed by the filter byte: none, left, above, average and Paeth. Paeth takes the
      // neighbour nearest to a + b − c, and on a tie prefers a, then b. With a = 10, b = 20 and c
      // = 15 the estimate is 15, so c wins. The sum then wraps at 256: a stored 100 on a
      // prediction of 200 gives 44.
      const int prediccion[] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
      pixeles +=
          static_cast<char>(static_cast<unsigned char>(filas[inicio + 1 + k]) + prediccion[filtro]);
    }
  }
  return pixeles;
}

// Whatever row filters a PNG uses, the colours and the mask a PDF reader gets
// back are the PNG's pixels.
TEST(pdf_test, png_rows_reach_the_document_with_every_pixel) {
  constexpr int kAncho = 13, kAlto = 9;
  for (int canales = 1; canales <= 4; ++canales) {
    for (int filtro : {0, 1, 2, 3, 4, -1}) {
      SCOPED_TRACE("canales " + std::to_string(canales) + ", filtro " + std::to_string(filtro));
      const auto img = detail::leerImagen(
          prueba::dataUrl("image/png", prueba::png(kAncho, kAlto, canales, filtro)));
      ASSERT_TRUE(img.has_value());
      // Two channels are grey with alpha and four are RGB with alpha, so the last channel is split
      // off and the colour part is left with 1 or 3 bytes per pixel.
      const bool conAlfa = canales == 2 || canales == 4;
      const std::size_t colores = static_cast<std::size_t>(conAlfa ? canales - 1 : canales);
      const std::string pixeles = prueba::pixelesPng(kAncho, kAlto, canales);
      std::string color, alfa;
      // PDF keeps transparency in a separate image, so the interleaved pixels are parted the same
      // way before comparing. With four channels, bytes 0 to 2 of each pixel go to the colour
      // string and byte 3 to the mask.
      for (std::size_t i = 0; i < pixeles.size(); i += static_cast<std::size_t>(canales)) {
        color.append(pixeles, i, colores);
        if (conAlfa) alfa += pixeles[i + colores];
      }
      const auto datos = detail::descomprimir(img->datos);
      ASSERT_TRUE(datos.has_value());
      // Empty parameters mean the stream holds bare pixels. Otherwise the rows still carry their
      // PNG filter bytes and must be undone first. Both forms are accepted as long as the pixels
      // match.
      EXPECT_EQ(img->parametros.empty() ? *datos : sinPredictor(*datos, kAncho, colores), color);
      ASSERT_EQ(img->mascara.has_value(), conAlfa);  // the pattern has a transparent corner
      if (conAlfa) {
        EXPECT_EQ(detail::descomprimir(*img->mascara), alfa);
      }
    }
  }
}

TEST(pdf_test, images_from_data_urls) {
  VENTOLA_REQUIERE_LECTORES();
  const std::string jpegColor = prueba::leerArchivo(prueba::carpetaFixtures() / "color.jpg");
  const std::string gif =
      "GIF89a\x01\0\x01\0\x80\0\0\0\0\0\xFF\xFF\xFF!\xF9\x04\x01\0\0\0\0,"
      "\0\0\0\0\x01\0\x01\0\0\x02\x02"
      "D\x01\0;";
  // Each fragment must appear in the finished file. The "jpeg" case looks for the whole source
  // image, so JPEG data must be embedded byte for byte, and "jpeg_como_png" shows that the content
  // decides the format, not the declared type. Of the rejected ones, "filtro_invalido" uses 7
  // where PNG defines filters 0 to 4, and "faltan_filas" claims 5 rows but holds 4.
  const struct {
    std::string nombre, dataUrl;
    bool dibujada;
    std::vector<std::string> enArchivo;
  } casos[] = {
      {"gris",
       prueba::dataUrl("image/png", prueba::png(6, 4, 1)),
       true,
       {"/DeviceGray", "/FlateDecode"}},
      {"rgb", prueba::dataUrl("image/png", prueba::png(6, 4, 3)), true, {"/DeviceRGB"}},
      {"rgba", prueba::dataUrl("image/png", prueba::png(8, 8, 4)), true, {"/SMask"}},
      {"gris_alfa",
       prueba::dataUrl("image/png", prueba::png(8, 8, 2)),
       true,
       {"/SMask", "/DeviceGray"}},
      {"jpeg",
       prueba::dataUrl("image/jpeg", jpegColor),
       true,
       {"/DCTDecode", "/DeviceRGB", jpegColor}},
      {"jpeg_como_png", prueba::dataUrl("image/png", jpegColor), true, {"/DCTDecode"}},
      {"base64_solo", prueba::base64(prueba::png(3, 3, 3)), true, {"/DeviceRGB"}},
      {"rgb_filtros",
       prueba::dataUrl("image/png", prueba::png(12, 10, 3, -1)),
       true,
       {"/DeviceRGB", "/Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns 12"}},
      {"rgba_filtros",
       prueba::dataUrl("image/png", prueba::png(12, 10, 4, -1)),
       true,
       {"/SMask", "/Predictor 15 /Colors 3"}},
      {"gris_alfa_filtros",
       prueba::dataUrl("image/png", prueba::png(12, 10, 2, -1)),
       true,
       {"/SMask", "/DeviceGray", "/Predictor 15 /Colors 1"}},
      {"filtro_invalido", prueba::dataUrl("image/png", prueba::png(6, 4, 3, 7)), false, {}},
      {"faltan_filas", prueba::dataUrl("image/png", conAlto(prueba::png(6, 4, 3), 5)), false, {}},
      {"vacia", "", false, {}},
      {"no_base64", "data:image/png;base64,!!!!", false, {}},
      {"gif", prueba::dataUrl("image/gif", gif), false, {}},
      {"png_truncado", prueba::dataUrl("image/png", prueba::png(8, 8, 3).substr(0, 40)), false, {}},
      {"solo_soi", "data:image/jpeg;base64,/9j/", false, {}},
      {"texto", "data:text/plain,hola", false, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Document doc({.testMode = true});
    doc.textWrite("Antes", 14, 20);
    // A rejected image makes imageDraw return false and leaves no image object behind. The
    // document stays usable, and the text written before the attempt must still be read back.
    EXPECT_EQ(doc.imageDraw(c.dataUrl, 14, 30, 40, 20), c.dibujada);
    const auto bytes = doc.output();
    const std::string s = texto(bytes);
    for (const auto& fragmento : c.enArchivo) EXPECT_NE(s.find(fragmento), std::string::npos);
    EXPECT_EQ(s.find("/Subtype /Image") != std::string::npos, c.dibujada);
    EXPECT_NE(prueba::verificarPdf(bytes, "imagen_" + c.nombre).find("Antes"), std::string::npos);
  }
}

TEST(pdf_test, opaque_alpha_needs_no_mask_and_repeats_share_one_image) {
  VENTOLA_REQUIERE_LECTORES();
  Document doc({.testMode = true});
  doc.textWrite("Dos veces", 14, 30);
  // Below 4 × 4 the test pattern has no transparent corner.
  const std::string opaca = prueba::png(3, 3, 4);
  const std::string url = prueba::dataUrl("image/png", opaca);
  // The same picture is drawn at two places. The file must hold it once as Im1 and never name an
  // Im2, and since every alpha value is opaque no mask is written.
  EXPECT_TRUE(doc.imageDraw(url, 10, 10, 5, 5));
  EXPECT_TRUE(doc.imageDraw(url, 20, 10, 5, 5));
  const auto bytes = doc.output();
  const std::string s = texto(bytes);
  EXPECT_EQ(s.find("/SMask"), std::string::npos);
  EXPECT_NE(s.find("/Im1 Do"), std::string::npos);
  EXPECT_EQ(s.find("/Im2"), std::string::npos);
  EXPECT_NE(prueba::verificarPdf(bytes, "imagen_repetida").find("Dos veces"), std::string::npos);
}

// Prepared images are kept between documents: each document must still get
// its own image, and the same file as the first time, as more images than
// are kept come and go.
TEST(pdf_test, images_kept_between_documents_give_the_same_files) {
  constexpr int kImagenes = 7;
  auto dibujar = [](int i) {
    Document doc({.testMode = true});
    // Every index gives another size and cycles through the channel counts: i = 3 is a 13 × 8
    // image with four channels. An image taken from the wrong entry would therefore show in the
    // file.
    const std::string url = prueba::dataUrl("image/png", prueba::png(10 + i, 5 + i, 1 + i % 4));
    EXPECT_TRUE(doc.imageDraw(url, 10, 10, 20, 10));
    EXPECT_TRUE(doc.imageDraw(url, 40, 10, 20, 10));
    return texto(doc.output());
  };
  std::vector<std::string> primeros;
  for (int i = 0; i < kImagenes; ++i) primeros.push_back(dibujar(i));
  for (int ronda = 0; ronda < 3; ++ronda) {
    for (int k = 0; k < kImagenes; ++k) {
      // Forward, backward and every other one: hits and misses alike.
      const int i = ronda == 0 ? k : ronda == 1 ? kImagenes - 1 - k : (2 * k) % kImagenes;
      const std::string s = dibujar(i);
      EXPECT_EQ(s, primeros[static_cast<std::size_t>(i)]) << i;
      // Equality with the first file can't tell whether that file already held the wrong image.
      // The size ties it to the index.
      EXPECT_NE(s.find("/Width " + std::to_string(10 + i) + " /Height " + std::to_string(5 + i)),
                std::string::npos)
          << i;
    }
  }
}

// A Huffman table with far more than 256 codes ahead of the frame header:
// decoders that trust the counts write past their tables.
std::string jpegTablaHostil() {
  std::string b = "\xFF\xD8\xFF\xC4";
  // The segment length counts its own 2 bytes, the table id, the 16 counts and 16 × 255 symbols:
  // 4099, or 0x1003, written high byte first. The declared length matches the data, so a reader
  // can step over the table to the frame header.
  const std::size_t largo = 2 + 1 + 16 + 16 * 255;
  b += static_cast<char>(largo >> 8);
  b += static_cast<char>(largo & 0xFF);
  b += '\0';
  b += std::string(16, '\xFF');
  b += std::string(16 * 255, '\x01');
  // The explicit length of 10 is needed because the literal contains zero bytes, where a plain
  // conversion would stop. It gives a height of 0x000A = 10 and a width of 0x000C = 12, the size
  // that image_size_probe expects.
  b += std::string("\xFF\xC0\x00\x11\x08\x00\x0A\x00\x0C\x03", 10);
  b += std::string(9, '\x01');
  return b + "\xFF\xD9";
}

std::string bmp(std::int32_t ancho, std::int32_t alto) {
  // Width and height go at offsets 18 and 22, least significant byte first, and the remaining
  // zeros complete a header of 54 bytes. The cast to unsigned lets a negative height be split into
  // bytes: −3 becomes FD FF FF FF.
  std::string b = "BM" + std::string(16, '\0');
  for (auto v : {ancho, alto}) {
    for (int k = 0; k < 4; ++k)
      b += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF);
  }
  return b + std::string(28, '\0');
}

TEST(pdf_test, image_size_probe) {
  const std::string jpeg = prueba::leerArchivo(prueba::carpetaFixtures() / "color.jpg");
  // The probe needs only the headers: neither the JPEG with the huge table nor the BMPs contain
  // any pixels. A BMP with negative height stores its rows from the top down, so −3 counts as 3. A
  // zero side, an empty text or data of no known format gives no size.
  const struct {
    std::string dataUrl;
    std::optional<ImageSize> esperado;
  } casos[] = {
      {prueba::dataUrl("image/png", prueba::png(300, 100, 3)), ImageSize{300, 100}},
      {prueba::dataUrl("image/png", prueba::png(100, 300, 4)), ImageSize{100, 300}},
      {prueba::dataUrl("image/jpeg", jpeg), ImageSize{100, 141}},
      {"data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7",
       ImageSize{1, 1}},
      {prueba::dataUrl("image/jpeg", jpegTablaHostil()), ImageSize{12, 10}},
      {prueba::dataUrl("image/bmp", bmp(4, -3)), ImageSize{4, 3}},
      {prueba::dataUrl("image/bmp", bmp(0, 3)), std::nullopt},
      {"", std::nullopt},
      {"data:image/png;base64,", std::nullopt},
      {"data:image/png;base64,AAAA", std::nullopt},
      {"no es una imagen", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dataUrl.substr(0, 40));
    EXPECT_EQ(imageSize(c.dataUrl), c.esperado);
  }
}

TEST(pdf_test, links_and_print_mark_are_in_the_file) {
  VENTOLA_REQUIERE_LECTORES();
  Document doc({.testMode = true});
  doc.fontSizeSet(10);
  doc.textLinkWrite("Leer el Código", "https://ejemplo.ec/código(1)", 14, 50);
  doc.linkAdd(14, 60, 30, 5, "mailto:ana@ejemplo.ec");
  // Taken before printOnOpen to show that the print action appears only on request. It also shows
  // that a Document can still be changed after output().
  const std::string sinMarca = texto(doc.output());
  EXPECT_EQ(sinMarca.find("/OpenAction"), std::string::npos);
  doc.printOnOpen();
  const auto bytes = doc.output();
  const std::string s = texto(bytes);
  EXPECT_NE(s.find("/OpenAction << /S /JavaScript /JS (print\\({bUI: true, bSilent: false, "
                   "bShrinkToFit: true}\\);) >>"),
            std::string::npos);
  // The non-ASCII letter is percent-encoded from its UTF-8 bytes, ó becoming %C3%B3. The
  // parentheses get a backslash because they delimit strings in PDF.
  EXPECT_NE(s.find("/S /URI /URI (https://ejemplo.ec/c%C3%B3digo\\(1\\))"), std::string::npos);
  EXPECT_NE(s.find("/URI (mailto:ana@ejemplo.ec)"), std::string::npos);
  // The first link covers the text: from x = 14 mm, as wide as the text, around the baseline.
  const double ancho_pt = doc.textWidth("Leer el Código") * 72 / 25.4;
  // The baseline lies at 841.89 − 50 × 72 / 25.4 = 700.158 pt. At this font size the box reaches
  // 2.07 pt below it and 7.18 pt above, which gives 698.088 and 707.338.
  const std::string rect = "/Rect [39.685 " + detail::numero(841.89 - 50 * 72 / 25.4 - 2.07) + " " +
                           detail::numero(39.685 + ancho_pt) + " " +
                           detail::numero(841.89 - 50 * 72 / 25.4 + 7.18) + "]";
  EXPECT_NE(s.find(rect), std::string::npos) << rect << "\n" << s;
  EXPECT_NE(prueba::verificarPdf(bytes, "enlaces").find("Leer el Código"), std::string::npos);
}

TEST(pdf_test, pages_and_unprintable_text_never_break_the_file) {
  VENTOLA_REQUIERE_LECTORES();
  Document doc;
  // Mixes what can't be shown with characters that PDF strings must escape. The expected text
  // keeps the parentheses and the backslash and has a single space where the emoji and the broken
  // byte stood.
  doc.textWrite("Primera \xF0\x9F\x98\x80 \xFF (x) \\ \x01", 14, 20);
  doc.pageAdd();
  doc.fontSet(Font::helveticaOblique);
  doc.textWrite("Segunda\nlínea", 14, 20);
  doc.lineWidthSet(0.5);
  doc.drawColorSet(gris(120));
  doc.lineDraw(14, 30, 196, 30);
  doc.roundedRectStroke(14, 40, 50, 20, 40);  // radius larger than the box
  EXPECT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(doc.pageCurrent(), 2);
  const std::string leido = prueba::verificarPdf(doc.output(), "paginas");
  // In the text read back a form feed separates the pages, so each half can be checked for its own
  // words and a line drawn on the wrong page is noticed.
  const auto corte = leido.find('\f');
  ASSERT_NE(corte, std::string::npos);
  EXPECT_NE(leido.substr(0, corte).find("Primera (x) \\"), std::string::npos) << leido;
  EXPECT_NE(leido.substr(corte).find("Segunda\nlínea"), std::string::npos) << leido;
}

}  // namespace
}  // namespace ventola::pdf
