/*
 * Pins the media type that mediaTypeFor gives for a path, judged by its extension alone. One table
 * lists known extensions and the other the paths that must fall back to application/octet-stream;
 * both run through the same single comparison.
 */
#include "media_type.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const char* path;
  const char* type;
};

// Wrapped in a std::string because GoogleTest prints a char pointer with its memory address, which
// is noise in a failure message.
void PrintTo(const Case& c, std::ostream* out) {
  *out << testing::PrintToString(std::string(c.path));
}

class media_type_test : public testing::TestWithParam<Case> {};

TEST_P(media_type_test, by_extension) {
  EXPECT_EQ(ventola::mediaTypeFor(GetParam().path), GetParam().type);
}

// Letter case in the extension does not matter. The text types here carry a utf-8 charset, while
// JSON, the manifest and SVG are expected without one, and the comparison is exact.
INSTANTIATE_TEST_SUITE_P(
    front_end_files, media_type_test,
    testing::Values(
        Case{"/index.html", "text/html; charset=utf-8"},
        Case{"/_app/immutable/entry/start.js", "text/javascript; charset=utf-8"},
        Case{"/sw.mjs", "text/javascript; charset=utf-8"},
        Case{"/_app/immutable/assets/0.css", "text/css; charset=utf-8"},
        Case{"/caja/__data.json", "application/json"}, Case{"/favicon.svg", "image/svg+xml"},
        Case{"/_app/immutable/assets/fraunces-latin.woff2", "font/woff2"},
        Case{"/manifest.webmanifest", "application/manifest+json"},
        Case{"/_app/immutable/core.wasm", "application/wasm"}, Case{"/icono.png", "image/png"},
        Case{"/robots.txt", "text/plain; charset=utf-8"}, Case{"/favicon.ico", "image/x-icon"},
        Case{"/INDEX.HTML", "text/html; charset=utf-8"}, Case{"/Logo.PNG", "image/png"}));

// In "/carpeta.js/archivo" the dot belongs to a folder, so it must not count as an extension. A
// name with no dot, a trailing dot or an empty path gets the fallback too.
INSTANTIATE_TEST_SUITE_P(unknown, media_type_test,
                         testing::Values(Case{"/LICENSE", "application/octet-stream"},
                                         Case{"/.htaccess", "application/octet-stream"},
                                         Case{"/archivo.", "application/octet-stream"},
                                         Case{"/carpeta.js/archivo", "application/octet-stream"},
                                         Case{"/datos.bin", "application/octet-stream"},
                                         Case{"", "application/octet-stream"}));

}  // namespace
