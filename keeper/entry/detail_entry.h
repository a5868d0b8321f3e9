#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/round_details.h"
#include "keeper/entry/hole_entry.h"
#include "keeper/menu/keeper.h"

namespace zelko {

// The hole details of the round being entered, as typed: one text a detail and hole.
struct DetailEntry {
  std::array<std::array<std::string, kHoles>, kAllDetails.size()> typed_detail;
  char correction_answer = 0;  // 0 until the corrections question is answered, then Y or N
  // A stored round being changed: its details are shown and each nine starts with a
  // correction pass, so that Enter keeps a stored value.
  bool from_stored = false;

  std::string& typed(Detail detail, int hole) {
    return typed_detail.at(static_cast<std::size_t>(detail)).at(static_cast<std::size_t>(hole - 1));
  }
};

// The details of one nine (first_hole 1 or 10), asked after its strokes on the same screen:
// a column per configured detail beside the strokes, filled hole by hole, detail after
// detail; then the corrections question and correction passes for as long as the golfer
// answers Y. Enter alone leaves a detail not recorded (in a correction pass it keeps the
// value given). A count is one digit, the first putt's distance one or two (feet); details
// the hole's strokes cannot hold (details_fit_strokes), and anything else that is not a
// value, ring the bell and are asked again. In the fairway column H, L and R mean hit, left
// and right; par 3 holes have no fairway and are passed over. R in any other column stops at
// once with Escape. A nine not played (all its strokes 0) asks nothing.
NineResult enter_nine_details(Keeper& keeper, const HoleEntry& strokes, int first_hole,
                              DetailEntry& entry, EnteredRound& round);

// The entry of a stored round's details, to be changed.
DetailEntry stored_detail_entry(const RoundDetails& details);

// The short names of the details as the entry columns, the scorecard and the printout head
// them: "Putts", "Fwy", "Pens", "Sand", "1stFt".
const char* detail_label(Detail detail);

// The details of which the round records at least one hole, in the order of kAllDetails.
std::vector<Detail> recorded_details(const RoundDetails& details);

// The recorded details that the scorecard on the screen and on paper has rows for: the card
// has room under each nine for four, and a first putt's distance has no nine sum, so it is
// left to the dashboard and the export.
std::vector<Detail> carded_details(const RoundDetails& details);

// A count of the hole (putts, penalty strokes, bunker shots, first-putt feet); empty when not
// recorded and for fairways.
HoleCount hole_count(const HoleDetails& hole, Detail detail);

// The name of the round's tee among the course's tees; empty when the round has no tee (or
// one the course no longer has).
std::string tee_name(const CourseTable& courses, int course, const RoundDetails& details);

// A fairway as one letter: "H", "L" or "R".
char fairway_letter(Fairway fairway);

}  // namespace zelko
