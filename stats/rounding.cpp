#include "stats/rounding.h"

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
  std::string text = value < 0 ? "-" : "";
  text += std::to_string(magnitude / scale);
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % scale);
    text += "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  return text;
}

int rating_tenths(double rating) {
  return static_cast<int>(std::lround(rating * 10.0));
}

}  // namespace zelko::stats
