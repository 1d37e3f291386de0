// The practice bank: for each technique of the hint chain, puzzles whose hint run uses it, made
// by tools/practice_bank into resources/practice_bank.txt and built into the program; and the
// puzzle drawn from it to practise a technique, disguised as New disguises the bank's puzzles.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "generator/puzzle_dealer.h"
#include "generator/random_source.h"

// The bank's lines, "Technique puzzle solution" (81 symbols each, '.' an empty cell).
extern const char* const practice_bank_lines[];
extern const std::size_t practice_bank_lines_size;

struct PracticeEntry {
  std::string_view technique, puzzle, solution;
};

// The bank's entries for a technique, by its name in the chain, in the bank's order.
std::vector<PracticeEntry> practice_entries(std::string_view technique);

// One of the technique's entries drawn at random and disguised, whose hint run still uses the
// technique: the search order of the chain does not turn with the grid, so a disguise that lets
// the chain go round the technique is drawn again (a few times, then the entry is taken as it
// is).  Returns the clue count, or 0 when the bank holds nothing for the technique.
int practice_puzzle(std::string_view technique, RandomSource& random, GeneratedSolution& solution,
                    GeneratedMask& mask);
