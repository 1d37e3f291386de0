// Naked pairs, triples and quads (not built yet).
#include "engine/pas_a_pas.h"

bool PasAPas::Paire_Nue() { return false; }
bool PasAPas::Triplet_Nu() { return false; }
bool PasAPas::Quadruplet_Nu() { return false; }
