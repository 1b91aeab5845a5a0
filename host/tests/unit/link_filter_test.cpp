/*
 * Checks URL decisions with tables of addresses and expected answers. One set of tables drives
 * isAllowedLink, which accepts http, https, mailto and tel links. Another puts the same address to
 * isOwnOrigin and isInternalNavigation, so that both answers are pinned side by side, and a plain
 * loop covers isOwnBlob. The tests share no state and can run in any order.
 */
#include "link_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  // A std::string keeps its length, so a row can carry a NUL in the middle; a char pointer would
  // end the address there and test something shorter.
  std::string url;
  bool expected;
};

// GoogleTest finds this by argument type when it prints a parameter. PrintToString quotes the text
// and escapes control bytes, so rows that differ in an invisible character stay distinguishable.
void PrintTo(const Case& c, std::ostream* out) { *out << testing::PrintToString(c.url); }

class link_filter_test : public testing::TestWithParam<Case> {};

TEST_P(link_filter_test, opens_only_the_four_patterns) {
  EXPECT_EQ(ventola::isAllowedLink(GetParam().url), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(allowed, link_filter_test,
                         testing::Values(Case{"https://srienlinea.sri.gob.ec/", true},
                                         Case{"http://example.com", true},
                                         Case{"HTTPS://EXAMPLE.COM/", true},
                                         Case{"Https://x", true}, Case{"mailto:a@b.ec", true},
                                         Case{"MAILTO:a@b.ec", true},
                                         Case{"tel:+593991234567", true}, Case{"https://", true},
                                         Case{"mailto:", true}));

INSTANTIATE_TEST_SUITE_P(
    refused, link_filter_test,
    testing::Values(Case{"", false}, Case{"javascript:alert(1)", false},
                    Case{"JAVASCRIPT:alert(1)", false}, Case{"file:///etc/passwd", false},
                    Case{"data:text/html,<script>alert(1)</script>", false},
                    Case{"ventola://app/nomina", false}, Case{"blob:ventola://app/1234", false},
                    Case{"about:blank", false}, Case{"ftp://example.com", false},
                    Case{"smb://servidor/compartido", false}, Case{"https:x", false},
                    Case{"https:/x", false}, Case{"http:", false}, Case{"//example.com", false},
                    Case{"/nomina", false}, Case{":https://x", false}, Case{"httpsx://x", false},
                    Case{"https+x://x", false}));

// Tricks that a lenient parser would trim or skip over into an allowed scheme.
INSTANTIATE_TEST_SUITE_P(whitespace_and_control, link_filter_test,
                         testing::Values(Case{" https://x", false}, Case{"https://x ", false},
                                         Case{"\thttps://x", false}, Case{"ht\ttps://x", false},
                                         Case{"https://x\n.ec", false},
                                         Case{"\x01https://x", false}, Case{"https://x\x7f", false},
                                         Case{std::string("https://x\0.ec", 13), false},
                                         Case{std::string("\0https://x", 10), false},
                                         Case{"java\nscript:alert(1)", false},
                                         Case{"\xC2\xA0https://x", false}));

struct OriginCase {
  const char* url;
  bool own;
  bool internal;
};

void PrintTo(const OriginCase& c, std::ostream* out) {
  *out << testing::PrintToString(std::string(c.url));
}

class link_filter_origin_test : public testing::TestWithParam<OriginCase> {};

TEST_P(link_filter_origin_test, tells_the_app_from_the_outside) {
  // Own and internal are separate questions: blob and data addresses in the table are internal
  // without being the app's own origin, while each own address is internal as well.
  EXPECT_EQ(ventola::isOwnOrigin(GetParam().url), GetParam().own);
  EXPECT_EQ(ventola::isInternalNavigation(GetParam().url), GetParam().internal);
}

INSTANTIATE_TEST_SUITE_P(
    origins, link_filter_origin_test,
    testing::Values(
        OriginCase{"ventola://app/", true, true},
        OriginCase{"ventola://app/nomina?x#y", true, true},
        OriginCase{"VENTOLA://APP/", true, true}, OriginCase{"ventola://app", true, true},
        OriginCase{"ventola://app.evil/", false, false},
        OriginCase{"ventola://apps/", false, false}, OriginCase{"ventola://otro/", false, false},
        OriginCase{"ventola://app@evil/", false, false}, OriginCase{"https://app/", false, false},
        // An empty page would leave the window blank with no way back.
        OriginCase{"about:blank", false, false}, OriginCase{"ABOUT:BLANK", false, false},
        OriginCase{"about:srcdoc", false, false},
        OriginCase{"blob:ventola://app/1234", false, true},
        OriginCase{"data:text/html,x", false, true}, OriginCase{"file:///etc/passwd", false, false},
        OriginCase{"javascript:alert(1)", false, false}, OriginCase{"", false, false}));

TEST(link_filter_test, own_blobs_are_the_documents_the_app_made) {
  struct Row {
    std::string url;
    bool own;
  };
  for (const auto& row :
       {Row{"blob:ventola://app/6f1c2a9e-0d4b-4c1e-9a51-3b2f8e7d1c00", true},
        Row{"BLOB:VENTOLA://APP/1234", true}, Row{"blob:ventola://app/", false},
        Row{"blob:ventola://app", false}, Row{"blob:ventola://app.evil/1", false},
        Row{"blob:ventola://app@evil/1", false}, Row{"blob:https://app/1", false},
        Row{"blob:null/1234", false}, Row{"ventola://app/1234", false},
        Row{"https://example.com/x.pdf", false}, Row{"blob:ventola://app/12 34", false},
        Row{std::string("blob:ventola://app/1\0", 21), false}, Row{"", false}}) {
    EXPECT_EQ(ventola::isOwnBlob(row.url), row.own) << testing::PrintToString(row.url);
  }
}

}  // namespace
