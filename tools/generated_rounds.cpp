#include "tools/generated_rounds.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/data_files.h"
#include "data/details_file.h"
#include "data/round_details.h"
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

// The courses in turn, round after round.
int course_of_demo_round(int index) {
  return index % kBuiltInCourses + 1;
}

RoundRecord demo_round(const CourseTable& courses, int index, Dice& dice) {
  const int course = course_of_demo_round(index);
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

// What a handicap needs of a course, for the five built-in courses in their order: the
// stroke index (odd on the front nine, even on the back, the longest holes for their par
// hardest), and a rating and slope as the yards and par would give them.
struct HandicapFigures {
  StrokeIndex stroke_index;
  double rating;
  int slope;
};
constexpr HandicapFigures kDemoHandicapFigures[kBuiltInCourses] = {
    {{9, 15, 17, 1, 5, 3, 7, 13, 11, 8, 2, 4, 10, 14, 16, 18, 12, 6}, 72.1, 131},
    {{11, 15, 1, 17, 13, 5, 3, 7, 9, 8, 16, 6, 2, 4, 14, 12, 18, 10}, 71.9, 129},
    {{9, 7, 5, 15, 17, 13, 3, 11, 1, 14, 10, 2, 18, 6, 8, 12, 16, 4}, 69.3, 121},
    {{7, 5, 11, 1, 3, 17, 9, 13, 15, 2, 8, 14, 12, 18, 6, 16, 4, 10}, 68.8, 119},
    {{1, 3, 13, 5, 9, 11, 15, 17, 7, 4, 14, 12, 16, 10, 2, 8, 18, 6}, 70.6, 125},
};

// One of the values, each as likely as the others.
template <typename T, std::size_t N>
T drawn(const T (&values)[N], Dice& dice) {
  return values[dice.roll(static_cast<int>(N))];
}

// The details of one hole: mostly two putts, the fairway hit more often than not, now and
// then a bunker shot or a penalty stroke. A hole is never holed in fewer strokes than its
// putts and one more.
HoleDetails demo_hole_details(int strokes, int par, Dice& dice) {
  constexpr std::uint8_t kPutts[] = {1, 2, 2, 2, 2, 2, 3};
  constexpr Fairway kFairways[] = {Fairway::Hit, Fairway::Hit, Fairway::Hit, Fairway::Left,
                                   Fairway::Right};
  constexpr std::uint8_t kPenalties[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  constexpr std::uint8_t kBunkers[] = {0, 0, 0, 0, 0, 1};
  HoleDetails hole;
  hole.putts = std::min(drawn(kPutts, dice), static_cast<std::uint8_t>(strokes - 1));
  if (has_fairway(par)) hole.fairway = drawn(kFairways, dice);
  hole.penalties = drawn(kPenalties, dice);
  hole.bunkers = drawn(kBunkers, dice);
  return hole;
}

// The details of a demo round, played from the course's one tee; a nine not played has none.
RoundDetails demo_round_details(const CourseTable& courses, int course, const RoundRecord& round,
                                Dice& dice) {
  RoundDetails details;
  details.tee = 1;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int strokes = round.holes[static_cast<std::size_t>(hole - 1)];
    if (strokes > 0)
      details.hole(hole) =
          demo_hole_details(strokes, static_cast<int>(courses.hole_par(course, hole)), dice);
  }
  return details;
}

std::vector<RoundRecord> demo_rounds(const CourseTable& courses) {
  Dice dice(1990);
  std::vector<RoundRecord> rounds;
  for (int index = 0; index < kDemoRounds; ++index)
    rounds.push_back(demo_round(courses, index, dice));
  return rounds;
}

// The details to write for each record of the year file: those of the demo rounds from
// kFirstDemoRoundWithDetails on that the file still holds as the demo wrote them.
std::vector<std::optional<RoundDetails>> demo_details_for(const std::vector<RoundRecord>& records) {
  const CourseTable courses = built_in_course_table();
  const std::vector<RoundRecord> rounds = demo_rounds(courses);
  Dice dice(1991);
  std::vector<std::optional<RoundDetails>> details(records.size());
  for (std::size_t at = kFirstDemoRoundWithDetails - 1; at < rounds.size(); ++at) {
    const int course = course_of_demo_round(static_cast<int>(at));
    const RoundDetails made = demo_round_details(courses, course, rounds[at], dice);
    if (at < records.size() && round_fingerprint(records[at]) == round_fingerprint(rounds[at]))
      details[at] = made;
  }
  return details;
}

void write_demo_config(const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << config_toml(demo_config());
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

void write_demo_details(const std::filesystem::path& year_path) {
  const std::vector<RoundRecord> records = YearFile::open_to_read(year_path).scan().records;
  write_side_file(year_path, records, demo_details_for(records));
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

void write_demo_rounds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  if (!std::filesystem::exists(folder / "YEAR.CFG")) write_year_text(folder / "YEAR.CFG", "1990");
  const auto data_file = folder / "1990.GLF";
  if (std::filesystem::exists(data_file)) return;
  std::vector<RoundRecord> rounds = demo_rounds(built_in_course_table());
  for (RoundRecord& round : rounds) round.round_number = 1;  // numbered as they are appended
  YearFile::open_to_write(data_file).append(rounds);
}

Config demo_config() {
  const CourseTable built_in = built_in_course_table();
  std::vector<CourseDefinition> courses;
  for (int course = 1; course <= kBuiltInCourses; ++course) {
    CourseDefinition definition = course_definition(built_in, course);
    const HandicapFigures& figures = kDemoHandicapFigures[course - 1];
    definition.stroke_index = figures.stroke_index;
    definition.rating = figures.rating;
    definition.slope = figures.slope;
    courses.push_back(definition);
  }
  Config config;
  config.courses = make_course_table(courses);
  config.courses_configured = true;
  config.details.assign(kAllDetails.begin(), kAllDetails.end());
  return config;
}

void write_side_file(const std::filesystem::path& year_file,
                     const std::vector<RoundRecord>& records,
                     const std::vector<std::optional<RoundDetails>>& details) {
  const std::filesystem::path path = details_path_beside(year_file);
  std::filesystem::remove(path);
  const UniqueFd fd = open_details_for_writing(path);
  write_details(fd.get(), path, 1, records, details);
}

void write_demo_folder(const std::filesystem::path& folder) {
  write_demo_rounds(folder);
  if (!std::filesystem::exists(folder / kConfigFileName))
    write_demo_config(folder / kConfigFileName);
  const auto data_file = folder / "1990.GLF";
  if (!std::filesystem::exists(details_path_beside(data_file))) write_demo_details(data_file);
}

}  // namespace zelko::tools
