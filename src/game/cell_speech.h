// What a screen reader says of a cell of the playing grid: its row and column, then its digit
// and whether it is a clue, or its pencil marks, or that it is empty.
#pragma once

#include <string>

#include "game/case_jeu.h"
#include "game/messages.h"

// row and col are 0-based; the reader hears them from 1.
std::string cell_speech(const CaseJeu& x, int row, int col, const Messages& m);
