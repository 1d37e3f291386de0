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
struct Candidate {
  int n = 0, d = 0;
  friend bool operator==(Candidate a, Candidate b) { return a.n == b.n && a.d == b.d; }
};

// One line of a proof: a chain such as "L1C2 = L1C8 - L4C8 = L4C2" or "L1C1=3 ⇒ L1C5≠3", and
// what ends it when it ends in a contradiction.
struct ProofLine {
  enum class End { none, empty_cell, digit_without_place };
  ProofLine() = default;
  explicit ProofLine(std::string text) : text(std::move(text)) {}
  std::string text;
  End end = End::none;
  int n = 0;     // empty_cell: the cell left without a candidate
  int unit = 0;  // digit_without_place: unit 0..26 (rows 1..9, columns 1..9, boxes 1..9)
  int d = 0;     // digit_without_place: the digit left without a place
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

struct AdvancedStep {
  std::string_view name;  // the technique's name, as the trace prints it
  int digit = 0;          // the digit of a technique on one digit, else 0
  std::vector<ProofLine> proof;
  std::vector<Candidate> removals;  // row-major, digits ascending within a cell
  Candidate place;                  // n 0 unless the step places a digit: retraits are then the
                                    // other candidates of its cell
  struct Painted {
    int n, code;
  };
  std::vector<Painted> painted;  // cells of the pattern with their colour codes, in paint order
  std::vector<ChainLink> links;  // the chain as it is drawn, in the order of its proof
};
