#include "cli/round_import.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>

#include "cli/csv.h"
#include "cli/output.h"
#include "data/cp437.h"
#include "data/data_files.h"

namespace zelko::cli {
namespace {

std::string_view trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// A text of the file in quotes for an error line: control characters shown as escapes, so that
// each error stays one line, and a long text cut short.
std::string shown_text(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string shown = "\"";
  for (std::size_t i = 0; i < text.size() && i < kLongest; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 0xF];
    } else {
      shown += static_cast<char>(c);
    }
  }
  if (text.size() > kLongest) shown += "...";
  return shown + "\"";
}

bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number of at most four digits, or nothing.
std::optional<int> whole_number(std::string_view text) {
  text = trimmed(text);
  if (!all_digits(text) || text.size() > 4) return std::nullopt;
  return std::accumulate(text.begin(), text.end(), 0,
                         [](int n, char c) { return n * 10 + (c - '0'); });
}

int days_in_month(int month, int year) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// The columns of the header: name to position.
class Columns {
 public:
  explicit Columns(const std::vector<std::string>& header) {
    for (std::size_t i = 0; i < header.size(); ++i) {
      const std::string name = lower_case(trimmed(header[i]));
      if (!positions_.emplace(name, i).second) duplicates_.push_back(name);
    }
  }
  std::optional<std::size_t> find(const std::string& name) const {
    const auto it = positions_.find(name);
    if (it == positions_.end()) return std::nullopt;
    return it->second;
  }
  const std::vector<std::string>& duplicates() const { return duplicates_; }

 private:
  std::map<std::string, std::size_t> positions_;
  std::vector<std::string> duplicates_;
};

std::string hole_column(int hole) {
  return "hole_" + std::to_string(hole);
}

// The positions of the columns an import uses, found once from the header.
struct RoundColumns {
  std::optional<std::size_t> year, date, course, front, back, total, deleted;
  std::array<std::optional<std::size_t>, kHoles> holes;

  explicit RoundColumns(const Columns& columns)
      : year(columns.find("year")),
        date(columns.find("date")),
        course(columns.find("course")),
        front(columns.find("front")),
        back(columns.find("back")),
        total(columns.find("total")),
        deleted(columns.find("deleted")) {
    for (int hole = 1; hole <= kHoles; ++hole)
      holes[static_cast<std::size_t>(hole - 1)] = columns.find(hole_column(hole));
  }

  std::vector<std::string> missing() const {
    std::vector<std::string> names;
    if (!date) names.emplace_back("date");
    if (!course) names.emplace_back("course");
    for (int hole = 1; hole <= kHoles; ++hole)
      if (!holes[static_cast<std::size_t>(hole - 1)]) names.push_back(hole_column(hole));
    return names;
  }
};

class RowChecker {
 public:
  RowChecker(const RoundColumns& columns, const CourseTable& courses, std::string default_year)
      : columns_(columns), courses_(courses), default_year_(std::move(default_year)) {}

  // The round of one data row, or nothing with the problems added to `problems`.
  std::optional<ImportedRound> check(const CsvRecord& row,
                                     std::vector<std::string>& problems) const {
    const std::size_t before = problems.size();
    ImportedRound round;
    round.line = row.line;
    const auto field = [&row](std::optional<std::size_t> at) {
      return at ? std::string_view(row.fields[*at]) : std::string_view{};
    };

    const std::string date = normal_date(trimmed(field(columns_.date)));
    if (date.empty())
      problems.push_back("date " + shown_text(field(columns_.date)) +
                         " is not a date as mm-dd-yyyy or yyyy-mm-dd");
    round.year = year_of(trimmed(field(columns_.year)), date, problems);
    if (!date.empty() && !round.year.empty() && date.substr(6) != round.year)
      problems.push_back("date " + date + " is not in the year " + round.year);
    round.record.set_date_played(date);

    const std::string_view course_text = trimmed(unguard_formula(field(columns_.course)));
    const int course = find_course(courses_, cp437(course_text));
    if (course == 0)
      problems.push_back("course " + shown_text(course_text) +
                         " is not one of the configured courses");
    else
      round.record.set_course_name(courses_.name(course));

    for (int hole = 1; hole <= kHoles; ++hole) {
      const std::string_view text = field(columns_.holes[static_cast<std::size_t>(hole - 1)]);
      const std::optional<int> score = whole_number(text);
      if (!score || *score < 1 || *score > 99)
        problems.push_back(hole_column(hole) + " " + shown_text(text) +
                           " is not a whole number from 1 to 99");
      else
        round.record.holes[static_cast<std::size_t>(hole - 1)] = static_cast<std::int16_t>(*score);
    }
    if (problems.size() == before) check_totals(row, round.record, problems);
    round.record.round_number = deleted(field(columns_.deleted), problems) ? 0 : 1;
    if (problems.size() != before) return std::nullopt;
    return round;
  }

 private:
  std::string year_of(std::string_view text, const std::string& date,
                      std::vector<std::string>& problems) const {
    if (!text.empty()) {
      if (text.size() == 4 && is_four_digit_year(text)) return std::string(text);
      problems.push_back("year " + shown_text(text) + " is not a year of four digits");
      return {};
    }
    if (!default_year_.empty()) return default_year_;
    return date.empty() ? std::string{} : date.substr(6);
  }

