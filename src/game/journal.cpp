/*
 * Turns solver steps into journal entries and the entries into text and highlights. An entry is
 * derived from the candidates before and after the step: their difference gives the removals, and
 * these with the painted cells give the pattern and its digits. Each technique is then compared
 * with the runs before the current one, so an entry must be complete before that test and is
 * stored after it. Text is built on demand from the stored entry, in the language asked for.
 */
#include "game/journal.h"

#include <algorithm>
#include <iterator>

#include "core/bits.h"
#include "core/cells.h"
#include "engine/techniques.h"

namespace {

// Packs a cell's candidates into bits 1..9, bit 0 unused: candidates 2 and 5 give 4 + 32 = 36. A
// store value other than 1 counts as absent.
unsigned candidates(const CandidateStore& store, int l, int c) {
  unsigned mask = 0;
  for (int k = 1; k <= 9; ++k) mask |= unsigned(store(l, c, k) == 1) << k;
  return mask;
}

// Code 3 marks a cell that merely loses candidates, as step_highlights paints it; other codes
// belong to the pattern.
bool is_pattern(const PaintedCell& p) { return p.code != 3; }

unsigned removed_digits(const std::vector<Removal>& removed) {
  unsigned digits = 0;
  for (const Removal& r : removed) digits |= 1u << r.k;
  return digits;
}

// The wing's pair holds the digit it removes; the link's cells may be a pair of their own.
unsigned twin_pair(const JournalStep& s) {
  // Looks for two pattern cells with the same two candidates, at least one of them removed by the
  // step. With 5 removed, cells {3,7}, {2,5} and {2,5} skip the first, store the second and return
  // {2,5} at the third.
  std::vector<unsigned> pairs;
  const unsigned removed = removed_digits(s.removed);
  for (const PaintedCell& p : s.pattern) {
    const unsigned mask = candidates(s.before, p.l, p.c);
    if (!is_pattern(p) || bit_count(mask) != 2 || (mask & removed) == 0) continue;
    if (std::find(pairs.begin(), pairs.end(), mask) != pairs.end()) return mask;
    pairs.push_back(mask);
  }
  return 0;
}

unsigned pattern_digits(PatternDigits rule, const JournalStep& s, const CandidateStore& after) {
  // 0x3FE has bits 1..9 set, so the first pattern cell narrows common to its own candidates.
  unsigned any = 0, common = 0x3FE;
  for (const PaintedCell& p : s.pattern) {
    if (!is_pattern(p)) continue;
    const unsigned mask =
        candidates(rule == PatternDigits::cells_after ? after : s.before, p.l, p.c);
    any |= mask;
    common &= mask;
  }
  switch (rule) {
    case PatternDigits::cells_before:
    case PatternDigits::cells_after:
      return any;
    case PatternDigits::common_before:
      // Without a pattern cell common would still hold all nine digits, so an empty any turns the
      // answer into 0.
      return any != 0 ? common : 0;
    case PatternDigits::twin_pair:
      return twin_pair(s);
    case PatternDigits::removed:
      break;
  }
  return removed_digits(s.removed);
}

// Pointing in a column paints nothing; its pattern is the cells of that column keeping the digit.
std::vector<PaintedCell> column_keeping(const std::vector<Removal>& removed,
                                        const CandidateStore& after) {
  std::vector<PaintedCell> kept;
  if (removed.empty()) return kept;
  // The first removal stands for all of them: the rule fits a step that strips one digit from one
  // column.
  const int c = removed.front().c, k = removed.front().k;
  for (int l = 1; l <= 9; ++l) {
    if (after(l, c, k) == 1) kept.push_back({l, c, 4});
  }
  return kept;
}

// The cells of unit u (rows 1..9, columns, boxes) in walk order.
PaintedCell unit_cell(int u, int i) {
  // Units 0..8 are rows, 9..17 columns, 18..26 boxes. Unit 22 is box 4 counting from 0, and its i
  // = 5 gives row 3 + 1 + 1 = 5, column 3 + 2 + 1 = 6.
  if (u < 9) return {u + 1, i + 1, 4};
  if (u < 18) return {i + 1, u - 8, 4};
  const int b = u - 18;
  return {3 * (b / 3) + i / 3 + 1, 3 * (b % 3) + i % 3 + 1, 4};
}

// A hidden pair marks only the cells it strips: when one of its two cells held nothing but the
// pair already, that cell is found again in the first unit, in search order, where the two digits
// share the same two cells, one of them the marked cell.
void complete_hidden_pair(std::vector<PaintedCell>& pattern, const CandidateStore& before,
                          unsigned pair) {
  // A pattern that already shows two cells needs no completion, and a digit set of another size
  // cannot be searched for as a pair.
  if (pattern.size() != 1 || bit_count(pair) != 2) return;
  const PaintedCell marked = pattern.front();
  for (int u = 0; u < 27; ++u) {
    std::vector<PaintedCell> cells;
    bool in_unit = false, pair_only = true;
    for (int i = 0; i < 9 && pair_only; ++i) {
      const PaintedCell x = unit_cell(u, i);
      const unsigned held = candidates(before, x.l, x.c) & pair;
      if (held == 0) continue;
      // A cell holding just one of the two digits rules the unit out, since the pair is then not
      // confined to two cells.
      pair_only = held == pair;
      cells.push_back(x);
      in_unit = in_unit || (x.l == marked.l && x.c == marked.c);
    }
    if (!pair_only || !in_unit || cells.size() != 2) continue;
    // Both cells now come from the unit walk with code 4, in walk order, whichever of them was
    // marked. If no unit fits, the pattern stays as it was.
    pattern = cells;
    return;
  }
}

std::string cell_name(int l, int c) { return "L" + std::to_string(l) + "C" + std::to_string(c); }

std::string digit_list(unsigned mask) {
  std::string s;
  for (int k = 1; k <= 9; ++k) {
    // The shift binds tighter than the mask, so this tests bit k.
    if ((mask >> k & 1u) == 0) continue;
    if (!s.empty()) s += ' ';
    s += char('0' + k);
  }
  return s;
}

// The cells of the first colour, then after a slash those of the second.
std::string pattern_cells(const std::vector<PaintedCell>& pattern) {
  std::string first, second;
  for (const PaintedCell& p : pattern) {
    if (!is_pattern(p)) continue;
    std::string& list = p.code == 6 ? second : first;
    if (!list.empty()) list += ' ';
    list += cell_name(p.l, p.c);
  }
  if (second.empty()) return first;
  return first.empty() ? second : first + " / " + second;
}

// "2 from L3C1, 5 from L3C1 L3C9": digits ascending, cells row-major.
std::string removals(const std::vector<Removal>& removed, std::string_view from) {
  std::string s;
  // Grouping by digit on the outside gives ascending digits; within a digit the cells keep the
  // order of the removed list, which add_technique fills row by row.
  for (int k = 1; k <= 9; ++k) {
    std::string cells;
    for (const Removal& r : removed) {
      if (r.k == k) cells += ' ' + cell_name(r.l, r.c);
    }
    if (cells.empty()) continue;
    if (!s.empty()) s += ", ";
    s += char('0' + k);
    s += ' ';
    s.append(from);
    s += cells;
  }
  return s;
}

std::string technique_line(const JournalStep& s, const Messages& messages, Language language) {
  std::string line = technique_name(s.technique, language) + messages[TextKey::journal_name_end];
  const std::string cells = pattern_cells(s.pattern);
  if (!cells.empty()) line += ' ' + cells;
  if (s.digits != 0) line += " (" + digit_list(s.digits) + ")";
  line += messages[TextKey::journal_removes];
  return line + removals(s.removed, messages[TextKey::journal_from]);
}

// What ends a line of proof in a contradiction: "L5C5 has no candidate", "no place for 3 in row 4".
std::string proof_end(const ProofLine& p, const Messages& messages) {
  switch (p.end) {
    case ProofLine::End::empty_cell:
      return messages.fill(TextKey::journal_no_candidate, cell_name(row_of(p.n), column_of(p.n)));
    case ProofLine::End::digit_without_place: {
      // The row, column and box keys must follow one another in TextKey in that order. Unit 12
      // gives 12 / 9 = 1, the column key, and 12 % 9 = 3, shown as 4.
      const TextKey unit = TextKey(int(TextKey::journal_row) + p.unit / 9);
      return messages.fill(TextKey::journal_no_place, std::string(1, char('0' + p.d))) +
             messages[TextKey::digit_in] + messages[unit] + ' ' + char('1' + p.unit % 9);
    }
    case ProofLine::End::none:
      break;
  }
  return {};
}

// An advanced step's line in three parts: its name and digit, its proof's lines, and what it
// takes away or places.
struct AdvancedParts {
  std::string head;
  std::vector<std::string> proof;
  std::string tail;  // begins with its separator, "; removes "
};

// Serves both the one-line form and the multi-line form, so the two cannot differ in wording.
AdvancedParts advanced_parts(const JournalStep& s, const Messages& messages, Language language) {
  const AdvancedStep& a = s.advanced_step;
  AdvancedParts parts;
  parts.head = technique_name(s.technique, language);
  if (a.digit != 0) parts.head += messages[TextKey::journal_on] + char('0' + a.digit);
  parts.head += messages[TextKey::journal_name_end];
  for (const ProofLine& p : a.proof) parts.proof.push_back(p.text + proof_end(p, messages));
  // A place.n of 0 means the step places nothing and its removals are reported instead.
  if (a.place.n == 0) {
    parts.tail =
        messages[TextKey::journal_removes] + removals(s.removed, messages[TextKey::journal_from]);
  } else {
    parts.tail = messages[TextKey::journal_places] + char('0' + a.place.d) +
                 messages[TextKey::digit_in] + cell_name(row_of(a.place.n), column_of(a.place.n));
  }
  return parts;
}

std::string advanced_line(const JournalStep& s, const Messages& messages, Language language) {
  const AdvancedParts parts = advanced_parts(s, messages, language);
  std::string line = parts.head + ' ';
  for (std::size_t i = 0; i < parts.proof.size(); ++i) line += (i > 0 ? " | " : "") + parts.proof[i];
  return line + parts.tail;
}

std::string single_line(const JournalStep& s, const Messages& messages) {
  // Row 4, column 7 and digit 3 give "4 C7 3"; the message for the kind of single comes before it.
  // The closing zero is needed because the array is appended as a C string.
  const char place[] = {char('0' + s.l), ' ', 'C', char('0' + s.c), ' ', char('0' + s.k), '\0'};
  return messages[s.single] + place +
         messages[s.accepted ? TextKey::journal_accepted : TextKey::journal_declined];
}

}  // namespace

