/*
 * Checks how the business profile feeds the screens, how a record copies the issuer block, and
 * which logo files are accepted. camposEmisor maps a profile to the fields of one screen,
 * copiaEmisor drops the logo from a block, and validarLogo judges a data URL and returns a flag
 * with the message to show. The first two are compared as written JSON text, so the order of
 * members counts as well as their values.
 */
#include "ventola/emisor.hpp"

#include <gtest/gtest.h>

#include <string>

#include "pdf_apoyo.hpp"

namespace ventola {
namespace {

// The result is dereferenced without a check, so each literal given to it has to be valid JSON.
Json json(std::string_view texto) { return *leerJson(texto); }

TEST(emisor_test, each_screen_takes_its_fields_from_the_profile) {
  const Json completo =
      json(R"({"nombre":"Ferretería Luz","ruc":"1790012345001","direccion":"Av. Amazonas",)"
           R"("telefono":"0991234567","email":"luz@correo.ec","logo":"data:image/png;base64,AA"})");
  // An expected "{}" means that the screen gets nothing from the profile. The editing screens
  // differ for an empty object: proforma with {} still gets the full block of blank fields, but
  // with null or a list it gets none.
  const struct {
    std::string herramienta;
    Json perfil;
    std::string esperado;
  } casos[] = {
      {"recibo", completo, R"({"emisor":"Ferretería Luz"})"},
      {"cobro", completo, R"({"acreedor":"Ferretería Luz"})"},
      {"pagare", completo, R"({"acreedor":"Ferretería Luz"})"},
      {"nomina", completo, R"({"empresa":"Ferretería Luz"})"},
      {"whatsapp", completo, R"({"negocio":"Ferretería Luz"})"},
      {"finiquito", completo, R"({"empleador":"Ferretería Luz","rucEmpleador":"1790012345001"})"},
      {"finiquito", json(R"({"nombre":"Luz"})"), R"({"empleador":"Luz"})"},
      // A RUC without a name: the settlement record takes neither.
      {"finiquito", json(R"({"ruc":"1790012345001"})"), "{}"},
      {"recibo", json(R"({"nombre":""})"), "{}"},
      {"recibo", json(R"({"nombre":null})"), "{}"},
      {"recibo", json(R"({"nombre":1234})"), R"({"emisor":"1234"})"},
      // No profile, or one that is not an object: every reader keeps its defaults.
      {"recibo", nullptr, "{}"},
      {"proforma", nullptr, "{}"},
      {"proforma", json(R"(["Luz"])"), "{}"},
      {"recibo", json(R"("Luz")"), "{}"},
      // Screens that do not read the profile.
      {"carta", completo, "{}"},
      {"contrato", completo, "{}"},
      {"liquidacion", completo, "{}"},
      {"", completo, "{}"},
      // The editing screens take every field over the empty defaults, added keys kept.
      {"proforma", completo,
       R"({"emisor":{"nombre":"Ferretería Luz","ruc":"1790012345001","direccion":"Av. Amazonas",)"
       R"("telefono":"0991234567","email":"luz@correo.ec","logo":"data:image/png;base64,AA"}})"},
      {"catalogo", json(R"({"web":"luz.ec","nombre":"Luz","ruc":1790012345001})"),
       R"({"emisor":{"nombre":"Luz","ruc":"1790012345001","direccion":"","telefono":"",)"
       R"("email":"","logo":"","web":"luz.ec"}})"},
      {"proforma", json("{}"),
       R"({"emisor":{"nombre":"","ruc":"","direccion":"","telefono":"","email":"","logo":""}})"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.herramienta + " " + c.perfil.dump());
    // Order shows in the catalogo case: web comes first in the profile but last in the result,
    // after the default fields, and the numeric ruc is written as text.
    EXPECT_EQ(escribirJson(camposEmisor(c.herramienta, c.perfil)), c.esperado);
  }
}

TEST(emisor_test, a_record_keeps_the_block_without_its_logo) {
  const struct {
    std::string bloque, esperado;
  } casos[] = {
      {R"({"nombre":"Luz","logo":"data:image/png;base64,AA","ruc":"1","web":"luz.ec"})",
       R"({"nombre":"Luz","ruc":"1","web":"luz.ec"})"},
      {R"({"nombre":"Luz"})", R"({"nombre":"Luz"})"},
      {R"({"logo":""})", "{}"},
      {"null", "{}"},
      {R"("Luz")", "{}"},
      {"[1,2]", "{}"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.bloque);
    // Besides the logo nothing changes, so the unknown member web stays and keeps its place. A
    // block that is not an object gives an empty object, not null.
    EXPECT_EQ(escribirJson(copiaEmisor(json(c.bloque))), c.esperado);
  }
}

TEST(emisor_test, only_whole_png_or_jpeg_logos_within_the_size_limit_are_taken) {
  const std::string png = prueba::png(60, 20, 4);
  const std::string jpeg = prueba::leerArchivo(prueba::carpetaFixtures() / "color.jpg");
  // Stored deflate keeps the file as big as its pixels: 4 × 400 × 330 bytes.
  const std::string pesado = prueba::png(400, 330, 4);
  // The pixels alone take 528,000 bytes. If the limit were raised above the size of this file, the
  // test would stop here and not report a misleading result in the case demasiado_grande.
  ASSERT_GT(pesado.size(), kMaxBytesLogo);
  // Four messages tell the failures apart: noLeible for a data URL that is broken or has no
  // content, tipo for bytes of another format, danada for a PNG cut short, and grande for a sound
  // image over the limit.
  const std::string noLeible = "No se pudo leer el archivo. Elige una imagen PNG o JPG.";
  const std::string tipo = "El logo debe ser una imagen PNG o JPG.";
  const std::string danada = "La imagen está dañada o no se puede leer. Prueba con otro archivo.";
  const std::string grande = "El logo pesa más de 500 KB. Elige una imagen más liviana.";
  const struct {
    std::string nombre, dataUrl;
    ValidacionLogo esperado;
  } casos[] = {
      {"png", prueba::dataUrl("image/png", png), {true, ""}},
      {"jpeg", prueba::dataUrl("image/jpeg", jpeg), {true, ""}},
      // The bytes decide, not the declared type.
      {"png_declarado_jpeg", prueba::dataUrl("image/jpeg", png), {true, ""}},
      {"gif",
       prueba::dataUrl("image/gif", std::string("GIF89a\x01\0\x01\0\0\0\0;", 13)),
       {false, tipo}},
      {"svg",
       prueba::dataUrl("image/svg+xml", "<svg xmlns='http://www.w3.org/2000/svg'/>"),
       {false, tipo}},
      {"texto", prueba::dataUrl("text/plain", "hola"), {false, tipo}},
      {"png_truncado",
       prueba::dataUrl("image/png", png.substr(0, png.size() - 30)),
       {false, danada}},
      {"base64_roto", "data:image/png;base64,iVBOR***", {false, noLeible}},
      {"vacio", "", {false, noLeible}},
      {"archivo_vacio", "data:image/png;base64,", {false, noLeible}},
      {"demasiado_grande", prueba::dataUrl("image/png", pesado), {false, grande}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The comparison covers the message too, so an accepted logo must come with an empty one and a
    // rejected logo with the right reason.
    EXPECT_EQ(validarLogo(c.dataUrl), c.esperado);
  }
}

}  // namespace
}  // namespace ventola
