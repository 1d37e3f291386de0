// The colours the game gives its cells, and what a message box shows and answers.
#pragma once

#include <cstdint>

struct Rgb {
  std::uint8_t r, g, b;
  friend constexpr bool operator==(Rgb x, Rgb y) { return x.r == y.r && x.g == y.g && x.b == y.b; }
  friend constexpr bool operator!=(Rgb x, Rgb y) { return !(x == y); }
};

namespace couleur {
constexpr Rgb blanc{255, 255, 255};
constexpr Rgb noir{0, 0, 0};
constexpr Rgb vert{0, 128, 0};
constexpr Rgb rouge{255, 0, 0};
constexpr Rgb magenta{255, 0, 255};
constexpr Rgb vert_clair{192, 255, 192};
constexpr Rgb gris_clair{224, 224, 224};
constexpr Rgb jaune{255, 255, 0};
}  // namespace couleur

enum class Icone { aucune, exclamation, question, critique };
enum class Boutons { ok, oui_non };
enum class Reponse { ok, oui, non };
