/*
 * Covers the names under which downloads and printed documents are saved, and the messages shown
 * when saving fails. Names suggested by the page go through safeDownloadName, withExtensionFor
 * adds a missing extension from the media type, and numberedName makes the variants for repeated
 * names. printedDocumentName takes its name from a URL fragment, and its result still has to pass
 * through safeDownloadName. The functions are called directly with strings and error codes, so
 * nothing is written to disk.
 */
#include "download_name.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>

namespace {

using ventola::numberedName;
using ventola::safeDownloadName;
using ventola::withExtensionFor;

// std::string rather than const char*, because one of the suggested names holds a NUL.
struct NameCase {
  std::string suggested;
  std::string expected;
};

// Shows a failing case by its suggested name, with control characters escaped so they do not reach
// the terminal.
void PrintTo(const NameCase& c, std::ostream* out) { *out << testing::PrintToString(c.suggested); }

class download_name_test : public testing::TestWithParam<NameCase> {};

// Unwanted characters are expected to be dropped, not replaced: "a/b/c.pdf" becomes "abc.pdf".
// Leading dots and spaces go as well, and when nothing is left the name is "descarga".
TEST_P(download_name_test, safe_name) {
  EXPECT_EQ(safeDownloadName(GetParam().suggested), GetParam().expected);
}

// Good names must come through unchanged, accents, inner spaces and parentheses included, and a
// name without an extension is not given one here.
INSTANTIATE_TEST_SUITE_P(
    ordinary, download_name_test,
    testing::Values(NameCase{"liquidacion-ventola.pdf", "liquidacion-ventola.pdf"},
                    NameCase{"ventola-respaldo-2026-07-08.json",
                             "ventola-respaldo-2026-07-08.json"},
                    NameCase{"caja-2026-07.csv", "caja-2026-07.csv"},
                    NameCase{"Pagaré de Ñandú.pdf", "Pagaré de Ñandú.pdf"},
                    NameCase{"nombre (1).pdf", "nombre (1).pdf"}, NameCase{"LEEME", "LEEME"}));

// The name comes from the page: it must never leave the download folder,
// hide itself or smuggle in terminal control sequences.
INSTANTIATE_TEST_SUITE_P(
    hostile, download_name_test,
    testing::Values(NameCase{"../../.bashrc", "bashrc"}, NameCase{"/etc/passwd", "etcpasswd"},
                    NameCase{"..\\..\\windows\\win.ini", "windowswin.ini"},
                    NameCase{"a/b/c.pdf", "abc.pdf"}, NameCase{"..", "descarga"},
                    NameCase{".", "descarga"}, NameCase{"", "descarga"},
                    NameCase{"   ", "descarga"}, NameCase{"/", "descarga"},
                    NameCase{".oculto.pdf", "oculto.pdf"}, NameCase{" . .pdf", "pdf"},
                    NameCase{"  espacios.pdf  ", "espacios.pdf"},
                    NameCase{"linea\nnueva\r.pdf", "lineanueva.pdf"},
                    NameCase{"tab\tnul" + std::string(1, '\0') + ".pdf", "tabnul.pdf"},
                    NameCase{"\x1b[31mrojo.pdf", "[31mrojo.pdf"},
                    NameCase{"borrar\x7f.pdf", "borrar.pdf"},
                    NameCase{"c1\xC2\x9B"
                             "31m.pdf",
                             "c131m.pdf"},
                    NameCase{"\xC2\xA0no-break.pdf", "\xC2\xA0no-break.pdf"}));

TEST(download_name_test, long_names_fit_the_file_system_with_their_extension) {
  const std::string longStem(400, 'a');
  const auto shortened = safeDownloadName(longStem + ".pdf");
  // 255 bytes is the usual limit for one file name. " (9999)" takes 7 of them, so the cleaned name
  // may have at most 248 and can still be numbered afterwards.
  EXPECT_LE(shortened.size() + std::string(" (9999)").size(), 255u);
  EXPECT_EQ(shortened.substr(shortened.size() - 4), ".pdf");

  // Two-byte letters are never cut in half.
  std::string enes;
  // In UTF-8 this makes 400 bytes, so the stem must be cut: beside ".pdf" there is room for 244
  // bytes, or 122 letters.
  for (int i = 0; i < 200; ++i) enes += "ñ";
  const auto cut = safeDownloadName(enes + ".pdf");
  EXPECT_LE(cut.size(), 248u);
  EXPECT_EQ(cut.substr(cut.size() - 4), ".pdf");
  // Both checks are needed. find_first_not_of compares single bytes, so it accepts half a letter
  // at the end; the even length is what rules that out.
  EXPECT_EQ((cut.size() - 4) % 2, 0u);
  EXPECT_EQ(cut.substr(0, cut.size() - 4).find_first_not_of("ñ"), std::string::npos);
}

TEST(download_name_test, a_name_without_extension_gets_the_one_of_its_type) {
  struct Row {
    std::string name, mediaType, expected;
  };
  // Parameters after the media type, such as charset, are ignored. An extension already present
  // wins even over a type that disagrees, as with "recibo.pdf" sent as text/plain, and an unknown
  // or empty type leaves the name alone.
  for (const auto& row :
       {Row{"descarga", "application/pdf", "descarga.pdf"},
        Row{"descarga", "application/json; charset=utf-8", "descarga.json"},
        Row{"caja", "text/csv", "caja.csv"}, Row{"qr", "image/png", "qr.png"},
        Row{"recibo.pdf", "text/plain", "recibo.pdf"},
        Row{"recibo.pdf", "application/pdf", "recibo.pdf"},
        Row{"descarga", "application/octet-stream", "descarga"}, Row{"descarga", "", "descarga"}}) {
    EXPECT_EQ(withExtensionFor(row.name, row.mediaType), row.expected)
        << row.name << " " << row.mediaType;
  }
}

TEST(download_name_test, numbered_before_the_extension) {
  struct Row {
    std::string name;
    int n;
    std::string expected;
  };
  // Number 0 means the plain name. The number goes before the last dot, so "archivo.tar.gz" gives
  // "archivo.tar (1).gz", and a number already in the name is treated as ordinary text: "nombre
  // (1).pdf" becomes "nombre (1) (1).pdf".
  for (const auto& row :
       {Row{"recibo-ventola.pdf", 0, "recibo-ventola.pdf"},
        Row{"recibo-ventola.pdf", 1, "recibo-ventola (1).pdf"},
        Row{"recibo-ventola.pdf", 12, "recibo-ventola (12).pdf"}, Row{"LEEME", 2, "LEEME (2)"},
        Row{"archivo.tar.gz", 1, "archivo.tar (1).gz"},
        Row{"nombre (1).pdf", 1, "nombre (1) (1).pdf"}}) {
    EXPECT_EQ(numberedName(row.name, row.n), row.expected) << row.name << " #" << row.n;
  }
}

}  // namespace

