/*
 * Fixes the WhatsApp message templates and the click-to-chat links character by character.
 * plantillasWhatsapp() lists the templates and the fields each one uses, textoPlantilla() fills
 * one from a JSON object of fields, and enlaceWhatsapp() turns a phone number and any message into
 * a link. The template tests share one filled set of fields, kLlenos, and compare it with empty
 * input, where an ellipsis stands in for each missing value.
 */
#include "ventola/whatsapp.hpp"

#include <gtest/gtest.h>

namespace ventola {
namespace {

// Dereferences the parse result directly, so the text passed in must be valid JSON.
Json leer(const char* texto) { return *leerJson(texto); }

// Fills every field the templates name, so one object serves them all. The amount is text and the
// date is in ISO form; both are expected in the messages exactly as written here.
const char* const kLlenos = R"({"cliente":"Ana","negocio":"Panadería Luz","monto":"25.50",
  "concepto":"la factura 12","fecha":"2026-03-15","link":"https://x.ec/p"})";

// The order inside usa counts too: cobro lists monto before concepto, pago the other way round.
TEST(whatsapp_test, templates_in_order_with_their_fields) {
  const auto p = plantillasWhatsapp();
  // The loop below indexes the six rows of esperadas by p.size(), so a different count must end
  // the test here.
  ASSERT_EQ(p.size(), 6u);
  const struct {
    std::string_view id, label;
    std::vector<std::string_view> usa;
  } esperadas[] = {
      {"cobro", "Cobro", {"cliente", "negocio", "monto", "concepto"}},
      {"proforma", "Proforma enviada", {"cliente", "negocio", "monto", "link"}},
      {"pedido", "Pedido confirmado", {"cliente", "negocio", "monto"}},
      {"gracias", "Gracias por tu compra", {"cliente", "negocio"}},
      {"cita", "Recordatorio de cita", {"cliente", "negocio", "fecha"}},
      {"pago", "Datos de pago", {"cliente", "negocio", "concepto", "monto"}},
  };
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_EQ(p[i].id, esperadas[i].id);
    EXPECT_EQ(p[i].label, esperadas[i].label);
    EXPECT_EQ(std::vector<std::string_view>(p[i].usa.begin(), p[i].usa.end()), esperadas[i].usa);
  }
}

