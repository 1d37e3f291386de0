/*
 * Pins the wording of the messages in both languages, blanks at the ends included, and the reading
 * of the language code.
 */
#include "game/messages.h"

#include <gtest/gtest.h>

TEST(MessagesTest, BothLanguagesKeepTheirBlanks) {
  struct Row {
    Texte key;
    const char* en;
    const char* fr;
  };
  // The blanks matter where a text is joined to another: the row number follows "Naked single L"
  // directly.
  const Row rows[] = {
      {Texte::nouvelle_grille, "New puzzle", "Nouvelle grille"},
      {Texte::question_quitter, "Really want to quit ", "Voulez-vous vraiment quitter "},
      {Texte::terminee, "Puzzle completed!! ", "Grille terminée!!"},
      {Texte::credit, " proposed by Quenbrel", " proposé par Quenbrel"},
      {Texte::resolution_interrompue, "Solver stopped!", "Résolution interrompu!"},
      {Texte::plus_de_suggestion, "Sorry, no suggestion anymore to provide!",
       "Désolé, plus de suggestion à faire!"},
      {Texte::singleton_nu, "Naked single L", " Singleton nu L"},
      {Texte::singleton_cache, "Hidden single L", " Singleton caché L"},
  };
  // Each object keeps its own language, so both can be read side by side.
  Messages en, fr;
  en.langage(Langue::en);
  fr.langage(Langue::fr);
  for (const Row& r : rows) {
    EXPECT_EQ(en[r.key], r.en) << int(r.key);
    EXPECT_EQ(fr[r.key], r.fr) << int(r.key);
  }
}

TEST(MessagesTest, OnlyFrExactlyGivesFrench) {
  // Case and length both count: "fr" and "Fr " each miss by one character and give English.
  for (const char* code : {"fr", "FR", "Fr ", "", "De", "En"}) {
    EXPECT_EQ(langue_de(code), Langue::en) << code;
  }
  EXPECT_EQ(langue_de("Fr"), Langue::fr);
}
