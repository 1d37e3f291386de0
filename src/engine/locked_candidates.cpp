// Locked candidates: pointing and box-line reduction (not built yet).
#include "engine/pas_a_pas.h"

bool PasAPas::Pointage_Ligne() { return false; }
bool PasAPas::Pointage_Colonne() { return false; }
bool PasAPas::Reduction_Ligne() { return false; }
bool PasAPas::Reduction_Colonne() { return false; }
