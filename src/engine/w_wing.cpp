// W-wing (not built yet).
#include "engine/pas_a_pas.h"

bool PasAPas::W_Wing() { return false; }
