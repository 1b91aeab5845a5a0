#pragma once
// The one-page document both benchmarks draw: header band, six zebra rows,
// total badge, two wrapped notes and the page footer.

#include <cstdint>
#include <vector>

namespace ventola::bench {

std::vector<std::uint8_t> paginaMuestra();

}  // namespace ventola::bench
