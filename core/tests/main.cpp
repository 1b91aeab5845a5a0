#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

// The desktop host runs the core under the user's locale (GTK takes it from the
// environment), so the suite does too: rerun with LC_ALL=es_EC.UTF-8 it shows
// that a decimal comma never leaks into numbers, PDFs or JSON.
int main(int argc, char** argv) {
  const char* pedida = std::getenv("LC_ALL");
  if (std::setlocale(LC_ALL, "") == nullptr && pedida != nullptr && *pedida != '\0') {
    // A rerun meant for a locale must not pass quietly under "C".
    std::fprintf(stderr, "LC_ALL=%s is not installed (scripts/setup.sh adds es_EC.UTF-8)\n",
                 pedida);
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
