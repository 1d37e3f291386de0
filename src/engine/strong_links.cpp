// The strong-link table (not built yet).
#include "engine/pas_a_pas.h"

bool PasAPas::calcule_liens_forts() { return false; }
