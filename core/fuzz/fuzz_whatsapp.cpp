// WhatsApp numbers, messages and template fields as a user may type or paste
// them: a number keeps only digits under the 593 rule, a link is the
// click-to-chat address with nothing but unreserved characters and %XX in
// its text, decoding back to the message, and every template gives a message.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ventola/json.hpp"
#include "ventola/miembros.hpp"
#include "ventola/qr.hpp"
#include "ventola/texto.hpp"
#include "ventola/whatsapp.hpp"

namespace {

bool utf8Valido(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const ventola::CaracterUtf8 c = ventola::leerUtf8(s, i);
    if (!c.valido) return false;
    i += c.largo;
  }
  return true;
}

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string decodificar(std::string_view s) {
  static constexpr std::string_view kLibres = "-_.!~*'()";
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '%') {
      if (i + 2 >= s.size()) std::abort();
      const int a = hex(s[i + 1]), b = hex(s[i + 2]);
      if (a < 0 || b < 0) std::abort();
      out += static_cast<char>(a * 16 + b);
      i += 2;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               kLibres.find(c) != std::string_view::npos) {
      out += c;
    } else {
      std::abort();
    }
  }
  return out;
}

void comprobarEnlace(std::string_view numero, std::string_view mensaje) {
  const std::string digitos = ventola::normalizarWhatsapp(numero);
  for (char c : digitos) {
    if (c < '0' || c > '9') std::abort();
  }
  const std::string enlace = ventola::enlaceWhatsapp(numero, mensaje);
  const std::string inicio =
      "https://" + std::string(ventola::hostWhatsapp()) + "/" + digitos + "?text=";
  if (!enlace.starts_with(inicio)) std::abort();
  const std::string texto = decodificar(std::string_view(enlace).substr(inicio.size()));
  if (!utf8Valido(texto)) std::abort();
  if (utf8Valido(mensaje) && texto != mensaje) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
  comprobarEnlace(texto, texto);
  const std::size_t mitad = texto.size() / 2;
  comprobarEnlace(texto.substr(0, mitad), texto.substr(mitad));

  const auto json = ventola::leerJson(texto);
  const ventola::Json campos = json ? *json : ventola::Json{{"cliente", std::string(texto)}};
  for (const ventola::PlantillaWhatsapp& p : ventola::plantillasWhatsapp()) {
    const std::string mensaje = ventola::textoPlantilla(p.id, campos);
    // Every template greets first, whatever the fields hold.
    if (!mensaje.starts_with("Hola ")) std::abort();
    if (utf8Valido(texto) && !utf8Valido(mensaje)) std::abort();
    comprobarEnlace(ventola::textoDe(campos, "numero"), mensaje);
  }
  if (!ventola::textoPlantilla(texto, campos).empty() && texto != "cobro" && texto != "proforma" &&
      texto != "pedido" && texto != "gracias" && texto != "cita" && texto != "pago")
    std::abort();
  return 0;
}
