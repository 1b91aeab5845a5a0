/*
 * Checks how a contract's values become its title, opening paragraph, numbered clauses and
 * closing, and how form JSON is read and stored. The helper contrato fixes the parties, city and
 * date, so a test varies the kind and the extra values; textoContrato makes the text and clausula
 * picks one clause from it. Reading and storing are separate paths: leerContrato builds a
 * Contrato, while registroContrato works from the form itself. Expected clauses are written out
 * whole, so a change of wording in a template must be made here as well.
 */
#include "ventola/contrato.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ventola {
namespace {

// Party B has no id on purpose, so that the opening paragraph is also tried without the "con
// C.I./RUC" part. The extra values are taken by copy and moved in, which lets the tables pass
// their const rows.
Contrato contrato(std::string_view tipo, Json extra) {
  Contrato c;
  c.tipo = std::string(tipo);
  c.parteA = {"Ana Pérez", "1710034065"};
  c.parteB = {"Luis Mora", ""};
  c.ciudad = "Quito";
  c.fecha = "2026-07-08";
  c.extra = std::move(extra);
  return c;
}

// An index past the end gives an empty text, so a missing clause shows up as a failed comparison
// and not as a read out of bounds.
std::string clausula(const TextoContrato& t, std::size_t i) {
  return i < t.clausulas.size() ? t.clausulas[i].d : "";
}

TEST(contrato_test, values_are_written_as_the_clauses_print_them) {
  // Clause indexes count from 0, so 2 is the clause headed TERCERA. Amounts print without padding:
  // 500 gives "USD 500" and 500.50 gives "USD 500.5". A salary that is missing, emptied or 0
  // prints as — with no "USD" before it, and the rest of the sentence stays. Text values are
  // trimmed, so "  plazo fijo " prints as "plazo fijo" and a cargo of blanks as —.
  const struct {
    const char* caso;
    std::string_view tipo;
    Json extra;
    std::size_t clausula;
    std::string esperado;
  } casos[] = {
      {"sueldo 500",
       "trabajo",
       {{"sueldo", 500}},
       2,
       "El TRABAJADOR percibirá una remuneración mensual de USD 500, más los beneficios de ley "
       "(décimo tercero, décimo cuarto, vacaciones y aportes al IESS)."},
      {"sueldo 500.50",
       "trabajo",
       {{"sueldo", 500.50}},
       2,
       "El TRABAJADOR percibirá una remuneración mensual de USD 500.5, más los beneficios de ley "
       "(décimo tercero, décimo cuarto, vacaciones y aportes al IESS)."},
      {"sueldo emptied",
       "trabajo",
       {{"sueldo", ""}},
       2,
       "El TRABAJADOR percibirá una remuneración mensual de —, más los beneficios de ley "
       "(décimo tercero, décimo cuarto, vacaciones y aportes al IESS)."},
      {"sueldo 0",
       "trabajo",
       {{"sueldo", 0}},
       2,
       "El TRABAJADOR percibirá una remuneración mensual de —, más los beneficios de ley "
       "(décimo tercero, décimo cuarto, vacaciones y aportes al IESS)."},
      {"sueldo missing", "trabajo", Json::object(), 2,
       "El TRABAJADOR percibirá una remuneración mensual de —, más los beneficios de ley "
       "(décimo tercero, décimo cuarto, vacaciones y aportes al IESS)."},
      {"no start date",
       "trabajo",
       {{"plazo", "indefinido"}},
       3,
       "El presente contrato es a indefinido y rige a partir del —. Podrá pactarse un período de "
       "prueba de hasta noventa días conforme a la ley."},
      {"start date",
       "trabajo",
       {{"plazo", "  plazo fijo "}, {"inicio", "2026-03-01"}},
       3,
       "El presente contrato es a plazo fijo y rige a partir del 1 de marzo de 2026. Podrá "
       "pactarse un período de prueba de hasta noventa días conforme a la ley."},
      {"city of work", "trabajo", Json::object(), 4,
       "El trabajo se prestará en la ciudad de Quito."},
      {"cargo of blanks",
       "trabajo",
       {{"cargo", "   "}},
       0,
       "El TRABAJADOR se obliga a prestar sus servicios lícitos y personales bajo relación de "
       "dependencia en el cargo de —, cumpliendo las funciones propias del mismo y las "
       "disposiciones del EMPLEADOR."},
      {"lease of 12 months from the signing date",
       "arriendo",
       {{"meses", 12}},
       2,
       "El plazo del arrendamiento es de 12 meses, contados a partir del 8 de julio de 2026."},
      {"months typed as text",
       "arriendo",
       {{"meses", " 6 "}},
       2,
       "El plazo del arrendamiento es de 6 meses, contados a partir del 8 de julio de 2026."},
      {"rent",
       "arriendo",
       {{"canon", 350.75}},
       1,
       "El canon de arrendamiento es de USD 350.75 mensuales, que EL ARRENDATARIO pagará por "
       "mensualidades anticipadas."},
      {"no deposit",
       "arriendo",
       {{"garantia", 0}},
       3,
       "EL ARRENDATARIO entrega la suma de — en calidad de garantía, que será devuelta al término "
       "del contrato si no existieren valores pendientes ni daños."},
      {"property",
       "arriendo",
       {{"inmueble", "Av. Amazonas N34"}, {"destino", "local"}},
       0,
       "EL ARRENDADOR da en arrendamiento a EL ARRENDATARIO el inmueble ubicado en Av. Amazonas "
       "N34, que será destinado a local."},
      {"fees",
       "servicios",
       {{"honorarios", 1200}},
       1,
       "EL CONTRATANTE pagará por los servicios la suma de USD 1200, contra entrega y emisión del "
       "comprobante correspondiente."},
      {"service shares plazo with employment",
       "servicios",
       {{"plazo", "30 días"}},
       2,
       "Los servicios se ejecutarán en el siguiente plazo: 30 días."},
      {"confidentiality shares objeto with services",
       "nda",
       {{"objeto", "recetas"}},
       0,
       "Las partes intercambiarán información confidencial relacionada con: recetas."},
      {"confidentiality term",
       "nda",
       {{"duracion", "2 años"}},
       2,
       "La obligación de confidencialidad se mantendrá durante 2 años, incluso después de "
       "terminada la relación entre las partes."},
      {"a value of another type",
       "nda",
       {{"duracion", true}},
       2,
       "La obligación de confidencialidad se mantendrá durante true, incluso después de terminada "
       "la relación entre las partes."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Inside this call clausula is the helper function, while c.clausula is the row's index.
    EXPECT_EQ(clausula(textoContrato(contrato(c.tipo, c.extra)), c.clausula), c.esperado);
  }
}

TEST(contrato_test, headings_number_each_kinds_clauses) {
  // The ordinal comes from a clause's place within its own kind, so the legislation clause is
  // SEXTA in the kinds with six clauses and QUINTA in those with five. Adding or moving a clause
  // renumbers the ones after it.
  const struct {
    std::string_view tipo;
    std::vector<std::string> encabezados;
  } casos[] = {
      {"trabajo",
       {"PRIMERA. OBJETO", "SEGUNDA. JORNADA", "TERCERA. REMUNERACIÓN", "CUARTA. PLAZO E INICIO",
        "QUINTA. LUGAR", "SEXTA. LEGISLACIÓN"}},
      {"arriendo",
       {"PRIMERA. OBJETO", "SEGUNDA. CANON", "TERCERA. PLAZO", "CUARTA. GARANTÍA",
        "QUINTA. SERVICIOS Y CUIDADO", "SEXTA. LEGISLACIÓN"}},
      {"servicios",
       {"PRIMERA. OBJETO", "SEGUNDA. HONORARIOS", "TERCERA. PLAZO", "CUARTA. INDEPENDENCIA",
        "QUINTA. LEGISLACIÓN"}},
      {"nda",
       {"PRIMERA. OBJETO", "SEGUNDA. CONFIDENCIALIDAD", "TERCERA. DURACIÓN", "CUARTA. EXCEPCIONES",
        "QUINTA. LEGISLACIÓN"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    // No extra values are given, which shows that a clause with nothing filled in still keeps its
    // place and heading.
    const auto t = textoContrato(contrato(c.tipo, Json::object()));
    std::vector<std::string> encabezados;
    for (const auto& cl : t.clausulas) encabezados.push_back(cl.t);
    EXPECT_EQ(encabezados, c.encabezados);
  }
}

TEST(contrato_test, appearance_paragraph_and_closing) {
  Contrato c = contrato("nda", Json::object());
  // A name of blanks counts as no name and prints as —. With the id empty as well, the text goes
  // straight from the dash to "a quien en adelante".
  c.parteB.nombre = "   ";
  const auto t = textoContrato(c);
  EXPECT_EQ(t.titulo, "ACUERDO DE CONFIDENCIALIDAD");
  EXPECT_EQ(t.comparecientes,
            "Comparecen, por una parte, Ana Pérez, con C.I./RUC 1710034065, a quien en adelante se "
            "le denominará \"EL PARTE DIVULGANTE\"; y, por otra parte, —, a quien en adelante se "
            "le denominará \"EL PARTE RECEPTORA\". Las partes, libre y voluntariamente, acuerdan "
            "celebrar el presente acuerdo de confidencialidad, contenido en las siguientes "
            "cláusulas:");
  EXPECT_EQ(t.cierre,
            "Para constancia de lo acordado, las partes suscriben el presente documento en Quito, "
            "el 8 de julio de 2026.");
  // Index 1 is the confidentiality clause, whose text opens with the name the template gives party
  // B.
  EXPECT_TRUE(clausula(t, 1).starts_with("EL PARTE RECEPTORA se obliga a mantener"));

  // The phrase after "celebrar el presente" differs by kind: a contract here, an "acuerdo" for the
  // nda above.
  const auto servicios = textoContrato(contrato("servicios", Json::object()));
  EXPECT_NE(
      servicios.comparecientes.find(
          "celebrar el presente contrato de prestación de servicios profesionales, contenido"),
      std::string::npos);

  // A default Contrato has no kind, names, city or date. The first template supplies the title and
  // the role names, and each blank value becomes a dash, including both the city and the date of
  // the closing.
  const auto vacio = textoContrato(Contrato{});
  EXPECT_EQ(vacio.titulo, "CONTRATO INDIVIDUAL DE TRABAJO");
  EXPECT_TRUE(vacio.comparecientes.starts_with(
      "Comparecen, por una parte, —, a quien en adelante se le denominará \"EL EMPLEADOR\"; y, "
      "por otra parte, —, a quien"))
      << vacio.comparecientes;
  EXPECT_EQ(
      vacio.cierre,
      "Para constancia de lo acordado, las partes suscriben el presente documento en —, el —.");
}

TEST(contrato_test, a_kind_no_template_names_takes_the_first_one_whole) {
  // Kinds are matched exactly, so "TRABAJO" in capitals is as unknown as "otro" or an empty text.
  for (std::string_view tipo : {"", "otro", "TRABAJO", "__proto__"}) {
    SCOPED_TRACE(tipo);
    // The salary of 480 makes the comparison cover a filled-in value as well as the template's
    // fixed wording.
    Contrato c = contrato(tipo, {{"sueldo", 480}});
    const auto t = textoContrato(c);
    c.tipo = "trabajo";
    const auto trabajo = textoContrato(c);
    EXPECT_EQ(t.titulo, trabajo.titulo);
    EXPECT_EQ(t.comparecientes, trabajo.comparecientes);
    // This must stop the test on a mismatch, because the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(t.clausulas.size(), trabajo.clausulas.size());
    for (std::size_t i = 0; i < t.clausulas.size(); ++i) {
      EXPECT_EQ(t.clausulas[i].t, trabajo.clausulas[i].t);
      EXPECT_EQ(t.clausulas[i].d, trabajo.clausulas[i].d);
    }
  }
}

TEST(contrato_test, templates_list_their_fields_in_order) {
  std::vector<std::string> ids;
  for (const auto& p : plantillasContrato()) ids.emplace_back(p.id);
  // The order matters beyond display, since the first entry is also the one used for unknown
  // kinds.
  EXPECT_EQ(ids, (std::vector<std::string>{"trabajo", "arriendo", "servicios", "nda"}));
  const auto& arriendo = plantillaContrato("arriendo");
  std::vector<std::string> claves;
  // Key and type are joined so that one comparison covers both. A field with an empty type ends in
  // a bare colon, as "inmueble:" does, and a numeric one reads "canon:number".
  for (const auto& campo : arriendo.campos)
    claves.push_back(std::string(campo.key) + ":" + std::string(campo.tipo));
  EXPECT_EQ(claves, (std::vector<std::string>{"inmueble:", "destino:", "canon:number",
                                              "meses:number", "garantia:number"}));
  EXPECT_EQ(plantillaContrato("nada").id, "trabajo");
}

TEST(contrato_test, reading_is_lenient_and_the_record_keeps_every_value) {
  // The form mixes wrong types with gaps: a number as a name, a null id, a text where party B's
  // object belongs, and no fecha or firmaB at all.
  const Json form = {{"tipo", "servicios"},
                     {"parteA", {{"nombre", 42}, {"id", nullptr}}},
                     {"parteB", "no es un objeto"},
                     {"ciudad", "Cuenca"},
                     {"extra", {{"objeto", "diseño"}, {"sueldo", 900}}},
                     {"firmaA", ""}};
  const Contrato c = leerContrato(form);
  EXPECT_EQ(c.tipo, "servicios");
  // A number is taken as its text, while the null id below becomes empty.
  EXPECT_EQ(c.parteA.nombre, "42");
  EXPECT_EQ(c.parteA.id, "");
  EXPECT_EQ(c.parteB.nombre, "");
  // Party A is named "42" but party B has no name, and one missing name is enough to make the
  // contract not ready.
  EXPECT_FALSE(contratoListo(c));
  // A single space passes as a name here, although textoContrato prints a name of blanks as —.
  EXPECT_TRUE(
      contratoListo(leerContrato({{"parteA", {{"nombre", "A"}}}, {"parteB", {{"nombre", " "}}}})));
  // JSON that is no object at all still gives a usable contract, of the first kind.
  EXPECT_EQ(leerContrato(Json("texto")).tipo, "trabajo");
  EXPECT_TRUE(leerContrato({{"extra", {1, 2}}}).extra.is_object());

  const Json r = registroContrato(form, "c-1");
  std::vector<std::string> claves;
  for (const auto& [k, v] : r.items()) claves.push_back(k);
  // The record has a fixed set of keys in a fixed order, whatever the form held: fecha and firmaB
  // are added although the form lacks them, and id comes last.
  EXPECT_EQ(claves, (std::vector<std::string>{"tipo", "parteA", "parteB", "ciudad", "fecha",
                                              "extra", "firmaA", "firmaB", "id"}));
  // Values of the other kinds stay in the record.
  EXPECT_EQ(r["extra"]["sueldo"], 900);
  // The text given for party B is replaced by an object with both keys, so a stored party has the
  // same shape whether or not it was filled in.
  EXPECT_EQ(r["parteB"], (Json{{"nombre", ""}, {"id", ""}}));
  EXPECT_EQ(r["id"], "c-1");
  EXPECT_EQ(r["fecha"], "");
}

}  // namespace
}  // namespace ventola
