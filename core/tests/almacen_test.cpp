/*
 * Checks how records are stored as JSON text, one list per key, and how they travel in a backup.
 * Saves and deletes take the stored text and return the new one, together with a rescue text for
 * whatever could not be read as records. Import returns a list of writes, which the helpers here
 * apply to an in-memory store. Two rules run through the cases: a refused operation yields nothing
 * to write, and unreadable data is set aside before it is replaced. Most results are compared as
 * exact text, so member order and number format count.
 */
#include "ventola/almacen.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ventola {
namespace {

using Texto = std::optional<std::string>;

// The id is written before n, and the expected texts rely on that order.
Json registro(const std::string& id, int n) { return Json{{"id", id}, {"n", n}}; }

// Saves records one after another as the interface does, carrying the stored text.
Texto guardarTodos(std::string_view clave, Texto almacenado, const std::vector<Json>& registros) {
  for (const auto& r : registros) {
    // A refused save leaves the text as it was and the loop goes on. The rescue part of the result
    // is not looked at here; other tests cover it.
    if (auto nuevo = guardarRegistro(clave, almacenado, r)) almacenado = nuevo->texto;
  }
  return almacenado;
}

// The store after applying what an import says to write.
Almacen aplicar(Almacen almacen, const std::vector<Escritura>& escrituras) {
  // The store is a copy, so the caller's stays as it was. Keys that no write mentions keep their
  // value, and a later write to the same key wins.
  for (const auto& e : escrituras) almacen[e.clave] = e.texto;
  return almacen;
}

TEST(almacen_test, save_replaces_by_id_newest_first) {
  // The records of a case are saved from left to right, so the last one ends up in front.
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
      // Unreadable or non-list values start a new list (kept aside: see below).
      {"no es json", {registro("a", 1)}, R"([{"id":"a","n":1}])"},
      {R"({"id":"a"})", {registro("a", 1)}, R"([{"id":"a","n":1}])"},
      {"", {registro("a", 1)}, R"([{"id":"a","n":1}])"},
      // Entries that are not records never come back into the list.
      {R"([1,{"id":"b"},null])", {registro("a", 1)}, R"([{"id":"a","n":1},{"id":"b"}])"},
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
  // One pass checks the whole table: no key twice, the common prefix, and a lookup that agrees
  // with the row.
  for (const TopeLista& l : clavesListas()) {
    SCOPED_TRACE(std::string(l.clave));
    EXPECT_TRUE(claves.insert(l.clave).second) << "listed twice";
    EXPECT_TRUE(l.clave.starts_with("ventola:"));
    EXPECT_EQ(topeLista(l.clave), l.tope);
    // Cash movements have a cap ten times that of the other lists.
    EXPECT_EQ(l.tope, l.clave == "ventola:movimientos" ? 1000u : 100u);
  }
  // Adding or removing a list fails here until the count is changed on purpose.
  EXPECT_EQ(claves.size(), 13u);
  // The backup carries the profile first, then every list in the table's order.
  const auto respaldo = clavesRespaldo();
  // One more than the lists, for the profile. This must stop the test on failure, because the loop
  // below indexes by position. The rescue is not among these keys, although an export can carry
  // it.
  ASSERT_EQ(respaldo.size(), clavesListas().size() + 1);
  EXPECT_EQ(respaldo[0], kClaveEmisor);
  for (std::size_t i = 0; i < clavesListas().size(); ++i) {
    EXPECT_EQ(respaldo[i + 1], clavesListas()[i].clave);
  }
  for (std::string_view otra : {kClaveEmisor, std::string_view("ventola:recientes"),
                                std::string_view("ventola:"), std::string_view("")}) {
    // The lookup wants a whole key: neither the bare prefix nor another key of the program has a
    // cap.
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
    // The loop runs to the cap inclusive, one save too many. For 100 the ids are "0" to "100",
    // which makes 101 saves, and the first one has to fall off the end.
    for (std::size_t i = 0; i <= c.tope; ++i) registros.push_back(registro(std::to_string(i), 0));
    const Json lista = cargarLista(guardarTodos(c.clave, std::nullopt, registros));
    // The length is checked first, since front() and back() need a list that is not empty.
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
    // The refusal is an absent result, not an empty list, so a caller has nothing it could write
    // by mistake.
    EXPECT_EQ(guardarRegistro(c.clave, std::nullopt, c.registro), std::nullopt);
  }
}

TEST(almacen_test, delete_by_id) {
  // The id "a" is there twice on purpose. A delete takes out both, while a save replaces just the
  // first.
  const std::string lista = R"([{"id":"a","n":1},{"id":"b","n":2},{"id":"a","n":3}])";
  const struct {
    Texto almacenado;
    Json id;
    Texto esperado;
  } casos[] = {
      {lista, "a", R"([{"id":"b","n":2}])"},
      {lista, "zz", R"([{"id":"a","n":1},{"id":"b","n":2},{"id":"a","n":3}])"},
      {std::nullopt, "a", "[]"},  // written even when nothing was removed
      {lista, "", std::nullopt},
      {lista, nullptr, std::nullopt},
      // Nothing of an unreadable value was ever shown, so nothing is written over it.
      {"roto", "a", std::nullopt},
      {R"({"id":"a"})", "a", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id.dump());
    const auto cambio = eliminarRegistro(c.almacenado, c.id);
    // Turns the change into its text so that both outcomes compare in one line: no value is a
    // refusal, "[]" is a list to be written.
    EXPECT_EQ(cambio ? Texto(cambio->texto) : std::nullopt, c.esperado);
    // Every stored text that lets a delete through in this table is free of odd entries, so there
    // is nothing to set aside.
    if (cambio) EXPECT_EQ(cambio->rescate, std::nullopt);
  }
}

// What a store can hold after a crash, an edit by hand or an import from an
// older program: each was lost by the next save before.
const std::string kTruncada = R"([{"id":"viejo-1","sueldo":500},{"id":"viejo-2","sueldo":700})";
// The brackets balance, so this is well-formed JSON, 301 levels deep. It is unreadable for its
// depth alone.
const std::string kProfunda = "[" + std::string(300, '[') + std::string(300, ']') + "]";
// Each text fails in its own way: cut short, valid JSON that is not a list, nested too deep, half
// of a surrogate pair, a number beyond a double, and a byte that is not UTF-8. The constants above
// must stay defined before this array, which copies them when it is initialised.
const std::string kIlegibles[] = {
    kTruncada,
    R"({"id":"viejo-1","sueldo":500})",
    R"("texto")",
    "42",
    "null",
    kProfunda,
    R"([{"id":"viejo-1","nombre":"\ud800"}])",
    R"([{"id":"viejo-1","sueldo":1e400}])",
    "[{\"id\":\"viejo-1\",\"nombre\":\"\xC3\"}]",
};

TEST(almacen_test, save_over_an_unreadable_list_keeps_it_aside) {
  for (const std::string& almacenado : kIlegibles) {
    // Shortened because the deep text alone is 602 characters long.
    SCOPED_TRACE(almacenado.substr(0, 60));
    const auto cambio = guardarRegistro("ventola:liquidaciones", almacenado, registro("nuevo", 1));
    ASSERT_TRUE(cambio);
    // The new list starts from nothing: no part of the damaged text is guessed back into it, even
    // where a record looks whole.
    EXPECT_EQ(cambio->texto, R"([{"id":"nuevo","n":1}])");
    // The text set aside must equal the stored one exactly, bad bytes included.
    EXPECT_EQ(cambio->rescate, almacenado);
    // A delete on the same text is refused, although "viejo-1" can be read by eye in several of
    // them.
    EXPECT_EQ(eliminarRegistro(almacenado, "viejo-1"), std::nullopt);
  }
}

TEST(almacen_test, entries_that_are_not_records_are_kept_aside_when_the_list_is_rewritten) {
  // Odd entries stand between good ones, so the test also shows that both groups keep their order.
  const std::string almacenado = R"([{"id":"a"},1,null,{"id":"b"},"x",[{"id":"c"}]])";
  EXPECT_EQ(cargarLista(almacenado), Json::parse(R"([{"id":"a"},{"id":"b"}])"));
  // The inner list goes aside as one entry: the record "c" inside it is not lifted out.
  const std::string aparte = R"([1,null,"x",[{"id":"c"}]])";
  EXPECT_EQ(guardarRegistro("ventola:cv", almacenado, registro("n", 1)),
            (CambioLista{R"([{"id":"n","n":1},{"id":"a"},{"id":"b"}])", aparte}));
  // A delete sets aside the same entries as a save, since both write the list back without them.
  EXPECT_EQ(eliminarRegistro(almacenado, "a"), (CambioLista{R"([{"id":"b"}])", aparte}));
  // A list of records only has nothing to keep aside.
  EXPECT_EQ(guardarRegistro("ventola:cv", R"([{"id":"a"}])", registro("a", 2))->rescate,
            std::nullopt);
}

TEST(almacen_test, rescue_collects_kept_texts_and_never_drops_one) {
  const struct {
    Texto rescate;
    std::string esperado;
  } casos[] = {
      {std::nullopt, R"([{"clave":"ventola:cv","texto":"{roto"}])"},
      {"", R"([{"clave":"ventola:cv","texto":"{roto"}])"},
      {R"([{"clave":"ventola:horas","texto":"1"}])",
       R"([{"clave":"ventola:horas","texto":"1"},{"clave":"ventola:cv","texto":"{roto"}])"},
      // A rescue altered into something else is itself kept, as its first entry.
      {"[1]",
       R"([{"clave":"ventola:rescate","texto":"[1]"},{"clave":"ventola:cv","texto":"{roto"}])"},
      {R"([{"clave":"ventola:cv"}])",
       R"([{"clave":"ventola:rescate","texto":"[{\"clave\":\"ventola:cv\"}]"},)"
       R"({"clave":"ventola:cv","texto":"{roto"}])"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rescate.value_or("(nada)"));
    // The new entry goes at the end, after whatever was kept before. An unusable rescue is wrapped
    // under its own key first, so repeated calls add to the past and do not erase it.
    EXPECT_EQ(anotarRescate(c.rescate, "ventola:cv", "{roto"), c.esperado);
  }
  // Bytes that are not UTF-8 are replaced, so the rescue stays readable.
  EXPECT_EQ(leerRescate(anotarRescate(std::nullopt, "ventola:cv",
                                      "a\xFF"
                                      "b")),
            Json::parse(R"([{"clave":"ventola:cv","texto":"a\ufffdb"}])"));
}

TEST(almacen_test, issuer_profile) {
  EXPECT_EQ(leerEmisor(std::nullopt), std::nullopt);
  // Valid JSON is not enough: a profile has to be an object, and anything else reads as no profile
  // at all.
  EXPECT_EQ(leerEmisor("[1]"), std::nullopt);
  EXPECT_EQ(leerEmisor("{"), std::nullopt);
  EXPECT_EQ(leerEmisor(R"({"nombre":"Ana"})"), (Json{{"nombre", "Ana"}}));
  // The members are written in the order they were given, without spaces.
  EXPECT_EQ(textoEmisor(Json{{"nombre", "Ana"}, {"ruc", "0999"}}),
            R"({"nombre":"Ana","ruc":"0999"})");
  // Writing applies the same shape rule as reading, so a profile that could not be read back is
  // not produced.
  EXPECT_EQ(textoEmisor(Json::array()), std::nullopt);
}

TEST(almacen_test, export_writes_the_backup_file) {
  // The second store mixes the keys that travel with those that stay behind, such as recents and
  // theme.
  const struct {
    Almacen almacen;
    std::string esperado;
  } casos[] = {
      {{}, "{\n  \"app\": \"ventola\",\n  \"data\": {}\n}"},
      // Backup order, not the store's; empty and foreign keys are left out, an
      // unreadable value travels in the rescue.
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
       "    ],\n"
       "    \"ventola:rescate\": [\n"
       "      {\n"
       "        \"clave\": \"ventola:cobros\",\n"
       "        \"texto\": \"{roto\"\n"
       "      }\n"
       "    ]\n"
       "  }\n"
       "}"},
  };
  // Compared character for character, so the two-space indent and the order of the keys are part
  // of the file format.
  for (const auto& c : casos) EXPECT_EQ(exportarRespaldo(c.almacen), c.esperado);
}

TEST(almacen_test, import_follows_the_rules) {
  using Escrituras = std::vector<Escritura>;
  // Two results look alike but differ: an empty list of writes is a file accepted with nothing to
  // import, and no value is a file refused.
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
    // Cut to 80 characters because one of the texts is 200000 brackets long.
    SCOPED_TRACE(c.texto.substr(0, 80));
    // With no store and no fresh ids given, these cases see just the file's own rules: nothing is
    // replaced and no id has to be changed.
    EXPECT_EQ(importarRespaldo(c.texto), c.esperado);
  }
}

// Two records under one id would be one to "Eliminar" (both go) and to a save
// (the second replaces the first): the later ones get the caller's fresh ids.
TEST(almacen_test, import_gives_records_that_repeat_an_id_fresh_ones) {
  using Escrituras = std::vector<Escritura>;
  // Handed out from the front, so n1 goes to the first repeat found.
  const std::vector<std::string> ids = {"n1", "n2", "n3"};
  const struct {
    std::string caso, texto;
    std::size_t idsNuevos;  // idsRepetidos of the file's lists, added
    std::span<const std::string> dados;
    std::optional<Escrituras> esperado;
  } casos[] = {
      {"the first keeps its id, the others take the next fresh one, members in order",
       R"({"ventola:recibos":[{"id":"a","monto":1},{"id":"a","monto":2},{"id":"b"},{"monto":3,"id":"a"}]})",
       2, ids,
       Escrituras{
           {"ventola:recibos",
            R"([{"id":"a","monto":1},{"id":"n1","monto":2},{"id":"b"},{"monto":3,"id":"n2"}])"}}},
      {"lists take them in backup order; the same id in two lists is no repeat",
       R"({"data":{"ventola:recibos":[{"id":"x"},{"id":"x"}],"ventola:proformas":[{"id":"x"},{"id":"x"}]}})",
       2, ids,
       Escrituras{{"ventola:proformas", R"([{"id":"x"},{"id":"n1"}])"},
                  {"ventola:recibos", R"([{"id":"x"},{"id":"n2"}])"}}},
      {"records without an id are left alone; \"7\" and 7 differ",
       R"({"ventola:cv":[{"id":""},{"id":""},{"id":null},{"id":null},{},{},{"id":"7"},{"id":7}]})",
       0,
       {},
       Escrituras{{"ventola:cv",
                   R"([{"id":""},{"id":""},{"id":null},{"id":null},{},{},{"id":"7"},{"id":7}])"}}},
      {"too few fresh ids: nothing is written",
       R"({"ventola:cv":[{"id":"a"}],"ventola:recibos":[{"id":"a"},{"id":"a"},{"id":"a"}]})", 2,
       std::span(ids).first(1), std::nullopt},
      {"none at all", R"({"ventola:recibos":[{"id":"a"},{"id":"a"}]})", 1, {}, std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // value() throws if a case is not valid JSON, so a typing error in the table shows up at once.
    const Json archivo = leerJson(c.texto).value();
    std::size_t repetidos = 0;
    // Repeats are counted list by list and then added, because an id may appear in two lists
    // without clashing. Every key in these files is a list, so no filter by key is needed here,
    // unlike in resumenRespaldo.
    for (const auto& [clave, valor] : datosRespaldo(archivo).items())
      repetidos += idsRepetidos(valor);
    // In the first case the ids a, a, b, a give 2: the first "a" keeps its place and the two later
    // ones need new ids.
    EXPECT_EQ(repetidos, c.idsNuevos);
    // The caller has to bring at least as many ids as were counted. Where 2 are needed and 1 is
    // given, the whole file is refused, including the list without repeats.
    EXPECT_EQ(importarRespaldo(c.texto, {}, c.dados), c.esperado);
  }
}

TEST(almacen_test, export_then_import_reproduces_every_stored_text) {
  // The values are ones that a round trip could alter: escaped quotes and control characters,
  // accents, 3.1 and 1e-7, a member named "1" ahead of the id, and an empty list.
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
  // The file is indented but the stored texts are compact, so equality shows that import removes
  // the layout and leaves members, numbers and escapes as they were.
  EXPECT_EQ(destino, origen);
}

TEST(almacen_test, import_keeps_aside_what_it_replaces_and_joins_rescues) {
  // Shared by two cases: as the rescue that an import must create, and as one already stored that
  // must not gain a duplicate.
  const std::string rescateCv = R"([{"clave":"ventola:cv","texto":"{roto"}])";
  const struct {
    const char* caso;
    std::string texto;
    Almacen actual;
    std::optional<Almacen> esperado;
  } casos[] = {
      {"an unreadable list the file replaces",
       R"({"ventola:cv":[{"id":"n"}]})",
       {{"ventola:cv", "{roto"}},
       Almacen{{"ventola:cv", R"([{"id":"n"}])"}, {"ventola:rescate", rescateCv}}},
      {"only the odd entries of a list it replaces",
       R"({"ventola:cv":[]})",
       {{"ventola:cv", R"([{"id":"a"},7])"}},
       Almacen{{"ventola:cv", "[]"},
               {"ventola:rescate", R"([{"clave":"ventola:cv","texto":"[7]"}])"}}},
      {"a profile that is not an object",
       R"({"ventola:emisor":{"nombre":"Ana"}})",
       {{"ventola:emisor", "[]"}},
       Almacen{{"ventola:emisor", R"({"nombre":"Ana"})"},
               {"ventola:rescate", R"([{"clave":"ventola:emisor","texto":"[]"}])"}}},
      {"the file's rescue joins the stored one, without repeats",
       R"({"ventola:rescate":[{"clave":"ventola:cv","texto":"{roto"},{"clave":"x","texto":"y"}]})",
       {{"ventola:rescate", rescateCv}},
       Almacen{{"ventola:rescate",
                R"([{"clave":"ventola:cv","texto":"{roto"},{"clave":"x","texto":"y"}])"}}},
      {"a readable list is replaced as a whole, nothing kept",
       R"({"ventola:cv":[]})",
       {{"ventola:cv", R"([{"id":"a"}])"}},
       Almacen{{"ventola:cv", "[]"}}},
      {"a rescue of the wrong shape refuses the file",
       R"({"ventola:cv":[],"ventola:rescate":[{"clave":"x"}]})",
       {},
       std::nullopt},
      {"a rescue that is not a list refuses the file",
       R"({"ventola:rescate":"texto"})",
       {},
       std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The current store is passed in so that import can see what each write would replace and set
    // aside the unreadable part.
    const auto escrituras = importarRespaldo(c.texto, c.actual);
    // Must stop on a mismatch, because the lines below open both values.
    ASSERT_EQ(escrituras.has_value(), c.esperado.has_value());
    // For refused files there is nothing more to check.
    if (!escrituras) continue;
    // Compares the whole store after the writes, not just the writes, so a key altered by accident
    // would show as well.
    EXPECT_EQ(aplicar(c.actual, *escrituras), *c.esperado);
    // The rescue is written before anything it protects.
    if (escrituras->size() > 1 && c.esperado->contains("ventola:rescate")) {
      // If the writing stops halfway, the text is then already in the rescue. In the opposite
      // order, the original could be gone before its copy exists.
      EXPECT_EQ(escrituras->front().clave, "ventola:rescate");
    }
  }
}

TEST(almacen_test, a_store_with_odd_values_exports_a_file_that_imports_and_loses_nothing) {
  // Every kind of trouble in one store: a profile that is no object, a cut list, odd entries, a
  // number too large, and an older rescue. The list of receipts is the sound one.
  Almacen origen{
      {"ventola:emisor", "[1]"},
      {"ventola:liquidaciones", kTruncada},
      {"ventola:cv", R"([{"id":"a"},1,null])"},
      {"ventola:horas", R"([{"id":"h","n":1e400}])"},
      {"ventola:recibos", R"([{"id":"r"}])"},
      {"ventola:rescate", R"([{"clave":"ventola:cobros","texto":"viejo"}])"},
  };
  const std::string respaldo = exportarRespaldo(origen);
  const auto escrituras = importarRespaldo(respaldo);
  // The export must be a file that import accepts, however damaged the store was. On failure the
  // whole file is printed.
  ASSERT_TRUE(escrituras) << respaldo;
  // Applied to an empty store, as on a new device, so whatever is found below came through the
  // file.
  const Almacen destino = aplicar({}, *escrituras);
  // Every record is back in its list, and every other stored text in the rescue.
  EXPECT_EQ(cargarLista(destino.at("ventola:cv")), cargarLista(origen.at("ventola:cv")));
  EXPECT_EQ(cargarLista(destino.at("ventola:recibos")), cargarLista(origen.at("ventola:recibos")));
  // The entry stored earlier comes first, then the new ones. An unreadable value is kept whole, as
  // the hours are because of 1e400, while the cv list is readable and gives up just its odd
  // entries, "[1,null]".
  EXPECT_EQ(leerRescate(destino.at("ventola:rescate")), Json::parse(R"([
    {"clave":"ventola:cobros","texto":"viejo"},
    {"clave":"ventola:emisor","texto":"[1]"},
    {"clave":"ventola:liquidaciones","texto":)" + Json(kTruncada).dump() +
                                                                    R"(},
    {"clave":"ventola:horas","texto":"[{\"id\":\"h\",\"n\":1e400}]"},
    {"clave":"ventola:cv","texto":"[1,null]"}
  ])"));
  // The imported store exports the same file: nothing more is lost on a second trip.
  EXPECT_EQ(exportarRespaldo(destino), respaldo);
}

TEST(almacen_test, backup_file_name) {
  // The date is passed in as text and placed in the name, so the result does not depend on the
  // clock of the machine running the test.
  EXPECT_EQ(nombreRespaldo("2026-07-08"), "ventola-respaldo-2026-07-08.json");
}

}  // namespace
}  // namespace ventola
