#include "game/history.h"

#include "game/journal.h"

namespace {

std::string cell_name(Cellule x) {
  return "L" + std::to_string(x.row + 1) + "C" + std::to_string(x.col + 1);
}

std::size_t heap_bytes(const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; }

std::size_t field_bytes(const std::unique_ptr<const ChampsPartie>& f) {
  if (!f) return 0;
  return sizeof(ChampsPartie) + heap_bytes(f->chaine_solution) + heap_bytes(f->fichier) +
         heap_bytes(f->technique_pratiquee);
}

}  // namespace

// The header lines are shared with the game and the other steps, and counted nowhere here.
std::size_t EtapeHistorique::taille() const {
  return sizeof(*this) + heap_bytes(libelle.fr) + heap_bytes(libelle.en) +
         cases.capacity() * sizeof(CaseChangee) + field_bytes(champs_avant) +
         field_bytes(champs_apres);
}

void Historique::ajoute(EtapeHistorique etape) {
  etapes_.resize(faites_);
  etapes_.push_back(std::move(etape));
  faites_ = etapes_.size();
}

EtapeHistorique* Historique::annule() {
  if (faites_ == 0) return nullptr;
  return &etapes_[--faites_];
}

EtapeHistorique* Historique::retablit() {
  if (faites_ == etapes_.size()) return nullptr;
  return &etapes_[faites_++];
}

const Libelle* Historique::a_annuler() const {
  return faites_ == 0 ? nullptr : &etapes_[faites_ - 1].libelle;
}

const Libelle* Historique::a_retablir() const {
  return faites_ == etapes_.size() ? nullptr : &etapes_[faites_].libelle;
}

std::size_t Historique::octets() const {
  std::size_t n = 0;
  for (const EtapeHistorique& e : etapes_) n += e.taille();
  return n;
}

Libelle libelle_chiffre(int digit, Cellule cell) {
  const std::string d(1, char('0' + digit));
  return {d + " en " + cell_name(cell), d + " in " + cell_name(cell)};
}

Libelle libelle_effacement(Cellule from, Cellule to) {
  if (from == to) return {"Effacer " + cell_name(from), "Clear " + cell_name(from)};
  const std::string range = cell_name(from) + "-" + cell_name(to);
  return {"Effacer " + range, "Clear " + range};
}

Libelle libelle_marque(int digit, Cellule cell) {
  const Libelle placed = libelle_chiffre(digit, cell);
  return {"Marque " + placed.fr, "Mark " + placed.en};
}

Libelle libelle_suggestion(int digit, Cellule cell) {
  const Libelle placed = libelle_chiffre(digit, cell);
  return {"Suggestion " + placed.fr, "Hint " + placed.en};
}

Libelle libelle_entrainement(std::string_view technique) {
  return {"Entraînement : " + technique_name(technique, Langue::fr),
          "Practice: " + technique_name(technique, Langue::en)};
}

const Libelle libelle_effacer_grille{"Effacer la grille", "Clear the grid"};
const Libelle libelle_nouvelle_grille{"Nouvelle grille", "New puzzle"};
const Libelle libelle_resolution{"Résoudre la grille", "Solve the grid"};
const Libelle libelle_marques_effacees{"Effacer des marques", "Clear marks"};
const Libelle libelle_marques_remplies{"Remplir les marques", "Fill the marks"};
const Libelle libelle_chargement{"Charger une grille", "Load a grid"};
const Libelle libelle_collage{"Coller une grille", "Paste a grid"};
const Libelle libelle_depot{"Déposer une grille", "Drop a grid"};
const Libelle libelle_composition{"Créer ma grille", "Create my own puzzle"};
const Libelle libelle_grille_composee{"Jouer ma grille", "Play my puzzle"};
