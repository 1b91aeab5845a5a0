/*
 * Turns the data of a QR form into the text the code carries and the words printed around it.
 * leerDatosQr fills a DatosQr from JSON, then payloadQr and leyendaCartelQr each choose by its
 * type. A WhatsApp payload passes through normalizarWhatsapp and codificarUri to become a chat
 * link. The functions keep no state, so they can be called in any order.
 */
#include "ventola/qr.hpp"

#include "ventola/miembros.hpp"
#include "ventola/texto.hpp"

#ifndef VENTOLA_HOST_WHATSAPP
// Defining the macro in the build changes the host of each link that goes through hostWhatsapp.
#define VENTOLA_HOST_WHATSAPP "wa.me"
#endif

namespace ventola {

namespace {

// A number pasted from a phone keyboard set to another script arrives in its
// digits; read as nothing it would quietly open a stranger's chat.
int valorDigito(char32_t cp) {
  // Each entry is the zero of ten consecutive digits, so U+0664 minus U+0660 gives 4.
  for (const char32_t cero : {U'0', U'\uFF10', U'\u0660', U'\u06F0'}) {
    if (cp >= cero && cp <= cero + 9) return static_cast<int>(cp - cero);
  }
  return -1;
}

}  // namespace

// Keeps the digits and puts a local number under Ecuador's code 593: "09-87" becomes "593987".
// Other digits return as they are, and text without digits gives an empty string.
std::string normalizarWhatsapp(std::string_view texto) {
  std::string digitos;
  for (std::size_t i = 0; i < texto.size();) {
    const CaracterUtf8 c = leerUtf8(texto, i);
    i += c.largo;
    const int d = valorDigito(c.punto);
    if (d >= 0) digitos += static_cast<char>('0' + d);
  }
  if (digitos.starts_with("593")) return digitos;
  if (digitos.starts_with('0')) return "593" + digitos.substr(1);
  return digitos;
}

// Percent-encodes like encodeURIComponent, byte by byte in UTF-8: "ñ" gives "%C3%B1" and a space
// "%20".
std::string codificarUri(std::string_view texto) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::string_view kLibres = "-_.!~*'()";
  std::string out;
  out.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const CaracterUtf8 c = leerUtf8(texto, i);
    const char32_t cp = c.punto;
    i += c.largo;
    // The test cp < 0x80 must precede the cast: U+012E would narrow to 0x2E and pass as a free
    // ".".
    const bool libre = (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z') ||
                       (cp >= U'0' && cp <= U'9') ||
                       (cp < 0x80 && kLibres.find(static_cast<char>(cp)) != std::string_view::npos);
    if (libre) {
      out += static_cast<char>(cp);
      continue;
    }
    std::string bytes;
    escribirUtf8(bytes, cp);
    for (const char b : bytes) {
      // Where char is signed, a byte above 0x7F would index kHex with a negative number.
      const auto u = static_cast<unsigned char>(b);
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 0x0F];
    }
  }
  return out;
}

std::string_view hostWhatsapp() { return VENTOLA_HOST_WHATSAPP; }

// An unknown or empty value falls back to whatsapp.
TipoQr leerTipoQr(std::string_view valor) {
  for (const auto& o : kTiposQr) {
    if (o.valor == valor) return o.tipo;
  }
  return TipoQr::whatsapp;
}

DatosQr leerDatosQr(const Json& valor) {
  DatosQr d;
  d.tipo = leerTipoQr(textoDe(valor, "tipo"));
  d.numero = textoDe(valor, "numero");
  d.mensaje = textoDe(valor, "mensaje");
  d.enlace = textoDe(valor, "enlace");
  d.texto = textoDe(valor, "texto");
  d.negocio = textoDe(valor, "negocio");
  return d;
}

std::string payloadQr(const DatosQr& d) {
  switch (d.tipo) {
    case TipoQr::enlace:
      return std::string(recortar(d.enlace));
    case TipoQr::texto:
      return std::string(recortar(d.texto));
    case TipoQr::whatsapp:
      break;
  }
  // A message alone opens no chat: without a number there is no code.
  const std::string numero = normalizarWhatsapp(d.numero);
  if (numero.empty()) return {};
  std::string enlace = "https://" + std::string(hostWhatsapp()) + "/" + numero;
  if (!d.mensaje.empty()) enlace += "?text=" + codificarUri(d.mensaje);
  return enlace;
}

// A name of blanks alone also gets the default title, because it is trimmed first.
std::string tituloCartelQr(std::string_view negocio) {
  const std::string_view nombre = recortar(negocio);
  return nombre.empty() ? "Escanéame" : std::string(nombre);
}

std::string leyendaCartelQr(const DatosQr& d) {
  switch (d.tipo) {
    case TipoQr::enlace:
      return std::string(recortar(d.enlace));
    case TipoQr::texto:
      return std::string(recortar(d.texto));
    case TipoQr::whatsapp:
      break;
  }
  return d.mensaje.empty() ? "Escríbeme por WhatsApp" : d.mensaje;
}

}  // namespace ventola
