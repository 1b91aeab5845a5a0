/*
 * Checks how data handed from one tool to another is poured into the receiving tool's form.
 * herramientasPrefill() is the table of receiving tools, buscarPrefill finds one row, and
 * aplicarPrefill takes the tool, its current form and the hand-off record and returns the new
 * form, or nothing when the record isn't meant for it. The table is checked first, then the
 * records left pending, then the tools that merge everything and last those that check each field.
 * Forms and results are written as JSON text and compared as parsed values.
 */
#include "ventola/prefill.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "ventola/liquidacion.hpp"

namespace ventola {
namespace {

// Lets the tables below hold JSON as text. The parse result is unwrapped straight away, so every
// case must be well-formed JSON.
Json leer(std::string_view texto) { return leerJson(texto).value(); }

// Where the core knows a tool's form, a hand-off can only fill members of it;
// a tool checked field by field has its rule, one taken whole has none.
TEST(prefill_test, each_row_agrees_with_its_tool) {
  // Counts the rows that do list a form. Rows without one are skipped, so without the check after
  // the loop the test could pass having compared nothing.
  std::size_t conFormulario = 0;
  for (const auto& h : herramientasPrefill()) {
    SCOPED_TRACE(std::string(h.tool));
    EXPECT_EQ(h.regla != nullptr, h.modo == ModoPrefill::porCampo);
    if (h.formulario.empty()) continue;
    ++conFormulario;
    for (auto campo : h.campos) {
      EXPECT_NE(std::find(h.formulario.begin(), h.formulario.end(), campo), h.formulario.end())
          << campo << " is not a member of the form";
    }
  }
  EXPECT_GE(conFormulario, 1u);
  const HerramientaPrefill* liquidacion = buscarPrefill("liquidacion");
  ASSERT_NE(liquidacion, nullptr);
  // The four-iterator form also compares lengths, and the order counts: the form in the table must
  // list exactly the field names of the liquidacion module, in the same sequence.
  EXPECT_TRUE(std::equal(liquidacion->formulario.begin(), liquidacion->formulario.end(),
                         kNombresCamposLiquidacion.begin(), kNombresCamposLiquidacion.end()));
}

TEST(prefill_test, eleven_tools_with_their_routes_and_modes) {
  std::set<std::string_view> vistos;
  for (const auto& h : herramientasPrefill()) {
    // The insertion fails on a repeated name, which catches two rows for one tool. The size check
    // after the loop then counts distinct tools.
    EXPECT_TRUE(vistos.insert(h.tool).second) << h.tool;
    EXPECT_EQ(h.ruta, "/" + std::string(h.tool));
    EXPECT_FALSE(h.campos.empty()) << h.tool;
  }
  EXPECT_EQ(vistos.size(), 11u);
  const struct {
    std::string tool;
    ModoPrefill modo;
    std::size_t campos;
  } casos[] = {
      {"liquidacion", ModoPrefill::fusion, 10}, {"finiquito", ModoPrefill::fusion, 18},
      {"proforma", ModoPrefill::porCampo, 6},   {"cv", ModoPrefill::porCampo, 14},
      {"contrato", ModoPrefill::porCampo, 6},   {"catalogo", ModoPrefill::porCampo, 4},
  };
  for (const auto& c : casos) {
    const HerramientaPrefill* h = buscarPrefill(c.tool);
    ASSERT_NE(h, nullptr) << c.tool;
    EXPECT_EQ(h->modo, c.modo) << c.tool;
    EXPECT_EQ(h->campos.size(), c.campos) << c.tool;
  }
  // A name without a row, the empty one included, gives a null pointer and not a default row, so
  // callers must check before using it.
  for (const std::string otra : {"horas-extra", "caja", "qr", ""}) {
    EXPECT_EQ(buscarPrefill(otra), nullptr) << otra;
  }
}

TEST(prefill_test, a_hand_off_for_someone_else_stays_pending) {
  const Json formulario = leer(R"({"sueldo":0,"motivo":"despido_intempestivo"})");
  // A record is taken only if it is an object whose tool is a text equal to the one asked for and
  // whose campos is neither missing, null nor an empty text. The last two cases fail for other
  // reasons: horas-extra matches its record but has no row in the table, and a list is no record
  // at all.
  const struct {
    std::string tool, prefill;
  } casos[] = {
      {"liquidacion", "null"},
      {"liquidacion", R"({"tool":"nomina","campos":{"sueldo":600}})"},
      {"liquidacion", R"({"tool":"liquidacion"})"},
      {"liquidacion", R"({"tool":"liquidacion","campos":null})"},
      {"liquidacion", R"({"tool":"liquidacion","campos":""})"},
      {"liquidacion", R"({"campos":{"sueldo":600}})"},
      {"liquidacion", R"({"tool":["liquidacion"],"campos":{"sueldo":600}})"},
      {"liquidacion", R"(["liquidacion",{"sueldo":600}])"},
      {"horas-extra", R"({"tool":"horas-extra","campos":{"sueldo":600}})"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(aplicarPrefill(c.tool, formulario, leer(c.prefill)), std::nullopt) << c.prefill;
  }
}

TEST(prefill_test, merged_forms_take_every_member_as_it_comes) {
  // In this mode incoming members replace those of the same name and the rest of the form stays.
  // The text "600" takes the place of the number 0 unchanged. A form that is null starts out
  // empty, so the result is just the incoming members.
  const struct {
    std::string tool, formulario, campos, esperado;
  } casos[] = {
      {"liquidacion", R"({"sueldo":0,"fechaIngreso":"","motivo":"despido_intempestivo"})",
       R"({"sueldo":600,"fechaIngreso":"2022-03-15","fechaSalida":"2025-06-30"})",
       R"({"sueldo":600,"fechaIngreso":"2022-03-15","motivo":"despido_intempestivo","fechaSalida":"2025-06-30"})"},
      // No conversion: texts stay texts, unknown names travel with the record.
      {"liquidacion", R"({"sueldo":0,"periodoPrueba":false})",
       R"({"sueldo":"600","periodoPrueba":"true","nota":"x"})",
       R"({"sueldo":"600","periodoPrueba":"true","nota":"x"})"},
      {"recibo", R"({"emisor":"Mi tienda","monto":0})", R"({"recibiDe":"Juan","monto":50})",
       R"({"emisor":"Mi tienda","monto":50,"recibiDe":"Juan"})"},
      // `campos` that is not an object copies nothing but is spent.
      {"nomina", R"({"empresa":"A"})", R"([1,2])", R"({"empresa":"A"})"},
      {"carta", R"(null)", R"({"tipo":"renuncia"})", R"({"tipo":"renuncia"})"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campos);
    const Json prefill{{"tool", c.tool}, {"campos", leer(c.campos)}};
    const auto f = aplicarPrefill(c.tool, leer(c.formulario), prefill);
    // An empty result would mean the record was left pending. The case with a list in campos must
    // still return the form, unchanged, to count as used.
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(*f, leer(c.esperado));
  }
}

TEST(prefill_test, proforma_takes_fields_that_pass_their_checks) {
  const Json formulario = leer(
      R"({"emisor":{"nombre":"Tienda","ruc":"1"},"cliente":{"nombre":""},"items":[{"descripcion":"A","cantidad":2,"precio":3}],
          "conIva":true,"numero":"P-0004","notas":""})");
  // The emisor and cliente objects are merged, so the ruc "1" survives a new nombre, while a list
  // of items replaces the old one whole. In each item a cantidad of 0 or "x" becomes 1, a precio
  // of "1.5" becomes the number 1.5, and an entry that isn't an object turns into a blank line. An
  // empty list, an empty text or null keeps what the form had, and conIva accepts only a real
  // boolean.
  const struct {
    std::string campos, esperado;
  } casos[] = {
      {R"({"emisor":{"nombre":"Otra"},"cliente":{"nombre":"Ana","direccion":"Quito"}})",
       R"({"emisor":{"nombre":"Otra","ruc":"1"},"cliente":{"nombre":"Ana","direccion":"Quito"},"items":[{"descripcion":"A","cantidad":2,"precio":3}],"conIva":true,"numero":"P-0004","notas":""})"},
      {R"({"items":[{"descripcion":"Pan","cantidad":0,"precio":"1.5"},{"cantidad":"x"},7],"conIva":"false"})",
       R"({"emisor":{"nombre":"Tienda","ruc":"1"},"cliente":{"nombre":""},"items":[{"descripcion":"Pan","cantidad":1,"precio":1.5},{"descripcion":"","cantidad":1,"precio":0},{"descripcion":"","cantidad":1,"precio":0}],"conIva":true,"numero":"P-0004","notas":""})"},
      {R"({"items":[],"conIva":false,"numero":12,"notas":"Entrega inmediata","emisor":"x"})",
       R"({"emisor":{"nombre":"Tienda","ruc":"1"},"cliente":{"nombre":""},"items":[{"descripcion":"A","cantidad":2,"precio":3}],"conIva":false,"numero":"12","notas":"Entrega inmediata"})"},
      {R"({"numero":"","notas":null})", formulario.dump()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campos);
    const auto f = aplicarPrefill("proforma", formulario,
                                  Json{{"tool", "proforma"}, {"campos", leer(c.campos)}});
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(*f, leer(c.esperado));
  }
}

TEST(prefill_test, catalogue_and_contract_checks) {
  // Empty texts never erase: titulo, ciudad and the nombre inside parteA keep their old values.
  // Catalogue items get nombre, descripcion and precio, with no cantidad. For the contract,
  // "arriendo" is accepted as tipo and "compraventa" is not, while extra is merged by member. A
  // parteA that is plain text is ignored and adds no member to a form that lacks it.
  const struct {
    std::string tool, formulario, campos, esperado;
  } casos[] = {
      {"catalogo",
       R"({"titulo":"Lista de precios","emisor":{"nombre":"A","logo":"L"},"items":[{"nombre":"x"}],"notas":""})",
       R"({"titulo":"","emisor":{"nombre":"B","email":"b@b.ec"},"items":[{"nombre":"Café","precio":"2.5"},{}],"notas":"Precios con IVA"})",
       R"({"titulo":"Lista de precios","emisor":{"nombre":"B","logo":"L","email":"b@b.ec"},"items":[{"nombre":"Café","descripcion":"","precio":2.5},{"nombre":"","descripcion":"","precio":0}],"notas":"Precios con IVA"})"},
      {"contrato",
       R"({"tipo":"trabajo","parteA":{"nombre":"A","id":"1"},"parteB":{"nombre":"","id":""},"ciudad":"Quito","fecha":"2026-01-02","extra":{"cargo":"X"}})",
       R"({"tipo":"arriendo","parteA":{"nombre":"","id":"0991"},"parteB":{"nombre":"Luis"},"ciudad":"","extra":{"canon":300}})",
       R"({"tipo":"arriendo","parteA":{"nombre":"A","id":"0991"},"parteB":{"nombre":"Luis","id":""},"ciudad":"Quito","fecha":"2026-01-02","extra":{"cargo":"X","canon":300}})"},
      {"contrato", R"({"tipo":"trabajo","extra":{}})",
       R"({"tipo":"compraventa","parteA":"Ana","extra":[1]})", R"({"tipo":"trabajo","extra":{}})"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tool + " " + c.campos);
    const auto f = aplicarPrefill(c.tool, leer(c.formulario),
                                  Json{{"tool", c.tool}, {"campos", leer(c.campos)}});
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(*f, leer(c.esperado));
  }
}

TEST(prefill_test, cv_converts_lists_and_entries_to_the_form_shape) {
  const Json formulario = leer(
      R"({"plantilla":"moderna","nombre":"","telefono":"099","perfil":"Antes","experiencia":[{"cargo":"","empresa":"","periodo":"","descripcion":""}],
          "habilidades":[{"categoria":"","items":""}],"idiomas":"","publicaciones":""})");
  // Lists become the texts the form edits: idiomas are joined with commas and publicaciones with
  // line breaks. Plain habilidades collapse into one entry without categoria, while entries given
  // as objects stay separate and have their own items joined. Entries in experiencia and
  // certificaciones are cut to the known members, so "extra" goes, gaps are filled with empty
  // texts and the number 2024 becomes "2024". An empty experiencia keeps the blank entry already
  // there.
  const struct {
    std::string campos, esperado;
  } casos[] = {
      {R"({"nombre":"Ana","telefono":null,"web":42,"perfil":"","experiencia":[{"cargo":"Cajera","extra":1}],
          "certificaciones":[{"nombre":"Excel","anio":2024}],"habilidades":["Excel","ventas"],
          "idiomas":["Español","Inglés"],"publicaciones":["Uno","Dos"]})",
       R"({"plantilla":"moderna","nombre":"Ana","telefono":"099","perfil":"Antes","experiencia":[{"cargo":"Cajera","empresa":"","periodo":"","descripcion":""}],
           "habilidades":[{"categoria":"","items":"Excel, ventas"}],"idiomas":"Español, Inglés","publicaciones":"Uno\nDos","web":"42",
           "certificaciones":[{"nombre":"Excel","entidad":"","anio":"2024"}]})"},
      {R"({"habilidades":[{"categoria":"Oficina","items":["Word","Excel"]},{"items":"caja"},{"categoria":"X"}],
          "idiomas":"Quichua","experiencia":[],"perfil":"Ordenada"})",
       R"({"plantilla":"moderna","nombre":"","telefono":"099","perfil":"Ordenada","experiencia":[{"cargo":"","empresa":"","periodo":"","descripcion":""}],
           "habilidades":[{"categoria":"Oficina","items":"Word, Excel"},{"categoria":"","items":"caja"},{"categoria":"X","items":""}],
           "idiomas":"Quichua","publicaciones":""})"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campos);
    const auto f =
        aplicarPrefill("cv", formulario, Json{{"tool", "cv"}, {"campos", leer(c.campos)}});
    ASSERT_TRUE(f.has_value());
    // Members the form lacked, such as web and certificaciones, must be present too, because the
    // whole form is compared and not only the fields that changed.
    EXPECT_EQ(*f, leer(c.esperado));
  }
}

}  // namespace
}  // namespace ventola
