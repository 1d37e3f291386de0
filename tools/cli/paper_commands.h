// sudoku-cli's printed documents, drawn without a display: the walkthrough of a puzzle and a
// booklet of a collection, as PDF files.
#pragma once

#include <string>
#include <vector>

// The usage lines of the commands below.
extern const char* const paper_usage_text;

// `command` is "walkthrough" or "booklet"; `args` what follows it.  Returns the exit status:
// 0 written, 1 a bad puzzle or an unwritable file (the file is then left as it was), 2 a usage
// error.
int run_paper_command(const std::string& command, const std::vector<std::string>& args);
bool is_paper_command(const std::string& command);
