// Writes a folder for the statistics benchmarks: ten year files of 32,767 rounds each at the
// five built-in courses (one in twenty a nine-hole round), each with its side file giving
// every round a tee and the putts, fairways, penalty strokes and bunker shots of every hole
// played, and a zelko.toml that gives those courses a stroke index, a course rating, a slope
// and two tees, so that every 18-hole round counts toward the handicap estimate.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/data_file_error.h"
#include "data/data_paths.h"
#include "data/round_details.h"
#include "tools/generated_rounds.h"

namespace {

using namespace zelko;
using namespace zelko::tools;

constexpr int kFirstYear = 2015;
constexpr int kYears = 10;
constexpr int kRoundsPerYear = 32767;

// Strokes over par on one hole.
constexpr int kSpread[] = {-1, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 4};

std::string numbers(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i)
    text += (i ? ", " : "") + std::to_string(values[i]);
  return text;
}

std::string config_text(const CourseTable& courses) {
  const std::vector<int> stroke_index = {7, 15, 11, 1, 17, 5, 13, 3, 9,
                                         8, 16, 12, 2, 18, 6, 14, 4, 10};
  std::string text = "golfer = \"Ann Putter\"\n";
  for (int course = 1; course <= kBuiltInCourses; ++course) {
    std::vector<int> par;
    std::vector<int> yards;
    for (int hole = 1; hole <= kHoles; ++hole) {
      par.push_back(static_cast<int>(courses.hole_par(course, hole)));
      yards.push_back(static_cast<int>(courses.hole_yards(course, hole)));
    }
    std::string name = courses.name(course);
    name.erase(name.find_last_not_of(' ') + 1);
    char rating[16];
    std::snprintf(rating, sizeof rating, "%.1f", 69.0 + 0.8 * course);
    text += "\n[[course]]\nname = \"" + name + "\"\npar = [" + numbers(par) + "]\nyards = [" +
            numbers(yards) + "]\nstroke_index = [" + numbers(stroke_index) +
            "]\nrating = " + rating + "\nslope = " + std::to_string(115 + 4 * course) + "\n";
    std::snprintf(rating, sizeof rating, "%.1f", 70.5 + 0.8 * course);
    text += "\n[[course.tee]]\nname = \"Back\"\nrating = " + std::string(rating) +
            "\nslope = " + std::to_string(121 + 4 * course) + "\n";
    std::snprintf(rating, sizeof rating, "%.1f", 68.0 + 0.8 * course);
    text += "\n[[course.tee]]\nname = \"Front\"\nrating = " + std::string(rating) +
            "\nslope = " + std::to_string(111 + 4 * course) + "\n";
  }
  return text;
}

// Rounds spread over the year: about ninety a day, in date order.
std::string date_of(int index, int year) {
  static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int day = index * 365 / kRoundsPerYear;
  int month = 0;
  while (day >= kMonthDays[month]) day -= kMonthDays[month++];
  auto two_digits = [](int value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(text.begin(), '0');
    return text;
  };
  return two_digits(month + 1) + "-" + two_digits(day + 1) + "-" + std::to_string(year);
}

// One round in twenty a nine-hole round, front and back by turns.
HolesPlayed holes_of_bench_round(int index) {
  if (index % 20 != 19) return HolesPlayed::Eighteen;
  return index % 40 == 19 ? HolesPlayed::FrontNine : HolesPlayed::BackNine;
}

RoundRecord bench_round(const CourseTable& courses, int index, int year, Dice& dice) {
  const int course = index % kBuiltInCourses + 1;
  const HoleStrokes holes =
      nine_only(par_plus_drawn(courses, course, dice, kSpread), holes_of_bench_round(index));
  RoundRecord record = scored_round(courses, course, holes, date_of(index, year));
  record.round_number = static_cast<std::int16_t>(index + 1);
  return record;
}

// Putts drawn for a hole, never more than its strokes less the one that reached the green.
constexpr int kPutts[] = {1, 2, 2, 2, 2, 3};
constexpr Fairway kTeeShots[] = {Fairway::Hit, Fairway::Hit, Fairway::Left, Fairway::Right};
constexpr int kPenalties[] = {0, 0, 0, 0, 0, 0, 0, 1};
constexpr int kBunkerShots[] = {0, 0, 0, 0, 0, 1};

template <class Value, std::size_t N>
Value drawn(Dice& dice, const Value (&values)[N]) {
  return values[dice.roll(static_cast<int>(N))];
}

RoundDetails bench_details(const CourseTable& courses, const RoundRecord& round, int index,
                           Dice& dice) {
  const int course = index % kBuiltInCourses + 1;
  RoundDetails details;
  details.tee = index % 2 + 1;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int strokes = round.holes[static_cast<std::size_t>(hole - 1)];
    if (strokes < 1) continue;
    const int par = static_cast<int>(courses.hole_par(course, hole));
    HoleDetails& detail = details.hole(hole);
    detail.putts = static_cast<std::uint8_t>(std::min(drawn(dice, kPutts), strokes - 1));
    if (has_fairway(par)) detail.fairway = drawn(dice, kTeeShots);
    detail.penalties = static_cast<std::uint8_t>(drawn(dice, kPenalties));
    detail.bunkers = static_cast<std::uint8_t>(drawn(dice, kBunkerShots));
    // What a hole of so few strokes cannot hold is left out: the bunker shot, then the penalty.
    if (!details_fit_strokes(detail, strokes)) detail.bunkers = 0;
    if (!details_fit_strokes(detail, strokes)) detail.penalties = 0;
  }
  return details;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_bench_years FOLDER\n");
    return 64;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const CourseTable courses = built_in_course_table();
  std::ofstream(config_path(folder)) << config_text(courses);
  std::ofstream(year_config_path(folder), std::ios::binary) << kFirstYear + kYears - 1;
  Dice dice(2015);
  for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
    std::vector<RoundRecord> rounds;
    std::vector<std::optional<RoundDetails>> details;
    for (int index = 0; index < kRoundsPerYear; ++index) {
      rounds.push_back(bench_round(courses, index, year, dice));
      details.emplace_back(bench_details(courses, rounds.back(), index, dice));
    }
    const std::filesystem::path year_file = year_file_path(folder, std::to_string(year));
    if (!write_year_file(year_file, rounds)) {
      std::fprintf(stderr, "make_bench_years: cannot write the year files in %s\n", argv[1]);
      return 74;
    }
    try {
      write_side_file(year_file, rounds, details);
    } catch (const DataFileError& error) {
      std::fprintf(stderr, "make_bench_years: %s\n", error.what());
      return 74;
    }
  }
  return 0;
}
