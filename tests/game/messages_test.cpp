/*
 * Checks the text table in both languages, the choice of language from a code, and the wording of
 * system errors. A Messages object holds its own language, so an English and a French one can be
 * compared side by side. system_reason takes the error's text, not its number, and answers in the
 * language of the table it is given.
 */
#include "game/messages.h"

#include <cerrno>
#include <cstring>

#include "game/system_reason.h"

#include <gtest/gtest.h>

TEST(MessagesTest, BothLanguagesKeepTheirBlanks) {
  struct Row {
    TextKey key;
    const char* en;
    const char* fr;
  };
  // Blanks at either end are part of the text and can differ by language: the naked single starts
  // with one in French only. A row number follows the final L directly when a hint is written out.
  const Row rows[] = {
      {TextKey::new_puzzle, "New puzzle", "Nouvelle grille"},
      {TextKey::quit_question, "Really want to quit ", "Voulez-vous vraiment quitter "},
      {TextKey::completed, "Puzzle completed!! ", "Grille terminée!!"},
      {TextKey::credit, " proposed by Quenbrel", " proposé par Quenbrel"},
      {TextKey::solver_stopped, "Solver stopped!", "Résolution interrompu!"},
      {TextKey::no_more_hints, "Sorry, no suggestion anymore to provide!",
       "Désolé, plus de suggestion à faire!"},
      {TextKey::naked_single, "Naked single L", " Singleton nu L"},
      {TextKey::hidden_single, "Hidden single L", " Singleton caché L"},
  };
  Messages en, fr;
  en.set_language(Language::en);
  fr.set_language(Language::fr);
  for (const Row& r : rows) {
    EXPECT_EQ(en[r.key], r.en) << int(r.key);
    EXPECT_EQ(fr[r.key], r.fr) << int(r.key);
  }
}

TEST(MessagesTest, OnlyFrExactlyGivesFrench) {
  // The match is exact in case and length, so even "Fr " with a blank fails, and an unknown code
  // falls back to English.
  for (const char* code : {"fr", "FR", "Fr ", "", "De", "En"}) {
    EXPECT_EQ(language_of(code), Language::en) << code;
  }
  EXPECT_EQ(language_of("Fr"), Language::fr);
}

// The system's common reasons, whatever language the locale gives them in, come in the table's;
// others are kept as they are.
TEST(MessagesTest, SystemReasonsAreSaidInTheTablesLanguage) {
  Messages en, fr;
  en.set_language(Language::en);
  fr.set_language(Language::fr);
  struct Row {
    // A std::string copies the text at once; strerror may reuse its buffer on the next call, which
    // would spoil the earlier rows if only pointers were kept.
    std::string why;
    const char* fr;
    const char* en;
  };
  // A full disk and an exceeded quota share one wording, in English too. The last row has no entry
  // in the table and comes back unchanged in both languages.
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
