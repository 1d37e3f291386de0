// Building the candidate store from the playing grid, and the candidate refresh.
#include <cstdint>
#include <cstring>

#include "engine/digit_cells.h"

// Every cell of the candidate grid loses its text and its highlight.
void HintEngine::clear_candidate_grid_store() { run_.display.clear(); }

// The store laid last time, with the cells whose digit changed laid again.
void HintEngine::init_candidates(const Cells& cells) {
  clear_candidate_grid_store();
  candidate_store = basic_.laid;
  std::array<std::uint8_t, 81> digits{};
  for (std::size_t i = 0; i < cells.size(); ++i) digits[i] = std::uint8_t(cells[i]);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Eight cells at a time while their digits are as laid last time.
    std::uint64_t now, before;
    if (basic_.known_laid && i % 8 == 0 && i + 8 <= digits.size()) {
      std::memcpy(&now, &digits[i], sizeof now);
      std::memcpy(&before, &basic_.digits[i], sizeof before);
      if (now == before) {
        i += 7;
        continue;
      }
    }
    if (digits[i] == basic_.digits[i] && basic_.known_laid) continue;
    lay_again(int(i) / 9 + 1, int(i) % 9 + 1, digits[i]);
  }
  basic_.laid = candidate_store;
  basic_.digits = digits;
  basic_.known_laid = true;
  forget_writes(Sync::laid);
}

// The store laid last time with the single the engine placed since: the playing grid changed in
// that one cell, so there is no need to read it whole.  Where the refresh of the laid store is
// known, the single is worked into it and the run starts from it, as its first refresh would.
void HintEngine::lay_placed_single(CellCoord x, int k) {
  clear_candidate_grid_store();
  const bool into_refresh = basic_.refreshed.known && basic_.laid(x.l, x.c, digit_plane) == 0;
  CellSet changed;
  if (into_refresh) {
    changed = place_in_basic(x.l, x.c, k);
  } else {
    candidate_store = basic_.laid;
    lay_again(x.l, x.c, k);
  }
  basic_.laid.lay_cell(x.l, x.c, k);
  basic_.digits[std::size_t(cell_number(x.l, x.c) - 1)] = std::uint8_t(k);
  if (into_refresh) {
    start_from_basic_refresh(changed);
  } else {
    forget_writes(Sync::laid);
  }
}

// A store known equal to the kept refresh but for its writes and the cells changed in the kept
// refresh since takes only those cells.
void HintEngine::start_from_basic_refresh(CellSet changed) {
  if (sync_ == Sync::refreshed && refreshed_is_basic_) {
    candidate_store.copy_cells(basic_.refreshed.store, changed | candidate_store.written());
  } else {
    candidate_store = basic_.refreshed.store;
  }
  refreshed_is_basic_ = true;
  forget_writes(Sync::refreshed);
}

bool HintEngine::store_is_basic_refresh() const {
  return sync_ == Sync::refreshed && refreshed_is_basic_ && candidate_store.written().empty();
}

void HintEngine::forget_writes(Sync now) {
  candidate_store.forget_writes();
  sync_ = now;
}

// Only the cells written since the store was last known equal to `earlier` may differ from it.
CellSet HintEngine::maybe_changed_since(Sync earlier) const {
  return sync_ == earlier ? candidate_store.written() : CellSet::all();
}

void HintEngine::lay_again(int l, int c, int d) {
  candidate_store.lay_cell(l, c, d);
  if (!basic_.refreshed.known) return;
  if (basic_.laid(l, c, digit_plane) == 0) {
    place_in_basic(l, c, d);
  } else {
    basic_.refreshed.known = false;
    display_is_basic_ = false;
  }
}

// A digit placed takes its cell out of the refreshed store and the candidate from its peers.  The
// refreshed store's flags are 0 or 1, so its masks give the peers holding the candidate: those of
// the row and the column, then those of the box on neither.  A value outside 1..9 in the grid is
// no candidate of any peer.  The display keeps the store it drew while that is the kept refresh.
// The cells changed are returned.
CellSet HintEngine::place_in_basic(int l, int c, int d) {
  RefreshedStore& r = basic_.refreshed;
  const int b = box_at(l, c);
  const bool digit = d >= 1 && d <= 9;
  const unsigned box_line = 7u << 3 * ((l - 1) % 3), box_column = 0x49u << (c - 1) % 3;
  const unsigned in_row = digit ? r.masks.row(d, l) & ~(1u << c) : 0;
  const unsigned in_column = digit ? r.masks.column(d, c) & ~(1u << l) : 0;
  const unsigned in_box = digit ? r.masks.box(d, b) & ~(box_line | box_column) : 0;
  r.store.lay_cell(l, c, d);
  r.placed.add(l, c, d);
  const std::uint64_t stamp = new_unit_stamp();
  CellSet changed = CellSet::of(cell_number(l, c));
  const auto take_from = [&](int i, int j) {
    changed = changed.with(cell_number(i, j));
    r.store.take_counted(i, j, d);
    r.masks.take(i, j, d, r.store(i, j, count_plane), stamp);
  };
  for (unsigned m = in_row; m != 0; m &= m - 1) take_from(l, __builtin_ctz(m));
  for (unsigned m = in_column; m != 0; m &= m - 1) take_from(__builtin_ctz(m), c);
  for (unsigned m = in_box; m != 0; m &= m - 1) {
    const CellCoord x = unit_cells[std::size_t(18 + b - 1)][std::size_t(__builtin_ctz(m))];
    take_from(x.l, x.c);
  }
  r.masks.update(r.store, l, c);
  if (display_is_basic_) run_.display.store.copy_cells(r.store, changed);
  return changed;
}

