// Writes a data folder for the zelko benchmarks: YEAR.CFG holding 1991 and a 1991.GLF of
// 32,767 rounds (the most a year file can number) at the five built-in courses, every record
// sound, so that zelko check has nothing to report.
// Usage: make_bench_year FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/course_table.h"
#include "data/round_record.h"
#include "data/year_folder.h"

namespace {

using namespace zelko;

RoundRecord bench_round(const CourseTable& courses, long n) {
  RoundRecord round;
  round.set_course_name(courses.name(static_cast<int>(n % 5) + 1));
  round.round_number = static_cast<std::int16_t>(n);
  int front = 0;
  int back = 0;
  for (int h = 0; h < 18; ++h) {
    const auto score = static_cast<std::int16_t>((n * 7 + static_cast<long>(h) * 3) % 5 + 3);
    round.holes[static_cast<std::size_t>(h)] = score;
    (h < 9 ? front : back) += score;
  }
  round.front_total = static_cast<std::int16_t>(front);
  round.back_total = static_cast<std::int16_t>(back);
  round.total = static_cast<std::int16_t>(front + back);
  char date[16];
  std::snprintf(date, sizeof date, "%02ld-%02ld-1991", n % 12 + 1, n % 28 + 1);
  round.set_date_played(date);
  return round;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_bench_year FOLDER\n");
    return 64;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "YEAR.CFG", std::ios::binary) << "1991";
  const CourseTable courses = load_course_table();
  std::string bytes;
  for (long n = 1; n <= kMaxRounds; ++n) {
    const RecordBytes encoded = encode_record(bench_round(courses, n));
    bytes.append(encoded.begin(), encoded.end());
  }
  std::ofstream(folder / "1991.GLF", std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return 0;
}
