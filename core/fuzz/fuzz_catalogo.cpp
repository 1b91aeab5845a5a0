// A catalogue as a restored backup, a hand-off or the form may carry it: any
// text read as one gives its preview texts, its record and a whole PDF
// without a crash. The record keeps everything the document shows but the
// logo, in its order and ending with its id; a hand-off leaves items of the
// three fields only.

#include <cstdint>
#include <string>
#include <string_view>

#include "comprobar.hpp"
#include "ventola/catalogo.hpp"
#include "ventola/prefill.hpp"

namespace {

using ventola::fuzz::exigir;

void documentoEntero(const std::vector<std::uint8_t>& bytes) {
  const std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  exigir(s.starts_with("%PDF-") && s.find("%%EOF") != std::string_view::npos);
}

void mismosTextos(const ventola::TextosCatalogo& a, const ventola::TextosCatalogo& b) {
  exigir(a.titulo == b.titulo && a.nombreEmisor == b.nombreEmisor && a.contacto == b.contacto);
  exigir(a.filas.size() == b.filas.size() && a.listo == b.listo);
  for (std::size_t i = 0; i < a.filas.size(); ++i) {
    exigir(a.filas[i].nombre == b.filas[i].nombre);
    exigir(a.filas[i].descripcion == b.filas[i].descripcion);
    exigir(a.filas[i].precio == b.filas[i].precio);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
  const auto json = ventola::leerJson(texto);
  if (!json) return 0;

  const ventola::Catalogo c = ventola::leerCatalogo(*json);
  const auto t = ventola::textosCatalogo(c);
  exigir(!t.titulo.empty() && !t.nombreEmisor.empty() && t.contacto.size() <= 3);
  exigir(t.filas.size() == c.items.size());
  for (const auto& f : t.filas) exigir(!f.nombre.empty() && f.precio.starts_with("$ "));
  documentoEntero(ventola::pdfCatalogo(c, ventola::ModoEntrega::imprimir, {.testMode = true}));

  const ventola::Json registro = ventola::registroCatalogo(*json, "id");
  std::string campos;
  for (const auto& [clave, valor] : registro.items()) campos += clave + ",";
  exigir(campos == "titulo,emisor,items,notas,fecha,id,");
  exigir(!registro["emisor"].contains("logo"));
  const ventola::Catalogo guardado = ventola::leerCatalogo(registro);
  exigir(guardado.emisor.logo.empty());
  mismosTextos(t, ventola::textosCatalogo(guardado));

  // The same text as a hand-off onto the form it describes.
  const auto lleno = ventola::aplicarPrefill(
      "catalogo", registro, ventola::Json{{"tool", "catalogo"}, {"campos", *json}});
  if (!lleno) return 0;
  exigir(lleno->is_object());
  if (const auto items = lleno->find("items"); items != lleno->end()) {
    exigir(items->is_array());
    for (const auto& item : *items) {
      exigir(item.is_object() && item.size() == 3 && item["nombre"].is_string() &&
             item["descripcion"].is_string() && item["precio"].is_number());
    }
  }
  documentoEntero(ventola::pdfCatalogo(ventola::leerCatalogo(*lleno)));
  return 0;
}
