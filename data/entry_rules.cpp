/*
 * Judges typed hole scores, dates and nines without throwing on bad input: a text that breaks a
 * rule yields nothing. Blanks are trimmed first, then digits and lengths are checked, and only
 * then are digits turned into numbers, since number_of checks neither its characters nor overflow.
 */
#include "data/entry_rules.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "data/calendar.h"

namespace zelko {

namespace {

std::string_view without_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    // The cast matters: isdigit is undefined for a negative char, as bytes above 127 can be.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

int number_of(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The text cut at each '-' or '/'.
std::vector<std::string_view> date_parts(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Runs one step past the last character so that the final part is pushed too. Adjacent
  // separators give an empty part, which all_digits later refuses.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at == text.size() || text[at] == '-' || text[at] == '/') {
      parts.push_back(text.substr(start, at - start));
      start = at + 1;
    }
  }
  return parts;
}

// The year a year part names for a round of `year`: four digits as they stand, two digits
// within the century of `year`; nothing for any other part.
std::optional<int> year_of_part(std::string_view part, int year) {
  if (!all_digits(part)) return std::nullopt;
  if (part.size() == 4) return number_of(part);
  // For a round of 1990, "90" gives 1900 + 90 = 1990, while "05" gives 1905 and so fails to match.
  if (part.size() == 2) return year / 100 * 100 + number_of(part);
  return std::nullopt;
}

// Holds for 0 to 99 only; callers pass numbers of at most two digits.
std::string two_digits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

}  // namespace

std::optional<int> typed_hole_strokes(std::string_view typed) {
  const std::string_view digits = without_blanks(typed);
  // Two digits at most, so " 07 " is 7 but "007" is refused.
  if (!all_digits(digits) || digits.size() > 2) return std::nullopt;
  const int strokes = number_of(digits);
  if (strokes < kFewestHoleStrokes || strokes > kMostHoleStrokes) return std::nullopt;
  return strokes;
}

std::optional<std::string> typed_play_date(std::string_view typed, int year) {
  const std::vector<std::string_view> parts = date_parts(without_blanks(typed));
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  const std::string_view month = parts[0];
  const std::string_view day = parts[1];
  if (!all_digits(month) || !all_digits(day) || month.size() > 2 || day.size() > 2)
    return std::nullopt;
  // An empty optional also differs from the year, so a malformed year part is refused here as
  // well.
  if (parts.size() == 3 && year_of_part(parts[2], year) != year) return std::nullopt;
  // The year's range also keeps the zero padding below from going negative: 987 becomes "0987".
  if (year < 1 || year > 9999 || !is_calendar_day(year, number_of(month), number_of(day)))
    return std::nullopt;
  std::string year_text = std::to_string(year);
  year_text.insert(0, 4 - year_text.size(), '0');
  return two_digits(number_of(month)) + "-" + two_digits(number_of(day)) + "-" + year_text;
}

bool date_in_year(std::string_view date, int year) {
  return play_day(date).has_value() && date.size() == 10 &&
         year_of_part(date.substr(6), year) == year;
}

NineEntry nine_entry(std::span<const std::optional<int>> holes) {
  const auto scored = std::count_if(
      holes.begin(), holes.end(), [](const std::optional<int>& hole) { return hole.has_value(); });
  // Tested before the full count, so an empty span is NotPlayed rather than Played.
  if (scored == 0) return NineEntry::NotPlayed;
  if (static_cast<std::size_t>(scored) == holes.size()) return NineEntry::Played;
  return NineEntry::Partial;
}

}  // namespace zelko
