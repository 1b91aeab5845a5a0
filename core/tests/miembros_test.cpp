#include "ventola/miembros.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ventola {
namespace {

// Every tool reads its records with these; a text member that arrives as a
// number keeps what it held (600 → "600"), as the screens' own String() would.
TEST(miembros_test, lenient_member_readers) {
  const Json registro = leerJson(R"({"texto":"Ana","numero":600,"decimal":0.1,"negativo":-0.0,
      "si":true,"no":false,"nulo":null,"lista":[1,null,"b",[2,3]],"listaObjeto":[{"a":1},"b"],"objeto":{"a":1},
      "numeroTexto":" 482.5 ","coma":"1,5","siTexto":"true","uno":1})")
                            .value();
  const struct {
    std::string nombre;
    std::string texto;
    double numero;
    bool siNo;
  } casos[] = {
      {"texto", "Ana", 0, false},      {"numero", "600", 600, false},
      {"decimal", "0.1", 0.1, false},  {"negativo", "0", 0, false},
      {"si", "true", 0, true},         {"no", "false", 0, false},
      {"nulo", "", 0, false},          {"lista", "1,,b,2,3", 0, false},
      {"objeto", "", 0, false},  // not "[object Object]"
      {"listaObjeto", ",b", 0, false}, {"numeroTexto", " 482.5 ", 482.5, false},
      {"coma", "1,5", 1.5, false},     {"siTexto", "true", 0, false},
      {"uno", "1", 1, false},          {"falta", "", 0, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(textoDe(registro, c.nombre), c.texto);
    EXPECT_EQ(numeroDe(registro, c.nombre), c.numero);
    EXPECT_EQ(siNoDe(registro, c.nombre), c.siNo);
  }
  // Only an absent member takes the default; null is a value the form held.
  EXPECT_EQ(textoDe(registro, "falta", "ninguna"), "ninguna");
  EXPECT_EQ(textoDe(registro, "nulo", "ninguna"), "");
  // Not an object: every member is absent.
  for (const char* otro : {"[1,2]", "\"texto\"", "null", "7"}) {
    const Json v = leerJson(otro).value();
    EXPECT_EQ(miembro(v, "0"), nullptr) << otro;
    EXPECT_EQ(textoDe(v, "a", "d"), "d") << otro;
    EXPECT_EQ(numeroDe(v, "a"), 0) << otro;
  }
}

}  // namespace
}  // namespace ventola
