// The payroll's records as they cross the boundary, read leniently so a
// restored record or a hand-off never stops the computation.

#include "ventola/miembros.hpp"
#include "ventola/rol.hpp"

namespace ventola {

namespace {

// Inherits from several lambdas and exposes all their call operators as one overload set, so
// std::visit can pick one by the type of the member pointer.
template <class... F>
struct Sobrecarga : F... {
  using F::operator()...;
};
// Lets the lambda types be deduced from the braces, since they have no names to write.
template <class... F>
Sobrecarga(F...) -> Sobrecarga<F...>;

Json lineasJson(const std::vector<Rubro>& lineas) {
  Json lista = Json::array();
  for (const Rubro& l : lineas) lista.push_back(Json{{"concepto", l.concepto}, {"valor", l.valor}});
  return lista;
}

// A missing member or one that is not an array gives no lines rather than an error.
std::vector<Rubro> leerLineas(const Json& objeto, std::string_view nombre) {
  std::vector<Rubro> lineas;
  if (const Json* lista = miembro(objeto, nombre); lista && lista->is_array()) {
    for (const Json& l : *lista) lineas.push_back({textoDe(l, "concepto"), numeroDe(l, "valor")});
  }
  return lineas;
}

}  // namespace

EntradaRol leerEntradaRol(const Json& registro) {
  EntradaRol e;
  for (const CampoRol& campo : kCamposRol) {
    // kCamposRol pairs each name with a member pointer, and the pointer's type chooses the reader:
    // number, text or yes/no. A field of another type would need its own lambda here to compile.
    std::visit(Sobrecarga{
                   [&](double EntradaRol::*m) { e.*m = numeroDe(registro, campo.nombre); },
                   [&](std::string EntradaRol::*m) { e.*m = textoDe(registro, campo.nombre); },
                   [&](bool EntradaRol::*m) { e.*m = siNoDe(registro, campo.nombre); },
               },
               campo.miembro);
  }
  return e;
}

TasasLegales leerTasas(const Json& tabla) {
  // Starts from the built-in rates and replaces only those present, so a table holding just "sbu"
  // keeps the other four.
  TasasLegales t = kTasas;
  if (!tabla.is_object()) return t;
  for (auto [nombre, tasa] :
       {std::pair{"sbu", &TasasLegales::sbu}, std::pair{"iva", &TasasLegales::iva},
        std::pair{"iessPersonal", &TasasLegales::iessPersonal},
        std::pair{"iessPatronal", &TasasLegales::iessPatronal},
        std::pair{"fondosReserva", &TasasLegales::fondosReserva}}) {
    // Without the presence check, whatever numeroDe gives for an absent member would overwrite the
    // default.
    if (miembro(tabla, nombre)) t.*tasa = numeroDe(tabla, nombre);
  }
  return t;
}

Json resultadoRolJson(const ResultadoRol& r) {
  return Json{{"ingresos", lineasJson(r.ingresos)},
              {"totalIngresos", r.totalIngresos},
              {"deducciones", lineasJson(r.deducciones)},
              {"totalDeducciones", r.totalDeducciones},
              {"neto", r.neto},
              {"provisiones", lineasJson(r.provisiones)}};
}

// Reads the names resultadoRolJson writes. Totals are taken as stored, not added up again from the
// lines.
ResultadoRol leerResultadoRol(const Json& resultado) {
  ResultadoRol r;
  r.ingresos = leerLineas(resultado, "ingresos");
  r.totalIngresos = numeroDe(resultado, "totalIngresos");
  r.deducciones = leerLineas(resultado, "deducciones");
  r.totalDeducciones = numeroDe(resultado, "totalDeducciones");
  r.neto = numeroDe(resultado, "neto");
  r.provisiones = leerLineas(resultado, "provisiones");
  return r;
}

}  // namespace ventola
