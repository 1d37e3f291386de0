#include "game/messages.h"

namespace {

struct Entry {
  int index;
  const char* en;
  const char* fr;
};

// clang-format off
constexpr Entry table[] = {
    {0,  "New puzzle",                               "Nouvelle grille"},
    {1,  "Clean the grid",                           "Efface la grille"},
    {2,  "Load puzzle",                              "Charger une grille"},
    {3,  "Save puzzle",                              "Sauver la grille"},
    {4,  "Solve puzzle",                             "Résoudre la grille"},
    {5,  "Print puzzle",                             "Imprimer la grille"},
    {6,  "About",                                    "Information"},
    {7,  "Help",                                     "Aide"},
    {8,  "Quit",                                     "Quitter"},
    {9,  "Show bad values",                          "Indiquer les valeurs fausses"},
    {10, "Keep intact the initial grid",             "Protéger la grille initiale"},
    {11, "Verification on the fly",                  "Vérification pas à pas"},
    {12, "Really want to quit ",                     "Voulez-vous vraiment quitter "},
    {13, "Impossible to solve this puzzle",          "Grille impossible à résoudre"},
    {14, "Puzzle completed!! ",                      "Grille terminée!!"},
    {15, " proposed by Quenbrel",                    " proposé par Quenbrel"},
    {16, "Newbie",                                   "Débutant"},
    {17, "Easy",                                     "Facile"},
    {18, "Average",                                  "Moyen"},
    {19, "Hard",                                     "Difficile"},
    {20, "Diabolic",                                 "Diabolique"},
    {22, "Show possible candidates",                 "Affiche possibilités"},
    {23, "Solver stopped!",                          "Résolution interrompu!"},
    {31, "Author",                                   "Auteur"},
    {32, "Sorry, no suggestion anymore to provide!", "Désolé, plus de suggestion à faire!"},
    {33, "Naked single L",                           " Singleton nu L"},
    {34, "Hidden single L",                          " Singleton caché L"},
};
// clang-format on

}  // namespace

Langue langue_de(std::string_view code) { return code == "Fr" ? Langue::fr : Langue::en; }

void Messages::langage(Langue langue) {
  const bool french = langue == Langue::fr;
  for (const Entry& e : table) texts_[std::size_t(e.index)] = french ? e.fr : e.en;
}
