// The moves of a game, each kept as no more than what it changed: the cells it changed, before
// and after, the few game fields it changed, and the selection around it, with a label in both
// languages.  The header lines of a puzzle are shared, never copied, so a step stays small
// whatever they hold.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/look.h"
#include "game/case_jeu.h"
#include "game/clock.h"

struct Rating;

struct Libelle {
  std::string fr, en;
  friend bool operator==(const Libelle& a, const Libelle& b) {
    return a.fr == b.fr && a.en == b.en;
  }
};

// The game's fields besides its cells that a move can change.
struct ChampsPartie {
  std::string chaine_solution;  // 81 digits, or empty when no solution is known
  std::string fichier;          // the file in the caption; empty: the program's title
  std::shared_ptr<const std::vector<std::string>> en_tetes;  // the puzzle's header lines
  Rgb couleur_indices;
  bool suggestion_possible = true;  // the grid holds a puzzle to give hints on
  std::shared_ptr<const Rating> note;  // the puzzle's rating, shared as the header lines are
  int clue_solutions = 1;  // how many completions the clues have: 0, 1, or 2 for several
  bool composing = false;  // the player types a puzzle of their own, to be played as the game
  std::string technique_pratiquee;     // the technique a practice puzzle trains, or empty
  int puzzle_level = -1;  // the level that made the puzzle, 0..4; -1 when no level made it
  // Each puzzle laid gets the next number, so that a game taken back and played again is still
  // known as the same game.
  unsigned game_number = 0;

  friend bool operator==(const ChampsPartie& a, const ChampsPartie& b) {
    return a.chaine_solution == b.chaine_solution && a.fichier == b.fichier &&
           a.en_tetes == b.en_tetes && a.couleur_indices == b.couleur_indices &&
           a.suggestion_possible == b.suggestion_possible && a.note == b.note &&
           a.clue_solutions == b.clue_solutions && a.composing == b.composing &&
           a.technique_pratiquee == b.technique_pratiquee && a.puzzle_level == b.puzzle_level &&
           a.game_number == b.game_number;
  }
  friend bool operator!=(const ChampsPartie& a, const ChampsPartie& b) { return !(a == b); }
};

struct Selection {
  Cellule courante, fin;
};

struct EtapeHistorique {
  struct CaseChangee {
    std::uint8_t cell;  // 0..80, row-major
    CaseJeu avant, apres;
  };
  Libelle libelle;
  std::vector<CaseChangee> cases;
  std::unique_ptr<const ChampsPartie> champs_avant, champs_apres;  // both, or neither
  Selection selection_avant, selection_apres;
  // A move that lays another game: the time each of the two games had taken when the move was
  // last made or taken back.
  struct Temps {
    GameClock::Seconds avant, apres;
  };
  std::optional<Temps> temps;

  // What the step holds, in bytes.
  std::size_t taille() const;
};

class Historique {
 public:
  // A new step drops the steps that were undone.
  void ajoute(EtapeHistorique etape);
  // The step to take back, or to play again, moving past it; null when there is none.
  EtapeHistorique* annule();
  EtapeHistorique* retablit();
  const Libelle* a_annuler() const;
  const Libelle* a_retablir() const;
  std::size_t taille() const { return etapes_.size(); }
  std::size_t position() const { return faites_; }  // the steps done, not undone
  std::size_t octets() const;

 private:
  std::vector<EtapeHistorique> etapes_;
  std::size_t faites_ = 0;
};

// The labels of the moves.
Libelle libelle_chiffre(int digit, Cellule cell);
Libelle libelle_effacement(Cellule from, Cellule to);
Libelle libelle_marque(int digit, Cellule cell);
Libelle libelle_suggestion(int digit, Cellule cell);
Libelle libelle_entrainement(std::string_view technique);  // by its name in the chain
extern const Libelle libelle_effacer_grille, libelle_nouvelle_grille, libelle_resolution,
    libelle_marques_effacees, libelle_marques_remplies, libelle_chargement, libelle_collage,
    libelle_depot, libelle_composition, libelle_grille_composee;
