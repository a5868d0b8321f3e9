// Writes a folder for the statistics benchmarks: ten year files of 32,767 rounds each at the
// five built-in courses, and a zelko.toml that gives those courses a stroke index, a course
// rating and a slope, so that every round counts toward the handicap estimate.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/course_table.h"
#include "data/round_record.h"

namespace {

using namespace zelko;

constexpr int kFirstYear = 2015;
constexpr int kYears = 10;
constexpr int kRoundsPerYear = 32767;

class Dice {
 public:
  int roll(int sides) {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) % static_cast<unsigned>(sides));
  }

 private:
  unsigned state_ = 2015;
};

int strokes_over_par(Dice& dice) {
  static const int kSpread[] = {-1, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 4};
  return kSpread[dice.roll(static_cast<int>(std::size(kSpread)))];
}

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
  for (int course = 1; course <= kCourses; ++course) {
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

RoundRecord bench_round(const CourseTable& courses, int index, int year, Dice& dice) {
  const int course = index % kCourses + 1;
  RoundRecord record;
  record.set_course_name(courses.name(course));
  record.round_number = static_cast<std::int16_t>(index + 1);
  int front = 0;
  int back = 0;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int score = static_cast<int>(courses.hole_par(course, hole)) + strokes_over_par(dice);
    record.holes[static_cast<std::size_t>(hole - 1)] = static_cast<std::int16_t>(score);
    (hole <= 9 ? front : back) += score;
  }
  record.front_total = static_cast<std::int16_t>(front);
  record.back_total = static_cast<std::int16_t>(back);
  record.total = static_cast<std::int16_t>(front + back);
  record.set_date_played(date_of(index, year));
  return record;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_bench_years FOLDER\n");
    return 64;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const CourseTable courses = load_course_table();
  std::ofstream(folder / "zelko.toml") << config_text(courses);
  std::ofstream(folder / "YEAR.CFG", std::ios::binary) << kFirstYear + kYears - 1;
  Dice dice;
  for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
    std::ofstream file(folder / (std::to_string(year) + ".GLF"), std::ios::binary);
    for (int index = 0; index < kRoundsPerYear; ++index) {
      const RecordBytes bytes = encode_record(bench_round(courses, index, year, dice));
      file.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    }
    if (!file) {
      std::fprintf(stderr, "make_bench_years: cannot write the year files in %s\n", argv[1]);
      return 74;
    }
  }
  return 0;
}