  void check_totals(const CsvRecord& row, RoundRecord& record,
                    std::vector<std::string>& problems) const {
    const auto& holes = record.holes;
    const int front = std::accumulate(holes.begin(), holes.begin() + 9, 0);
    const int back = std::accumulate(holes.begin() + 9, holes.end(), 0);
    check_total(row, columns_.front, "front", front, "holes 1 to 9", problems);
    check_total(row, columns_.back, "back", back, "holes 10 to 18", problems);
    check_total(row, columns_.total, "total", front + back, "the 18 holes", problems);
    record.front_total = static_cast<std::int16_t>(front);
    record.back_total = static_cast<std::int16_t>(back);
    record.total = static_cast<std::int16_t>(front + back);
  }

  static void check_total(const CsvRecord& row, std::optional<std::size_t> column, const char* name,
                          int sum, const char* holes, std::vector<std::string>& problems) {
    if (!column) return;
    const std::string_view text = trimmed(row.fields[*column]);
    if (text.empty()) return;
    const std::optional<int> value = whole_number(text);
    if (value == sum) return;
    problems.push_back(std::string(name) + " " + shown_text(text) + " is not the sum of " + holes +
                       ", " + std::to_string(sum));
  }

  static bool deleted(std::string_view text, std::vector<std::string>& problems) {
    const std::string value = lower_case(trimmed(text));
    if (value == "yes" || value == "true") return true;
    if (value.empty() || value == "no" || value == "false") return false;
    problems.push_back("deleted " + shown_text(text) + " is not yes or no");
    return false;
  }

  const RoundColumns& columns_;
  const CourseTable& courses_;
  std::string default_year_;
};

}  // namespace

std::string normal_date(std::string_view text) {
  const auto two = [&](std::size_t at) { return whole_number(text.substr(at, 2)); };
  std::optional<int> month, day, year;
  if (text.size() == 10 && text[2] == '-' && text[5] == '-' && all_digits(text.substr(0, 2)) &&
      all_digits(text.substr(3, 2)) && all_digits(text.substr(6, 4))) {
    month = two(0);
    day = two(3);
    year = whole_number(text.substr(6, 4));
  } else if (text.size() == 10 && text[4] == '-' && text[7] == '-' &&
             all_digits(text.substr(0, 4)) && all_digits(text.substr(5, 2)) &&
             all_digits(text.substr(8, 2))) {
    year = whole_number(text.substr(0, 4));
    month = two(5);
    day = two(8);
  } else {
    return {};
  }
  if (*month < 1 || *month > 12 || *day < 1 || *day > days_in_month(*month, *year)) return {};
  std::string date = "00-00-0000";
  date[0] = static_cast<char>('0' + *month / 10);
  date[1] = static_cast<char>('0' + *month % 10);
  date[3] = static_cast<char>('0' + *day / 10);
  date[4] = static_cast<char>('0' + *day % 10);
  for (int i = 3, y = *year; i >= 0; --i, y /= 10)
    date[6 + static_cast<std::size_t>(i)] = static_cast<char>('0' + y % 10);
  return date;
}

ImportCheck check_import(std::string_view csv, std::string_view file, const CourseTable& courses,
                         const std::string& default_year) {
  ImportCheck result;
  std::vector<std::pair<long, std::string>> errors;
  const auto error = [&](long line, const std::string& message) {
    errors.emplace_back(line, std::string(file) + ":" + std::to_string(line) + ": " + message);
  };

  const CsvText text = parse_csv(csv);
  for (const CsvError& csv_error : text.errors) error(csv_error.line, csv_error.message);
  if (text.records.empty()) {
    if (text.errors.empty()) error(1, "no header row");
  } else {
    const CsvRecord& header = text.records.front();
    const Columns columns(header.fields);
    const RoundColumns round_columns(columns);
    for (const std::string& name : columns.duplicates())
      error(header.line, "column " + shown_text(name) + " comes twice in the header");
    const std::vector<std::string> missing = round_columns.missing();
    if (!missing.empty()) {
      std::string names;
      for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
      error(header.line, "the header has no column " + names);
    }
    if (columns.duplicates().empty() && missing.empty()) {
      const RowChecker checker(round_columns, courses, default_year);
      std::vector<std::string> problems;
      for (std::size_t i = 1; i < text.records.size(); ++i) {
        const CsvRecord& row = text.records[i];
        if (row.fields.size() != header.fields.size()) {
          error(row.line, count_text(static_cast<long long>(row.fields.size()), "field") +
                              " where the header has " + std::to_string(header.fields.size()));
          continue;
        }
        problems.clear();
        std::optional<ImportedRound> round = checker.check(row, problems);
        for (const std::string& problem : problems) error(row.line, problem);
        if (round) result.rounds.push_back(std::move(*round));
      }
    }
  }
  std::stable_sort(errors.begin(), errors.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [line, message] : errors) result.errors.push_back(std::move(message));
  return result;
}

}  // namespace zelko::cli
