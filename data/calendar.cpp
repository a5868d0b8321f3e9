#include "data/calendar.h"

#include <algorithm>
#include <array>

namespace zelko {
namespace {

// mm-dd-yyyy
constexpr std::size_t kDateLength = 10;

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The number written by the digits of text[at, at + count), or nothing when one is no digit.
std::optional<int> digits_at(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!is_digit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::optional<Date> checked(std::optional<int> year, std::optional<int> month,
                            std::optional<int> day) {
  if (!year || !month || !day || !is_calendar_day(*year, *month, *day)) return std::nullopt;
  return Date{*year, *month, *day};
}

std::optional<Date> month_day_year(std::string_view text) {
  if (text.size() != kDateLength || text[2] != '-' || text[5] != '-') return std::nullopt;
  return checked(digits_at(text, 6, 4), digits_at(text, 0, 2), digits_at(text, 3, 2));
}

std::optional<Date> year_month_day(std::string_view text) {
  if (text.size() != kDateLength || text[4] != '-' || text[7] != '-') return std::nullopt;
  return checked(digits_at(text, 0, 4), digits_at(text, 5, 2), digits_at(text, 8, 2));
}

bool is_leap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days since 01-01-1970 of a proleptic Gregorian date.
long days_from_civil(const Date& date) {
  const int y = date.month <= 2 ? date.year - 1 : date.year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int year_of_era = y - era * 400;
  const int day_of_year = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return static_cast<long>(era) * 146097L + day_of_era - 719468L;
}

// The proleptic Gregorian date of a day counted from 01-01-1970.
Date civil_from_days(long days) {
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

void put_digits(std::string& text, std::size_t at, std::size_t count, int value) {
  for (std::size_t i = at + count; i > at; --i, value /= 10)
    text[i - 1] = static_cast<char>('0' + value % 10);
}

}  // namespace

bool is_calendar_day(int year, int month, int day) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) return false;
  const int days = month == 2 && is_leap(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
  return day <= days;
}

std::optional<long> play_day(std::string_view date) {
  // Reports ask this of every round, several times, and the rounds of a day come together:
  // the last date read is kept (by each thread) and answered without reading it again.
  thread_local std::array<char, kDateLength> last_date{};
  thread_local long last_day = 0;
  thread_local bool has_last = false;
  if (has_last && date.size() == kDateLength &&
      std::equal(date.begin(), date.end(), last_date.begin()))
    return last_day;
  const std::optional<Date> parsed = month_day_year(date);
  if (!parsed) return std::nullopt;
  std::copy(date.begin(), date.end(), last_date.begin());
  last_day = days_from_civil(*parsed);
  has_last = true;
  return last_day;
}

std::string date_text(long day) {
  // As with play_day, the last day written is kept by each thread: the rounds of a day
  // come together.
  thread_local std::string last_text;
  thread_local long last_day = 0;
  if (!last_text.empty() && day == last_day) return last_text;
  const Date date = civil_from_days(day);
  if (date.year >= 0 && date.year <= 9999) {  // written in place: reports write many
    std::string written = "00-00-0000";
    put_digits(written, 0, 2, date.month);
    put_digits(written, 3, 2, date.day);
    put_digits(written, 6, 4, date.year);
    last_text = written;
    last_day = day;
    return written;
  }
  std::string year = std::to_string(date.year);
  if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
  std::string written = "00-00-";
  put_digits(written, 0, 2, date.month);
  put_digits(written, 3, 2, date.day);
  return written + year;
}

std::string normal_date(std::string_view text) {
  std::optional<Date> date = month_day_year(text);
  if (!date) date = year_month_day(text);
  if (!date) return {};
  std::string written = "00-00-0000";
  put_digits(written, 0, 2, date->month);
  put_digits(written, 3, 2, date->day);
  put_digits(written, 6, 4, date->year);
  return written;
}

}  // namespace zelko
