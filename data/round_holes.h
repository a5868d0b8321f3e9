#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/round_record.h"

namespace zelko {

// Which nines a round holds. A nine whose nine hole scores are all 0 was not played; a round
// with exactly one played nine is a nine-hole round. Every reader and writer of hole scores
// asks here: score entry, import, check, the statistics and the data generators.
enum class HolesPlayed {
  Eighteen,   // both nines (a hole of 0 in a played nine is a fault, not a nine left out)
  FrontNine,  // holes 1 to 9; holes 10 to 18 are all 0
  BackNine,   // holes 10 to 18; holes 1 to 9 are all 0
  NoNine,     // every hole 0: no round at all, a fault
};

HolesPlayed holes_played(const HoleScores& holes);

// Whether the nine that starts at `first_hole` (1 or 10) holds a score other than 0.
bool nine_played(const HoleScores& holes, int first_hole);

inline bool is_nine_hole_round(HolesPlayed played) {
  return played == HolesPlayed::FrontNine || played == HolesPlayed::BackNine;
}

// Whether hole 1 to 18 belongs to a nine the round holds.
bool hole_in_play(HolesPlayed played, int hole);

// "18", "front" and "back", as the export's `holes` column writes them ("none" for NoNine);
// and back from those three.
std::string_view holes_played_name(HolesPlayed played);
std::optional<HolesPlayed> holes_played_named(std::string_view name);

// The sums of a round's hole scores: the front nine, the back nine and all 18 (a nine not
// played adds 0).
struct RoundTotals {
  int front = 0;
  int back = 0;
  int total = 0;
};
RoundTotals hole_totals(const HoleScores& holes);

// Sets the three total fields to the sums of the record's hole scores; a sum outside the
// 16-bit field is a numeric overflow (Failure of kind OtherFailure) and changes nothing.
void store_hole_totals(RoundRecord& record);

// Stores scores as score entry reads them, single-precision values of holes 1 to 18: each
// hole rounded by itself, each nine's total from the unrounded sum of its holes in hole order
// and the total from the two unrounded nine totals, all to the nearest integer with halves to
// the even neighbour. So with fractional entries a stored total can differ from the sum of
// the stored holes. A value outside the 16-bit fields is a numeric overflow (Failure of kind
// OtherFailure) and changes nothing.
void store_entered_scores(RoundRecord& record, const std::array<float, kHoles>& values);

}  // namespace zelko
