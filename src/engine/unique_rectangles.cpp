// Unique rectangles (not built yet).
#include "engine/pas_a_pas.h"

bool PasAPas::Rectangle_Unique() { return false; }
