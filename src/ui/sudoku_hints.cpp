// Hints and their journal: the runs played one after another on a grid that still has a
// completion, the single offered beside its cell, how a run ended, and the journal's window.
#include <QCheckBox>
#include <QEventLoop>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <thread>

#include "solver/solver.h"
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

// Each run is one move: the formatting of a single declined stays out of the history, an
// accepted single is a step of its own.  Once the player asked for the advanced tier, the runs
// that follow use it; on a grid with several solutions it is not offered.
void sudoku::Command8_Click() {
  if (solving_) return;
  partie_.reset_nudge();
  partie_.moteur().mode_suggestion = true;
  const bool several = count_solutions(partie_.digits()).count > 1;
  if (several) tell_several_solutions();
  Tier tier = Tier::chain;
  bool completed = false;  // by the single last accepted, which said so
  for (;;) {
    if (!completed) {
      const GridCheck check = check_completion(partie_);
      if (check.verdict != Completion::possible) {
        tell_no_completion(check);
        return;
      }
    }
    partie_.begin_move();
    const HintRun* run = run_off_thread(tier);
    if (run == nullptr) {
      partie_.end_move();
      return;
    }
    partie_.show_run(*run);
    if (completed) {
      partie_.end_move();
      return;
    }
    const Reponse answer = partie_.tell_end(*run);
    if (run->end == HintEnd::no_suggestion && tier == Tier::chain && !several &&
        propose_advanced()) {
      partie_.end_move();
      tier = Tier::advanced;
      continue;
    }
    if (run->end != HintEnd::single || answer != Reponse::oui) {
      partie_.end_move();
      if (is_contradiction(run->end)) tell_contradiction();
      return;
    }
    const Singleton single = run->single;
    const Cellule cell{single.l - 1, single.c - 1};
    partie_.accepte_suggestion(cell, single.k);
    partie_.end_move(libelle_suggestion(single.k, cell));
    completed = partie_.completed();
  }
}

// Null when the run was stopped.
const HintRun* sudoku::run_off_thread(Tier tier) {
  PasAPas& engine = partie_.moteur();
  const Cells grid = partie_.digits();
  engine.stop = &hint_stop_;
  const HintRun* run = nullptr;
  wait_for([&] { run = &engine.next_hint(grid, tier); });
  engine.stop = nullptr;
  return run->end == HintEnd::stopped ? nullptr : run;
}

// The engine works on a thread of its own while the window goes on drawing and hears Escape and
// the quit signals; it looks busy only after a moment, so that a quick hint does not flicker.
// False when Escape or a quit signal asked the work to stop.
bool sudoku::wait_for(const std::function<void()>& work) {
  hint_stop_ = false;
  solving_ = true;
  QEventLoop wait;
  const QMetaObject::Connection quitting =
      connect(this, &sudoku::fin_programme, &wait, [this, &wait] {
        hint_stop_ = true;
        wait.quit();
      });
  QTimer busy;
  busy.setSingleShot(true);
  connect(&busy, &QTimer::timeout, this, &sudoku::enter_passive_state);
  busy.start(250);
  std::thread worker([&] {
    work();
    QMetaObject::invokeMethod(&wait, &QEventLoop::quit, Qt::QueuedConnection);
  });
  waiting_for_hint_ = true;
  wait.exec();
  waiting_for_hint_ = false;
  worker.join();
  disconnect(quitting);
  if (!busy.isActive()) leave_passive_state();
  busy.stop();
  solving_ = false;
  return !hint_stop_;
}

// Once for each puzzle laid, at its first hint.
void sudoku::tell_several_solutions() {
  if (several_told_ == partie_.journal().restarts()) return;
  several_told_ = partie_.journal().restarts();
  message(messages()[Texte::hints_several_solutions], Icone::exclamation, Boutons::ok);
}

// Asked once the chain has given up and said so.
bool sudoku::propose_advanced() {
  return dialogs_.message(qtext(messages()[Texte::proposer_avance]), titre, Icone::question,
                          Boutons::oui_non) == Reponse::oui;
}

// The engine has made the single's cell current; the box leaves it in sight.
Reponse sudoku::offer_single(const Singleton& single, std::string_view text) {
  const Cellule x{single.l - 1, single.c - 1};
  return dialogs_.message_clear_of(qtext(text), titre, Icone::aucune, Boutons::oui_non,
                                   hint_keep_clear(x));
}

