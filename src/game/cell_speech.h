// What a screen reader says of a cell of the playing grid: its row and column, then its digit
// and whether it is a clue, or its pencil marks, or that it is empty; and of a cell of the
// candidate grid.
#pragma once

#include <string>

#include "game/game_cell.h"
#include "game/messages.h"

class GameModel;

// row and col are 0-based; the reader hears them from 1.
std::string cell_speech(const GameCell& x, int row, int col, const Messages& m);
// The same for a cell of the candidate grid as last drawn: its digit, its candidates, or empty
// while the grid shows nothing.
std::string candidate_speech(const GameModel& game, int row, int col);
