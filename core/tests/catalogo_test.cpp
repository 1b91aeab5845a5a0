/*
 * Checks how a price list is read from JSON, judged ready, turned into preview texts and stored as
 * a record. The reading tests pass a literal through leer and leerCatalogo, and the resulting
 * Catalogo goes to catalogoListo or textosCatalogo. The record tests hand the form's JSON straight
 * to registroCatalogo, and the last one reads that record back. The tests share no state, so their
 * order does not matter.
 */
#include "ventola/catalogo.hpp"

#include <gtest/gtest.h>

namespace ventola {
namespace {

// The result is dereferenced unchecked, so the literal passed in must be valid JSON.
Json leer(const char* texto) { return *leerJson(texto); }

TEST(catalogo_test, ready_needs_a_name_and_a_named_item_with_a_price) {
  // One item with both a name and a price is enough. In "uno listo basta" the first item costs 3
  // but has no name, and Pan at 2 makes the list ready. A price typed as text counts if it reads
  // as a number: "0.5" passes, "x" does not.
  const struct {
    const char* caso;
    const char* json;
    bool listo;
  } casos[] = {
      {"completo", R"({"emisor":{"nombre":"Luz"},"items":[{"nombre":"Pan","precio":1}]})", true},
      {"precio en texto",
       R"({"emisor":{"nombre":"Luz"},"items":[{"nombre":"Pan","precio":"0.5"}]})", true},
      {"sin negocio", R"({"emisor":{"nombre":""},"items":[{"nombre":"Pan","precio":1}]})", false},
      {"precio 0", R"({"emisor":{"nombre":"Luz"},"items":[{"nombre":"Pan","precio":0}]})", false},
      {"precio ilegible", R"({"emisor":{"nombre":"Luz"},"items":[{"nombre":"Pan","precio":"x"}]})",
       false},
      {"sin nombre de item", R"({"emisor":{"nombre":"Luz"},"items":[{"nombre":"","precio":3}]})",
       false},
      {"uno listo basta",
       R"({"emisor":{"nombre":"Luz"},"items":[{"nombre":"","precio":3},{"nombre":"Pan","precio":2}]})",
       true},
      {"sin items", R"({"emisor":{"nombre":"Luz"},"items":[]})", false},
      {"nada", "null", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(catalogoListo(leerCatalogo(leer(c.json))), c.listo);
    // The preview texts carry their own ready flag, which must agree with catalogoListo for every
    // row.
    EXPECT_EQ(textosCatalogo(leerCatalogo(leer(c.json))).listo, c.listo);
  }
}

TEST(catalogo_test, preview_texts) {
  const Catalogo c = leerCatalogo(leer(R"({
    "titulo": "", "fecha": "2026-07-08",
    "emisor": {"nombre": "", "telefono": "099", "email": "", "direccion": "Quito", "logo": "x"},
    "items": [{"nombre": "Pan", "descripcion": "Docena", "precio": "2.5"},
              {"nombre": "", "precio": "abc"}, {"precio": 1234.5}]})"));
  const TextosCatalogo t = textosCatalogo(c);
  EXPECT_EQ(t.titulo, "Lista de precios");
  EXPECT_EQ(t.nombreEmisor, "—");
  // The empty email between the phone and the address leaves no gap in the list.
  EXPECT_EQ(t.contacto, (std::vector<std::string>{"099", "Quito"}));
  ASSERT_EQ(t.filas.size(), 3u);
  EXPECT_EQ(t.filas[0].nombre, "Pan");
  EXPECT_EQ(t.filas[0].descripcion, "Docena");
  EXPECT_EQ(t.filas[0].precio, "$ 2.50");
  EXPECT_EQ(t.filas[1].nombre, "—");
  // "abc" is no number, so the row stays and shows a price of zero.
  EXPECT_EQ(t.filas[1].precio, "$ 0.00");
  EXPECT_EQ(t.filas[2].precio, "$ 1234.50");
  EXPECT_EQ(textosCatalogo(leerCatalogo(leer(R"({"titulo":"Menú"})"))).titulo, "Menú");
}

TEST(catalogo_test, record_drops_the_logo_and_puts_the_id_last) {
  const Json form = leer(R"({
    "titulo": "", "emisor": {"nombre": "Luz", "ruc": "1790012345001", "logo": "data:image/png;base64,AA", "extra": 1},
    "items": [{"nombre": "Pan", "descripcion": "", "precio": "2.5"}, {"nombre": "", "descripcion": "", "precio": 0}],
    "notas": "N", "fecha": "2026-07-08", "ajeno": true})");
  const Json r = registroCatalogo(form, "abc");
  std::vector<std::string> claves;
  for (const auto& [k, v] : r.items()) claves.push_back(k);
  // The order of the keys is compared too, with id last although it is not part of the form. The
  // unknown top-level key "ajeno" is dropped, while "extra" inside emisor is kept.
  EXPECT_EQ(claves,
            (std::vector<std::string>{"titulo", "emisor", "items", "notas", "fecha", "id"}));
  EXPECT_EQ(r["titulo"], "");  // kept empty: the history screen names it
  EXPECT_FALSE(r["emisor"].contains("logo"));
  EXPECT_EQ(r["emisor"]["extra"], 1);
  EXPECT_EQ(r["items"].size(), 2u);
  // The price stays the text that was typed; the record does not turn it into a number.
  EXPECT_EQ(r["items"][0]["precio"], "2.5");
  EXPECT_EQ(r["id"], "abc");

  // Hostile shapes still give a whole record.
  for (const char* raro : {"null", "[]", "7", R"({"items":"x","emisor":[1]})"}) {
    SCOPED_TRACE(raro);
    const Json rr = registroCatalogo(leer(raro), "z");
    EXPECT_TRUE(rr["emisor"].is_object());
    EXPECT_TRUE(rr["items"].is_array());
    EXPECT_EQ(rr["id"], "z");
  }
}

TEST(catalogo_test, a_saved_record_reads_back_without_logo) {
  const Json form = leer(R"({"titulo":"T","emisor":{"nombre":"Luz","logo":"data:x"},
    "items":[{"nombre":"Pan","descripcion":"D","precio":2}],"notas":"N","fecha":"2026-01-02"})");
  const Catalogo c = leerCatalogo(registroCatalogo(form, "id"));
  EXPECT_EQ(c.titulo, "T");
  EXPECT_EQ(c.emisor.nombre, "Luz");
  EXPECT_EQ(c.emisor.logo, "");
  ASSERT_EQ(c.items.size(), 1u);
  EXPECT_EQ(c.items[0].descripcion, "D");
  EXPECT_EQ(c.items[0].precio, 2);
  EXPECT_EQ(c.notas, "N");
  EXPECT_EQ(c.fecha, "2026-01-02");
}

}  // namespace
}  // namespace ventola
