#pragma once

#include <array>
#include <string>

#include "keeper/entry/entered_round.h"
#include "keeper/menu/keeper.h"

namespace zelko {

enum class NineResult { Done, Escape };

// The scores of the round being entered, as typed and as read, with the running total of
// the nine being entered as a single-precision sum.
struct HoleEntry {
  std::array<std::string, kHoles> typed_score;
  std::array<float, kHoles> score_value{};
  float nine_total = 0;
  char correction_answer = 0;  // 0 until the corrections question is answered, then Y or N
  // A stored round being changed: each nine starts with its holes shown and a correction
  // pass, so that Enter keeps a stored value.
  bool from_stored = false;

  std::string& typed(int hole) { return typed_score.at(static_cast<std::size_t>(hole - 1)); }
  float& value(int hole) { return score_value.at(static_cast<std::size_t>(hole - 1)); }
  float value(int hole) const { return score_value.at(static_cast<std::size_t>(hole - 1)); }
};

// The entry of a stored round's holes, to be changed: a hole of 0 (a nine not played) as
// left empty.
HoleEntry stored_hole_entry(const RoundRecord& round);

// Enters one nine (first_hole 1 or 10): a first pass, its total and the corrections
// question, then correction passes for as long as the golfer answers Y. An entry of R at
// any hole stops at once with Escape. The front nine's header names the round's course and
// date.
NineResult enter_nine(Keeper& keeper, HoleEntry& entry, int first_hole, const EnteredRound& round);

// The line on row 22 that starts a correction pass; it leaves the pass's colour, bright
// white on red.
void show_correction_line(TextScreen& screen);
// The corrections question on row 20: Y or N, asked again after the bell for any other key.
char ask_for_corrections(TextScreen& screen);
// Wipes the correction line on row 22, so that it is not shown during the question.
void wipe_correction_line(TextScreen& screen);
// Wipes the question on row 20 and the correction line on row 22.
void wipe_question_rows(TextScreen& screen);

// Whether the nine that starts at first_hole holds a score other than 0 as it will be
// stored: a nine of zeros was not played.
bool entered_nine_played(const HoleEntry& entry, int first_hole);

// Rounds the eighteen scores and the three totals (halves to even) into the round, as the
// data layer stores entered scores; a value outside the 16-bit range is a numeric overflow
// and stores nothing.
void store_hole_scores(const HoleEntry& entry, RoundRecord& round);

}  // namespace zelko
