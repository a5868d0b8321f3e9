#include "stats/rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zelko::stats {

long long divide_floor(long long numerator, long long denominator) {
  long long quotient = numerator / denominator;
  if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --quotient;
  return quotient;
}

long long divide_half_up(long long numerator, long long denominator) {
  return divide_floor(2 * numerator + denominator, 2 * denominator);
}

std::string scaled_text(long long value, int decimals) {
  long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const long long magnitude = std::llabs(value);
  // Written in one buffer, without a string for each part: reports write one or more for
  // every round. Room for a sign, 19 digits, a point and 18 decimals.
  std::array<char, 40> text{};
  char* at = text.data();
  if (value < 0) *at++ = '-';
  at = std::to_chars(at, text.data() + text.size(), magnitude / scale).ptr;
  if (decimals > 0) {
    *at++ = '.';
    long long fraction = magnitude % scale;
    for (int i = decimals; i > 0; --i, fraction /= 10)
      at[i - 1] = static_cast<char>('0' + fraction % 10);
    at += decimals;
  }
  return {text.data(), at};
}

int rating_tenths(double rating) {
  return static_cast<int>(std::lround(rating * 10.0));
}

}  // namespace zelko::stats
