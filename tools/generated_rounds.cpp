#include "tools/generated_rounds.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "data/data_files.h"
#include "data/year_file.h"

namespace zelko::tools {
namespace {

// Strokes over par on one hole: mostly bogeys and pars, now and then a birdie or a double.
constexpr int kDemoSpread[] = {-1, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3};
constexpr int kDemoRounds = 30;

// Two of the rounds are nine-hole rounds: a front nine and a back nine.
HolesPlayed holes_of_demo_round(int index) {
  if (index == 11) return HolesPlayed::FrontNine;
  if (index == 23) return HolesPlayed::BackNine;
  return HolesPlayed::Eighteen;
}

RoundRecord demo_round(const CourseTable& courses, int index, Dice& dice) {
  const int course = index % kCourses + 1;
  const HoleStrokes holes =
      nine_only(par_plus_drawn(courses, course, dice, kDemoSpread), holes_of_demo_round(index));
  // two rounds a week from the start of April
  const int day_of_season = index * 7 / 2;
  const int month = 4 + day_of_season / 30;
  const int day = day_of_season % 30 + 1;
  char date[32];
  std::snprintf(date, sizeof date, "%02d-%02d-1990", month, day);
  return scored_round(courses, course, holes, date);
}

}  // namespace

HoleStrokes same_score_every_hole(int score) {
  HoleStrokes holes;
  holes.fill(score);
  return holes;
}

HoleStrokes par_plus_drawn(const CourseTable& courses, int course, Dice& dice,
                           std::span<const int> spread) {
  HoleStrokes holes;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int over_par =
        spread[static_cast<std::size_t>(dice.roll(static_cast<int>(spread.size())))];
    holes[static_cast<std::size_t>(hole - 1)] =
        static_cast<int>(courses.hole_par(course, hole)) + over_par;
  }
  return holes;
}

HoleStrokes nine_only(HoleStrokes holes, HolesPlayed played) {
  for (int hole = 1; hole <= kHoles; ++hole)
    if (!hole_in_play(played, hole)) holes[static_cast<std::size_t>(hole - 1)] = 0;
  return holes;
}

RoundRecord scored_round(const CourseTable& courses, int course, const HoleStrokes& holes,
                         std::string_view date) {
  RoundRecord record;
  record.set_course_name(courses.name(course));
  for (std::size_t h = 0; h < holes.size(); ++h)
    record.holes[h] = static_cast<std::int16_t>(holes[h]);
  store_hole_totals(record);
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
  const CourseTable courses = built_in_course_table();
  YearFile file = YearFile::open_to_write(data_file);
  Dice dice(1990);
  std::vector<RoundRecord> rounds;
  for (int index = 0; index < kDemoRounds; ++index)
    rounds.push_back(demo_round(courses, index, dice));
  for (RoundRecord& round : rounds) round.round_number = 1;  // numbered as they are appended
  file.append(rounds);
}

}  // namespace zelko::tools
