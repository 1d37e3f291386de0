/*
 * Searches the constant table by exact name, and takes an entry's index as its chain position.
 */
#include "engine/techniques.h"

const TechniqueInfo* technique_named(std::string_view name) {
  for (const TechniqueInfo& t : techniques) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

std::vector<std::string_view> chain_techniques() {
  std::vector<std::string_view> names;
  for (const TechniqueInfo& t : techniques) {
    if (t.stage == Stage::chain) names.push_back(t.name);
  }
  return names;
}

int chain_position(std::string_view name) {
  const TechniqueInfo* t = technique_named(name);
  // The link build holds a position too: it gives 17, and W_Wing 18.
  return t != nullptr && t->stage != Stage::advanced ? int(t - techniques.data()) : -1;
}
