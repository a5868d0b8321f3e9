#include "tools/generated_rounds.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "data/data_files.h"

namespace zelko::tools {
namespace {

// Strokes over par on one hole: mostly bogeys and pars, now and then a birdie or a double.
constexpr int kDemoSpread[] = {-1, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3};
constexpr int kDemoRounds = 30;

RoundRecord demo_round(const CourseTable& courses, int index, Dice& dice) {
  const int course = index % kCourses + 1;
  const HoleScores holes = par_plus_drawn(courses, course, dice, kDemoSpread);
  // two rounds a week from the start of April
  const int day_of_season = index * 7 / 2;
  const int month = 4 + day_of_season / 30;
  const int day = day_of_season % 30 + 1;
  char date[32];
  std::snprintf(date, sizeof date, "%02d-%02d-1990", month, day);
  return scored_round(courses, course, holes, date);
}

}  // namespace

HoleScores same_score_every_hole(int score) {
  HoleScores holes;
  holes.fill(score);
  return holes;
}

HoleScores par_plus_drawn(const CourseTable& courses, int course, Dice& dice,
                          std::span<const int> spread) {
  HoleScores holes;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int over_par =
        spread[static_cast<std::size_t>(dice.roll(static_cast<int>(spread.size())))];
    holes[static_cast<std::size_t>(hole - 1)] =
        static_cast<int>(courses.hole_par(course, hole)) + over_par;
  }
  return holes;
}

RoundRecord scored_round(const CourseTable& courses, int course, const HoleScores& holes,
                         std::string_view date) {
  RoundRecord record;
  record.set_course_name(courses.name(course));
  int front = 0;
  int back = 0;
  for (std::size_t h = 0; h < holes.size(); ++h) {
    record.holes[h] = static_cast<std::int16_t>(holes[h]);
    (h < 9 ? front : back) += holes[h];
  }
  record.front_total = static_cast<std::int16_t>(front);
  record.back_total = static_cast<std::int16_t>(back);
  record.total = static_cast<std::int16_t>(front + back);
  record.set_date_played(date);
  return record;
}

bool write_year_file(const std::filesystem::path& path, const std::vector<RoundRecord>& records) {
  std::string bytes;
  bytes.reserve(records.size() * RoundRecord::kSize);
  for (const RoundRecord& record : records) {
    const RecordBytes encoded = encode_record(record);
    bytes.append(encoded.begin(), encoded.end());
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

void write_demo_folder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  if (!std::filesystem::exists(folder / "YEAR.CFG")) write_year_text(folder / "YEAR.CFG", "1990");
  const auto data_file = folder / "1990.GLF";
  if (std::filesystem::exists(data_file)) return;
  const CourseTable courses = load_course_table();
  ScoreFile file;
  file.open(data_file);
  Dice dice(1990);
  for (int index = 0; index < kDemoRounds; ++index) {
    RoundRecord round = demo_round(courses, index, dice);
    file.append(round);
  }
}

}  // namespace zelko::tools
