// Simple colouring (not built yet).
#include "engine/pas_a_pas.h"

bool PasAPas::Coloriage() { return false; }
