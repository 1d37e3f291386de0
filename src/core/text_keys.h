// The keys of the texts the program shows in the player's language, for the modules that name a
// text without holding the table (game/messages.h).
#pragma once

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
