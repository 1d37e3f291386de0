// What a screen reader says of a cell of the playing grid: its row and column, then its digit
// and whether it is a clue, or its pencil marks, or that it is empty.
#pragma once

#include <string>

#include "game/game_model.h"

// In French for "Fr", else in English.
std::string cell_speech(const CaseJeu& x, int row, int col, const std::string& langue);
