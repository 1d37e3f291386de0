// A step of the advanced tier: its name, the candidates it takes away (or the digit it places),
// its proof in the notation of chains, and the cells it paints.  Nothing here is in any language:
// the journal words it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cell_set.h"

// A candidate: cell n 1..81, digit d 1..9.
struct Candidat {
  int n = 0, d = 0;
  friend bool operator==(Candidat a, Candidat b) { return a.n == b.n && a.d == b.d; }
};

// One line of a proof: a chain such as "L1C2 = L1C8 - L4C8 = L4C2" or "L1C1=3 ⇒ L1C5≠3", and
// what ends it when it ends in a contradiction.
struct LigneDePreuve {
  enum class Fin { rien, case_vide, chiffre_sans_place };
  LigneDePreuve() = default;
  explicit LigneDePreuve(std::string text) : chaine(std::move(text)) {}
  std::string chaine;
  Fin fin = Fin::rien;
  int n = 0;      // case_vide: the cell left without a candidate
  int unite = 0;  // chiffre_sans_place: unit 0..26 (rows 1..9, columns 1..9, boxes 1..9)
  int d = 0;      // chiffre_sans_place: the digit left without a place
};

// A link of a step's chain, drawn between the candidates it joins (a group of cells holding one
// digit at either end): strong, one false makes the other true; weak, one true makes the other
// false; or one fact of a forcing chain or net that follows from the one before.
struct ChainLink {
  enum class Kind { strong, weak, implies };
  Kind kind;
  CellSet from, to;
  int from_digit, to_digit;
  friend bool operator==(const ChainLink& a, const ChainLink& b) {
    return a.kind == b.kind && a.from == b.from && a.to == b.to && a.from_digit == b.from_digit &&
           a.to_digit == b.to_digit;
  }
};

struct PasAvance {
  std::string_view nom;  // the technique's name, as the trace prints it
  int chiffre = 0;       // the digit of a technique on one digit, else 0
  std::vector<LigneDePreuve> preuve;
  std::vector<Candidat> retraits;  // row-major, digits ascending within a cell
  Candidat place;                  // n 0 unless the step places a digit: retraits are then the
                                   // other candidates of its cell
  struct Peinte {
    int n, code;
  };
  std::vector<Peinte> peintes;  // cells of the pattern with their colour codes, in paint order
  std::vector<ChainLink> links;  // the chain as it is drawn, in the order of its proof
};
