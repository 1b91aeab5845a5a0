#include "ventola/prefill.hpp"

#include <array>
#include <string>

#include "ventola/numeros.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

constexpr std::array kLiquidacion{"sueldo"sv,
                                  "fechaIngreso"sv,
                                  "fechaSalida"sv,
                                  "motivo"sv,
                                  "region"sv,
                                  "proteccion"sv,
                                  "periodoPrueba"sv,
                                  "decimosMensualizados"sv,
                                  "fondosMensualizados"sv,
                                  "diasVacacionesGozados"sv};
constexpr std::array kProforma{"emisor"sv, "cliente"sv, "items"sv,
                               "conIva"sv, "numero"sv,  "notas"sv};
constexpr std::array kRecibo{"emisor"sv,   "recibiDe"sv, "monto"sv,
                             "concepto"sv, "fecha"sv,    "firma"sv};
constexpr std::array kNomina{
    "empresa"sv,    "empleado"sv,      "cargo"sv,     "periodo"sv,         "sueldo"sv,
    "horasExtra"sv, "otrosIngresos"sv, "anticipos"sv, "otrosDescuentos"sv, "fondosReserva"sv};
constexpr std::array kCarta{"tipo"sv,      "trabajador"sv,    "cedula"sv,         "cargo"sv,
                            "empresa"sv,   "representante"sv, "ciudad"sv,         "fecha"sv,
                            "ultimoDia"sv, "motivo"sv,        "agradecimiento"sv, "firma"sv};
constexpr std::array kCv{"nombre"sv,    "profesion"sv,    "telefono"sv,  "email"sv,
                         "ciudad"sv,    "web"sv,          "perfil"sv,    "experiencia"sv,
                         "educacion"sv, "habilidades"sv,  "proyectos"sv, "certificaciones"sv,
                         "idiomas"sv,   "publicaciones"sv};
constexpr std::array kContrato{"tipo"sv, "parteA"sv, "parteB"sv, "ciudad"sv, "fecha"sv, "extra"sv};
constexpr std::array kFiniquito{"empleador"sv,
                                "rucEmpleador"sv,
                                "trabajador"sv,
                                "cedula"sv,
                                "cargo"sv,
                                "ciudad"sv,
                                "fecha"sv,
                                "sueldo"sv,
                                "fechaIngreso"sv,
                                "fechaSalida"sv,
                                "motivo"sv,
                                "region"sv,
                                "periodoPrueba"sv,
                                "decimosMensualizados"sv,
                                "fondosMensualizados"sv,
                                "diasVacacionesGozados"sv,
                                "firmaEmpleador"sv,
                                "firmaTrabajador"sv};
constexpr std::array kCobro{"acreedor"sv, "deudor"sv, "monto"sv, "concepto"sv, "fechaVencimiento"sv,
                            "ciudad"sv,   "fecha"sv,  "tono"sv,  "firma"sv};
constexpr std::array kPagare{
    "numero"sv,           "deudor"sv, "cedulaDeudor"sv, "acreedor"sv, "monto"sv, "fechaEmision"sv,
    "fechaVencimiento"sv, "ciudad"sv, "lugarPago"sv,    "interes"sv,  "firma"sv};
constexpr std::array kCatalogo{"titulo"sv, "emisor"sv, "items"sv, "notas"sv};

constexpr std::array kHerramientas{
    HerramientaPrefill{"liquidacion", "/liquidacion", ModoPrefill::fusion, kLiquidacion},
    HerramientaPrefill{"proforma", "/proforma", ModoPrefill::porCampo, kProforma},
    HerramientaPrefill{"recibo", "/recibo", ModoPrefill::fusion, kRecibo},
    HerramientaPrefill{"nomina", "/nomina", ModoPrefill::fusion, kNomina},
    HerramientaPrefill{"carta", "/carta", ModoPrefill::fusion, kCarta},
    HerramientaPrefill{"cv", "/cv", ModoPrefill::porCampo, kCv},
    HerramientaPrefill{"contrato", "/contrato", ModoPrefill::porCampo, kContrato},
    HerramientaPrefill{"finiquito", "/finiquito", ModoPrefill::fusion, kFiniquito},
    HerramientaPrefill{"cobro", "/cobro", ModoPrefill::fusion, kCobro},
    HerramientaPrefill{"pagare", "/pagare", ModoPrefill::fusion, kPagare},
    HerramientaPrefill{"catalogo", "/catalogo", ModoPrefill::porCampo, kCatalogo},
};

constexpr std::array kPlantillasContrato{"trabajo"sv, "arriendo"sv, "servicios"sv, "nda"sv};

