// Hints and their journal: the runs played one after another on a grid that still has a
// completion, the single offered beside its cell, how a run ended, and the journal's window.
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>

#include "ui/sudoku.h"

namespace {

// The first empty cell left without a candidate, as the driver's contradiction test finds it.
std::optional<Cellule> cell_without_candidates(const Possibles& store) {
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      if (store(l, c, plan_compte) == 0 && store(l, c, plan_chiffre) == 0)
        return Cellule{l - 1, c - 1};
    }
  }
  return std::nullopt;
}

}  // namespace

void sudoku::Command8_Click() {
  moteur_.mode_suggestion = true;
  for (;;) {
    const GridCheck check = check_completion(partie_);
    if (check.verdict != Completion::possible) {
      tell_no_completion(check);
      break;
    }
    hint_start_ = partie_.etat();  // an accepted hint is one move from here
    accepted_.reset();
    hint_run_ = true;
    const FinSuggestion fin = moteur_.suggestion();
    hint_run_ = false;
    if (fin == FinSuggestion::contradiction) {
      tell_contradiction();
      break;
    }
    if (!accepted_) break;
    take_hint(*accepted_);
  }
  trace_ligne();
}

// The engine has made the single's cell current and put its digit into the store.  It is told No
// whatever the answer: an accepted digit is placed by the window, which checks the grid again
// before the next run.
Reponse sudoku::offer_single(std::string_view text, Icone icon) {
  const Cellule x = partie_.courante();
  const int digit = moteur_.possibles(x.row + 1, x.col + 1, plan_chiffre);
  const std::string& hidden = messages()[Texte::singleton_cache];
  const Texte kind =
      text.substr(0, hidden.size()) == hidden ? Texte::singleton_cache : Texte::singleton_nu;
  const bool yes = dialogs_.message_clear_of(qtext(text), titre, icon, Boutons::oui_non,
                                             hint_keep_clear(x)) == Reponse::oui;
  partie_.journal.add_single(kind, x.row + 1, x.col + 1, digit, yes);
  refresh_journal();
  if (yes) accepted_ = Hint{x, digit};
  return Reponse::non;
}

// The hinted cell, and the highlights of the candidate grid while it is shown.
QList<QRect> sudoku::hint_keep_clear(Cellule hinted) const {
  QList<QRect> areas{MSF->screen_rect(hinted.row, hinted.col)};
  if (!partie_.montre_possibles) return areas;
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      const int code = partie_.highlight(row, col);
      if (code == code_magenta || code == code_vert_clair || code == code_jaune)
        areas.append(MSR->screen_rect(row, col));
    }
  }
  return areas;
}

void sudoku::take_hint(const Hint& hint) {
  partie_.place_suggestion(hint.cell.row, hint.cell.col, hint.digit);
  maj_indices();
  focus_playing_grid();
}

// The digits to blame turn red, the first of them becomes the current cell, and the box leaves
// them in sight.
void sudoku::tell_no_completion(const GridCheck& check) {
  QList<QRect> blamed_cells;
  for (Cellule x : check.wrong) {
    partie_.cell(x.row, x.col).encre = Encre::rouge;
    blamed_cells.append(MSF->screen_rect(x.row, x.col));
  }
  if (!check.wrong.empty()) partie_.select(check.wrong.front());
  const bool blamed =
      check.verdict == Completion::wrong_entries || check.verdict == Completion::entry_breaks_all;
  trace_ligne();
  dialogs_.message_clear_of(qtext(no_completion_text(check, partie_)), titre,
                            blamed ? Icone::exclamation : Icone::critique, Boutons::ok,
                            blamed_cells);
}

void sudoku::tell_contradiction() {
  const std::optional<Cellule> empty = cell_without_candidates(moteur_.possibles);
  if (!empty) return;
  partie_.select(*empty);
  message(contradiction_text(*empty, partie_.langue()), Icone::exclamation, Boutons::ok);
}

void sudoku::clear_journal() {
  partie_.journal.clear();
  refresh_journal();
}

void sudoku::refresh_journal() {
  if (!journal_) return;
  journal_->setWindowTitle(qtext(journal_title(partie_.langue())));
  journal_->exporter->setText(langue() == QStringLiteral("Fr")
                                  ? QStringLiteral("Exporter la démonstration…")
                                  : QStringLiteral("Export walkthrough…"));
  QStringList lines;
  for (const JournalStep& step : partie_.journal.steps())
    lines << qtext(journal_line(step, messages(), partie_.langue()));
  journal_->set_lines(lines);
}

// The journal opens beside the window the first time, and stays where the player puts it.
void sudoku::show_journal() {
  if (!journal_) {
    journal_ = new JournalWindow(this);
    connect(journal_, &JournalWindow::step_chosen, this, &sudoku::show_journal_step);
    connect(journal_, &JournalWindow::export_asked, this, &sudoku::export_walkthrough);
    refresh_journal();
    if (const QScreen* s = screen()) {
      const QRect frame = frameGeometry();
      journal_->move(place_clear_of(journal_->size(), s->availableGeometry(), frame, {frame}));
    }
  }
  journal_->show();
  journal_->raise();
  journal_->activateWindow();
}

// The step's highlights stay until the next change of the game redraws the candidate grid.
void sudoku::show_journal_step(int index) {
  const auto& steps = partie_.journal.steps();
  if (index < 0 || std::size_t(index) >= steps.size()) return;
  const JournalStep& step = steps[std::size_t(index)];
  if (step.kind != JournalStep::Kind::technique) return;
  if (!Check2->isChecked()) Check2->setChecked(true);
  partie_.show_step(step);
  trace_ligne();
}
