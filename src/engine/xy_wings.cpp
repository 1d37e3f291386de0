// XY-wing and XYZ-wing (not built yet).
#include "engine/pas_a_pas.h"

bool PasAPas::XY_Wing() { return false; }
bool PasAPas::XYZ_Wing() { return false; }