// --- JavaScript's view of values, which the forms share ---------------------------

// What `if (valor)` accepts.
bool verdadero(const Json* v) {
  if (v == nullptr || v->is_null()) return false;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number()) return v->get<double>() != 0;
  if (v->is_string()) return !v->get_ref<const std::string&>().empty();
  return true;
}

std::string comoTexto(const Json& v);

// Array#join: null elements become empty pieces.
std::string unir(const Json& lista, std::string_view separador) {
  std::string s;
  bool primero = true;
  for (const Json& e : lista) {
    if (!primero) s += separador;
    primero = false;
    if (!e.is_null()) s += comoTexto(e);
  }
  return s;
}

// String(valor).
std::string comoTexto(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number()) return textoNumero(v.get<double>());
  if (v.is_null()) return "null";
  if (v.is_array()) return unir(v, ",");
  return "[object Object]";
}

const Json* miembro(const Json& objeto, std::string_view nombre) {
  if (!objeto.is_object()) return nullptr;
  const auto it = objeto.find(nombre);
  return it == objeto.end() ? nullptr : &*it;
}

// A text taken "when not empty".
bool textoNoVacio(const Json* v) { return v != nullptr && !v->is_null() && !comoTexto(*v).empty(); }

// Copies the members of `origen` over the object `destino[nombre]`.
void fusionarEn(Json& formulario, std::string_view nombre, const Json& origen) {
  Json& destino = formulario[std::string(nombre)];
  if (!destino.is_object()) destino = Json::object();
  for (const auto& [clave, valor] : origen.items()) destino[clave] = valor;
}

double numeroDe(const Json& objeto, std::string_view nombre) {
  const Json* v = miembro(objeto, nombre);
  return v == nullptr ? 0.0 : leerCampo(*v);
}

std::string textoDe(const Json& objeto, std::string_view nombre) {
  const Json* v = miembro(objeto, nombre);
  return v == nullptr || v->is_null() ? std::string() : comoTexto(*v);
}

// An item or entry rebuilt with these text fields, missing ones empty.
Json entrada(const Json& origen, std::span<const std::string_view> campos) {
  Json e = Json::object();
  for (auto campo : campos) e[std::string(campo)] = textoDe(origen, campo);
  return e;
}

bool listaNoVacia(const Json* v) { return v != nullptr && v->is_array() && !v->empty(); }

// --- tools applied field by field ---------------------------------------------------

void proforma(Json& f, const Json& c) {
  for (auto nombre : {"emisor"sv, "cliente"sv}) {
    if (const Json* v = miembro(c, nombre); v && v->is_object()) fusionarEn(f, nombre, *v);
  }
  if (const Json* items = miembro(c, "items"); listaNoVacia(items)) {
    Json lista = Json::array();
    for (const Json& item : *items) {
      const double cantidad = numeroDe(item, "cantidad");
      lista.push_back(Json{{"descripcion", textoDe(item, "descripcion")},
                           {"cantidad", cantidad == 0 ? 1.0 : cantidad},
                           {"precio", numeroDe(item, "precio")}});
    }
    f["items"] = std::move(lista);
  }
  if (const Json* v = miembro(c, "conIva"); v && v->is_boolean()) f["conIva"] = *v;
  for (auto nombre : {"numero"sv, "notas"sv}) {
    if (const Json* v = miembro(c, nombre); textoNoVacio(v)) f[std::string(nombre)] = comoTexto(*v);
  }
}

void catalogo(Json& f, const Json& c) {
  for (auto nombre : {"titulo"sv, "notas"sv}) {
    if (const Json* v = miembro(c, nombre); textoNoVacio(v)) f[std::string(nombre)] = comoTexto(*v);
  }
  if (const Json* v = miembro(c, "emisor"); v && v->is_object()) fusionarEn(f, "emisor", *v);
  if (const Json* items = miembro(c, "items"); listaNoVacia(items)) {
    Json lista = Json::array();
    for (const Json& item : *items) {
      lista.push_back(Json{{"nombre", textoDe(item, "nombre")},
                           {"descripcion", textoDe(item, "descripcion")},
                           {"precio", numeroDe(item, "precio")}});
    }
    f["items"] = std::move(lista);
  }
}

