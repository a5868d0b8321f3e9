#pragma once

#include <string>

#include "base/numbers.h"

namespace zelko::stats {

// Whole-number rounding of a quotient, worked out without floating point so that a value
// exactly half-way always goes the same way. The denominator must be positive.
// Halves toward plus infinity: 2.5 gives 3, -2.5 gives -2 (-1.55 in tenths gives -1.5).
long long divide_half_up(long long numerator, long long denominator);
// Halves away from zero: 2.5 gives 3, -2.5 gives -3 (the year report's average), as the data
// layer rounds it.
using zelko::divide_half_away;
// Rounded down, toward minus infinity: 2.5 gives 2, -2.5 gives -3.
long long divide_floor(long long numerator, long long denominator);

// A value held in units of 10^-decimals as text: (8667, 2) gives "86.67", (-15, 1) "-1.5".
std::string scaled_text(long long value, int decimals);

// A course rating as whole tenths of a stroke (71.3 gives 713).
int rating_tenths(double rating);

}  // namespace zelko::stats
