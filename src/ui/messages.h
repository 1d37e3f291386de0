// The table of every language-dependent text the program shows, in French or English.
#pragma once

#include <array>
#include <string>
#include <string_view>

class Messages {
 public:
  static constexpr int taille = 35;  // indices 0..34; 21 and 24..30 stay empty

  // "Fr" exactly loads French; any other code loads English.
  void langage(std::string_view code);
  const std::string& operator[](int index) const { return texts_[std::size_t(index)]; }

 private:
  std::array<std::string, taille> texts_;
};
