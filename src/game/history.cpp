/*
 * Keeps the moves in one vector split by a counter: steps below done_ are in force, those from it
 * on have been undone and can be replayed. Undo and redo move the counter and hand out the step;
 * putting its cells and fields back into the game is left to the caller. The rest builds the
 * labels, French and English together.
 */
#include "game/history.h"

#include "game/journal.h"

namespace {

std::string cell_name(CellPos x) {
  return "L" + std::to_string(x.row + 1) + "C" + std::to_string(x.col + 1);
}

// Text of up to 15 characters is taken to lie inside the string object, which sizeof already
// counts. A capacity of 31 counts as 32, with the closing zero.
std::size_t heap_bytes(const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; }

std::size_t field_bytes(const std::unique_ptr<const GameFields>& f) {
  if (!f) return 0;
  return sizeof(GameFields) + heap_bytes(f->solution_digits) + heap_bytes(f->file_name) +
         heap_bytes(f->practised_technique);
}

}  // namespace

// The header lines are shared with the game and the other steps, and counted nowhere here.
std::size_t HistoryStep::size() const {
  return sizeof(*this) + heap_bytes(label.fr) + heap_bytes(label.en) +
         changed_cells.capacity() * sizeof(ChangedCell) + field_bytes(fields_before) +
         field_bytes(fields_after);
}

void History::add(HistoryStep step) {
  // With five steps and done_ at 3, steps 3 and 4 are dropped and the new one takes index 3.
  steps_.resize(done_);
  steps_.push_back(std::move(step));
  done_ = steps_.size();
}

HistoryStep* History::undo() {
  if (done_ == 0) return nullptr;
  // done_ is one past the last step in force, so it is lowered first. The pointer leads into
  // steps_ and may dangle after the next add.
  return &steps_[--done_];
}

HistoryStep* History::redo() {
  if (done_ == steps_.size()) return nullptr;
  // The step at done_ is the first one undone, so it is taken before the counter moves.
  return &steps_[done_++];
}

const MoveLabel* History::to_undo() const {
  return done_ == 0 ? nullptr : &steps_[done_ - 1].label;
}

const MoveLabel* History::to_redo() const {
  return done_ == steps_.size() ? nullptr : &steps_[done_].label;
}

std::size_t History::bytes() const {
  std::size_t n = 0;
  for (const HistoryStep& e : steps_) n += e.size();
  return n;
}

MoveLabel digit_label(int digit, CellPos cell) {
  const std::string d(1, char('0' + digit));
  return {d + " en " + cell_name(cell), d + " in " + cell_name(cell)};
}

MoveLabel clearing_label(CellPos from, CellPos to) {
  if (from == to) return {"Effacer " + cell_name(from), "Clear " + cell_name(from)};
  const std::string range = cell_name(from) + "-" + cell_name(to);
  return {"Effacer " + range, "Clear " + range};
}

MoveLabel mark_label(int digit, CellPos cell) {
  const MoveLabel placed = digit_label(digit, cell);
  return {"Marque " + placed.fr, "Mark " + placed.en};
}

MoveLabel hint_label(int digit, CellPos cell) {
  const MoveLabel placed = digit_label(digit, cell);
  return {"Suggestion " + placed.fr, "Hint " + placed.en};
}

MoveLabel practice_label(std::string_view technique) {
  return {"Entraînement : " + technique_name(technique, Language::fr),
          "Practice: " + technique_name(technique, Language::en)};
}

// A const at namespace scope would be private to this file; the extern declarations in the header
// make these visible elsewhere.
const MoveLabel clear_grid_label{"Effacer la grille", "Clear the grid"};
const MoveLabel new_puzzle_label{"Nouvelle grille", "New puzzle"};
const MoveLabel solve_label{"Résoudre la grille", "Solve the grid"};
const MoveLabel marks_cleared_label{"Effacer des marques", "Clear marks"};
const MoveLabel marks_filled_label{"Remplir les marques", "Fill the marks"};
const MoveLabel load_label{"Charger une grille", "Load a grid"};
const MoveLabel paste_label{"Coller une grille", "Paste a grid"};
const MoveLabel drop_label{"Déposer une grille", "Drop a grid"};
const MoveLabel compose_label{"Créer ma grille", "Create my own puzzle"};
const MoveLabel composed_puzzle_label{"Jouer ma grille", "Play my puzzle"};
