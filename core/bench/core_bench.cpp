// Native benchmarks of the core. The PDF page is the same one that
// pdf-vs-jspdf.mjs draws through the wasm module and with jsPDF.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "pagina_muestra.hpp"
#include "ventola/almacen.hpp"
#include "ventola/calc/calculadoras.hpp"
#include "ventola/calc/calendario.hpp"
#include "ventola/calc/precio.hpp"
#include "ventola/calc/validador.hpp"
#include "ventola/carta.hpp"
#include "ventola/recibo.hpp"
#include "ventola/redaccion.hpp"

namespace {

void paginaKit(benchmark::State& estado) {
  std::size_t bytes = 0;
  for (auto _ : estado) {
    auto pdf = ventola::bench::paginaMuestra();
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf);
  }
  estado.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(paginaKit);

// A field as long as a user may paste: words of ordinary length (0), one
// unbroken run that the wrapping must cut by width (1), or one short line
// after another, the most pages a text of that size can fill (2).
std::string textoLargo(std::size_t caracteres, std::int64_t forma) {
  static constexpr const char* kPiezas[] = {"palabra ", "W", "a\n"};
  std::string texto;
  texto.reserve(caracteres + 8);
  while (texto.size() < caracteres) texto += kPiezas[forma];
  return texto;
}

void reciboConceptoLargo(benchmark::State& estado) {
  ventola::Recibo r;
  r.emisor = "Luz";
  r.recibiDe = "Ana";
  r.monto = 20;
  r.concepto = textoLargo(static_cast<std::size_t>(estado.range(0)), estado.range(1));
  for (auto _ : estado) benchmark::DoNotOptimize(ventola::pdfRecibo(r));
}
BENCHMARK(reciboConceptoLargo)
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

void cartaMotivoLargo(benchmark::State& estado) {
  ventola::Carta c;
  c.trabajador = "Ana";
  c.empresa = "ACME";
  c.motivo = textoLargo(static_cast<std::size_t>(estado.range(0)), estado.range(1));
  for (auto _ : estado) benchmark::DoNotOptimize(ventola::pdfCarta(c));
}
BENCHMARK(cartaMotivoLargo)
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

void montoEnLetras(benchmark::State& estado) {
  double monto = 0;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(ventola::montoEnLetras(monto));
    monto += 1234.56;
  }
}
BENCHMARK(montoEnLetras);

// A full cash-book list: the largest value a save rewrites.
void guardarEnListaLlena(benchmark::State& estado) {
  std::optional<std::string> texto;
  for (int i = 0; i < 1000; ++i) {
    texto = ventola::guardarRegistro("ventola:movimientos", texto,
                                     ventola::Json{{"id", std::to_string(i)},
                                                   {"tipo", "ingreso"},
                                                   {"monto", i * 1.25},
                                                   {"concepto", "Venta de mostrador"},
                                                   {"fecha", "2026-07-08"}})
                .value()
                .texto;
  }
  for (auto _ : estado) {
    benchmark::DoNotOptimize(ventola::guardarRegistro(
        "ventola:movimientos", texto, ventola::Json{{"id", "nuevo"}, {"monto", 5}}));
  }
}
BENCHMARK(guardarEnListaLlena);

// The small calculators recompute on every keystroke; the amount changes so
// nothing is folded away.
void decimos(benchmark::State& estado) {
  double sueldo = 0;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(ventola::decimoTerceroProporcional(sueldo, 7));
    benchmark::DoNotOptimize(ventola::decimoCuartoProporcional(482, 7));
    sueldo += 1.25;
  }
}
BENCHMARK(decimos);

void calcularIva(benchmark::State& estado) {
  double monto = 0;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(ventola::calcularIva(monto, 15, true));
    monto += 1.25;
  }
}
BENCHMARK(calcularIva);

void repartoUtilidades(benchmark::State& estado) {
  double utilidad = 0;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(ventola::repartoUtilidades(utilidad));
    utilidad += 1.25;
  }
}
BENCHMARK(repartoUtilidades);

void cuotaPrestamo(benchmark::State& estado) {
  double monto = 0;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(ventola::cuotaPrestamo(monto, 16, 12));
    monto += 1.25;
  }
}
BENCHMARK(cuotaPrestamo);

void precioVenta(benchmark::State& estado) {
  double costo = 0;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(ventola::precioVenta(costo, 30, ventola::ModoPrecio::margen, 15));
    costo += 1.25;
  }
}
BENCHMARK(precioVenta);

// A complete RUC: every explanation line and the whole check.
void validarRuc(benchmark::State& estado) {
  for (auto _ : estado) {
    benchmark::DoNotOptimize(
        ventola::validarIdentificacion(ventola::ModoIdentificacion::ruc, "2460001231001"));
  }
}
BENCHMARK(validarRuc);

// A fetched year as the calendar draws it: grouping and the month views.
void feriadosDeUnAnio(benchmark::State& estado) {
  const std::vector<ventola::Feriado> registros{{"2027-01-01", "Año Nuevo"},
                                                {"2027-02-08", "Carnaval"},
                                                {"2027-02-09", "Carnaval"},
                                                {"2027-03-26", "Viernes Santo"},
                                                {"2027-05-01", "Día del Trabajo"},
                                                {"2027-05-24", "Batalla de Pichincha"},
                                                {"2027-08-10", "Primer Grito de Independencia"},
                                                {"2027-10-09", "Independencia de Guayaquil"},
                                                {"2027-11-02", "Día de los Difuntos"},
                                                {"2027-11-03", "Independencia de Cuenca"},
                                                {"2027-12-25", "Navidad"}};
  for (auto _ : estado) {
    benchmark::DoNotOptimize(ventola::vistasMes(2027, ventola::agruparFeriados(registros)));
  }
}
BENCHMARK(feriadosDeUnAnio);

}  // namespace

BENCHMARK_MAIN();
