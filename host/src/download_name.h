#pragma once

#include <string>
#include <string_view>

namespace ventola {

// The name a download is saved under, from the name the page suggests (outside
// input): path separators and control characters are dropped, so the result
// is always one plain file name inside the download folder; leading dots and
// surrounding spaces go too (no hidden files), and a name longer than the
// file system allows is shortened before its extension, on a UTF-8 boundary.
// Nothing usable left gives "descarga".
//   safeDownloadName("liquidacion-ventola.pdf") -> "liquidacion-ventola.pdf"
//   safeDownloadName("../../.bashrc")           -> "bashrc"
std::string safeDownloadName(std::string_view suggested);

// `name` with the extension of the files the app delivers, when it has none:
//   withExtensionFor("descarga", "application/pdf") -> "descarga.pdf"
//   withExtensionFor("recibo.pdf", "text/plain")    -> "recibo.pdf"
std::string withExtensionFor(std::string_view name, std::string_view mediaType);

// The n-th alternative for a name that is taken, numbered before the
// extension as file managers do; n = 0 is the name itself.
//   numberedName("recibo-ventola.pdf", 2) -> "recibo-ventola (2).pdf"
//   numberedName("LEEME", 1)              -> "LEEME (1)"
std::string numberedName(std::string_view name, int n);

// The name a print window's document is saved under when its viewer's own
// save button is used: the fragment of the URL the page opened, where the
// page names the file as pdf.js itself does ("blob:…#recibo-ventola.pdf"),
// percent-decoded; else "documento.pdf". Outside input still: it goes
// through safeDownloadName like any other suggestion.
//   printedDocumentName("blob:ventola://app/1f0c#recibo-ventola.pdf") -> "recibo-ventola.pdf"
//   printedDocumentName("blob:ventola://app/1f0c")                    -> "documento.pdf"
std::string printedDocumentName(std::string_view url);

// Why a download could not be saved, for the user, from the errno of the
// failed step; kTooManyCopies when every numbered name was taken.
//   saveFailureReason(EROFS, "Descargas")
//     -> "La carpeta Descargas es de solo lectura."
constexpr int kTooManyCopies = -1;
std::string saveFailureReason(int error, std::string_view folderName);

}  // namespace ventola