// The order of the steps matters: removals come first because the column completion and the digit
// rules read them, then the pattern, then its digits, which the hidden pair completion needs. The
// repeat test compares all of these, so it comes last, just before the entry is stored.
void Journal::add_technique(std::string_view name, std::vector<PaintedCell> painted,
                            const CandidateStore& before, const CandidateStore& after) {
  JournalStep s;
  s.technique.assign(name);
  s.before = before;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      for (int k = 1; k <= 9; ++k) {
        // A removal is a candidate present before and gone after, so whatever changed in between
        // is counted, in row, column, digit order.
        if (before(l, c, k) == 1 && after(l, c, k) == 0) s.removed.push_back({l, c, k});
      }
    }
  }
  const TechniqueInfo* t = technique_named(name);
  const PatternCompletion completion = t ? t->completion : PatternCompletion::none;
  // Cells the caller did paint are kept; the column is searched only when there are none.
  if (painted.empty() && completion == PatternCompletion::column_keeping)
    painted = column_keeping(s.removed, after);
  s.pattern = std::move(painted);
  // A name not found among the techniques falls back to the removed digits, and above to no
  // completion.
  s.digits = pattern_digits(t ? t->digits : PatternDigits::removed, s, after);
  if (completion == PatternCompletion::hidden_pair)
    complete_hidden_pair(s.pattern, s.before, s.digits);
  s.repeat = found_in_earlier_run(s);
  steps_.push_back(std::move(s));
}

