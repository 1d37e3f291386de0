/*
 * Deals a puzzle for practising one technique: draws a bank entry listed under it, disguises it,
 * and checks that solving the disguised grid still calls for the technique.
 */
#include "generator/practice.h"

#include <algorithm>

#include "engine/chain_use.h"

namespace {

PracticeEntry entry_of(std::string_view line) {
  // The line is cut at its first two spaces, so the first two fields can hold none. The fields are
  // views into the line, not copies.
  const std::size_t a = line.find(' '), b = line.find(' ', a + 1);
  return {line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)};
}

void lay(const PracticeEntry& e, GeneratedSolution& solution, GeneratedMask& mask) {
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      const std::size_t p = std::size_t(9 * (l - 1) + c - 1);
      solution(l, c) = std::uint8_t(e.solution[p] - '0');
      mask(l, c) = e.puzzle[p] != '.';
    }
  }
}

std::array<std::uint8_t, 81> clues_of(const GeneratedSolution& solution,
                                      const GeneratedMask& mask) {
  std::array<std::uint8_t, 81> grid{};
  // Cell n = 11 is L2 C3; cells that are not clues stay 0.
  for (int n = 0; n < 81; ++n) {
    if (mask(n / 9 + 1, n % 9 + 1)) grid[std::size_t(n)] = solution(n / 9 + 1, n % 9 + 1);
  }
  return grid;
}

}  // namespace

std::vector<PracticeEntry> practice_entries(std::string_view technique) {
  std::vector<PracticeEntry> entries;
  for (std::size_t i = 0; i < practice_bank_lines_size; ++i) {
    const PracticeEntry e = entry_of(practice_bank_lines[i]);
    if (e.technique == technique) entries.push_back(e);
  }
  return entries;
}

int practice_puzzle(std::string_view technique, RandomSource& random, GeneratedSolution& solution,
                    GeneratedMask& mask) {
  const std::vector<PracticeEntry> entries = practice_entries(technique);
  // With no entry for the technique, solution and mask are left as they were.
  if (entries.empty()) return 0;
  random.reseed();
  const std::size_t n = entries.size();
  // The min keeps the index within the entries should the product reach n.
  const PracticeEntry& e = entries[std::min(std::size_t(random.next() * double(n)), n - 1)];
  constexpr int disguises = 8;
  PuzzleDealer dealer(random);
  for (int attempt = 0; attempt <= disguises; ++attempt) {
    // Each attempt starts from the entry afresh, so disguises do not pile up. After eight failures
    // the ninth pass leaves it undisguised and unchecked.
    lay(e, solution, mask);
    if (attempt == disguises) break;
    dealer.disguise(solution, mask);
    const ChainUse use = chain_use(clues_of(solution, mask));
    if (use.completed() && use.uses_technique(technique)) break;
  }
  return 81 - int(std::count(e.puzzle.begin(), e.puzzle.end(), '.'));
}
