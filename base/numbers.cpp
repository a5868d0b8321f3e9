/*
 * Reads numbers from typed text, writes them in fixed text forms, and rounds or adds them with
 * range checks. The reader finds the longest acceptable beginning itself and leaves the conversion
 * to strtod. Results out of range end in one helper that throws a Failure, so callers never
 * receive an infinity or a wrapped integer from the checked functions.
 */
#include "base/numbers.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/failure.h"

namespace zelko {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_exponent_letter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

[[noreturn]] void overflow() {
  throw Failure(FailureKind::OtherFailure, "numeric overflow");
}

std::size_t skip_digits(std::string_view text, std::size_t at) {
  while (at < text.size() && is_digit(text[at])) ++at;
  return at;
}

}  // namespace

float number_value(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  const std::size_t start = at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t int_start = at;
  at = skip_digits(text, at);
  bool has_digits = at > int_start;
  if (at < text.size() && text[at] == '.') {
    const std::size_t frac_start = at + 1;
    const std::size_t frac_end = skip_digits(text, frac_start);
    // A point needs a digit on at least one side: "5." gives 5 and ".5" gives 0.5, while a lone
    // "." gives 0.
    if (frac_end > frac_start || has_digits) at = frac_end;
    has_digits = has_digits || frac_end > frac_start;
  }
  if (!has_digits) return 0.0f;
  std::string number(text.substr(start, at - start));
  if (at < text.size() && is_exponent_letter(text[at])) {
    std::size_t exp_at = at + 1;
    if (exp_at < text.size() && (text[exp_at] == '+' || text[exp_at] == '-')) ++exp_at;
    const std::size_t exp_end = skip_digits(text, exp_at);
    // An exponent letter without digits is ignored, so "12E+" reads as 12. "1D3" is passed on as
    // "1e3", since strtod does not know the D form.
    if (exp_end > exp_at) {
      number += 'e';
      number += text.substr(at + 1, exp_end - at - 1);
    }
  }
  const double value = std::strtod(number.c_str(), nullptr);
  // Checked as a double before narrowing: "1e39" is finite here but too large for a float.
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) overflow();
  return static_cast<float>(value);
}

std::string number_text(double value) {
  std::string digits;
  const double magnitude = std::fabs(value);
  char buffer[64];
  // Whole numbers keep all their digits: 12345678 would become 1.234568e+07 under %.7g.
  if (magnitude == std::trunc(magnitude) && magnitude < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
    digits = buffer;
  } else {
    std::snprintf(buffer, sizeof buffer, "%.7g", magnitude);
    digits = buffer;
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  }
  const bool negative = value < 0 && digits != "0";
  return (negative ? "-" : " ") + digits + " ";
}

long long divide_half_away(long long numerator, long long denominator) {
  const long long magnitude = numerator < 0 ? -numerator : numerator;
  // Adds half the denominator before dividing, with both sides doubled to stay whole: 5 / 2 gives
  // (10 + 2) / 4 = 3.
  const long long rounded = (2 * magnitude + denominator) / (2 * denominator);
  return numerator < 0 ? -rounded : rounded;
}

std::string average_field(double value) {
  // Rounded before printing because printf would turn an exact 72.125 into 72.12; this gives
  // 72.13.
  const double hundredths = std::round(value * 100.0);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%6.2f", hundredths / 100.0);
  return buffer;
}

float checked_sum(float a, float b) {
  const float sum = a + b;
  if (!std::isfinite(sum)) overflow();
  return sum;
}

std::int16_t round_to_int16(double value) {
  const double rounded = std::nearbyint(value);
  // Tested after rounding, so 32767.4 fits and 32767.5 overflows. The negated form also catches
  // NaN, which fails both comparisons.
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) overflow();
  return static_cast<std::int16_t>(rounded);
}

long round_half_even(double value) {
  const double rounded = std::nearbyint(value);
  // The limit keeps the result within a 32-bit long, and NaN is refused too.
  if (!(std::fabs(rounded) < 2e9)) overflow();
  return static_cast<long>(rounded);
}

}  // namespace zelko
