// Finned X-wing (not built yet).
#include "engine/pas_a_pas.h"

bool PasAPas::X_Wing_Aileron() { return false; }
