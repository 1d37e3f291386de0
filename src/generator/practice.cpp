/*
 * Finds the bank entries for a technique, draws one and disguises it, checking by a hint run on
 * the disguised clues that the technique is still used.
 */
#include "generator/practice.h"

#include <algorithm>

#include "engine/chain_use.h"

namespace {

// The fields are views into the line, not copies; the line must hold two spaces, one between each
// pair of fields.
PracticeEntry entry_of(std::string_view line) {
  const std::size_t a = line.find(' '), b = line.find(' ', a + 1);
  return {line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)};
}

void lay(const PracticeEntry& e, SolutionGeneree& solution, MasqueGenere& masque) {
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      const std::size_t p = std::size_t(9 * (l - 1) + c - 1);
      solution(l, c) = std::uint8_t(e.solution[p] - '0');
      masque(l, c) = e.puzzle[p] != '.';
    }
  }
}

std::array<std::uint8_t, 81> clues_of(const SolutionGeneree& solution, const MasqueGenere& masque) {
  std::array<std::uint8_t, 81> grid{};
  for (int n = 0; n < 81; ++n) {
    if (masque(n / 9 + 1, n % 9 + 1)) grid[std::size_t(n)] = solution(n / 9 + 1, n % 9 + 1);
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

int practice_puzzle(std::string_view technique, RandomSource& hasard, SolutionGeneree& solution,
                    MasqueGenere& masque) {
  const std::vector<PracticeEntry> entries = practice_entries(technique);
  if (entries.empty()) return 0;
  hasard.reseed();
  const std::size_t n = entries.size();
  const PracticeEntry& e = entries[std::min(std::size_t(hasard.next() * double(n)), n - 1)];
  constexpr int disguises = 8;
  Module1 module(hasard);
  for (int attempt = 0; attempt <= disguises; ++attempt) {
    // Laid afresh each time, so a failed disguise is wiped out and not built upon. Attempts 0 to 7
    // disguise the entry; attempt 8 stops here with it plain.
    lay(e, solution, masque);
    if (attempt == disguises) break;
    module.transforme_grille(solution, masque);
    const ChainUse use = chain_use(clues_of(solution, masque));
    if (use.completed() && use.uses_technique(technique)) break;
  }
  // Counted on the entry as stored, since a disguise moves clues without adding or removing one.
  return 81 - int(std::count(e.puzzle.begin(), e.puzzle.end(), '.'));
}
