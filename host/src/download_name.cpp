#include "download_name.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ventola {
namespace {

// NAME_MAX on Linux file systems, in bytes, less room for " (9999)".
constexpr std::size_t kMaxNameBytes = 255 - 7;
constexpr std::string_view kFallback = "descarga";

bool isDropped(unsigned char byte) {
  return byte < 0x20 || byte == 0x7f || byte == '/' || byte == '\\';
}

// C1 controls arrive as the two UTF-8 bytes C2 80 .. C2 9F.
bool isC1Control(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the extension starts ("." included), or npos; a leading dot is not one.
std::size_t extensionStart(std::string_view name) {
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? std::string_view::npos : dot;
}

// Cuts `text` to at most `bytes` bytes without splitting a UTF-8 sequence.
std::string_view cutUtf8(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && isContinuationByte(text[bytes])) --bytes;
  return text.substr(0, bytes);
}

std::string shorten(const std::string& name) {
  if (name.size() <= kMaxNameBytes) return name;
  auto ext = extensionStart(name);
  // An "extension" as long as the limit is just part of the name.
  if (ext == std::string::npos || name.size() - ext > 16) ext = name.size();
  const std::string_view extension = std::string_view(name).substr(ext);
  return std::string(
             cutUtf8(std::string_view(name).substr(0, ext), kMaxNameBytes - extension.size())) +
         std::string(extension);
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percentDecoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
        hexValue(text[i + 2]) >= 0) {
      decoded.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      decoded.push_back(text[i]);
    }
  }
  return decoded;
}

}  // namespace

std::string printedDocumentName(std::string_view url) {
  constexpr std::string_view kDefault = "documento.pdf";
  const auto hash = url.find('#');
  if (hash == std::string_view::npos) return std::string(kDefault);
  std::string name = percentDecoded(url.substr(hash + 1));
  // Only a name, never a viewer instruction such as "page=2".
  if (name.find('=') != std::string::npos || safeDownloadName(name) == kFallback)
    return std::string(kDefault);
  return name;
}

std::string safeDownloadName(std::string_view suggested) {
  std::string name;
  name.reserve(suggested.size());
  for (std::size_t i = 0; i < suggested.size(); ++i) {
    if (isC1Control(suggested, i)) {
      ++i;
      continue;
    }
    if (!isDropped(static_cast<unsigned char>(suggested[i]))) name.push_back(suggested[i]);
  }
  const auto first = name.find_first_not_of(" .");
  if (first == std::string::npos) return std::string(kFallback);
  const auto last = name.find_last_not_of(' ');
  name = shorten(name.substr(first, last - first + 1));
  return name.empty() ? std::string(kFallback) : name;
}

std::string withExtensionFor(std::string_view name, std::string_view mediaType) {
  struct Known {
    std::string_view mediaType, extension;
  };
  // What the app hands out: documents, the backup, the cash book, QR images, the CV source.
  constexpr Known kKnown[] = {{"application/pdf", ".pdf"},   {"application/json", ".json"},
                              {"text/csv", ".csv"},          {"image/png", ".png"},
                              {"application/x-tex", ".tex"}, {"text/x-tex", ".tex"}};
  if (extensionStart(name) != std::string_view::npos) return std::string(name);
  const auto type = mediaType.substr(0, mediaType.find(';'));
  for (const auto& known : kKnown) {
    if (type == known.mediaType) return std::string(name) + std::string(known.extension);
  }
  return std::string(name);
}

std::string numberedName(std::string_view name, int n) {
  if (n <= 0) return std::string(name);
  const auto ext = extensionStart(name);
  const std::string_view stem = name.substr(0, ext);
  const std::string_view extension = ext == std::string_view::npos ? "" : name.substr(ext);
  return std::string(stem) + " (" + std::to_string(n) + ")" + std::string(extension);
}

std::string saveFailureReason(int error, std::string_view folderName) {
  const std::string folder(folderName);
  switch (error) {
    case kTooManyCopies:
      return "Ya hay demasiados archivos con ese nombre en la carpeta " + folder + ".";
    case EACCES:
    case EPERM:
      return "No hay permiso para guardar en la carpeta " + folder + ".";
    case EROFS:
      return "La carpeta " + folder + " es de solo lectura.";
    case ENOSPC:
    case EDQUOT:
      return "No queda espacio en el disco.";
    case ENOENT:
    case ENOTDIR:
      return "La carpeta " + folder + " no existe y no se pudo crear.";
    case ENAMETOOLONG:
      return "El nombre del archivo es demasiado largo.";
    default:
      // Rare cases keep the system's own words rather than a vague guess.
      return std::string("Error del sistema: ") + std::strerror(error) + ".";
  }
}

}  // namespace ventola
