/*
 * Writes the wording of a settlement record and decides when its figures may be computed. The
 * amounts come from the liquidation engine; the texts here only have to agree with them, above all
 * on the reason for leaving.
 */
#include "ventola/acta.hpp"

#include "ventola/fechas.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

// Only the worker's name is required on top of a complete calculation; the other party details may
// be blank.
bool actaLista(const EntradaActa& e) {
  return !e.trabajador.empty() && estadoEntrada(e.calculo) == EstadoEntrada::completa;
}

// Anything short of complete gives a default, empty result, so the engine runs only with pay in
// range and an exit date after the entry.
ResultadoLiquidacion liquidacionActa(const EntradaActa& e, const TasasLegales& tasas) {
  if (estadoEntrada(e.calculo) != EstadoEntrada::completa) return {};
  return calcularLiquidacion(e.calculo, tasas);
}

std::string fraseMotivo(std::string_view motivo) {
  const auto motivos = motivosSalida();
  for (const auto& m : motivos) {
    if (m.valor == motivo) return std::string(m.frase);
  }
  // The engine computes any other cause as a resignation; the declaration
  // must not name a cause the figures do not follow.
  for (const auto& m : motivos) {
    // An unknown reason takes the resignation's phrase from the same table, so both cases share
    // one wording.
    if (m.valor == "renuncia") return std::string(m.frase);
  }
  return "renuncia voluntaria";
}

std::string textoActa(const EntradaActa& e) {
  constexpr std::string_view kAntes =
      "El TRABAJADOR declara haber recibido del EMPLEADOR, a entera satisfacción, los valores "
      "detallados en la presente acta por concepto de liquidación de haberes por la "
      "terminación de la relación laboral mediante ";
  constexpr std::string_view kDespues =
      ". En consecuencia, las partes declaran no tener reclamo alguno pendiente entre sí y se "
      "otorgan el más amplio y total finiquito. Documento referencial; no reemplaza el Acta "
      "de Finiquito del Sistema Único de Trabajo (SUT) del Ministerio del Trabajo.";
  const std::string motivo = fraseMotivo(e.calculo.motivo);
  // Written on every keystroke of the form: one allocation, not one per piece.
  std::string texto;
  texto.reserve(kAntes.size() + motivo.size() + kDespues.size());
  return texto.append(kAntes).append(motivo).append(kDespues);
}

std::string lugarFechaActa(const EntradaActa& e) {
  return oGuion(e.ciudad) + ", " + oGuion(fechaLarga(e.fecha));
}

// tiempo is not derived here: it must come from the same two dates, or the line contradicts
// itself. paraPdf changes the wording of the reason and nothing else.
std::string periodoActa(const EntradaActa& e, const TiempoServicio& tiempo, bool paraPdf) {
  const std::string motivo =
      paraPdf ? oGuion(etiquetaMotivoPdf(e.calculo.motivo)) : fraseMotivo(e.calculo.motivo);
  return "Periodo: " + oGuion(e.calculo.fechaIngreso) + " a " + oGuion(e.calculo.fechaSalida) +
         " " + textoTiempoServicio(tiempo) + ". Motivo: " + motivo + ".";
}

}  // namespace ventola
