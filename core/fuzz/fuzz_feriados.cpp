// Any answer of the holiday services, read as the calendar reads it: the
// records are grouped by name and month with real months and days, each day
// once; the month views hold whole months and only their own holidays; the
// groups survive the boundary unchanged; the notice and the next holiday
// follow their rules; and every text that crosses is well-formed UTF-8.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comprobar.hpp"
#include "ventola/calc/calendario.hpp"
#include "ventola/feriados.hpp"

namespace {

using ventola::fuzz::exigir;
using ventola::fuzz::utf8Valido;

void revisarGrupos(const std::vector<ventola::GrupoFeriados>& grupos) {
  std::set<std::pair<std::string, int>> vistos;
  for (const auto& g : grupos) {
    exigir(g.mes >= 0 && g.mes <= 11 && !g.dias.empty() && !g.icono.empty());
    exigir(vistos.insert({g.nombre, g.mes}).second);
    std::set<int> dias;
    for (int d : g.dias) exigir(d >= 1 && d <= 31 && dias.insert(d).second);
  }
  exigir(ventola::leerGruposFeriados(ventola::gruposFeriadosJson(grupos)) == grupos);
}

void revisarVistas(int anio, const std::vector<ventola::GrupoFeriados>& grupos) {
  const auto vistas = ventola::vistasMes(anio, grupos);
  int anterior = -1;
  for (const auto& v : vistas) {
    exigir(v.mes > anterior && v.mes <= 11 && !v.feriados.empty() && utf8Valido(v.nombre));
    anterior = v.mes;
    std::size_t blancos = 0;
    while (blancos < v.celdas.size() && v.celdas[blancos] == 0) ++blancos;
    const std::size_t largo = v.celdas.size() - blancos;
    exigir(blancos < 7 && largo >= 28 && largo <= 31);
    for (std::size_t i = blancos; i < v.celdas.size(); ++i) {
      exigir(v.celdas[i] == static_cast<int>(i - blancos + 1));
    }
    for (std::size_t i = 1; i < v.dias.size(); ++i) exigir(v.dias[i - 1] < v.dias[i]);
    for (const auto& [dia, nombre] : v.mapa) {
      exigir(std::binary_search(v.dias.begin(), v.dias.end(), dia));
    }
    for (const auto& g : v.feriados) exigir(g.mes == v.mes);
  }
  (void)ventola::escribirJson(ventola::vistasMesJson(vistas));
}

void revisarRegistros(const std::vector<ventola::Feriado>& registros, int anio,
                      std::string_view hoy) {
  const auto grupos = ventola::agruparFeriados(registros);
  revisarGrupos(grupos);
  revisarVistas(anio, grupos);

  const auto f = ventola::feriadosAnio(anio, registros);
  exigir(f.grupos == grupos || (grupos.empty() && anio == ventola::kAnioFeriadosIncluidos &&
                                f.grupos == ventola::feriadosIncluidos()));
  exigir(utf8Valido(f.aviso));
  exigir(f.aviso.empty() == (!grupos.empty() || anio == ventola::kAnioFeriadosIncluidos));
  (void)ventola::escribirJson(ventola::feriadosAnioJson(f));

  if (const auto proximo = ventola::proximoFeriado(registros, hoy)) {
    exigir(proximo->date >= hoy);
    if (const auto aviso = ventola::avisoFeriado(*proximo, hoy)) {
      exigir(aviso->dias >= 0 && aviso->nombre == proximo->nombre);
      exigir(utf8Valido(aviso->fecha) && utf8Valido(aviso->cuando));
      (void)ventola::escribirJson(
          ventola::Json{{"fecha", aviso->fecha}, {"cuando", aviso->cuando}});
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
  const auto json = ventola::leerJson(texto);
  if (!json) return 0;

  // The year asked for and "today" come from the answer's first record when
  // it has one, so the search reaches the dates it makes up.
  const auto registros = ventola::leerRegistrosFeriados(*json);
  const std::string hoy = registros.empty() ? "2026-05-01" : registros.front().date;
  const int anio = ventola::leerParteFecha(ventola::Json(hoy.substr(0, hoy.find('-', 1))));

  revisarRegistros(ventola::leerFeriadosNager(*json), anio, hoy);
  revisarRegistros(ventola::leerFeriadosWeb(*json), anio, hoy);
  revisarRegistros(registros, anio, hoy);

  // The answer as groups, the way a stored or handed-over list comes back.
  const auto grupos = ventola::leerGruposFeriados(*json);
  revisarVistas(anio, grupos);
  return 0;
}
