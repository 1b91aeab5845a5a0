/*
 * Checks how a request from the web view becomes the key of an embedded file. Tables of request
 * and expected key run through one parameterized test, which calls resolveAssetPath with a lookup
 * into kBuild, a made-up build, so no real assets are needed. Two plain tests then cover
 * percentDecode and pathOfUrl by themselves. Requests that match no key are expected to end at the
 * home document.
 */
#include "asset_path.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The shape of a real front end build: prerendered routes as dir/index.html.
const std::set<std::string, std::less<>> kBuild{
    "/index.html",        "/200.html",
    "/404.html",          "/favicon.svg",
    "/caja/index.html",   "/caja/__data.json",
    "/nomina/index.html", "/manifest.webmanifest",
    "/_app/version.json", "/_app/immutable/entry/start.js",
    "/acerca.html",
};

// The resolver sees the build only through this predicate. The set's transparent std::less<> lets
// a string_view be looked up without building a std::string.
std::string resolve(std::string_view path) {
  return ventola::resolveAssetPath(path, [](std::string_view key) { return kBuild.contains(key); });
}

// Plain C strings end at the first NUL, so requests with a NUL in them are written as %00.
struct Case {
  const char* request;
  const char* served;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter, so a
// failing case is reported by its request, quoted and escaped.
void PrintTo(const Case& c, std::ostream* out) {
  *out << testing::PrintToString(std::string(c.request));
}

class asset_path_test : public testing::TestWithParam<Case> {};

TEST_P(asset_path_test, serves_the_embedded_file) {
  EXPECT_EQ(resolve(GetParam().request), GetParam().served);
}

// For "/nomina?x=1#y" the query and fragment are dropped, "/nomina" is no key, and
// "/nomina/index.html" is. "/acerca" is found by adding .html instead. An unknown route gets
// "/index.html", not "/404.html" or "/200.html", though both are in the build.
INSTANTIATE_TEST_SUITE_P(
    routes, asset_path_test,
    testing::Values(Case{"/", "/index.html"}, Case{"", "/index.html"},
                    Case{"/caja", "/caja/index.html"}, Case{"/caja/", "/caja/index.html"},
                    Case{"/nomina?x=1#y", "/nomina/index.html"},
                    Case{"/nomina/?x=1", "/nomina/index.html"},
                    Case{"/nomina#/caja", "/nomina/index.html"},
                    Case{"/favicon.svg", "/favicon.svg"},
                    Case{"/caja/__data.json?x-sveltekit-invalidated=01", "/caja/__data.json"},
                    Case{"/acerca", "/acerca.html"},
                    Case{"/_app/immutable/entry/start.js", "/_app/immutable/entry/start.js"},
                    Case{"/no/existe", "/index.html"}, Case{"/caja/no-existe", "/index.html"}));

// %63 is "c", so "/%63aja" reaches the same page as "/caja". An encoded slash is not a route's
// trailing slash: "/caja%2F" goes home where "/caja/" finds its page, yet "/caja%2Findex.html"
// decodes to an exact key.
INSTANTIATE_TEST_SUITE_P(percent_encoding, asset_path_test,
                         testing::Values(Case{"/%63aja", "/caja/index.html"},
                                         Case{"/caja%2F", "/index.html"},
                                         Case{"/caja%2Findex.html", "/caja/index.html"},
                                         Case{"/favicon%2esvg", "/favicon.svg"},
                                         Case{"/%", "/index.html"}, Case{"/caja%", "/index.html"},
                                         Case{"/caja%zz", "/index.html"}));

// None of these can name anything but a key of the set: the answer is
// always an embedded file, and for these the home document.
INSTANTIATE_TEST_SUITE_P(hostile, asset_path_test,
                         testing::Values(Case{"/../etc/passwd", "/index.html"},
                                         Case{"/%2e%2e/%2e%2e/etc/passwd", "/index.html"},
                                         Case{"/caja/../../etc/passwd", "/index.html"},
                                         Case{"/..%2F..%2Fetc%2Fpasswd", "/index.html"},
                                         Case{"//etc/passwd", "/index.html"},
                                         Case{"/etc/passwd", "/index.html"},
                                         Case{"/index.html%00.png", "/index.html"},
                                         Case{"/caja%00", "/index.html"},
                                         Case{"/..\\..\\etc\\passwd", "/index.html"},
                                         Case{"/%5c..%5cetc%5cpasswd", "/index.html"},
                                         Case{"file:///etc/passwd", "/index.html"},
                                         Case{"/home/usuario/.bashrc", "/index.html"}));

TEST(asset_path_test_decode, keeps_embedded_nul_and_bad_escapes) {
  // The length 3 is needed because the literal would otherwise be cut at its NUL.
  EXPECT_EQ(ventola::percentDecode("a%00b"), std::string("a\0b", 3));
  EXPECT_EQ(ventola::percentDecode("%4"), "%4");
  // The first % is not followed by two hex digits, so it stays as it is; decoding resumes at the
  // next character, where %41 gives "A".
  EXPECT_EQ(ventola::percentDecode("%%41"), "%A");
  EXPECT_EQ(ventola::percentDecode("%C3%B3"), "\xC3\xB3");
}

TEST(asset_path_test_url, takes_the_path_with_its_query) {
  EXPECT_EQ(ventola::pathOfUrl("ventola://app/"), "/");
  EXPECT_EQ(ventola::pathOfUrl("ventola://app/nomina?x=1#y"), "/nomina?x=1#y");
  // Without a slash after the host there is no path, even when a query follows. The empty result
  // is still usable, since resolveAssetPath serves "/index.html" for it.
  EXPECT_EQ(ventola::pathOfUrl("ventola://app"), "");
  EXPECT_EQ(ventola::pathOfUrl("ventola://app?x"), "");
  EXPECT_EQ(ventola::pathOfUrl("sin-esquema"), "");
}

}  // namespace
