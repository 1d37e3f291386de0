#include "game/messages.h"

#include <cerrno>
#include <cstring>

#include "game/system_reason.h"

#include <gtest/gtest.h>

TEST(MessagesTest, BothLanguagesKeepTheirBlanks) {
  struct Row {
    Texte key;
    const char* en;
    const char* fr;
  };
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
  Messages en, fr;
  en.langage(Langue::en);
  fr.langage(Langue::fr);
  for (const Row& r : rows) {
    EXPECT_EQ(en[r.key], r.en) << int(r.key);
    EXPECT_EQ(fr[r.key], r.fr) << int(r.key);
  }
}

TEST(MessagesTest, OnlyFrExactlyGivesFrench) {
  for (const char* code : {"fr", "FR", "Fr ", "", "De", "En"}) {
    EXPECT_EQ(langue_de(code), Langue::en) << code;
  }
  EXPECT_EQ(langue_de("Fr"), Langue::fr);
}

// The system's common reasons, whatever language the locale gives them in, come in the table's;
// others are kept as they are.
TEST(MessagesTest, SystemReasonsAreSaidInTheTablesLanguage) {
  Messages en, fr;
  en.langage(Langue::en);
  fr.langage(Langue::fr);
  struct Row {
    std::string why;
    const char* fr;
    const char* en;
  };
  const Row rows[] = {
      {std::strerror(ENOSPC), "plus de place sur le disque", "No space left on device"},
      {std::strerror(EDQUOT), "plus de place sur le disque", "No space left on device"},
      {std::strerror(ENOENT), "fichier ou dossier introuvable", "No such file or directory"},
      {"Permission denied", "permission refusée", "Permission denied"},
      {std::strerror(EROFS), "système de fichiers en lecture seule", "Read-only file system"},
      {std::strerror(ENOTDIR), "ce n'est pas un dossier", "Not a directory"},
      {std::strerror(EISDIR), "c'est un dossier", "Is a directory"},
      {"Device or resource busy", "Device or resource busy", "Device or resource busy"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(system_reason(r.why, fr), r.fr) << r.why;
    EXPECT_EQ(system_reason(r.why, en), r.en) << r.why;
  }
}
