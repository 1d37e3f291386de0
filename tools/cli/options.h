// The command line of sudoku-cli: its usage, --help and --version, and the options the commands
// share, taken out of the arguments wherever they stand.
#pragma once

#include <string>
#include <vector>

// The usage lines on standard error after `why`; the exit status of a usage error.
int usage_error(const std::string& why);

// --help or --version among the arguments: the usage or the version on standard output.
bool answers_help(const std::vector<std::string>& args);

// Takes "--jobs N" out: N threads, 0 for every core, never more threads than the machine runs
// at once (more would only share the same cores and multiply the memory).  -1 when N is no
// count.
int take_jobs(std::vector<std::string>& args);

// Takes "--advanced" out: true when it was there.
bool take_advanced(std::vector<std::string>& args);

// Takes "--lang en|fr" out: the code of the game's language ("En" without the option); empty
// when the value is neither, or missing.
std::string take_lang(std::vector<std::string>& args);