void Journal::add_advanced(const AdvancedStep& step, std::vector<PaintedCell> painted,
                           const CandidateStore& before, const CandidateStore& after) {
  add_technique(step.name, std::move(painted), before, after);
  // The entry just stored is completed in place, so the repeat test ran without the proof or the
  // placed digit.
  steps_.back().advanced = true;
  steps_.back().advanced_step = step;
}

namespace {

std::vector<PaintedCell> pattern_only(const std::vector<PaintedCell>& painted) {
  std::vector<PaintedCell> cells;
  // Stripped cells are left out because they follow from the removals, which may differ between
  // two sightings of the same pattern.
  std::copy_if(painted.begin(), painted.end(), std::back_inserter(cells), is_pattern);
  return cells;
}

}  // namespace

// The test is one-sided: the removals now must all be among those made then. Removing 5 from L1C1
// repeats an earlier step that took 5 from L1C1 and L1C2, but not the other way round. Pattern
// cells are compared in order, so the same cells listed differently do not match.
bool found_again(const JournalStep& now, const JournalStep& then) {
  if (then.kind != JournalStep::Kind::technique || now.technique != then.technique ||
      now.digits != then.digits || pattern_only(now.pattern) != pattern_only(then.pattern)) {
    return false;
  }
  const auto removed_then = [&then](const Removal& r) {
    return std::any_of(then.removed.begin(), then.removed.end(),
                       [&r](const Removal& t) { return t.l == r.l && t.c == r.c && t.k == r.k; });
  };
  return std::all_of(now.removed.begin(), now.removed.end(), removed_then);
}

