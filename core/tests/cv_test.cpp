/*
 * Turns CV data of many JSON shapes into the typed record and back, and pins what each step
 * yields. Input text goes through leerJson, then leerCv or normalizarCv, and the result is
 * compared as a record or, after escribirCv, as JSON text. The two readers differ in one rule:
 * leerCv leaves a list as empty as the input gave it, while normalizarCv makes sure that entry
 * lists such as experiencia hold at least one entry. Contact lines and template ids are checked
 * apart, and no state passes from one test to another.
 */
#include "ventola/cv.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ventola/prefill.hpp"

namespace ventola {
namespace {

// value() throws when the text did not parse, so a mistyped literal fails its test instead of
// being read as some other input.
Json leer(std::string_view texto) { return leerJson(texto).value(); }

TEST(cv_test, empty_record_has_one_empty_entry_per_list) {
  const HojaDeVida cv = cvVacio();
  EXPECT_EQ(cv.plantilla, PlantillaCv::clasica);
  // A vector built with (1) holds one default entry, so each of these comparisons checks the count
  // and the blank fields together.
  EXPECT_EQ(cv.experiencia, std::vector<ExperienciaCv>(1));
  EXPECT_EQ(cv.educacion, std::vector<EducacionCv>(1));
  EXPECT_EQ(cv.habilidades, std::vector<GrupoHabilidades>(1));
  EXPECT_EQ(cv.proyectos, std::vector<ProyectoCv>(1));
  EXPECT_EQ(cv.certificaciones, std::vector<CertificacionCv>(1));
  EXPECT_TRUE(cv.idiomas.empty());
  EXPECT_TRUE(cv.publicaciones.empty());
  EXPECT_FALSE(cv.id.has_value());
  // Comparing the whole text also fixes the member names and their order, and shows that an unset
  // id is not written at all.
  EXPECT_EQ(
      escribirJson(escribirCv(cv)),
      R"({"plantilla":"clasica","nombre":"","profesion":"","telefono":"","email":"","ciudad":"","web":"","perfil":"",)"
      R"("experiencia":[{"cargo":"","empresa":"","periodo":"","descripcion":""}],"educacion":[{"titulo":"","institucion":"","periodo":""}],)"
      R"("habilidades":[{"categoria":"","items":""}],"idiomas":[],"proyectos":[{"nombre":"","enlace":"","descripcion":""}],)"
      R"("certificaciones":[{"nombre":"","entidad":"","anio":""}],"publicaciones":[]})");
}

// What the record reader makes of each shape a form, a stored record or a
// hand-off may give a member, written back as the stored record.
TEST(cv_test, reader_takes_every_shape_of_each_member) {
  // Each input sets a single member and leaves the rest out, so a case can only pass through the
  // handling of the member it names.
  const struct {
    std::string entrada;
    std::string miembro;  // the member compared
    std::string esperado;
  } casos[] = {
      // The form types languages as one text and publications one per line.
      {R"({"idiomas":"Español nativo, , Inglés B1,"})", "idiomas",
       R"(["Español nativo","Inglés B1"])"},
      {R"({"idiomas":["Español"," Inglés ","", null, "Kichwa, Francés"]})", "idiomas",
       R"(["Español","Inglés","Kichwa","Francés"])"},
      {R"({"idiomas":42})", "idiomas", R"(["42"])"},
      {R"({"idiomas":null})", "idiomas", "[]"},
      {R"({"publicaciones":"Uno. 2020.\n\n  \n Dos. 2021. \r\nTres"})", "publicaciones",
       R"(["Uno. 2020.","Dos. 2021.","Tres"])"},
      {R"({"publicaciones":["Uno\nDos", "", "Tres"]})", "publicaciones", R"(["Uno","Dos","Tres"])"},
      // Skills: groups as they are; a plain list of words is one group
      // without category; loose words among groups are kept in one group.
      {R"({"habilidades":["Excel","ventas"]})", "habilidades",
       R"([{"categoria":"","items":"Excel, ventas"}])"},
      {R"({"habilidades":"Excel, ventas"})", "habilidades",
       R"([{"categoria":"","items":"Excel, ventas"}])"},
      {R"({"habilidades":[{"categoria":"Oficina","items":["Word","Excel"]},{"items":7},{}]})",
       "habilidades",
       R"([{"categoria":"Oficina","items":"Word, Excel"},{"categoria":"","items":"7"},{"categoria":"","items":""}])"},
      {R"({"habilidades":[{"categoria":"Backend","items":"Go"},"SQL",null,"Git"]})", "habilidades",
       R"([{"categoria":"Backend","items":"Go"},{"categoria":"","items":"SQL, Git"}])"},
      {R"({"habilidades":[]})", "habilidades", "[]"},
      // Entries: missing fields empty, numbers as text, non-objects empty.
      {R"({"certificaciones":[{"nombre":"Excel","anio":2024,"extra":true}]})", "certificaciones",
       R"([{"nombre":"Excel","entidad":"","anio":"2024"}])"},
      {R"({"experiencia":[{"cargo":"Cajera","descripcion":"Caja\ny cierre"},"texto",null]})",
       "experiencia",
       R"([{"cargo":"Cajera","empresa":"","periodo":"","descripcion":"Caja\ny cierre"},)"
       R"({"cargo":"","empresa":"","periodo":"","descripcion":""},{"cargo":"","empresa":"","periodo":"","descripcion":""}])"},
      {R"({"experiencia":{"cargo":"no es lista"}})", "experiencia", "[]"},
      {R"({"proyectos":[{"nombre":"Tienda","enlace":"https://x.ec/a_b"}]})", "proyectos",
       R"([{"nombre":"Tienda","enlace":"https://x.ec/a_b","descripcion":""}])"},
      // Texts as String(valor) writes them.
      {R"({"telefono":99123456})", "telefono", R"("99123456")"},
      {R"({"nombre":null})", "nombre", R"("")"},
      {R"({"nombre":{"a":1}})", "nombre", R"("")"},
      {R"({"perfil":"Línea uno\nLínea dos"})", "perfil", R"("Línea uno\nLínea dos")"},
      {R"({"plantilla":"moderna"})", "plantilla", R"("moderna")"},
      {R"({"plantilla":"Moderna"})", "plantilla", R"("clasica")"},
      {R"({"plantilla":3})", "plantilla", R"("clasica")"},
      {R"({"id":"cv-1"})", "id", R"("cv-1")"},
      {R"({"id":17})", "id", R"("17")"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    // leerCv is used because normalizarCv would hide the empty results: the experiencia that is an
    // object must show as [], not as a list filled up with one blank entry.
    const Json escrito = escribirCv(leerCv(leer(c.entrada)));
    // The lookup below is on a const Json, which cannot add a missing key, so the member has to be
    // there first. A failure here ends the test with the later cases not run.
    ASSERT_TRUE(escrito.contains(c.miembro));
    // The expected text is parsed and written again, so both sides get the same spacing and
    // escapes and only the content can differ.
    EXPECT_EQ(escribirJson(escrito[c.miembro]), escribirJson(leer(c.esperado)));
  }
}

TEST(cv_test, anything_that_is_not_a_record_reads_as_an_empty_cv) {
  for (const char* texto : {"null", "[]", "\"texto\"", "42", "true", "{}"}) {
    SCOPED_TRACE(texto);
    // The same input gives two results: normalizarCv fills the entry lists up to the blank form,
    // and leerCv on the next line leaves experiencia with no entry.
    EXPECT_EQ(normalizarCv(leer(texto)), cvVacio());
    EXPECT_TRUE(leerCv(leer(texto)).experiencia.empty());
  }
  EXPECT_FALSE(escribirCv(leerCv(leer("{}"))).contains("id"));
}

TEST(cv_test, normalised_record_keeps_one_entry_per_list_and_survives_a_round_trip) {
  // The lists cover the ways to be short of entries: experiencia is present but empty, educacion
  // has a filled and a blank entry, and proyectos and certificaciones are absent.
  const Json entrada = leer(
      R"({"plantilla":"tecnica","nombre":"Ana","experiencia":[],"educacion":[{"titulo":"Ing."},{}],
          "habilidades":["Excel"],"idiomas":"Español","publicaciones":"Uno\nDos","id":"x1"})");
  const HojaDeVida cv = normalizarCv(entrada);
  // Filling only applies to a list without entries: experiencia goes from 0 to 1, while educacion
  // keeps its 2.
  EXPECT_EQ(cv.experiencia.size(), 1u);
  EXPECT_EQ(cv.educacion.size(), 2u);  // empty entries the user added stay
  EXPECT_EQ(cv.proyectos.size(), 1u);
  EXPECT_EQ(cv.certificaciones.size(), 1u);
  // What is stored reads back the same, member for member.
  EXPECT_EQ(normalizarCv(escribirCv(cv)), cv);
  // The plain reader must agree too, because the stored record already has its filled entries and
  // nothing is left for normalizarCv to add.
  EXPECT_EQ(leerCv(escribirCv(cv)), cv);
  EXPECT_EQ(escribirCv(cv).back(), "x1");  // `id` last
}

// The screen applies a hand-off to its form, then builds the record from the
// form: the two steps together give the hand-off's results.
TEST(cv_test, handed_off_fields_reach_the_record) {
  Json formulario = escribirCv(cvVacio());
  // The form holds these two as text, while the written record has them as lists, so the [] from
  // escribirCv is replaced before the hand-off is applied.
  formulario["idiomas"] = "";
  formulario["publicaciones"] = "";
  const Json campos =
      leer(R"({"nombre":"Luis","habilidades":["Excel","ventas"],"idiomas":["Español","Inglés"],
               "publicaciones":["A. Uno. 2020.","B. Dos. 2021."],
               "certificaciones":[{"nombre":"Excel avanzado","anio":2023}]})");
  // The tool named in the hand-off is the same as the first argument. The result is optional, so
  // it is checked before it is dereferenced below.
  const auto aplicado = aplicarPrefill("cv", formulario, Json{{"tool", "cv"}, {"campos", campos}});
  ASSERT_TRUE(aplicado.has_value());
  const HojaDeVida cv = normalizarCv(*aplicado);
  EXPECT_EQ(cv.nombre, "Luis");
  // The parentheses around the expected value keep the commas inside its braces from being taken
  // as further macro arguments.
  EXPECT_EQ(cv.habilidades, (std::vector<GrupoHabilidades>{{"", "Excel, ventas"}}));
  EXPECT_EQ(cv.idiomas, (std::vector<std::string>{"Español", "Inglés"}));
  EXPECT_EQ(cv.publicaciones, (std::vector<std::string>{"A. Uno. 2020.", "B. Dos. 2021."}));
  // The year arrives as the number 2023 and is kept as text, and the entidad that the hand-off
  // leaves out becomes empty.
  EXPECT_EQ(cv.certificaciones, (std::vector<CertificacionCv>{{"Excel avanzado", "", "2023"}}));
  // And the hand-off read straight as a record gives the same lists.
  const HojaDeVida directo = normalizarCv(campos);
  EXPECT_EQ(directo.habilidades, cv.habilidades);
  EXPECT_EQ(directo.idiomas, cv.idiomas);
  EXPECT_EQ(directo.publicaciones, cv.publicaciones);
}

TEST(cv_test, contact_items_in_order_without_blank_ones) {
  HojaDeVida cv;
  cv.telefono = " 0991234567 ";
  // Spaces alone count as blank, so the item is dropped and Quito directly follows the trimmed
  // phone number.
  cv.email = "   ";
  cv.ciudad = "Quito";
  cv.web = "linkedin.com/in/ana";
  EXPECT_EQ(contactoCv(cv),
            (std::vector<std::string>{"0991234567", "Quito", "linkedin.com/in/ana"}));
  EXPECT_TRUE(contactoCv(HojaDeVida{}).empty());
}

TEST(cv_test, template_ids_and_labels) {
  const struct {
    std::string id, etiqueta;
  } esperadas[] = {{"clasica", "Clásica"},
                   {"moderna", "Moderna"},
                   {"minimal", "Minimal"},
                   {"tecnica", "Técnica"}};
  // The loop indexes both arrays with one counter, so equal sizes must be certain before it
  // starts.
  ASSERT_EQ(std::size(esperadas), kPlantillasCv.size());
  for (std::size_t i = 0; i < kPlantillasCv.size(); ++i) {
    EXPECT_EQ(kPlantillasCv[i].id, esperadas[i].id);
    EXPECT_EQ(kPlantillasCv[i].etiqueta, esperadas[i].etiqueta);
    // Both directions are checked against the table, so an id read to its template and written
    // again gives the same id.
    EXPECT_EQ(leerPlantillaCv(esperadas[i].id), kPlantillasCv[i].plantilla);
    EXPECT_EQ(idPlantillaCv(kPlantillasCv[i].plantilla), esperadas[i].id);
  }
  // Ids match exactly: another case, an accent or a trailing space gives no value. It is leerCv
  // that turns such an id into clasica.
  for (const char* otra : {"", "Clasica", "clásica", "moderna "}) {
    EXPECT_FALSE(leerPlantillaCv(otra).has_value()) << otra;
  }
}

}  // namespace
}  // namespace ventola
