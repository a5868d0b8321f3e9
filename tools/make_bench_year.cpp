// Writes a data folder for the zelko benchmarks: YEAR.CFG holding 1991 and a 1991.GLF of
// 32,767 rounds (the most a year file can number; fewer when ROUNDS is given) at the five
// built-in courses, one in ten a nine-hole round, every record sound, so that zelko check has
// nothing to report.
// Usage: make_bench_year FOLDER [ROUNDS]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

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

RoundRecord bench_round(const CourseTable& courses, long n) {
  HoleStrokes holes;
  for (int h = 0; h < kHoles; ++h)
    holes[static_cast<std::size_t>(h)] =
        static_cast<int>((n * 7 + static_cast<long>(h) * 3) % 5 + 3);
  holes = nine_only(holes, holes_of_bench_round(n));
  char date[16];
  std::snprintf(date, sizeof date, "%02ld-%02ld-1991", n % 12 + 1, n % 28 + 1);
  RoundRecord round = scored_round(courses, static_cast<int>(n % 5) + 1, holes, date);
  round.round_number = static_cast<std::int16_t>(n);
  return round;
}

}  // namespace

int main(int argc, char** argv) {
  char* end = nullptr;
  const long count = argc == 3 ? std::strtol(argv[2], &end, 10) : kMaxRounds;
  const bool whole_number = argc != 3 || *end == '\0';
  if ((argc != 2 && argc != 3) || !whole_number || count < 1 || count > kMaxRounds) {
    std::fprintf(stderr, "usage: make_bench_year FOLDER [ROUNDS, 1 to 32767]\n");
    return 64;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "YEAR.CFG", std::ios::binary) << "1991";
  const CourseTable courses = built_in_course_table();
  std::vector<RoundRecord> rounds;
  for (long n = 1; n <= count; ++n) rounds.push_back(bench_round(courses, n));
  write_year_file(folder / "1991.GLF", rounds);
  return 0;
}