// The steps of the runs before the current one: a run ends with the single it offers.
bool Journal::found_in_earlier_run(const JournalStep& step) const {
  const auto is_single = [](const JournalStep& s) { return s.kind == JournalStep::Kind::single; };
  // Searching backwards stops at the latest single, which closes the previous run; the steps after
  // it belong to the current run and are skipped. With no single yet, end equals rend and the
  // answer is false. Singles met further back are turned down by found_again.
  const auto end = std::find_if(steps_.rbegin(), steps_.rend(), is_single);
  return std::any_of(end, steps_.rend(), [&](const JournalStep& s) { return found_again(step, s); });
}

void Journal::add(JournalStep step) {
  // Any repeat flag the caller set is replaced, and a single is never a repeat.
  step.repeat = step.kind == JournalStep::Kind::technique && found_in_earlier_run(step);
  steps_.push_back(std::move(step));
}

void Journal::add_single(TextKey kind, int l, int c, int k, bool accepted) {
  JournalStep s;
  s.kind = JournalStep::Kind::single;
  s.single = kind;
  s.l = l, s.c = c, s.k = k;
  s.accepted = accepted;
  steps_.push_back(std::move(s));
}

std::string technique_name(std::string_view chain_name, Language language) {
  const TechniqueInfo* t = technique_named(chain_name);
  // An unknown name is shown as it stands, so the journal line still has a heading.
  if (t == nullptr) return std::string(chain_name);
  return std::string(language == Language::fr ? t->fr : t->en);
}

std::string journal_line(const JournalStep& step, const Messages& messages, Language language) {
  if (step.kind == JournalStep::Kind::single) return single_line(step, messages);
  return step.advanced ? advanced_line(step, messages, language)
                       : technique_line(step, messages, language);
}

std::string journal_text(const JournalStep& step, const Messages& messages, Language language) {
  if (!step.advanced) return journal_line(step, messages, language);
  const AdvancedParts parts = advanced_parts(step, messages, language);
  std::string text = parts.head;
  bool nested = false;
  for (const std::string& line : parts.proof) {
    text += "\n" + line;
    // One bracket in any proof line is enough to add the closing note on nesting, once, at the
    // end.
    nested = nested || line.find('[') != std::string::npos;
  }
  // The tail starts with a separator meant for the one-line form. On a line of its own "; removes
  // " loses its leading semicolon and space.
  text += '\n' + parts.tail.substr(parts.tail.find_first_not_of("; "));
  if (nested) text += '\n' + messages[TextKey::journal_nested];
  return text;
}

std::vector<PaintedCell> step_highlights(const JournalStep& step) {
  std::vector<PaintedCell> cells = step.pattern;
  for (const Removal& r : step.removed) {
    const auto here = [&r](const PaintedCell& p) { return p.l == r.l && p.c == r.c; };
    // A pattern cell that also loses a candidate keeps its own code, and a cell losing several
    // digits is added once.
    if (std::none_of(cells.begin(), cells.end(), here)) cells.push_back({r.l, r.c, 3});
  }
  return cells;
}
