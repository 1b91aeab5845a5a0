/*
 * Checks how form data in JSON becomes the wording of two documents, a letter that ends a job and
 * a request for payment, and how the same form becomes a record to store. For the wording, each
 * form is parsed, read into a struct by leerCarta or leerCobro, and passed on to one function for
 * the body paragraphs or another for the title, heading and signature texts. The record functions
 * take the JSON directly, together with the new id. Many forms are incomplete or hold the wrong
 * types, because reading has to fall back to defaults and still give a document. Expected texts
 * are compared exactly, so a change of wording has to be made here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ventola/carta.hpp"
#include "ventola/cobro.hpp"

namespace ventola {
namespace {

using Parrafos = std::vector<std::string>;

// The parse result is dereferenced unchecked, so the text must be well-formed JSON. It need not be
// an object: null, 7 and [1,2] are used below as forms too.
Json json(std::string_view texto) { return *leerJson(texto); }

// Present in every letter whatever its kind. It follows the reason if there is one, otherwise the
// opening paragraph.
const std::string kEntrega =
    "Quedo a disposición para coordinar la entrega de mis funciones y los trámites de salida "
    "correspondientes.";
// Closes the letter unless the form turns it off.
const std::string kGracias =
    "Agradezco la oportunidad y la confianza brindadas durante este tiempo.";

// The opening and the hand-over paragraph are fixed parts; the reason and the thanks are optional,
// so a letter has two to four paragraphs. Inside the opening, a missing cédula or last day takes
// its connecting words away with it, which leaves no gap or dangling comma. An empty reason counts
// as no reason.
TEST(carta_test, paragraphs_follow_kind_cedula_last_day_reason_and_thanks) {
  const struct {
    // Values of another type are turned into text where they can be: the number 42 as the worker
    // prints as 42. The kind must match exactly, so "DESAHUCIO" in capitals gives a resignation.
    std::string nombre, formulario;
    Parrafos parrafos;
  } casos[] = {
      {"renuncia_con_cedula_y_ultimo_dia",
       R"({"tipo":"renuncia","trabajador":"María Pérez","cedula":"1712345678","cargo":"Cajera",
           "empresa":"Comercial Andes","ultimoDia":"2026-08-31","agradecimiento":true})",
       {"Yo, María Pérez, con cédula de identidad N.º 1712345678, que me desempeño como Cajera "
        "en Comercial Andes, por medio de la presente comunico mi decisión de renunciar "
        "voluntariamente al cargo que vengo ocupando, siendo mi último día de labores el 31 de "
        "agosto de 2026.",
        kEntrega, kGracias}},
      {"desahucio_sin_ultimo_dia",
       R"({"tipo":"desahucio","trabajador":"Luis Mora","cargo":"Bodeguero","empresa":"Ferro S.A.",
           "agradecimiento":true})",
       {"Yo, Luis Mora, que me desempeño como Bodeguero en Ferro S.A., por medio de la presente "
        "notifico mi decisión de dar por terminada la relación laboral mediante desahucio, "
        "conforme a lo establecido en el Código del Trabajo.",
        kEntrega, kGracias}},
      {"dos_parrafos_sin_motivo_ni_gracias",
       R"({"tipo":"renuncia","trabajador":"Ana","cargo":"Chef","empresa":"Sabor",
           "motivo":"","agradecimiento":false})",
       {"Yo, Ana, que me desempeño como Chef en Sabor, por medio de la presente comunico mi "
        "decisión de renunciar voluntariamente al cargo que vengo ocupando.",
        kEntrega}},
      {"cuatro_parrafos_con_motivo_y_gracias",
       R"({"tipo":"renuncia","trabajador":"Ana","cargo":"Chef","empresa":"Sabor",
           "motivo":"motivos personales","agradecimiento":true})",
       {"Yo, Ana, que me desempeño como Chef en Sabor, por medio de la presente comunico mi "
        "decisión de renunciar voluntariamente al cargo que vengo ocupando.",
        "El motivo de esta decisión es: motivos personales.", kEntrega, kGracias}},
      // A hand-off without the switch keeps the thanks; the empty fields read "—".
      {"vacia",
       "{}",
       {"Yo, —, que me desempeño como — en —, por medio de la presente comunico mi decisión de "
        "renunciar voluntariamente al cargo que vengo ocupando.",
        kEntrega, kGracias}},
      // Only the value false turns the thanks off; a date that is not one is printed as typed.
      {"textos_raros",
       R"({"tipo":"DESAHUCIO","trabajador":42,"cargo":"x","empresa":"y",
           "ultimoDia":"2026-02-31x","agradecimiento":"false"})",
       {"Yo, 42, que me desempeño como x en y, por medio de la presente comunico mi decisión de "
        "renunciar voluntariamente al cargo que vengo ocupando, siendo mi último día de labores "
        "el 2026-02-31x.",
        kEntrega, kGracias}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Comparing the whole vector also checks the number of paragraphs and their order.
    EXPECT_EQ(textoCarta(leerCarta(json(c.formulario))), c.parrafos);
  }
}

// Missing fields show up in two ways. Worker, company and city print "—", since their place in the
// letter stays visible, while the representative and the cédula give an empty string without
// "Señor(a)" or "C.I.". A missing date leaves the city with its comma and space, "Quito, ", and an
// impossible one such as 2026-13-01 is printed as typed.
TEST(carta_test, title_heading_and_signature_texts) {
  const struct {
    std::string formulario, titulo, lugarFecha, representante, empresa, trabajador, cedula;
    // The first case is ready without a last day or a reason. The second has a worker and a post
    // but no company, and is not.
    bool listo;
  } casos[] = {
      {R"({"tipo":"desahucio","ciudad":"Quito","fecha":"2026-07-08","trabajador":"Ana",
           "cedula":"0102","cargo":"Chef","empresa":"Sabor","representante":"Juan Vela"})",
       "AVISO DE DESAHUCIO", "Quito, 8 de julio de 2026", "Señor(a) Juan Vela", "Sabor", "Ana",
       "C.I. 0102", true},
      {R"({"tipo":"otra","ciudad":"Quito","trabajador":"Ana","cargo":"Chef"})",
       "RENUNCIA VOLUNTARIA", "Quito, ", "", "—", "Ana", "", false},
      {R"({"tipo":null,"fecha":"2026-13-01"})", "RENUNCIA VOLUNTARIA", "—, 2026-13-01", "", "—",
       "—", "", false},
      {"[1,2]", "RENUNCIA VOLUNTARIA", "—, ", "", "—", "—", "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.formulario);
    // A form that is not an object, such as [1,2], is read as a letter with nothing filled in.
    const TextosCarta t = textosCarta(leerCarta(json(c.formulario)));
    EXPECT_EQ(t.titulo, c.titulo);
    EXPECT_EQ(t.lugarFecha, c.lugarFecha);
    EXPECT_EQ(t.representante, c.representante);
    EXPECT_EQ(t.empresa, c.empresa);
    EXPECT_EQ(t.trabajador, c.trabajador);
    EXPECT_EQ(t.cedula, c.cedula);
    EXPECT_EQ(t.listo, c.listo);
  }
}

// The input order does not matter: known fields come first in a fixed order, then members the form
// does not know, such as "extra", then the id. The id passed in replaces the form's own "viejo"
// instead of standing beside it.
TEST(carta_test, record_keeps_field_order_added_members_and_id_last) {
  const Json r = registroCarta(
      json(R"({"extra":1,"firma":"f","trabajador":"Ana","id":"viejo","agradecimiento":false})"),
      "c-1");
  // Compared as text because the order of the members is part of what is checked.
  EXPECT_EQ(escribirJson(r),
            R"({"tipo":"renuncia","trabajador":"Ana","cedula":"","cargo":"","empresa":"",)"
            R"("representante":"","ciudad":"","fecha":"","ultimoDia":"","motivo":"",)"
            R"("agradecimiento":false,"firma":"f","extra":1,"id":"c-1"})");
  // Missing fields take the form's defaults, so the stored letter reads back the same.
  const Json vacio = registroCarta(json("null"), "c-2");
  EXPECT_EQ(vacio["agradecimiento"], true);
  // The defaults written to the record and those of a fresh Carta must agree. If the thanks
  // defaulted to true in one and false in the other, the two letters would differ by a paragraph.
  EXPECT_EQ(textoCarta(leerCarta(vacio)), textoCarta(Carta{}));
}

// The second and third paragraphs are fixed for each tone; the amount, concept and due date appear
// only in the first.
const std::string kSegundoCordial =
    "Le agradeceremos realizar el pago a la brevedad o comunicarse con nosotros para coordinarlo.";
const std::string kTerceroCordial =
    "Si ya efectuó el pago, por favor haga caso omiso de este mensaje y reciba nuestro "
    "agradecimiento.";
const std::string kSegundoFirme =
    "A la fecha no hemos registrado su pago, por lo que le solicitamos regularizarlo de manera "
    "inmediata.";
const std::string kTerceroFirme =
    "De no recibir el pago en los próximos días, nos veremos en la necesidad de iniciar las "
    "gestiones de cobro que correspondan.";

// The amount is printed with two decimals, so the text "-12.5" becomes $ -12.50, and one that
// cannot be read, "1,5 dólares", becomes $ 0.00. A missing concept prints "—", but a missing due
// date drops its whole phrase.
TEST(cobro_test, tone_builds_all_three_paragraphs) {
  const struct {
    std::string nombre, formulario;
    Parrafos parrafos;
  } casos[] = {
      {"cordial_factura_con_vencimiento",
       R"({"tono":"cordial","monto":150,"concepto":"Factura 001",
           "fechaVencimiento":"2026-06-30"})",
       {"Esperamos que se encuentre bien. Le recordamos cordialmente que mantiene un saldo "
        "pendiente de $ 150.00 por concepto de Factura 001 con vencimiento el 30 de junio de "
        "2026.",
        kSegundoCordial, kTerceroCordial}},
      {"firme_sin_vencimiento_ni_concepto",
       R"({"tono":"firme","monto":150})",
       {"Por medio de la presente le requerimos el pago del valor pendiente de $ 150.00 por "
        "concepto de —.",
        kSegundoFirme, kTerceroFirme}},
      // The amount by numeric reading; anything but "firme" is cordial.
      {"texto_negativo_y_tono_raro",
       R"({"tono":"FIRME","monto":"-12.5","concepto":7,"fechaVencimiento":"31/12/2026"})",
       {"Esperamos que se encuentre bien. Le recordamos cordialmente que mantiene un saldo "
        "pendiente de $ -12.50 por concepto de 7 con vencimiento el 31/12/2026.",
        kSegundoCordial, kTerceroCordial}},
      {"monto_ilegible",
       R"({"tono":"firme","monto":"1,5 dólares"})",
       {"Por medio de la presente le requerimos el pago del valor pendiente de $ 0.00 por "
        "concepto de —.",
        kSegundoFirme, kTerceroFirme}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Paragraphs are built even for a negative or unreadable amount; whether the document can be
    // used is told separately by listo.
    EXPECT_EQ(textoCobro(leerCobro(json(c.formulario))), c.parrafos);
  }
}

// The amount may come as text: "0.01" is enough to be ready. Zero, negative amounts and "1e999",
// which is beyond the range of a double, are not, and neither is 0.000000001, which is above zero
// but comes to 0.00 at two decimals. An empty creditor or a missing debtor also prevents it.
TEST(cobro_test, title_greeting_and_readiness) {
  const struct {
    std::string formulario, titulo, saludo, lugarFecha, acreedor;
    bool listo;
  } casos[] = {
      {R"({"tono":"firme","acreedor":"Luz","deudor":"Ana","monto":"0.01","ciudad":"Loja",
           "fecha":"2026-06-30"})",
       "NOTIFICACIÓN DE COBRO", "Estimado(a) Ana:", "Loja, 30 de junio de 2026", "Luz", true},
      {R"({"acreedor":"Luz","deudor":"Ana","monto":0})", "RECORDATORIO DE PAGO",
       "Estimado(a) Ana:", "—, ", "Luz", false},
      {R"({"acreedor":"Luz","deudor":"Ana","monto":0.000000001})", "RECORDATORIO DE PAGO",
       "Estimado(a) Ana:", "—, ", "Luz", false},
      {R"({"acreedor":"Luz","deudor":"Ana","monto":-3})", "RECORDATORIO DE PAGO",
       "Estimado(a) Ana:", "—, ", "Luz", false},
      {R"({"acreedor":"Luz","deudor":"Ana","monto":"1e999"})", "RECORDATORIO DE PAGO",
       "Estimado(a) Ana:", "—, ", "Luz", false},
      {R"({"acreedor":"","deudor":"Ana","monto":5})", "RECORDATORIO DE PAGO",
       "Estimado(a) Ana:", "—, ", "—", false},
      {R"({"acreedor":"Luz","monto":5})", "RECORDATORIO DE PAGO", "Estimado(a) —:", "—, ", "Luz",
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.formulario);
    const TextosCobro t = textosCobro(leerCobro(json(c.formulario)));
    EXPECT_EQ(t.titulo, c.titulo);
    EXPECT_EQ(t.saludo, c.saludo);
    EXPECT_EQ(t.lugarFecha, c.lugarFecha);
    EXPECT_EQ(t.acreedor, c.acreedor);
    EXPECT_EQ(t.listo, c.listo);
  }
}

// Same layout as the letter's record. The amount is stored as the form gave it, here the text
// "25", and is not converted to a number.
TEST(cobro_test, record_keeps_field_order_added_members_and_id_last) {
  const Json r =
      registroCobro(json(R"({"origen":"asistente","monto":"25","deudor":"Ana","id":"x"})"), "k-1");
  EXPECT_EQ(
      escribirJson(r),
      R"({"acreedor":"","deudor":"Ana","monto":"25","concepto":"","fechaVencimiento":"",)"
      R"("ciudad":"","fecha":"","tono":"cordial","firma":"","origen":"asistente","id":"k-1"})");
  // A bare number is no form, so every field takes its default and nothing of the 7 is kept. The
  // default amount is the number 0, not an empty text.
  EXPECT_EQ(escribirJson(registroCobro(json("7"), "k-2")),
            R"({"acreedor":"","deudor":"","monto":0,"concepto":"","fechaVencimiento":"",)"
            R"("ciudad":"","fecha":"","tono":"cordial","firma":"","id":"k-2"})");
}

}  // namespace
}  // namespace ventola
