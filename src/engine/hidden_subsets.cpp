// Hidden pairs, triples and quads (not built yet).
#include "engine/pas_a_pas.h"

bool PasAPas::Paire_Cachee() { return false; }
bool PasAPas::Triplet_Cache() { return false; }
bool PasAPas::Quadruplet_Cache() { return false; }
