#include "ventola/emisor.hpp"

#include <optional>

#include "pdf/internal.hpp"
#include "ventola/miembros.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

// What a reader puts where: the whole profile as the business block, or the
// name (and after it the RUC) into single fields.
struct Lector {
  std::string_view herramienta;
  bool bloqueCompleto;
  std::string_view campoNombre;  // the field `nombre` goes into
  std::string_view campoRuc;     // the field `ruc` goes into, when it has one
};

constexpr std::array kLectores{
    Lector{"proforma", true, "emisor", ""},
    Lector{"catalogo", true, "emisor", ""},
    Lector{"recibo", false, "emisor", ""},
    Lector{"cobro", false, "acreedor", ""},
    Lector{"pagare", false, "acreedor", ""},
    Lector{"nomina", false, "empresa", ""},
    Lector{"finiquito", false, "empleador", "rucEmpleador"},
    Lector{"whatsapp", false, "negocio", ""},
};

Json bloqueDesde(const Json& perfil) {
  Json bloque = Json::object();
  for (auto campo : kCamposEmisor) bloque[std::string(campo)] = textoDe(perfil, campo);
  for (const auto& [clave, valor] : perfil.items()) {
    if (!bloque.contains(clave)) bloque[clave] = valor;
  }
  return bloque;
}

bool esPng(std::string_view b) { return b.starts_with("\x89PNG\r\n\x1A\n"); }
bool esJpeg(std::string_view b) { return b.starts_with("\xFF\xD8\xFF"); }

}  // namespace

Json camposEmisor(std::string_view herramienta, const Json& perfil) {
  Json campos = Json::object();
  if (!perfil.is_object()) return campos;
  for (const Lector& l : kLectores) {
    if (l.herramienta != herramienta) continue;
    if (l.bloqueCompleto) {
      campos[std::string(l.campoNombre)] = bloqueDesde(perfil);
      return campos;
    }
    const std::string nombre = textoDe(perfil, "nombre");
    if (nombre.empty()) return campos;  // and no RUC without a name either
    campos[std::string(l.campoNombre)] = nombre;
    if (!l.campoRuc.empty()) {
      if (std::string ruc = textoDe(perfil, "ruc"); !ruc.empty())
        campos[std::string(l.campoRuc)] = std::move(ruc);
    }
    return campos;
  }
  return campos;
}

Json copiaEmisor(const Json& bloque) {
  Json copia = Json::object();
  if (!bloque.is_object()) return copia;
  for (const auto& [clave, valor] : bloque.items()) {
    if (clave != "logo") copia[clave] = valor;
  }
  return copia;
}

ValidacionLogo validarLogo(std::string_view dataUrl) {
  const std::optional<std::string> bytes = pdf::detail::bytesDataUrl(dataUrl);
  if (!bytes) return {false, "No se pudo leer el archivo. Elige una imagen PNG o JPG."};
  if (!esPng(*bytes) && !esJpeg(*bytes)) return {false, "El logo debe ser una imagen PNG o JPG."};
  if (bytes->size() > kMaxBytesLogo)
    return {false, "El logo pesa más de 500 KB. Elige una imagen más liviana."};
  // Decoding it whole is what a document will do: a truncated or damaged
  // file is refused now instead of silently missing from every PDF later.
  if (!pdf::detail::leerImagen(dataUrl))
    return {false, "La imagen está dañada o no se puede leer. Prueba con otro archivo."};
  return {true, ""};
}

}  // namespace ventola