// The hinted cell, and the highlights of the candidate grid while it is shown.
QList<QRect> sudoku::hint_keep_clear(Cellule hinted) const {
  QList<QRect> areas{MSF->screen_rect(hinted.row, hinted.col)};
  if (!partie_.montre_possibles()) return areas;
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      const int code = partie_.highlight(row, col);
      if (code == code_magenta || code == code_vert_clair || code == code_jaune)
        areas.append(MSR->screen_rect(row, col));
    }
  }
  return areas;
}

// The digits to blame turn red, the first of them becomes the current cell, and the box leaves
// them in sight.
void sudoku::tell_no_completion(const GridCheck& check) {
  QList<QRect> blamed_cells;
  for (Cellule x : check.wrong) blamed_cells.append(MSF->screen_rect(x.row, x.col));
  partie_.signale(check.wrong);
  const bool blamed =
      check.verdict == Completion::wrong_entries || check.verdict == Completion::entry_breaks_all;
  dialogs_.message_clear_of(qtext(no_completion_text(check, partie_)), titre,
                            blamed ? Icone::exclamation : Icone::critique, Boutons::ok,
                            blamed_cells);
}

void sudoku::tell_contradiction() {
  const std::optional<Cellule> empty = cell_without_candidates(partie_.moteur().possibles);
  if (!empty) return;
  partie_.select(*empty, *empty);
  draw_selection();
  message(contradiction_text(*empty, messages()), Icone::exclamation, Boutons::ok);
}

// Each press checks the grid as the hint button does; a grid with no single ahead is told how
// its hint run ends, by that run.
void sudoku::nudge() {
  if (solving_ || !partie_.suggestion_possible()) return;
  const GridCheck check = check_completion(partie_);
  if (check.verdict != Completion::possible) {
    tell_no_completion(check);
    return;
  }
  const std::string grid = partie_.grid();
  std::optional<NudgePlan> plan;
  if (partie_.nudge().needs_plan(grid)) {
    const std::vector<JournalStep> shown = partie_.nudge().plan().steps;
    if (!wait_for([&] { plan = plan_nudge(grid, shown, &hint_stop_); })) return;
  }
  switch (partie_.petit_indice(std::move(plan))) {
    case NudgeLevel::none:
      Command8_Click();
      break;
    case NudgeLevel::where:
      message(partie_.nudge().text(messages(), langue()), Icone::aucune, Boutons::ok);
      break;
    case NudgeLevel::pattern:
      break;
    case NudgeLevel::removals:
      if (!partie_.montre_possibles()) {
        Check2->setChecked(true);  // which draws the grid anew
        partie_.show_step(*partie_.nudge().step());
      }
      break;
    case NudgeLevel::single: {
      const Singleton single = *partie_.nudge().single();
      const Cellule x{single.l - 1, single.c - 1};
      const Reponse answer =
          dialogs_.message_clear_of(qtext(single_text(single, messages())), titre, Icone::aucune,
                                    Boutons::oui_non, hint_keep_clear(x));
      partie_.log_nudge(answer == Reponse::oui);
      if (answer == Reponse::oui) partie_.accepte_suggestion(x, single.k);
      break;
    }
  }
}

void sudoku::refresh_journal(unsigned changes) {
  if (!journal_) return;
  journal_->setWindowTitle(qtext(messages()[Texte::journal_titre]));
  journal_->show_texts();
  journal_->model()->follow_journal();
  if (changes & change_langue) journal_->model()->follow_language();
}

// The journal opens beside the window the first time, and stays where the player puts it.
void sudoku::show_journal() {
  if (!journal_) {
    journal_ = new JournalWindow(partie_, this);
    connect(journal_, &JournalWindow::step_chosen, this, &sudoku::show_journal_step);
    connect(journal_, &JournalWindow::nudge_asked, this, &sudoku::nudge);
    connect(journal_, &JournalWindow::export_asked, this, &sudoku::export_walkthrough);
    refresh_journal(change_langue);
    // Placed by its frame, its title bar counted as the window's own.
    if (const QScreen* s = screen()) {
      const QRect frame = frameGeometry();
      const QSize decoration = frame.size() - size();
      const QSize wanted = journal_->sizeHint().expandedTo(journal_->size()) + decoration;
      journal_->move(place_clear_of(wanted, s->availableGeometry(), frame, {frame}));
    }
  }
  journal_->show();
  journal_->raise();
  journal_->activateWindow();
}

// The step's highlights stay until the next change of the game redraws the candidate grid.
void sudoku::show_journal_step(int index) {
  const auto& steps = partie_.journal().steps();
  if (index < 0 || std::size_t(index) >= steps.size()) return;
  const JournalStep& step = steps[std::size_t(index)];
  if (step.kind != JournalStep::Kind::technique) return;
  if (!partie_.montre_possibles()) Check2->setChecked(true);
  partie_.show_step(step);
}
