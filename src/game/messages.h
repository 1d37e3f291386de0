// The table of every language-dependent text the program shows, in French or English.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The table's slots by what they say; the numbers are the slots' places in the table, where 21
// and 24..30 stay empty.
enum class Texte {
  nouvelle_grille = 0,
  efface_grille = 1,
  charger = 2,
  sauver = 3,
  resoudre = 4,
  imprimer = 5,
  information = 6,
  aide = 7,
  quitter = 8,
  valeurs_fausses = 9,
  proteger = 10,
  verification = 11,
  question_quitter = 12,
  impossible = 13,
  terminee = 14,
  credit = 15,
  niveau_debutant = 16,  // the five level names follow one another
  niveau_facile = 17,
  affiche_possibilites = 22,
  resolution_interrompue = 23,
  auteur = 31,
  plus_de_suggestion = 32,
  singleton_nu = 33,
  singleton_cache = 34,
};

enum class Langue { fr, en };
// "Fr" exactly is French; any other code is English.
Langue langue_de(std::string_view code);

class Messages {
 public:
  static constexpr int taille = 35;

  void langage(Langue langue);
  const std::string& operator[](Texte key) const { return texts_[std::size_t(key)]; }
  // The name of level 0 (Newbie) to 4 (Diabolic).
  const std::string& niveau(int level) const {
    return texts_[std::size_t(int(Texte::niveau_debutant) + level)];
  }

 private:
  std::array<std::string, taille> texts_;
};
