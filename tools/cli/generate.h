// sudoku-cli generate: random minimal puzzles, rated, one a line.
#pragma once

#include <string>
#include <vector>

// The arguments after "generate", "--jobs N" taken out; the exit status.
int run_generate(std::vector<std::string> args, int jobs);
