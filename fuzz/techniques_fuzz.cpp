// Each technique of the chain on a candidate store laid directly from the input: any candidate
// flags, any placed digits and stale counts, as earlier techniques of a pass may leave them.  A
// technique only ever removes candidates, and one that reports a finding removed at least one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/techniques.h"
#include "removal_check.h"

namespace {

// Four bytes a cell, in reading order: candidate flags 1-8, flag 9, the placed digit, the count.
constexpr std::size_t bytes_per_cell = 4;

CandidateStore laid_store(const std::uint8_t* data, std::size_t size) {
  CandidateStore p;
  for (std::size_t i = 0; i < 81; ++i) {
    std::uint8_t b[bytes_per_cell] = {};
    for (std::size_t j = 0; j < bytes_per_cell && i * bytes_per_cell + j < size; ++j) {
      b[j] = data[i * bytes_per_cell + j];
    }
    const int l = int(i / 9) + 1, c = int(i % 9) + 1;
    const unsigned flags = b[0] | (b[1] & 1u) << 8;
    for (int k = 1; k <= 9; ++k) p(l, c, k) = (flags >> (k - 1)) & 1u;
    p(l, c, digit_plane) = std::uint8_t(b[2] % 10);
    p(l, c, count_plane) = std::uint8_t(b[3] % 10);
  }
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CandidateStore laid = laid_store(data, size);
  auto engine = std::make_unique<HintEngine>();
  engine->hint_mode = true;
  // The strong links built by build_strong_links stay for the two techniques after it, as
  // they do in a pass; every technique starts from the laid store.
  for (std::size_t i = 0; i < chain_length; ++i) {
    const TechniqueInfo& t = techniques[i];
    engine->candidate_store = laid;
    const bool found = (engine.get()->*t.routine)();
    const int removed = removed_candidates(laid, engine->candidate_store);
    if (found && t.stage == Stage::chain && removed == 0) {
      std::fprintf(stderr, "%.*s reported a finding and removed nothing\n", int(t.name.size()),
                   t.name.data());
      std::abort();
    }
  }
  return 0;
}