namespace {

// Each reason the user can act on names the folder or the cause, never an errno.
TEST(save_failure_reason, names_the_cause) {
  using ventola::kTooManyCopies;
  using ventola::saveFailureReason;
  // kTooManyCopies travels in the same int as the errno values, so it must stay distinct from
  // those handled here.
  const std::pair<int, std::string> cases[] = {
      {EROFS, "La carpeta Mis descargas es de solo lectura."},
      {EACCES, "No hay permiso para guardar en la carpeta Mis descargas."},
      {ENOSPC, "No queda espacio en el disco."},
      {ENOTDIR, "La carpeta Mis descargas no existe y no se pudo crear."},
      {kTooManyCopies, "Ya hay demasiados archivos con ese nombre en la carpeta Mis descargas."},
  };
  for (const auto& [error, expected] : cases) {
    EXPECT_EQ(saveFailureReason(error, "Mis descargas"), expected) << error;
  }
  // Anything else still says something readable, with the system's text.
  const auto other = saveFailureReason(EIO, "Descargas");
  EXPECT_TRUE(other.starts_with("Error del sistema: ")) << other;
  // The system's wording varies with the C library and locale, so the test asks only that some
  // text stands between the prefix and the final full stop.
  EXPECT_GT(other.size(), std::string("Error del sistema: .").size()) << other;
}

}  // namespace

namespace {

// The viewer in a print window saves under the name the page put after "#".
TEST(printed_document_name, the_pages_name_or_a_spanish_default) {
  using ventola::printedDocumentName;
  // The fragment is percent-decoded: %C3%A9 becomes "é", while the lone % in "100%.pdf" is kept.
  // "%2F..%2F" decodes to separators and dots alone, which counts as no name. The default here is
  // "documento.pdf", not the "descarga" of safeDownloadName.
  const std::pair<std::string, std::string> cases[] = {
      {"blob:ventola://app/1f0c-99#recibo-ventola.pdf", "recibo-ventola.pdf"},
      {"blob:ventola://app/1f0c#Pagar%C3%A9%20de%20%C3%91and%C3%BA.pdf", "Pagaré de Ñandú.pdf"},
      {"blob:ventola://app/1f0c#100%.pdf", "100%.pdf"},
      // Nothing named, or nothing usable: the default.
      {"blob:ventola://app/1f0c", "documento.pdf"},
      {"blob:ventola://app/1f0c#", "documento.pdf"},
      {"blob:ventola://app/1f0c#%2F..%2F", "documento.pdf"},
      {"blob:ventola://app/1f0c#   ", "documento.pdf"},
      // A viewer instruction is not a name.
      {"blob:ventola://app/1f0c#page=2", "documento.pdf"},
      {"blob:ventola://app/1f0c#zoom=200,0,0", "documento.pdf"},
  };
  for (const auto& [url, expected] : cases) {
    EXPECT_EQ(printedDocumentName(url), expected) << url;
  }
  // Separators in the fragment are still outside input, cleaned on saving.
  EXPECT_EQ(ventola::safeDownloadName(printedDocumentName("blob:ventola://app/x#..%2F..%2Fa.pdf")),
            "a.pdf");
}

}  // namespace
