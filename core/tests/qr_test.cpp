#include "ventola/qr.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace ventola {
namespace {

TEST(qr_test, whatsapp_number_keeps_digits_and_puts_the_country_code) {
  const struct {
    std::string entrada, esperado;
  } casos[] = {
      {"0991234567", "593991234567"},            // leading 0 → 593
      {"099 123 4567", "593991234567"},          // spaces
      {"099-123-4567", "593991234567"},          // dashes
      {"(09) 9123.4567", "593991234567"},        // brackets and dots
      {"+593 99 123 4567", "593991234567"},      // + and country code
      {"593991234567", "593991234567"},          // already international
      {"991234567", "991234567"},                // neither 0 nor 593: as typed
      {"+1 (555) 010-9999", "15550109999"},      // another country stays
      {"０９９１２３４５６７", "593991234567"},  // full-width digits
      {"٠٩٩١٢٣٤٥٦٧", "593991234567"},            // Arabic-Indic digits
      {"۰۹۹۱۲۳۴۵۶۷", "593991234567"},            // extended Arabic-Indic digits
      {"0", "593"},                              // only the 0 is replaced
      {"00593991234567", "5930593991234567"},    // one leading 0 only
      {"5930991234567", "5930991234567"},        // a 593 start is never touched
      {"", ""},
      {"   ", ""},
      {"Hola", ""},
      {"+-() ", ""},
      {"\xFF\xFE"
       "09",
       "5939"},     // bytes that are not UTF-8 are skipped
      {"²³¹", ""},  // superscripts are not decimal digits
      {"0\xC2\xA0"
       "99",
       "59399"},  // a no-break space between digits
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(normalizarWhatsapp(c.entrada), c.esperado);
  }
}

TEST(qr_test, uri_encoding_matches_encode_uri_component) {
  const struct {
    std::string entrada, esperado;
  } casos[] = {
      {"Hola", "Hola"},
      {"Hola mundo", "Hola%20mundo"},
      {"á", "%C3%A1"},
      {"A & B", "A%20%26%20B"},
      {"-_.!~*'()", "-_.!~*'()"},  // left as they are
      {"#?/:@=+$,;", "%23%3F%2F%3A%40%3D%2B%24%2C%3B"},
      {"línea\nsiguiente", "l%C3%ADnea%0Asiguiente"},
      {"100%", "100%25"},
      {"€", "%E2%82%AC"},
      {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},  // emoji, four bytes
      {"\xFF", "%EF%BF%BD"},                 // not UTF-8: U+FFFD
      {std::string("a\0b", 3), "a%00b"},
      {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(codificarUri(c.entrada), c.esperado);
  }
}

DatosQr datos(TipoQr tipo, std::string numero, std::string mensaje, std::string enlace = "",
              std::string texto = "") {
  return {tipo, std::move(numero), std::move(mensaje), std::move(enlace), std::move(texto), ""};
}

TEST(qr_test, payload_of_each_kind) {
  using enum TipoQr;
  const struct {
    DatosQr entrada;
    std::string esperado;
  } casos[] = {
      {datos(whatsapp, "099-123-4567", "Hola"), "https://wa.me/593991234567?text=Hola"},
      {datos(whatsapp, "593991234567", ""), "https://wa.me/593991234567"},  // no query
      {datos(whatsapp, "991234567", ""), "https://wa.me/991234567"},
      {datos(whatsapp, "", "Hola"), ""},        // a message alone gives no code
      {datos(whatsapp, "sin número", ""), ""},  // no digits
      {datos(whatsapp, "0991234567", "Hola, quiero un café & pan"),
       "https://wa.me/593991234567?text=Hola%2C%20quiero%20un%20caf%C3%A9%20%26%20pan"},
      // The message goes as typed: surrounding spaces and line breaks too.
      {datos(whatsapp, "0991234567", " Hola\nGracias "),
       "https://wa.me/593991234567?text=%20Hola%0AGracias%20"},
      {datos(whatsapp, "0991234567", "   "), "https://wa.me/593991234567?text=%20%20%20"},
      // Each kind reads only its own field.
      {datos(whatsapp, "", "", "https://x.ec", "cuenta"), ""},
      {datos(enlace, "0991234567", "Hola", "  https://mi.tienda/pago?id=1  ", ""),
       "https://mi.tienda/pago?id=1"},
      {datos(enlace, "", "", "mi.tienda", ""), "mi.tienda"},  // no scheme added
      {datos(enlace, "", "", " \t\n ", ""), ""},              // only spaces
      {datos(enlace, "", "", "", "cuenta"), ""},
      {datos(texto, "", "", "", "\n Banco Pichincha\nAhorros 2200 \n"),
       "Banco Pichincha\nAhorros 2200"},
      {datos(texto, "", "", "", "\u3000"), ""},  // ideographic space is white space too
      {datos(texto, "0991234567", "Hola", "https://x.ec", ""), ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(payloadQr(c.entrada), c.esperado);
  }
}

TEST(qr_test, poster_caption_and_title) {
  using enum TipoQr;
  const struct {
    DatosQr entrada;
    std::string esperado;
  } leyendas[] = {
      {datos(whatsapp, "0991234567", ""), "Escríbeme por WhatsApp"},
      {datos(whatsapp, "", ""), "Escríbeme por WhatsApp"},
      {datos(whatsapp, "0991234567", " Pide aquí "), " Pide aquí "},  // as typed
      {datos(enlace, "", "Hola", "  https://x.ec  "), "https://x.ec"},
      {datos(enlace, "", "Hola", ""), ""},
      {datos(texto, "", "Hola", "", " Ahorros 2200 "), "Ahorros 2200"},
      {datos(texto, "", "Hola", "", ""), ""},
  };
  for (const auto& c : leyendas) {
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(leyendaCartelQr(c.entrada), c.esperado);
  }
  const struct {
    std::string negocio, esperado;
  } titulos[] = {
      {"Panadería La Espiga", "Panadería La Espiga"},
      {"  Tienda Don Lucho ", "Tienda Don Lucho"},
      {"", "Escanéame"},
      {"   ", "Escanéame"},
  };
  for (const auto& c : titulos) {
    SCOPED_TRACE(c.negocio);
    EXPECT_EQ(tituloCartelQr(c.negocio), c.esperado);
  }
}

TEST(qr_test, state_read_leniently) {
  const Json j = {{"tipo", "texto"}, {"numero", 991234567}, {"texto", "ok"}, {"negocio", nullptr}};
  const DatosQr d = leerDatosQr(j);
  EXPECT_EQ(d.tipo, TipoQr::texto);
  EXPECT_EQ(d.numero, "991234567");  // a number kept as String() writes it
  EXPECT_EQ(d.texto, "ok");
  EXPECT_EQ(d.negocio, "");
  EXPECT_EQ(d.mensaje, "");
  const struct {
    Json tipo;
    TipoQr esperado;
  } tipos[] = {
      {"whatsapp", TipoQr::whatsapp}, {"enlace", TipoQr::enlace},  {"texto", TipoQr::texto},
      {"ENLACE", TipoQr::whatsapp},   {nullptr, TipoQr::whatsapp}, {3, TipoQr::whatsapp},
  };
  for (const auto& t : tipos) {
    SCOPED_TRACE(t.tipo.dump());
    EXPECT_EQ(leerDatosQr({{"tipo", t.tipo}}).tipo, t.esperado);
  }
  EXPECT_EQ(leerDatosQr(Json::array()).tipo, TipoQr::whatsapp);
}

}  // namespace
}  // namespace ventola
