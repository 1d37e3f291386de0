// The table of every language-dependent text the program shows, in French or English.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/text_keys.h"

enum class Language { fr, en };
// "Fr" exactly is French; any other code is English.
Language language_of(std::string_view code);

class Messages {
 public:
  static constexpr int size = int(TextKey::text_count);

  void set_language(Language language);
  const std::string& operator[](TextKey key) const { return texts_[std::size_t(key)]; }
  // The text with its %1 replaced by `arg`.
  std::string fill(TextKey key, std::string_view arg) const;
  // The name of level 0 (Newbie) to 4 (Diabolic).
  const std::string& level_name(int level) const {
    return texts_[std::size_t(int(TextKey::level_newbie) + level)];
  }

 private:
  std::array<std::string, size> texts_;
};
