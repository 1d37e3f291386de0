/*
 * Compares messages by index in both languages, leading and trailing blanks included, and checks
 * which codes select French.
 */
#include <gtest/gtest.h>

#include "ui/messages.h"

TEST(MessagesTest, BothLanguagesKeepTheirBlanks) {
  struct Row {
    int index;
    const char* en;
    const char* fr;
  };
  // The blanks differ by language: message 14 ends with one in English only, and 33 begins with
  // one in French only.
  const Row rows[] = {
      {0, "New puzzle", "Nouvelle grille"},
      {12, "Really want to quit ", "Voulez-vous vraiment quitter "},
      {14, "Puzzle completed!! ", "Grille terminée!!"},
      {15, " proposed by Quenbrel", " proposé par Quenbrel"},
      {23, "Solver stopped!", "Résolution interrompu!"},
      {32, "Sorry, no suggestion anymore to provide!", "Désolé, plus de suggestion à faire!"},
      {33, "Naked single L", " Singleton nu L"},
      {34, "Hidden single L", " Singleton caché L"},
      {21, "", ""},
      {27, "", ""},
  };
  Messages en, fr;
  en.langage("En");
  fr.langage("Fr");
  for (const Row& r : rows) {
    EXPECT_EQ(en[r.index], r.en) << r.index;
    EXPECT_EQ(fr[r.index], r.fr) << r.index;
  }
}

TEST(MessagesTest, OnlyFrExactlyGivesFrench) {
  Messages m;
  for (const char* code : {"fr", "FR", "Fr ", "", "De"}) {
    // French is set first, so that each code has to bring English back rather than leave a
    // default.
    m.langage("Fr");
    m.langage(code);
    EXPECT_EQ(m[17], "Easy") << code;
  }
  m.langage("Fr");
  EXPECT_EQ(m[17], "Facile");
}
