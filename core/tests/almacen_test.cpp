#include "ventola/almacen.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ventola {
namespace {

using Texto = std::optional<std::string>;

Json registro(const std::string& id, int n) { return Json{{"id", id}, {"n", n}}; }

// Saves records one after another as the interface does, carrying the stored text.
Texto guardarTodos(std::string_view clave, Texto almacenado, const std::vector<Json>& registros) {
  for (const auto& r : registros) {
    if (auto nuevo = guardarRegistro(clave, almacenado, r)) almacenado = nuevo;
  }
  return almacenado;
}

TEST(almacen_test, save_replaces_by_id_newest_first) {
  const struct {
    Texto almacenado;
    std::vector<Json> registros;
    std::string esperado;
  } casos[] = {
      {std::nullopt, {registro("a", 1)}, R"([{"id":"a","n":1}])"},
      {std::nullopt,
       {registro("a", 1), registro("b", 2)},
       R"([{"id":"b","n":2},{"id":"a","n":1}])"},
      // The same id again: one record, the changed one, at the front.
      {std::nullopt,
       {registro("a", 1), registro("b", 2), registro("a", 3)},
       R"([{"id":"a","n":3},{"id":"b","n":2}])"},
      // Only the first record with that id is replaced.
      {R"([{"id":"a","n":1},{"id":"a","n":2}])",
       {registro("a", 9)},
       R"([{"id":"a","n":9},{"id":"a","n":2}])"},
      // An empty id never replaces.
      {R"([{"id":"","n":1}])", {registro("", 2)}, R"([{"id":"","n":2},{"id":"","n":1}])"},
      {R"([{"n":1}])", {Json{{"n", 2}}}, R"([{"n":2},{"n":1}])"},
      // Unreadable or non-list values start a new list.
      {"no es json", {registro("a", 1)}, R"([{"id":"a","n":1}])"},
      {R"({"id":"a"})", {registro("a", 1)}, R"([{"id":"a","n":1}])"},
      {"", {registro("a", 1)}, R"([{"id":"a","n":1}])"},
      // Stored records keep their members, order and number text.
      {R"([{"z":1,"id":"x","a":600,"t":9.45}])",
       {registro("a", 1)},
       R"([{"id":"a","n":1},{"z":1,"id":"x","a":600,"t":9.45}])"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(guardarTodos("ventola:proformas", c.almacenado, c.registros), c.esperado);
  }
}

TEST(almacen_test, list_keys_caps_and_backup_order_come_from_one_table) {
  std::set<std::string_view> claves;
  for (const TopeLista& l : clavesListas()) {
    SCOPED_TRACE(std::string(l.clave));
    EXPECT_TRUE(claves.insert(l.clave).second) << "listed twice";
    EXPECT_TRUE(l.clave.starts_with("ventola:"));
    EXPECT_EQ(topeLista(l.clave), l.tope);
    EXPECT_EQ(l.tope, l.clave == "ventola:movimientos" ? 1000u : 100u);
  }
  EXPECT_EQ(claves.size(), 13u);
  // The backup carries the profile first, then every list in the table's order.
  const auto respaldo = clavesRespaldo();
  ASSERT_EQ(respaldo.size(), clavesListas().size() + 1);
  EXPECT_EQ(respaldo[0], kClaveEmisor);
  for (std::size_t i = 0; i < clavesListas().size(); ++i) {
    EXPECT_EQ(respaldo[i + 1], clavesListas()[i].clave);
  }
  for (std::string_view otra : {kClaveEmisor, std::string_view("ventola:recientes"),
                                std::string_view("ventola:"), std::string_view("")}) {
    EXPECT_EQ(topeLista(otra), std::nullopt) << otra;
  }
}

TEST(almacen_test, save_cuts_lists_to_their_cap) {
  const struct {
    std::string clave;
    std::size_t tope;
  } casos[] = {{"ventola:proformas", 100}, {"ventola:cv", 100}, {"ventola:movimientos", 1000}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    std::vector<Json> registros;
    for (std::size_t i = 0; i <= c.tope; ++i) registros.push_back(registro(std::to_string(i), 0));
    const Json lista = cargarLista(guardarTodos(c.clave, std::nullopt, registros));
    ASSERT_EQ(lista.size(), c.tope);
    EXPECT_EQ(lista.front()["id"], std::to_string(c.tope));  // the newest
    EXPECT_EQ(lista.back()["id"], "1");                      // the oldest, "0", dropped
  }
}

TEST(almacen_test, save_refuses_what_is_not_a_record_in_a_list) {
  const struct {
    std::string clave;
    Json registro;
  } casos[] = {
      {"ventola:emisor", registro("a", 1)}, {"ventola:recientes", registro("a", 1)},
      {"otra", registro("a", 1)},           {"ventola:proformas", Json::array()},
      {"ventola:proformas", Json("texto")}, {"ventola:proformas", Json(nullptr)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave + " " + c.registro.dump());
    EXPECT_EQ(guardarRegistro(c.clave, std::nullopt, c.registro), std::nullopt);
  }
}

TEST(almacen_test, delete_by_id) {
  const std::string lista = R"([{"id":"a","n":1},{"id":"b","n":2},{"id":"a","n":3}])";
  const struct {
    Texto almacenado;
    Json id;
    Texto esperado;
  } casos[] = {
      {lista, "a", R"([{"id":"b","n":2}])"},
      {lista, "zz", R"([{"id":"a","n":1},{"id":"b","n":2},{"id":"a","n":3}])"},
      {std::nullopt, "a", "[]"},  // written even when nothing was removed
      {"roto", "a", "[]"},
      {lista, "", std::nullopt},
      {lista, nullptr, std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id.dump());
    EXPECT_EQ(eliminarRegistro(c.almacenado, c.id), c.esperado);
  }
}

TEST(almacen_test, issuer_profile) {
  EXPECT_EQ(leerEmisor(std::nullopt), std::nullopt);
  EXPECT_EQ(leerEmisor("[1]"), std::nullopt);
  EXPECT_EQ(leerEmisor("{"), std::nullopt);
  EXPECT_EQ(leerEmisor(R"({"nombre":"Ana"})"), (Json{{"nombre", "Ana"}}));
  EXPECT_EQ(textoEmisor(Json{{"nombre", "Ana"}, {"ruc", "0999"}}),
            R"({"nombre":"Ana","ruc":"0999"})");
  EXPECT_EQ(textoEmisor(Json::array()), std::nullopt);
}

TEST(almacen_test, export_writes_the_backup_file) {
  const struct {
    Almacen almacen;
    std::string esperado;
  } casos[] = {
      {{}, "{\n  \"app\": \"ventola\",\n  \"data\": {}\n}"},
      // Backup order, not the store's; empty, unreadable and foreign keys are left out.
      {{{"ventola:cv", R"([{"id":"c"}])"},
        {"ventola:emisor", R"({"nombre":"Ana","n":600})"},
        {"ventola:recibos", ""},
        {"ventola:cobros", "{roto"},
        {"ventola:recientes", R"(["/caja"])"},
        {"ventola:tour-visto", "1"},
        {"ventola:tema", "\"dark\""}},
       "{\n"
       "  \"app\": \"ventola\",\n"
       "  \"data\": {\n"
       "    \"ventola:emisor\": {\n"
       "      \"nombre\": \"Ana\",\n"
       "      \"n\": 600\n"
       "    },\n"
       "    \"ventola:cv\": [\n"
       "      {\n"
       "        \"id\": \"c\"\n"
       "      }\n"
       "    ]\n"
       "  }\n"
       "}"},
  };
  for (const auto& c : casos) EXPECT_EQ(exportarRespaldo(c.almacen), c.esperado);
}

TEST(almacen_test, import_follows_the_rules) {
  using Escrituras = std::vector<Escritura>;
  const struct {
    std::string texto;
    std::optional<Escrituras> esperado;
  } casos[] = {
      {R"({"app":"ventola","data":{"ventola:cv":[{"id":"1"}],"ventola:emisor":{"a":1}}})",
       Escrituras{{"ventola:emisor", R"({"a":1})"}, {"ventola:cv", R"([{"id":"1"}])"}}},
      // A bare object of keys; unknown keys are ignored.
      {R"({"ventola:cv":[],"ventola:recientes":["/qr"],"x":1})", Escrituras{{"ventola:cv", "[]"}}},
      // data: null counts as absent: the top level is searched.
      {R"({"data":null,"ventola:horas":[{"id":"h"}]})",
       Escrituras{{"ventola:horas", R"([{"id":"h"}])"}}},
      {"[]", Escrituras{}},
      {R"({"data":[]})", Escrituras{}},
      {"{}", Escrituras{}},
      {R"({"app":"otra","data":{}})", Escrituras{}},  // the app is not checked
      // Refused: not JSON, not an object.
      {"", std::nullopt},
      {"no es json", std::nullopt},
      {"42", std::nullopt},
      {"\"texto\"", std::nullopt},
      {"null", std::nullopt},
      {"true", std::nullopt},
      {R"({"data":5})", std::nullopt},
      {R"({"data":"x"})", std::nullopt},
      // Refused whole, nothing written: a key of the wrong shape.
      {R"({"ventola:cv":[],"ventola:proformas":{"id":"a"}})", std::nullopt},
      {R"({"ventola:proformas":null})", std::nullopt},
      {R"({"ventola:proformas":[1,2]})", std::nullopt},
      {R"({"ventola:emisor":[]})", std::nullopt},
      {R"({"ventola:emisor":"Ana"})", std::nullopt},
      // Hostile input is refused cleanly.
      {std::string(200000, '['), std::nullopt},
      {R"({"ventola:cv":[)" + std::string(300, '[') + std::string(300, ']') + "]}", std::nullopt},
      {"{\"ventola:cv\":[{\"a\":\"\xFF\"}]}", std::nullopt},
      {R"({"ventola:cv":[{"a":"\ud800"}]})", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.substr(0, 80));
    EXPECT_EQ(importarRespaldo(c.texto), c.esperado);
  }
}

TEST(almacen_test, export_then_import_reproduces_every_stored_text) {
  const Almacen origen{
      {"ventola:emisor",
       R"({"nombre":"Ferretería Ñandú","ruc":"1790012345001","logo":"data:image/png;base64,iVBO"})"},
      {"ventola:proformas",
       R"([{"id":"9b1d","cliente":"Ana","items":[{"d":"Tubo 1/2\"","c":2,"p":3.1}],"iva":15,"t":1e-7}])"},
      {"ventola:movimientos",
       R"([{"id":"1767225600000","tipo":"ingreso","monto":600,"nota":"línea\nsiguiente\t\u0001"}])"},
      {"ventola:cv", R"([{"1":"uno","id":"c","habilidades":"Excel, ventas","n":-0.5}])"},
      {"ventola:liquidaciones", "[]"},
  };
  const auto escrituras = importarRespaldo(exportarRespaldo(origen));
  ASSERT_TRUE(escrituras);
  Almacen destino;
  for (const auto& e : *escrituras) destino[e.clave] = e.texto;
  EXPECT_EQ(destino, origen);
}

TEST(almacen_test, backup_file_name) {
  EXPECT_EQ(nombreRespaldo("2026-07-08"), "ventola-respaldo-2026-07-08.json");
}

}  // namespace
}  // namespace ventola
