// Benchmark: how long the keeper takes to save a round (the Enter of the Enter/Abort bar)
// with its hole details beside it, against the round alone. Prints the figures; the target
// is under 5 ms more for the details.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "keeper/entry/saving.h"
#include "tools/bench_program.h"
#include "tools/generated_rounds.h"

namespace {

using namespace zelko;
using namespace zelko::tools;

constexpr int kSaves = 200;

RoundDetails full_details() {
  RoundDetails details;
  details.tee = 1;
  for (int hole = 1; hole <= kHoles; ++hole) {
    HoleDetails& d = details.hole(hole);
    d.putts = 2;
    d.fairway = Fairway::Hit;
    d.penalties = 0;
    d.bunkers = 1;
  }
  return details;
}

// The median time of one save, in milliseconds.
double median_save_ms(BenchProgram& setup, const RoundDetails& details) {
  std::vector<double> times;
  for (int i = 0; i < kSaves; ++i) {
    EnteredRound round{scored_round(setup.keeper.data.courses(), 1 + i % 5,
                                    same_score_every_hole(4), "06-14-1991"),
                       1 + i % 5, details};
    round.record.round_number = static_cast<std::int16_t>(record_count(setup.keeper) + 1);
    const auto start = Timer::now();
    write_round(setup.keeper, round);
    times.push_back(seconds_since(start) * 1000);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  double alone = 0;
  double with_details = 0;
  in_temp_folder([&](const std::filesystem::path& folder) {
    BenchProgram setup(folder);
    alone = median_save_ms(setup, RoundDetails{});
  });
  in_temp_folder([&](const std::filesystem::path& folder) {
    BenchProgram setup(folder);
    with_details = median_save_ms(setup, full_details());
  });
  std::printf("save a round: %.2f ms alone, %.2f ms with its details (median of %d)\n", alone,
              with_details, kSaves);
  std::printf("details add %.2f ms (target under 5 ms)\n", with_details - alone);
  return 0;
}
