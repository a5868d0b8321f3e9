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

struct CivilDate {
  int year;
  int month;
  int day;
};

// The proleptic Gregorian date of a day counted from 01-01-1970.
CivilDate civil_from_days(long days) {
  const long z = days + 719468L;
  const long era = (z >= 0 ? z : z - 146096L) / 146097L;
  const long day_of_era = z - era * 146097L;
  const long year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const long shifted_month = (5 * day_of_year + 2) / 153;  // March is 0
  const int day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  const long year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), month, day};
}

std::string two_digits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

}  // namespace

std::string date_text(long day) {
  const CivilDate date = civil_from_days(day);
  std::string year = std::to_string(date.year);
  if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
  return two_digits(date.month) + "-" + two_digits(date.day) + "-" + year;
}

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