void contrato(Json& f, const Json& c) {
  if (const Json* tipo = miembro(c, "tipo"); tipo && tipo->is_string()) {
    for (auto id : kPlantillasContrato) {
      if (tipo->get_ref<const std::string&>() == id) f["tipo"] = *tipo;
    }
  }
  for (auto parte : {"parteA"sv, "parteB"sv}) {
    const Json* origen = miembro(c, parte);
    if (origen == nullptr || !origen->is_object()) continue;
    Json& destino = f[std::string(parte)];
    if (!destino.is_object()) destino = Json::object();
    for (auto campo : {"nombre"sv, "id"sv}) {
      if (const Json* v = miembro(*origen, campo); textoNoVacio(v)) {
        destino[std::string(campo)] = comoTexto(*v);
      }
    }
  }
  for (auto nombre : {"ciudad"sv, "fecha"sv}) {
    if (const Json* v = miembro(c, nombre); textoNoVacio(v)) f[std::string(nombre)] = comoTexto(*v);
  }
  if (const Json* v = miembro(c, "extra"); v && v->is_object()) fusionarEn(f, "extra", *v);
}

// A list joined with `separador`, any other value as text.
std::string listaOTexto(const Json& v, std::string_view separador) {
  return v.is_array() ? unir(v, separador) : comoTexto(v);
}

void cv(Json& f, const Json& c) {
  for (auto nombre : {"nombre"sv, "profesion"sv, "telefono"sv, "email"sv, "ciudad"sv, "web"sv}) {
    if (const Json* v = miembro(c, nombre); v && !v->is_null()) {
      f[std::string(nombre)] = comoTexto(*v);
    }
  }
  if (const Json* v = miembro(c, "perfil"); textoNoVacio(v)) f["perfil"] = comoTexto(*v);

  static constexpr std::array kExperiencia{"cargo"sv, "empresa"sv, "periodo"sv, "descripcion"sv};
  static constexpr std::array kEducacion{"titulo"sv, "institucion"sv, "periodo"sv};
  static constexpr std::array kProyecto{"nombre"sv, "enlace"sv, "descripcion"sv};
  static constexpr std::array kCertificacion{"nombre"sv, "entidad"sv, "anio"sv};
  const struct {
    std::string_view nombre;
    std::span<const std::string_view> campos;
  } listas[] = {{"experiencia", kExperiencia},
                {"educacion", kEducacion},
                {"proyectos", kProyecto},
                {"certificaciones", kCertificacion}};
  for (const auto& l : listas) {
    const Json* v = miembro(c, l.nombre);
    if (!listaNoVacia(v)) continue;
    Json entradas = Json::array();
    for (const Json& e : *v) entradas.push_back(entrada(e, l.campos));
    f[std::string(l.nombre)] = std::move(entradas);
  }

  if (const Json* v = miembro(c, "habilidades")) {
    auto itemsDe = [](const Json* items) {
      return items == nullptr || items->is_null() ? std::string() : listaOTexto(*items, ", ");
    };
    Json grupos = Json::array();
    if (v->is_array() && !v->empty() && v->front().is_object()) {
      for (const Json& g : *v) {
        grupos.push_back(
            Json{{"categoria", textoDe(g, "categoria")}, {"items", itemsDe(miembro(g, "items"))}});
      }
    } else {
      grupos.push_back(Json{{"categoria", ""}, {"items", itemsDe(v)}});
    }
    f["habilidades"] = std::move(grupos);
  }
  if (const Json* v = miembro(c, "idiomas")) f["idiomas"] = listaOTexto(*v, ", ");
  if (const Json* v = miembro(c, "publicaciones")) f["publicaciones"] = listaOTexto(*v, "\n");
}

}  // namespace

std::span<const HerramientaPrefill> herramientasPrefill() { return kHerramientas; }

const HerramientaPrefill* buscarPrefill(std::string_view tool) {
  for (const auto& h : kHerramientas) {
    if (h.tool == tool) return &h;
  }
  return nullptr;
}

std::optional<Json> aplicarPrefill(std::string_view tool, const Json& formulario,
                                   const Json& prefill) {
  const HerramientaPrefill* h = buscarPrefill(tool);
  const Json* destino = miembro(prefill, "tool");
  const Json* campos = miembro(prefill, "campos");
  if (h == nullptr || destino == nullptr || !destino->is_string() || *destino != tool ||
      !verdadero(campos)) {
    return std::nullopt;
  }
  Json f = formulario.is_object() ? formulario : Json::object();
  if (!campos->is_object()) return f;  // nothing to copy, but the hand-off is spent
  if (h->modo == ModoPrefill::fusion) {
    for (const auto& [clave, valor] : campos->items()) f[clave] = valor;
  } else if (tool == "proforma") {
    proforma(f, *campos);
  } else if (tool == "catalogo") {
    catalogo(f, *campos);
  } else if (tool == "contrato") {
    contrato(f, *campos);
  } else if (tool == "cv") {
    cv(f, *campos);
  }
  return f;
}

}  // namespace ventola
