// A resignation letter and a collection letter as a restored backup or a
// hand-off may carry them: any text read as both gives the paragraphs their
// kind or tone asks for, a record with the form's fields first and `id`
// last, and whole documents; the raw bytes as every text field do the same.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comprobar.hpp"
#include "ventola/carta.hpp"
#include "ventola/cobro.hpp"

namespace {

using ventola::fuzz::exigir;

void documentoEntero(const std::vector<std::uint8_t>& bytes) {
  const std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  exigir(s.starts_with("%PDF-") && s.find("%%EOF") != std::string_view::npos);
}

void revisarCarta(const ventola::Carta& c) {
  const auto parrafos = ventola::textoCarta(c);
  const std::size_t esperados = 2 + (c.motivo.empty() ? 0 : 1) + (c.agradecimiento ? 1 : 0);
  exigir(parrafos.size() == esperados);
  exigir(parrafos[0].starts_with("Yo, ") && parrafos[0].ends_with("."));
  const auto titulo = ventola::tituloCarta(c);
  exigir(titulo == (c.tipo == "desahucio" ? "AVISO DE DESAHUCIO" : "RENUNCIA VOLUNTARIA"));
  documentoEntero(ventola::pdfCarta(c, ventola::ModoEntrega::descargar, {.testMode = true}));
}

void revisarCobro(const ventola::Cobro& c) {
  const auto parrafos = ventola::textoCobro(c);
  exigir(parrafos.size() == 3);
  exigir(parrafos[0].find(" por concepto de ") != std::string::npos);
  const auto t = ventola::textosCobro(c);
  exigir(t.titulo == (c.tono == "firme" ? "NOTIFICACIÓN DE COBRO" : "RECORDATORIO DE PAGO"));
  exigir(!t.listo || c.monto > 0);
  documentoEntero(ventola::pdfCobro(c, ventola::ModoEntrega::imprimir, {.testMode = true}));
}

template <std::size_t N>
void revisarRegistro(const ventola::Json& r, const std::array<std::string_view, N>& campos) {
  exigir(r.is_object() && r.size() >= N + 1);
  std::size_t i = 0;
  for (const auto& [clave, valor] : r.items()) {
    if (i < N) exigir(clave == campos[i]);
    ++i;
  }
  exigir(r.back() == "r-1");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);

  // The raw bytes in every text field.
  ventola::Carta carta{texto, texto, texto, texto, texto,          texto,
                       texto, texto, texto, texto, largo % 2 == 0, texto};
  revisarCarta(carta);
  ventola::Cobro cobro{texto, texto, -static_cast<double>(largo), texto, texto, texto, texto,
                       texto, texto};
  revisarCobro(cobro);

  const auto json = ventola::leerJson(texto);
  if (!json) return 0;
  revisarCarta(ventola::leerCarta(*json));
  revisarCobro(ventola::leerCobro(*json));
  revisarRegistro(ventola::registroCarta(*json, "r-1"), ventola::kCamposCarta);
  revisarRegistro(ventola::registroCobro(*json, "r-1"), ventola::kCamposCobro);
  return 0;
}