// Absent members and empty strings must give the same text. The ellipsis replaces only the value,
// so the dollar sign stays and an empty amount reads "$…". The link of proforma is the exception:
// when empty, it disappears together with the line break before it.
TEST(whatsapp_test, every_template_filled_and_empty) {
  const struct {
    const char* id;
    std::string lleno, vacio;
  } casos[] = {
      {"cobro",
       "Hola Ana, le escribo de Panadería Luz. Le recuerdo amablemente que tiene un saldo "
       "pendiente de $25.50 por la factura 12. ¿Lo podemos coordinar? Muchas gracias.",
       "Hola …, le escribo de …. Le recuerdo amablemente que tiene un saldo pendiente de $… por "
       "…. ¿Lo podemos coordinar? Muchas gracias."},
      {"proforma",
       "Hola Ana, gracias por su interés. Le envío la proforma de Panadería Luz por un total de "
       "$25.50. Cualquier duda quedo a sus órdenes.\nhttps://x.ec/p",
       "Hola …, gracias por su interés. Le envío la proforma de … por un total de $…. Cualquier "
       "duda quedo a sus órdenes."},
      {"pedido",
       "Hola Ana, confirmamos su pedido en Panadería Luz. El total es $25.50. Le avisamos en "
       "cuanto esté listo. ¡Gracias por su compra!",
       "Hola …, confirmamos su pedido en …. El total es $…. Le avisamos en cuanto esté listo. "
       "¡Gracias por su compra!"},
      {"gracias",
       "Hola Ana, gracias por su compra en Panadería Luz. Fue un gusto atenderle. Si quedó "
       "conforme, nos ayudaría mucho que nos recomiende. ¡Que esté muy bien!",
       "Hola …, gracias por su compra en …. Fue un gusto atenderle. Si quedó conforme, nos "
       "ayudaría mucho que nos recomiende. ¡Que esté muy bien!"},
      {"cita",
       "Hola Ana, le recordamos su cita en Panadería Luz para el 2026-03-15. Si no puede "
       "asistir, por favor avísenos con tiempo. ¡Le esperamos!",
       "Hola …, le recordamos su cita en … para el …. Si no puede asistir, por favor avísenos "
       "con tiempo. ¡Le esperamos!"},
      {"pago",
       "Hola Ana, para completar su compra en Panadería Luz (total $25.50) puede pagar a: la "
       "factura 12. Por favor envíe el comprobante por este medio. ¡Gracias!",
       "Hola …, para completar su compra en … (total $…) puede pagar a: …. Por favor envíe el "
       "comprobante por este medio. ¡Gracias!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(textoPlantilla(c.id, leer(kLlenos)), c.lleno);
    EXPECT_EQ(textoPlantilla(c.id, leer("{}")), c.vacio);
    EXPECT_EQ(
        textoPlantilla(
            c.id,
            leer(R"({"cliente":"","negocio":"","monto":"","concepto":"","fecha":"","link":""})")),
        c.vacio);
  }
}

// Values are trimmed, and one made only of spaces counts as empty. The amount is neither rounded
// nor padded: "1234.567" stays as it is, and the number 25.5 prints as 25.5, not 25.50. No case
// gives negocio, hence the ellipsis after "pedido en" in each.
TEST(whatsapp_test, placeholder_values) {
  const struct {
    const char* caso;
    const char* campos;
    std::string esperado;
  } casos[] = {
      {"espacios alrededor", R"({"cliente":"  Ana  ","monto":" 25.50 "})",
       "Hola Ana, confirmamos su pedido en …. El total es $25.50."},
      {"solo espacios", R"({"cliente":"   ","monto":"  "})",
       "Hola …, confirmamos su pedido en …. El total es $…."},
      {"monto sin redondear", R"({"cliente":"A","monto":"1234.567"})",
       "Hola A, confirmamos su pedido en …. El total es $1234.567."},
      {"monto numérico", R"({"cliente":"A","monto":25.5})",
       "Hola A, confirmamos su pedido en …. El total es $25.5."},
      {"nulos", R"({"cliente":null,"monto":null})",
       "Hola …, confirmamos su pedido en …. El total es $…."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Only the opening is compared, since the rest of the pedido text holds no fields. The full
    // message is streamed because a failing EXPECT_TRUE would print just "false".
    EXPECT_TRUE(textoPlantilla("pedido", leer(c.campos)).starts_with(c.esperado))
        << textoPlantilla("pedido", leer(c.campos));
  }
  // The link stands as typed, spaces and all; only an empty one is left out.
  EXPECT_TRUE(textoPlantilla("proforma", leer(R"({"link":" https://x.ec "})"))
                  .ends_with("órdenes.\n https://x.ec "));
  // An unknown template id gives an empty text, not an error.
  EXPECT_EQ(textoPlantilla("otra", leer(kLlenos)), "");
  // Fields that are not an object read like an object without members.
  EXPECT_EQ(textoPlantilla("cobro", leer("null")), textoPlantilla("cobro", leer("{}")));
}

// Only the digits of the number are kept, and a leading 0 gives way to 593: "099 123 4567" becomes
// 0991234567, then 593991234567. A number without a leading 0 is left alone, so 991234567 gets no
// country code. With no digits at all, the link carries only the message. The message is
// percent-encoded byte by byte as UTF-8, as encodeURIComponent does: a space becomes %20, "…"
// becomes %E2%80%A6, and -_.!~*'() stay as they are.
TEST(whatsapp_test, click_to_chat_links) {
  const struct {
    std::string numero, mensaje, enlace;
  } casos[] = {
      {"", "Hola", "https://wa.me/?text=Hola"},
      {"sin dígitos", "Hola", "https://wa.me/?text=Hola"},
      {"099 123 4567", "Hola", "https://wa.me/593991234567?text=Hola"},
      {"+593 99 123 4567", "", "https://wa.me/593991234567?text="},
      {"991234567", "a", "https://wa.me/991234567?text=a"},
      {"0991234567", "Hola & adiós, ¿sí?\nhttps://x.ec/p?a=1",
       "https://wa.me/593991234567?text=Hola%20%26%20adi%C3%B3s%2C%20%C2%BFs%C3%AD%3F%0Ahttps%3A%"
       "2F%2Fx.ec%2Fp%3Fa%3D1"},
      {"0", "-_.!~*'()…", "https://wa.me/593?text=-_.!~*'()%E2%80%A6"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(enlaceWhatsapp(c.numero, c.mensaje), c.enlace);
  }
}

}  // namespace
}  // namespace ventola
