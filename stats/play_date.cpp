#include "stats/play_date.h"

namespace zelko::stats {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

int digits_value(std::string_view text) {
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

bool is_leap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int month, int year) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap(year) ? 29 : kDays[month - 1];
}

// Days since 01-01-1970 of a proleptic Gregorian date.
long days_from_civil(int year, int month, int day) {
  const int y = month <= 2 ? year - 1 : year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int year_of_era = y - era * 400;
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return static_cast<long>(era) * 146097L + day_of_era - 719468L;
}

}  // namespace

std::optional<long> play_day(std::string_view date) {
  if (date.size() != 10 || date[2] != '-' || date[5] != '-') return std::nullopt;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!is_digit(date[i])) return std::nullopt;
  const int month = digits_value(date.substr(0, 2));
  const int day = digits_value(date.substr(3, 2));
  const int year = digits_value(date.substr(6, 4));
  if (month < 1 || month > 12 || day < 1 || day > days_in_month(month, year)) return std::nullopt;
  return days_from_civil(year, month, day);
}

}  // namespace zelko::stats
