// The four contract templates: their data fields and their clauses, word for
// word. In a clause, {x} is the value of x and {$x} its dollar value.

#include <array>

#include "ventola/contrato.hpp"

namespace ventola {

namespace {

using Clausula = std::array<std::string_view, 2>;

// Each entry gives a key, a label and a type. The key must equal the placeholder in the clauses,
// since sustituir looks it up in extra; a misspelt one prints a dash. The type "date" makes inicio
// print through fechaLarga.
constexpr std::array<CampoContrato, 5> kCamposTrabajo{{
    {"cargo", "Cargo", ""},
    {"sueldo", "Sueldo mensual (USD)", "number"},
    {"jornada", "Jornada (ej. 40 horas semanales)", ""},
    {"plazo", "Plazo (ej. indefinido, eventual)", ""},
    {"inicio", "Fecha de inicio", "date"},
}};

// The order here sets the ordinals: LUGAR, fifth, is headed "QUINTA. LUGAR". Its {ciudad} has no
// entry in kCamposTrabajo because sustituir takes it from the contract.
constexpr std::array<Clausula, 6> kClausulasTrabajo{{
    {"OBJETO",
     "El TRABAJADOR se obliga a prestar sus servicios lícitos y personales bajo relación de "
     "dependencia en el cargo de {cargo}, cumpliendo las funciones propias del mismo y las "
     "disposiciones del EMPLEADOR."},
    {"JORNADA",
     "La jornada de trabajo será de {jornada}, conforme a lo establecido en el Código del "
     "Trabajo."},
    {"REMUNERACIÓN",
     "El TRABAJADOR percibirá una remuneración mensual de {$sueldo}, más los beneficios de ley "
     "(décimo tercero, décimo cuarto, vacaciones y aportes al IESS)."},
    {"PLAZO E INICIO",
     "El presente contrato es a {plazo} y rige a partir del {inicio}. Podrá pactarse un período "
     "de prueba de hasta noventa días conforme a la ley."},
    {"LUGAR", "El trabajo se prestará en la ciudad de {ciudad}."},
    {"LEGISLACIÓN",
     "En todo lo no previsto, las partes se sujetan al Código del Trabajo del Ecuador y a la "
     "competencia de las autoridades laborales."},
}};

// Type "number" does not by itself mean money: meses is a number too, and only the $ in the clause
// adds "USD ".
constexpr std::array<CampoContrato, 5> kCamposArriendo{{
    {"inmueble", "Inmueble (dirección)", ""},
    {"destino", "Destino (vivienda, local, etc.)", ""},
    {"canon", "Canon mensual (USD)", "number"},
    {"meses", "Plazo (meses)", "number"},
    {"garantia", "Garantía (USD)", "number"},
}};

// {$canon} and {$garantia} carry the dollar mark and {meses} does not. An amount of 0 prints as a
// dash, so a lease without a deposit shows "la suma de —".
constexpr std::array<Clausula, 6> kClausulasArriendo{{
    {"OBJETO",
     "EL ARRENDADOR da en arrendamiento a EL ARRENDATARIO el inmueble ubicado en {inmueble}, que "
     "será destinado a {destino}."},
    {"CANON",
     "El canon de arrendamiento es de {$canon} mensuales, que EL ARRENDATARIO pagará por "
     "mensualidades anticipadas."},
    // The term runs from the signing date; the lease has no start date of its own.
    {"PLAZO", "El plazo del arrendamiento es de {meses} meses, contados a partir del {fecha}."},
    {"GARANTÍA",
     "EL ARRENDATARIO entrega la suma de {$garantia} en calidad de garantía, que será devuelta al "
     "término del contrato si no existieren valores pendientes ni daños."},
    {"SERVICIOS Y CUIDADO",
     "Los servicios básicos corren por cuenta de EL ARRENDATARIO, salvo acuerdo en contrario. EL "
     "ARRENDATARIO cuidará el inmueble y lo devolverá en el estado en que lo recibió."},
    {"LEGISLACIÓN", "Las partes se someten a la Ley de Inquilinato y al Código Civil del Ecuador."},
}};

// Here plazo has no type, so whatever is typed, a term or a delivery date, prints as written. The
// work contract uses the same key, and both read the same member of extra.
constexpr std::array<CampoContrato, 3> kCamposServicios{{
    {"objeto", "Servicio a prestar", ""},
    {"honorarios", "Honorarios (USD)", "number"},
    {"plazo", "Plazo o entrega", ""},
}};

// The clauses spell out the roles, so they must match rolA and rolB in kPlantillas, which the
// opening paragraph defines.
constexpr std::array<Clausula, 5> kClausulasServicios{{
    {"OBJETO",
     "EL PRESTADOR se obliga a prestar a favor de EL CONTRATANTE los siguientes servicios: "
     "{objeto}."},
    {"HONORARIOS",
     "EL CONTRATANTE pagará por los servicios la suma de {$honorarios}, contra entrega y emisión "
     "del comprobante correspondiente."},
    {"PLAZO", "Los servicios se ejecutarán en el siguiente plazo: {plazo}."},
    {"INDEPENDENCIA",
     "Entre las partes no existe relación de dependencia laboral. EL PRESTADOR actúa de forma "
     "autónoma, con sus propios medios, y asume sus obligaciones tributarias."},
    {"LEGISLACIÓN", "Las partes se someten al Código Civil del Ecuador."},
}};

// Neither field is a number or a date, so a duration such as "2 años" goes into the clause with
// just its outer blanks trimmed.
constexpr std::array<CampoContrato, 2> kCamposNda{{
    {"objeto", "Sobre qué es la información confidencial", ""},
    {"duracion", "Duración de la confidencialidad (ej. 2 años)", ""},
}};

// "EL PARTE RECEPTORA" repeats the term exactly as textoContrato defines it, with a fixed "EL "
// before each role.
constexpr std::array<Clausula, 5> kClausulasNda{{
    {"OBJETO", "Las partes intercambiarán información confidencial relacionada con: {objeto}."},
    {"CONFIDENCIALIDAD",
     "EL PARTE RECEPTORA se obliga a mantener la información en estricta reserva y a no "
     "divulgarla a terceros ni usarla para fines distintos a los acordados."},
    {"DURACIÓN",
     "La obligación de confidencialidad se mantendrá durante {duracion}, incluso después de "
     "terminada la relación entre las partes."},
    {"EXCEPCIONES",
     "No se considera confidencial la información que sea de dominio público o que la parte "
     "receptora ya conociera lícitamente antes de su divulgación."},
    {"LEGISLACIÓN", "Las partes se someten al Código Civil del Ecuador."},
}};

// The order matters: the first entry is what plantillaContrato returns for an unknown id, and it
// is also the default kind in leerContrato. The ids are compared with the tipo kept in records, so
// renaming one would send saved contracts of that kind to the first template.
constexpr std::array<PlantillaContrato, 4> kPlantillas{{
    {"trabajo", "Trabajo", "CONTRATO INDIVIDUAL DE TRABAJO", "EMPLEADOR", "TRABAJADOR",
     kCamposTrabajo, kClausulasTrabajo},
    {"arriendo", "Arriendo", "CONTRATO DE ARRENDAMIENTO", "ARRENDADOR", "ARRENDATARIO",
     kCamposArriendo, kClausulasArriendo},
    {"servicios", "Servicios", "CONTRATO DE PRESTACIÓN DE SERVICIOS PROFESIONALES", "CONTRATANTE",
     "PRESTADOR", kCamposServicios, kClausulasServicios},
    {"nda", "Confidencialidad", "ACUERDO DE CONFIDENCIALIDAD", "PARTE DIVULGANTE",
     "PARTE RECEPTORA", kCamposNda, kClausulasNda},
}};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it and
// own nothing.
std::span<const PlantillaContrato> plantillasContrato() { return kPlantillas; }

// The match is exact: "arriendo" finds the lease, while "Arriendo" or an empty id gets the work
// contract. It therefore always returns a valid reference, and callers that must detect an unknown
// kind have to compare the id themselves.
const PlantillaContrato& plantillaContrato(std::string_view id) {
  for (const auto& p : kPlantillas) {
    if (p.id == id) return p;
  }
  return kPlantillas.front();
}

}  // namespace ventola
