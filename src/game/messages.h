// The table of every language-dependent text the program shows, in French or English.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/text_keys.h"

class Messages {
 public:
  static constexpr int taille = 35;

  // "Fr" exactly loads French; any other code loads English.
  void langage(std::string_view code);
  const std::string& operator[](Texte key) const { return texts_[std::size_t(key)]; }
  // The name of level 0 (Newbie) to 4 (Diabolic).
  const std::string& niveau(int level) const {
    return texts_[std::size_t(int(Texte::niveau_debutant) + level)];
  }

 private:
  std::array<std::string, taille> texts_;
};
