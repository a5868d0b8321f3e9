// Writes a data folder for the zelko benchmarks: YEAR.CFG holding 1991 and a 1991.GLF of
// 32,767 different rounds (the most a year file can number; fewer when ROUNDS is given) at
// the five built-in courses, one in ten a nine-hole round, every record sound, so that zelko
// check has nothing to report. With --details, also a 1991.GLX holding putts, fairways,
// penalties and bunker shots on every hole played of every round, and a zelko.toml that asks
// for them.
//
// Usage: make_bench_year FOLDER [ROUNDS] [--details]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "data/data_paths.h"
#include "data/round_details.h"
#include "data/year_folder.h"
#include "tools/generated_rounds.h"

namespace {

using namespace zelko;
using namespace zelko::tools;

// Every twentieth round a front nine and every twentieth a back nine, so the nine-hole
// rounds take their part in the figures.
HolesPlayed holes_of_bench_round(long n) {
  if (n % 20 == 7) return HolesPlayed::FrontNine;
  if (n % 20 == 17) return HolesPlayed::BackNine;
  return HolesPlayed::Eighteen;
}

// Date, course and scores repeat every 420 rounds; the count of those cycles, one bit on
// each of holes 1 to 7 and again on 10 to 16, makes every round of the file a different one,
// as a golfer's rounds are, so an import of the export skips none as repeated.
RoundRecord bench_round(const CourseTable& courses, long n) {
  constexpr long kCycle = 420;
  const long cycle = n / kCycle;
  HoleStrokes holes;
  for (int h = 0; h < kHoles; ++h) {
    const int bit = h % 9;
    const long extra = bit < 7 ? (cycle >> bit) & 1 : 0;
    holes[static_cast<std::size_t>(h)] =
        static_cast<int>((n * 7 + static_cast<long>(h) * 3) % 5 + 3 + extra);
  }
  holes = nine_only(holes, holes_of_bench_round(n));
  char date[16];
  std::snprintf(date, sizeof date, "%02ld-%02ld-1991", n % 12 + 1, n % 28 + 1);
  RoundRecord round = scored_round(courses, static_cast<int>(n % 5) + 1, holes, date);
  round.round_number = static_cast<std::int16_t>(n);
  return round;
}

// Details that fit the round: putts 1 or 2 (with a stroke left to reach the green), a fairway
// on each par 4 and 5, now and then a penalty stroke or a bunker shot where the hole's strokes
// hold them (details_fit_strokes).
RoundDetails bench_details(const CourseTable& courses, const RoundRecord& round, long n) {
  const int course = static_cast<int>(n % 5) + 1;
  RoundDetails details;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int strokes = round.hole(hole);
    if (strokes == 0) continue;  // the nine not played
    HoleDetails& recorded = details.hole(hole);
    recorded.putts =
        static_cast<std::uint8_t>(std::min(strokes - 1, 1 + static_cast<int>((n + hole) % 2)));
    if (has_fairway(static_cast<int>(courses.hole_par(course, hole))))
      recorded.fairway = static_cast<Fairway>((n + hole) % 3);
    recorded.penalties = static_cast<std::uint8_t>((n + hole) % 7 == 0 ? 1 : 0);
    recorded.bunkers = static_cast<std::uint8_t>((n + hole) % 5 == 0 ? 1 : 0);
    if (!details_fit_strokes(recorded, strokes)) recorded.bunkers = 0;
    if (!details_fit_strokes(recorded, strokes)) recorded.penalties = 0;
  }
  return details;
}

void write_bench_details(const std::filesystem::path& folder, const CourseTable& courses,
                         const std::vector<RoundRecord>& rounds) {
  std::vector<std::optional<RoundDetails>> details;
  for (std::size_t at = 0; at < rounds.size(); ++at)
    details.emplace_back(bench_details(courses, rounds[at], static_cast<long>(at) + 1));
  write_side_file(folder / "1991.GLF", rounds, details);
  std::ofstream(config_path(folder), std::ios::binary)
      << "details = [\"putts\", \"fairways\", \"penalties\", \"bunkers\"]\n";
}

}  // namespace

int main(int argc, char** argv) {
  bool with_details = false;
  long count = kMaxRounds;
  bool usable = argc >= 2 && argc <= 4;
  for (int at = 2; usable && at < argc; ++at) {
    if (std::string_view(argv[at]) == "--details") {
      with_details = true;
      continue;
    }
    char* end = nullptr;
    count = std::strtol(argv[at], &end, 10);
    usable = *end == '\0' && count >= 1 && count <= kMaxRounds;
  }
  if (!usable) {
    std::fprintf(stderr, "usage: make_bench_year FOLDER [ROUNDS, 1 to 32767] [--details]\n");
    return 64;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  std::ofstream(year_config_path(folder), std::ios::binary) << "1991";
  const CourseTable courses = built_in_course_table();
  std::vector<RoundRecord> rounds;
  for (long n = 1; n <= count; ++n) rounds.push_back(bench_round(courses, n));
  write_year_file(folder / "1991.GLF", rounds);
  if (with_details) write_bench_details(folder, courses, rounds);
  return 0;
}
