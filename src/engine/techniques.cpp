#include "engine/techniques.h"

const TechniqueInfo* technique_named(std::string_view name) {
  for (const TechniqueInfo& t : techniques) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

int chain_position(std::string_view name) {
  const TechniqueInfo* t = technique_named(name);
  return t != nullptr && t->stage != Stage::advanced ? int(t - techniques.data()) : -1;
}