// A refresh leaves each cell as a second refresh would: a cell unchanged since, among placed
// digits unchanged since, needs no work.
HintEngine::Changes HintEngine::changes_since_refresh() const {
  Changes changes;
  if (!refreshed().known) return changes;
  const CellSet maybe = maybe_changed_since(Sync::refreshed);
  for (int n = maybe.next(0); n != 0; n = maybe.next(n)) {
    const int l = row_of(n), c = column_of(n);
    if (candidate_store.same_cell(refreshed().store, l, c)) continue;
    if (candidate_store(l, c, digit_plane) != refreshed().store(l, c, digit_plane)) return changes;
    changes.cells[std::size_t(changes.size++)] = std::uint8_t(n);
  }
  changes.whole = false;
  return changes;
}

void HintEngine::refresh_cell(const PlacedDigits& placed, int l, int c) {
  if (candidate_store(l, c, count_plane) == 0) return;
  if (candidate_store(l, c, digit_plane) != 0) {
    empty_the_cell(l, c);
    return;
  }
  candidate_store.clear_flags(l, c, placed.seen_by(l, c) & candidate_store.held(l, c));
  candidate_store(l, c, count_plane) = std::uint8_t(candidate_store.flag_sum(l, c));
}

// A cell as every cell of a store laid whole lies: one that is filled has no count, and is left
// alone; an empty one holds every digit, and keeps those its units have not placed.
void HintEngine::refresh_laid_cell(const PlacedDigits& placed, int l, int c) {
  const bool filled = candidate_store(l, c, digit_plane) != 0;
  candidate_store.lay_candidates(l, c, filled ? 0 : 0x3feu & ~placed.seen_by(l, c));
}

bool HintEngine::cell_is_refreshed(const PlacedDigits& placed, int l, int c) const {
  if (candidate_store(l, c, count_plane) == 0) return true;
  return candidate_store(l, c, digit_plane) == 0 &&
         (placed.seen_by(l, c) & candidate_store.held(l, c)) == 0 &&
         candidate_store.flag_sum(l, c) == candidate_store(l, c, count_plane);
}

// A store untouched since its refresh is left as it is, since a refresh would leave it so.
void HintEngine::refresh_candidates() {
  if (sync_ == Sync::refreshed && candidate_store.written().empty() && refreshed().known) return;
  const bool laid =
      (sync_ == Sync::laid && candidate_store.written().empty()) || candidate_store == basic_.laid;
  if (laid && basic_.refreshed.known) {
    start_from_basic_refresh(CellSet());
    return;
  }
  const Changes changes = changes_since_refresh();
  if (!changes.whole && refreshed_is_basic_) refreshed_ = basic_.refreshed;
  refreshed_is_basic_ = false;
  if (changes.whole) {
    // The refresh of the laid store is the one kept with it.
    RefreshedStore& r = laid ? basic_.refreshed : refreshed_;
    r.placed = PlacedDigits(candidate_store);
    const bool as_laid = laid && basic_.known_laid;
    for (int l = 1; l <= 9; ++l) {
      for (int c = 1; c <= 9; ++c) {
        if (as_laid) {
          refresh_laid_cell(r.placed, l, c);
        } else {
          refresh_cell(r.placed, l, c);
        }
      }
    }
    r.masks = CandidateMasks(candidate_store);
    r.store = candidate_store;
    r.known = true;
    refreshed_is_basic_ = laid;
    if (laid) display_is_basic_ = false;
  } else {
    // The other cells are as the last refresh left them.
    for (int i = 0; i < changes.size; ++i) {
      const int l = row_of(changes.cells[std::size_t(i)]);
      const int c = column_of(changes.cells[std::size_t(i)]);
      refresh_cell(refreshed_.placed, l, c);
      refreshed_.masks.update(candidate_store, l, c);
      refreshed_.store.copy_cells(candidate_store, CellSet::of(cell_number(l, c)));
    }
    refreshed_.known = true;
  }
  forget_writes(Sync::refreshed);
}

// Whether refresh_candidates would leave the store as it is.
bool HintEngine::refresh_is_idle() const {
  const Changes changes = changes_since_refresh();
  if (!changes.whole) {
    for (int i = 0; i < changes.size; ++i) {
      const int n = changes.cells[std::size_t(i)];
      if (!cell_is_refreshed(refreshed().placed, row_of(n), column_of(n))) return false;
    }
    return true;
  }
  const PlacedDigits placed(candidate_store);
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      if (!cell_is_refreshed(placed, l, c)) return false;
    }
  }
  return true;
}

// The masks kept by the refresh while the store is as it left it, which is most of the time a
// search starts.
const CandidateMasks& HintEngine::candidate_masks() {
  if (refreshed().known && sync_ == Sync::refreshed) {
    if (candidate_store.written().empty()) return refreshed().masks;
    masks_ = refreshed().masks;
    candidate_store.written().for_each(
        [&](int n) { masks_.update(candidate_store, row_of(n), column_of(n)); });
    return masks_;
  }
  if (refreshed().known && candidate_store == refreshed().store) return refreshed().masks;
  masks_ = CandidateMasks(candidate_store);
  return masks_;
}
