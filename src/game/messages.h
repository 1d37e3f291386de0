// The table of every language-dependent text the program shows, in French or English.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/text_keys.h"

enum class Langue { fr, en };
// "Fr" exactly is French; any other code is English.
Langue langue_de(std::string_view code);

class Messages {
 public:
  static constexpr int taille = int(Texte::nombre_de_textes);

  void langage(Langue langue);
  const std::string& operator[](Texte key) const { return texts_[std::size_t(key)]; }
  // The text with its %1 replaced by `arg`.
  std::string fill(Texte key, std::string_view arg) const;
  // The name of level 0 (Newbie) to 4 (Diabolic).
  const std::string& niveau(int level) const {
    return texts_[std::size_t(int(Texte::niveau_debutant) + level)];
  }

 private:
  std::array<std::string, taille> texts_;
};
