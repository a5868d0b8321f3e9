// Benchmark: how long View Scores takes to list one course of a 100,000-record year file.
// Prints the figures; the target is under 0.2 s from the course key to the finished list.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/program.h"
#include "tests/doubles/capture_printer.h"
#include "tests/doubles/fixed_clock.h"
#include "tests/doubles/headless_console.h"
#include "view/round_list.h"
#include "view/view_scores.h"

namespace {

using namespace zelko;
using Clock = std::chrono::steady_clock;

constexpr long kRecords = 100000;

std::filesystem::path make_temp_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zelko-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// A year file of kRecords rounds; every `course_one_every`-th record is at course 1, the
// others at courses 2 to 5. The round-number field holds 16 bits, so numbers go round.
void write_year_file(const std::filesystem::path& path, const CourseTable& courses,
                     long course_one_every) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(kRecords) * RoundRecord::kSize);
  for (long n = 1; n <= kRecords; ++n) {
    RoundRecord round;
    const int course = n % course_one_every == 0 ? 1 : static_cast<int>(n % 4) + 2;
    round.set_course_name(courses.name(course));
    round.round_number = static_cast<std::int16_t>((n - 1) % 32767 + 1);
    round.holes.fill(4);
    round.front_total = 36;
    round.back_total = 36;
    round.total = 72;
    round.set_date_played("06-14-1991");
    const RecordBytes encoded = encode_record(round);
    bytes.append(encoded.begin(), encoded.end());
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Setup {
  explicit Setup(const std::filesystem::path& folder) : program(screen, printer, clock, folder) {
    std::ofstream(folder / "YEAR.CFG", std::ios::binary) << "1991";
    load_course_table(program);
    read_year_in_use(program);
    open_year_file(program);
  }
  HeadlessConsole console;
  TextScreen screen{console};
  CapturePrinter sink;
  PrinterPort printer{sink};
  FixedClock clock;
  Program program;
};

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The whole action with the key script: course 1, then R at the bar under the list.
double time_action(Setup& setup, const std::string& keys) {
  setup.console.type(keys);
  const auto start = Clock::now();
  view_scores(setup.program);
  return seconds_since(start);
}

// The list drawing alone, as after the course key.
double time_list(Setup& setup, const std::string& keys, long& highest_listed) {
  reopen_year_file(setup.program);
  setup.program.selected_course = 1;
  setup.console.type(keys);
  const auto start = Clock::now();
  highest_listed = draw_round_list(setup.program);
  return seconds_since(start);
}

void report(const char* what, double seconds) {
  std::printf("%-62s %8.4f s%s\n", what, seconds, seconds < 0.2 ? "" : "  (over 0.2 s)");
}

}  // namespace

int main() {
  const std::filesystem::path folder = make_temp_folder();
  try {
    Setup setup(folder);
    const std::filesystem::path path = setup.program.year_file_path();
    std::printf("year file of %ld records (%ld bytes)\n", kRecords,
                kRecords * static_cast<long>(RoundRecord::kSize));

    // 50 rounds at the course among 100,000 records: one screen, the whole file scanned.
    write_year_file(path, setup.program.courses, 2000);
    long highest = 0;
    report("list of 50 rounds scanned from 100,000 records", time_list(setup, "", highest));
    report("whole action (course key, list, return) on the same file", time_action(setup, "1R"));

    // Every record at the course: N at the first full screen ends the scan.
    write_year_file(path, setup.program.courses, 1);
    report("first screen of 56 of 100,000 rounds (N at the prompt)",
           time_list(setup, "N", highest));
    // Y at every prompt: all 100,000 rounds listed, 1,785 full screens.
    const std::string all_pages(static_cast<std::size_t>(kRecords / 56), 'Y');
    const double all = time_list(setup, all_pages, highest);
    std::printf("%-62s %8.4f s (%.5f s a screen)\n",
                "all 100,000 rounds, Y at each of 1,785 prompts", all,
                all / static_cast<double>(all_pages.size() + 1));
  } catch (...) {
    std::filesystem::remove_all(folder);
    throw;
  }
  std::filesystem::remove_all(folder);
  return 0;
}
