// Swordfish and jellyfish (not built yet).
#include "engine/pas_a_pas.h"

bool PasAPas::Swordfish() { return false; }
bool PasAPas::Jellyfish() { return false; }
