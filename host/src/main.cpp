#include <cstdio>
#include <cstring>

#include "app.h"
#include "app_config.h"

int main(int argc, char** argv) {
  // --version is the one argument that means anything; every other one is ignored.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s %s\n", ventola::kProductName, ventola::kVersion);
      // A version that never got written is not a success.
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
  }
  auto started = ventola::runApp();
  if (!started) {
    std::fprintf(stderr, "error al iniciar Ventola: %s\n", started.failure().description.c_str());
    return 101;
  }
  return 0;
}
