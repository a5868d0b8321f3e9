// Writes a demo folder for trying the score keeper: YEAR.CFG with 1990 and a 1990.GLF of
// thirty plausible rounds at the five courses, two of them nine-hole rounds. Files that already
// exist are left alone, so rounds entered while trying the program are kept.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/data_files.h"
#include "data/year_file.h"
#include "tools/generated_rounds.h"

namespace {

using namespace zelko;
using namespace zelko::tools;

// Strokes over par on one hole: mostly bogeys and pars, now and then a birdie or a double.
constexpr int kSpread[] = {-1, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3};

// Two of the rounds are nine-hole rounds: a front nine and a back nine.
HolesPlayed holes_of_demo_round(int index) {
  if (index == 11) return HolesPlayed::FrontNine;
  if (index == 23) return HolesPlayed::BackNine;
  return HolesPlayed::Eighteen;
}

RoundRecord demo_round(const CourseTable& courses, int index, Dice& dice) {
  const int course = index % kCourses + 1;
  const HoleStrokes holes =
      nine_only(par_plus_drawn(courses, course, dice, kSpread), holes_of_demo_round(index));
  // two rounds a week from the start of April
  const int day_of_season = index * 7 / 2;
  const int month = 4 + day_of_season / 30;
  const int day = day_of_season % 30 + 1;
  char date[32];
  std::snprintf(date, sizeof date, "%02d-%02d-1990", month, day);
  return scored_round(courses, course, holes, date);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    if (!std::filesystem::exists(folder / "YEAR.CFG")) write_year_text(folder / "YEAR.CFG", "1990");
    const auto data_file = folder / "1990.GLF";
    if (std::filesystem::exists(data_file)) return 0;
    const CourseTable courses = load_course_table();
    YearFile file = YearFile::open_to_write(data_file);
    Dice dice(1990);
    std::vector<RoundRecord> rounds;
    for (int index = 0; index < 30; ++index) rounds.push_back(demo_round(courses, index, dice));
    for (RoundRecord& round : rounds) round.round_number = 1;  // numbered as they are appended
    file.append(rounds);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
}
