#include <cstdio>

#include "app.h"

int main() {
  auto started = ventola::runApp();
  if (!started) {
    std::fprintf(stderr, "error al iniciar Ventola: %s\n", started.failure().description.c_str());
    return 101;
  }
  return 0;
}
