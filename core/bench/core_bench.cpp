// Native benchmarks of the core. The PDF page is the same one that
// pdf-vs-jspdf.mjs draws through the wasm module and with jsPDF.

#include <benchmark/benchmark.h>

#include "pagina_muestra.hpp"
#include "ventola/almacen.hpp"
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
                                                   {"fecha", "2026-07-08"}});
  }
  for (auto _ : estado) {
    benchmark::DoNotOptimize(ventola::guardarRegistro(
        "ventola:movimientos", texto, ventola::Json{{"id", "nuevo"}, {"monto", 5}}));
  }
}
BENCHMARK(guardarEnListaLlena);

}  // namespace

BENCHMARK_MAIN();
