// The advanced tier in a hint run: its step painted on the candidate grid and its removals made
// in the store.
#include "engine/advanced_tier.h"
#include "engine/pas_a_pas.h"

bool PasAPas::run_advanced() {
  if (keep_findings) recorder_.start();
  PasAvance pas;
  if (!pas_avance(GrilleAvancee::of(possibles), pas)) return false;
  const Possibles before = possibles;
  if (mode_suggestion) {
    for (const PasAvance::Peinte& p : pas.peintes)
      colore_cellule(ligne_de(p.n), colonne_de(p.n), p.code);
  }
  for (const Candidat& r : pas.retraits) possibles(ligne_de(r.n), colonne_de(r.n), r.d) = 0;
  if (keep_findings) {
    add_finding(pas.nom, before);
    run_.findings.back().advanced = std::move(pas);
  }
  return true;
}
