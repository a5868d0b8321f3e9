// Benchmark: how long View Scores takes to list one course of a 100,000-record year file.
// Prints the figures; the target is under 0.2 s from the course key to the finished list.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "keeper/view/round_list.h"
#include "keeper/view/view_scores.h"
#include "tools/bench_program.h"
#include "tools/generated_rounds.h"

namespace {

using namespace zelko;
using namespace zelko::tools;

constexpr long kRecords = 100000;

// A year file of kRecords rounds; every `course_one_every`-th record is at course 1, the
// others at courses 2 to 5. The round-number field holds 16 bits, so numbers go round.
void write_rounds(const std::filesystem::path& path, const CourseTable& courses,
                  long course_one_every) {
  std::vector<RoundRecord> rounds;
  rounds.reserve(static_cast<std::size_t>(kRecords));
  for (long n = 1; n <= kRecords; ++n) {
    const int course = n % course_one_every == 0 ? 1 : static_cast<int>(n % 4) + 2;
    RoundRecord round = scored_round(courses, course, same_score_every_hole(4), "06-14-1991");
    round.round_number = static_cast<std::int16_t>((n - 1) % 32767 + 1);
    rounds.push_back(round);
  }
  write_year_file(path, rounds);
}

// The whole action with the key script: course 1, then R at the bar under the list.
double time_action(BenchProgram& setup, const std::string& keys) {
  setup.console.type(keys);
  const auto start = Timer::now();
  view_scores(setup.keeper);
  return seconds_since(start);
}

// The list drawing alone, as after the course key.
double time_list(BenchProgram& setup, const std::string& keys, long& highest_listed) {
  reopen_year_file(setup.keeper);
  setup.console.type(keys);
  const auto start = Timer::now();
  highest_listed = draw_round_list(setup.keeper, 1);
  return seconds_since(start);
}

void report(const char* what, double seconds) {
  std::printf("%-62s %8.4f s%s\n", what, seconds, seconds < 0.2 ? "" : "  (over 0.2 s)");
}

}  // namespace

int main() {
  in_temp_folder([](const std::filesystem::path& folder) {
    BenchProgram setup(folder);
    const std::filesystem::path path = setup.keeper.data.year_file_path();
    std::printf("year file of %ld records (%ld bytes)\n", kRecords,
                kRecords * static_cast<long>(RoundRecord::kSize));

    // 50 rounds at the course among 100,000 records: one screen, the whole file scanned.
    write_rounds(path, setup.keeper.data.courses(), 2000);
    long highest = 0;
    report("list of 50 rounds scanned from 100,000 records", time_list(setup, "", highest));
    report("whole action (course key, list, return) on the same file", time_action(setup, "1R"));

    // Every record at the course: N at the first full screen ends the scan.
    write_rounds(path, setup.keeper.data.courses(), 1);
    report("first screen of 56 of 100,000 rounds (N at the prompt)",
           time_list(setup, "N", highest));
    // Y at every prompt: all 100,000 rounds listed, 1,785 full screens.
    const std::string all_pages(static_cast<std::size_t>(kRecords / 56), 'Y');
    const double all = time_list(setup, all_pages, highest);
    std::printf("%-62s %8.4f s (%.5f s a screen)\n",
                "all 100,000 rounds, Y at each of 1,785 prompts", all,
                all / static_cast<double>(all_pages.size() + 1));
  });
  return 0;
}
