/*
 * Turns amounts, dates and comma-separated lists into the Spanish text a document shows. Amounts
 * in words are built from small pieces up: tens, hundreds, thousands, then millions and billones,
 * and only the finished phrase has its "uno" shortened. Amounts in digits are rounded with
 * integers, on the exact value of the double. Unusable input falls back instead of failing: a
 * non-finite amount counts as 0, a malformed date comes back unchanged and an out-of-range
 * timestamp gives an empty string.
 */
#include "ventola/redaccion.hpp"

#include <array>
#include <cmath>
#include <cstdint>

#include "ventola/fechas.hpp"
#include "ventola/numeros.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

constexpr std::array<std::string_view, 21> kUnidades{
    "",        "uno",    "dos",       "tres",       "cuatro",    "cinco",      "seis",
    "siete",   "ocho",   "nueve",     "diez",       "once",      "doce",       "trece",
    "catorce", "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve", "veinte"};
constexpr std::array<std::string_view, 10> kVeintes{
    "veinte",      "veintiuno",  "veintidós",   "veintitrés", "veinticuatro",
    "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
// The first three entries are placeholders: decenas answers everything below 30 from the other two
// tables.
constexpr std::array<std::string_view, 10> kDecenas{
    "", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
constexpr std::array<std::string_view, 10> kCentenas{
    "",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
    "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};

// Needs r ≤ 99. 0 gives an empty string, which grupo relies on for round hundreds; 45 gives
// "cuarenta" + " y " + "cinco".
std::string decenas(std::size_t r) {
  if (r <= 20) return std::string(kUnidades[r]);
  if (r < 30) return std::string(kVeintes[r - 20]);
  std::string s(kDecenas[r / 10]);
  if (r % 10 > 0) s += " y " + std::string(kUnidades[r % 10]);
  return s;
}

// 1 ≤ g ≤ 999.
std::string grupo(std::size_t g) {
  if (g == 100) return "cien";
  std::string s;
  // The space is added before the tens are known: 200 leaves "doscientos " with nothing after it,
  // hence the final trim.
  if (g / 100 > 0) s = std::string(kCentenas[g / 100]) + " ";
  s += decenas(static_cast<std::size_t>(g % 100));
  return std::string(recortar(s));
}

// 1 ≤ u ≤ 999 999.
std::string hastaMiles(std::uint64_t u) {
  if (u < 1000) return grupo(static_cast<std::size_t>(u));
  const auto t = static_cast<std::size_t>(u / 1000), r = static_cast<std::size_t>(u % 1000);
  // One thousand is plain "mil", never "uno mil". 21 000 gives "veintiuno mil" here and becomes
  // "veintiún mil" in acortar.
  std::string s = t == 1 ? "mil" : grupo(t) + " mil";
  if (r > 0) s += " " + grupo(r);
  return s;
}

// 1 ≤ u < 10^18: millions are counted in thousands ("mil millones") before
// the long-scale billón, as Spanish does.
std::string palabras(std::uint64_t u) {
  constexpr std::uint64_t kMillon = 1'000'000, kBillon = 1'000'000'000'000;
  if (u < kMillon) return hastaMiles(u);
  if (u < kBillon) {
    // m stays below 10^6, within the range of hastaMiles: 2 500 000 000 has m = 2500, "dos mil
    // quinientos millones".
    const std::uint64_t m = u / kMillon, r = u % kMillon;
    std::string s = m == 1 ? "un millón" : hastaMiles(m) + " millones";
    if (r > 0) s += " " + hastaMiles(r);
    return s;
  }
  const std::uint64_t b = u / kBillon, r = u % kBillon;
  std::string s = b == 1 ? "un billón" : hastaMiles(b) + " billones";
  // Recurses once at most, since r is below one billón. Zero remainders are skipped because grupo
  // has no word for 0.
  if (r > 0) s += " " + palabras(r);
  return s;
}

// "veintiuno" ending a word becomes "veintiún", then a lone "uno" becomes "un".
std::string acortar(const std::string& texto) {
  std::string salida;
  std::size_t i = 0;
  while (i <= texto.size()) {
    // Works on whole words, so every "uno" in the phrase is shortened, not just the last: "treinta
    // y uno mil" becomes "treinta y un mil".
    std::size_t fin = texto.find(' ', i);
    if (fin == std::string::npos) fin = texto.size();
    std::string palabra = texto.substr(i, fin - i);
    if (palabra == "veintiuno") palabra = "veintiún";
    if (palabra == "uno") palabra = "un";
    if (!salida.empty() && !palabra.empty()) salida += ' ';
    salida += palabra;
    i = fin + 1;
  }
  return salida;
}

// 0 ≤ x < 1e21 needs 77 bits once scaled by 100.
__extension__ using U128 = unsigned __int128;

// Number#toFixed(2) for 0 ≤ x < 1e21: the exact double rounded half up.
std::string fijoDosDecimales(double x) {
  int e2 = 0;
  const double m = std::frexp(x, &e2);
  // frexp leaves m in [0.5, 1), or 0, so scaling by 2^53 gives a whole number and the cast drops
  // nothing.
  const auto mantisa = static_cast<std::uint64_t>(std::ldexp(m, 53));
  const int e = e2 - 53;  // x = mantisa × 2^e exactly
  U128 n = 0;
  if (e >= 0) {
    n = static_cast<U128>(mantisa) * 100 << e;
  } else if (-e <= 62) {
    // Past 62 bits of shift x is below 2^-10, far under half a cent, so n stays 0. Otherwise p
    // holds the hundredths with -e fractional bits, and those bits are compared with one half. For
    // 0.5, p is 100 × 2^52 and e is -53, which gives n = 50.
    const U128 p = static_cast<U128>(mantisa) * 100;
    const U128 mitad = static_cast<U128>(1) << (-e - 1);
    n = (p >> -e) + ((p & ((mitad << 1) - 1)) >= mitad ? 1 : 0);
  }
  std::string cifras;
  do {
    cifras.insert(cifras.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n > 0);
  // Guarantees a digit before the point: 5 hundredths become "005", then "0.05".
  if (cifras.size() < 3) cifras.insert(0, 3 - cifras.size(), '0');
  cifras.insert(cifras.size() - 2, ".");
  return cifras;
}

}  // namespace

std::string textoDinero(double valor) {
  // An amount that is no number at all reads as unreadable input does: 0.
  const double x = std::isfinite(valor) ? valor : 0.0;
  if (std::isinf(x) || std::fabs(x) >= 1e21) return "$ " + textoNumero(x);
  const std::string fijo = fijoDosDecimales(std::fabs(x));
  // A negative amount that rounds to zero prints as zero, not "-0.00".
  const bool negativo = x < 0 && fijo != "0.00";
  return std::string("$ ") + (negativo ? "-" : "") + fijo;
}

std::string textoDinero(const Json& campo) { return textoDinero(leerCampo(campo)); }

// Splits the amount into whole dollars and cents, rounding half a cent up. 21.5 gives "veintiún
// con 50/100 dólares".
std::string montoEnLetras(double monto) {
  double x = std::isfinite(monto) ? monto : 0.0;
  std::string signo;
  if (x < 0) {
    signo = "menos ";
    x = -x;
  }
  double u = std::floor(x);
  const double p = (x - u) * 100;
  double c = std::floor(p);
  if (p - c >= 0.5) c += 1;
  // Rounding can fill the dollar: 1.999 has p near 99.9, so c reaches 100 and the result is 2 with
  // 00 cents.
  if (c >= 100) {
    u += 1;
    c = 0;
  }
  std::string w;
  if (u == 0) {
    w = "cero";
  } else if (u < 1e18) {
    w = acortar(palabras(static_cast<std::uint64_t>(u)));
  } else {
    w = textoNumero(u);  // beyond any amount a document holds: digits
  }
  const auto centavos = static_cast<int>(c);
  std::string cc = std::to_string(centavos);
  if (cc.size() < 2) cc.insert(0, "0");
  return signo + w + " con " + cc + "/100 dólares";
}

// Expects year-month-day. With fewer than three parts, or a part that is not a whole number from 1
// up, the text is returned as it came.
std::string fechaLarga(std::string_view fecha) {
  std::array<double, 3> partes{};
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    if (inicio > fecha.size()) return std::string(fecha);
    std::size_t fin = fecha.find('-', inicio);
    if (fin == std::string_view::npos) fin = fecha.size();
    partes[i] = leerNumero(fecha.substr(inicio, fin - inicio));
    inicio = fin + 1;
  }
  const auto [anio, mes, dia] = partes;
  auto entero = [](double v) { return v >= 1 && v <= 1e9 && v == std::floor(v); };
  // The month needs its own upper limit because it indexes kNombresMeses below.
  if (!entero(anio) || !entero(mes) || !entero(dia) || mes > 12) return std::string(fecha);
  return textoNumero(dia) + " de " + minusculas(kNombresMeses[static_cast<std::size_t>(mes) - 1]) +
         " de " + textoNumero(anio);
}

std::string fechaHoy(double milisegundosUtc) {
  // JavaScript dates reach ±8.64e15 ms.
  if (!std::isfinite(milisegundosUtc) || std::fabs(milisegundosUtc) > 8.64e15) return "";
  // floor, not truncation, keeps instants before 1970 on their own day: -1 ms is day -1,
  // 1969-12-31.
  const auto dias = static_cast<std::int64_t>(std::floor(milisegundosUtc / 86'400'000.0));
  // Civil date from days since 1970-01-01 (proleptic Gregorian).
  const std::int64_t z = dias + 719468;
  // Eras are 400-year blocks of 146097 days. Subtracting 146096 first makes the division round
  // down for negative z, so doe is never negative.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March = 0, which puts the leap day at the end of the year. Day 0 of 1970 has
  // doy 306, so mp = 10, m = 1 and d = 1; January and February then add one to y.
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  auto relleno = [](std::int64_t v, std::size_t ancho) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (s.size() < ancho) s.insert(0, ancho - s.size(), '0');
    return s;
  };
  // Years outside 0–9999 take a sign and six digits, as Date#toISOString writes them.
  const std::string anio =
      (y >= 0 && y <= 9999) ? relleno(y, 4) : (y < 0 ? "-" : "+") + relleno(y, 6);
  return anio + "-" + relleno(m, 2) + "-" + relleno(d, 2);
}

// Pieces are trimmed and blank ones dropped, so "a, ,b" gives two items and an empty text gives
// none.
std::vector<std::string> listaComas(std::string_view texto) {
  std::vector<std::string> items;
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    std::size_t fin = texto.find(',', inicio);
    if (fin == std::string_view::npos) fin = texto.size();
    const std::string_view pieza = recortar(texto.substr(inicio, fin - inicio));
    if (!pieza.empty()) items.emplace_back(pieza);
    inicio = fin + 1;
  }
  return items;
}

}  // namespace ventola
