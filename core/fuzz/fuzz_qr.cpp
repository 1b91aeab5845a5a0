// Any texts typed into the QR screen: the first byte picks the kind, the rest
// splits at NUL bytes into number, message, link, free text and business
// name. A normalised number is digits only and never starts with 0; the
// percent-encoding decodes back to the text as the writer reads it; each
// payload is exactly what its kind promises; the poster is always a file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comprobar.hpp"
#include "ventola/qr.hpp"

namespace {

using ventola::fuzz::exigir;
using ventola::fuzz::utf8Valido;

bool libre(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text as the encoder reads it: every byte that is not UTF-8 as U+FFFD.
std::string saneado(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = ventola::leerUtf8(s, i);
    ventola::escribirUtf8(out, c.punto);
    i += c.largo;
  }
  return out;
}

void comprobarCodificacion(std::string_view texto) {
  const std::string cod = ventola::codificarUri(texto);
  std::string decodificado;
  for (std::size_t i = 0; i < cod.size(); ++i) {
    if (cod[i] == '%') {
      exigir(i + 2 < cod.size() && hex(cod[i + 1]) >= 0 && hex(cod[i + 2]) >= 0);
      decodificado += static_cast<char>(hex(cod[i + 1]) * 16 + hex(cod[i + 2]));
      i += 2;
    } else {
      exigir(libre(cod[i]));
      decodificado += cod[i];
    }
  }
  exigir(decodificado == saneado(texto));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  if (largo == 0) return 0;
  const std::string_view todo(reinterpret_cast<const char*>(datos), largo);
  std::vector<std::string> campos(5);
  std::size_t k = 0;
  for (char c : todo.substr(1)) {
    if (c == '\0' && k + 1 < campos.size()) {
      ++k;
    } else {
      campos[k] += c;
    }
  }
  ventola::DatosQr d;
  d.tipo = ventola::kTiposQr[datos[0] % 3].tipo;
  d.numero = campos[0];
  d.mensaje = campos[1];
  d.enlace = campos[2];
  d.texto = campos[3];
  d.negocio = campos[4];

  const std::string numero = ventola::normalizarWhatsapp(d.numero);
  for (char c : numero) exigir(c >= '0' && c <= '9');
  exigir(!numero.starts_with('0'));
  exigir(ventola::normalizarWhatsapp(numero) == numero);
  comprobarCodificacion(d.mensaje);

  const std::string payload = ventola::payloadQr(d);
  const std::string leyenda = ventola::leyendaCartelQr(d);
  switch (d.tipo) {
    case ventola::TipoQr::whatsapp: {
      const std::string base = "https://" + std::string(ventola::hostWhatsapp()) + "/";
      exigir(payload.empty() == numero.empty());
      if (!payload.empty()) {
        const std::string esperado =
            base + numero + (d.mensaje.empty() ? "" : "?text=" + ventola::codificarUri(d.mensaje));
        exigir(payload == esperado);
        exigir(utf8Valido(payload));
      }
      exigir(leyenda == (d.mensaje.empty() ? "Escríbeme por WhatsApp" : d.mensaje));
      break;
    }
    case ventola::TipoQr::enlace:
      exigir(payload == ventola::recortar(d.enlace) && leyenda == payload);
      break;
    case ventola::TipoQr::texto:
      exigir(payload == ventola::recortar(d.texto) && leyenda == payload);
      break;
  }
  exigir(ventola::recortar(payload) == payload);

  const std::string titulo = ventola::tituloCartelQr(d.negocio);
  exigir(!titulo.empty() && ventola::recortar(titulo) == titulo);

  // The poster takes any text; its layout work grows with the text, so the
  // fuzzer's time goes to the short ones a person would type.
  if (largo <= 4096) {
    const auto pdf = ventola::pdfCartelQr(d.enlace, d.negocio, leyenda,
                                          ventola::ModoEntrega::descargar, {.testMode = true});
    const std::string_view bytes(reinterpret_cast<const char*>(pdf.data()), pdf.size());
    exigir(bytes.starts_with("%PDF-") && bytes.find("%%EOF") != std::string_view::npos);
  }
  return 0;
}
