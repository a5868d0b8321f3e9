#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelko {

// The number an entry begins with: leading blanks, an optional sign, digits, an optional
// decimal point with digits and an optional exponent (E or D); the rest is ignored, and a
// text that does not begin with a number gives 0. A value beyond the single-precision
// range is a numeric overflow (Failure of kind OtherFailure).
float number_value(std::string_view text);

// A number as the screen and the printer write it: the sign position (minus or blank), the
// digits (up to seven significant ones, no zero before the point), one blank after.
std::string number_text(double value);

// A quotient to the nearest whole number, worked out without floating point so that a value
// exactly half-way always goes the same way: away from zero (2.5 gives 3, -2.5 gives -3), as
// the year report rounds its average. The denominator must be positive.
long long divide_half_away(long long numerator, long long denominator);

// The six-character average field: two decimals, right-aligned; a value half-way at the
// third decimal goes away from zero.
std::string average_field(double value);

// Single-precision sum that reports a numeric overflow instead of producing infinity.
float checked_sum(float a, float b);

// A real rounded to the nearest integer, halves to the even neighbour, as a 16-bit field;
// outside -32768..32767 it is a numeric overflow.
std::int16_t round_to_int16(double value);

// A real rounded halves to even, as used for round numbers typed at prompts.
long round_half_even(double value);

}  // namespace zelko
