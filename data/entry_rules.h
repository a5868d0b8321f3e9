#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelko {

// What a golfer may enter for a round, as every front end that takes one judges it: the
// keeper's checked entry, and import, check and the dashboard alike.

// The strokes a hole may hold.
constexpr int kFewestHoleStrokes = 1;
constexpr int kMostHoleStrokes = 20;

// The strokes typed for a hole: a whole number from 1 to 20, blanks around it allowed;
// nothing for anything else (a fraction, a sign, a letter, an empty text).
std::optional<int> typed_hole_strokes(std::string_view typed);

// The date typed for a round played in `year`, written mm-dd-yyyy: month and day of one or
// two digits, then the year as two digits (of that year's century) or as four, or no year at
// all; the parts parted by '-' or '/'. Nothing when the text is no such date, names no
// calendar day (02-30) or another year.
std::optional<std::string> typed_play_date(std::string_view typed, int year);

// Whether a date written mm-dd-yyyy is a calendar day of `year`.
bool date_in_year(std::string_view date, int year);

// How the holes of a nine were entered: every hole scored, none (a nine not played) or
// only some, which no round can hold.
enum class NineEntry { Played, NotPlayed, Partial };

// The judgement of one nine from its nine holes (nothing for a hole left empty).
NineEntry nine_entry(std::span<const std::optional<int>> holes);

}  // namespace zelko
