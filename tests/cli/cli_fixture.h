#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/round_record.h"
#include "tests/support/files.h"

namespace zelko::testing {

// A data folder for zelko: YEAR.CFG and year files written straight from records.
class CliFolder {
 public:
  CliFolder() { write_bytes(path() / "YEAR.CFG", "1990"); }
  const std::filesystem::path& path() const { return folder_.path(); }
  std::string dir() const { return path().string(); }
  std::filesystem::path year_file(const std::string& year) const {
    return path() / (year + ".GLF");
  }
  void write_year(const std::string& year, const std::vector<RoundRecord>& records) const {
    write_records(year_file(year), records);
  }

 private:
  TempFolder folder_;
};

// A round of 18 equal scores.
inline RoundRecord even_round(int course, int number, int score, std::string_view date) {
  return make_round(course, number, std::vector<int>(18, score), date);
}

// The par of course 1 as hole scores: 36 out, 36 in.
inline std::vector<int> maple_hollow_par() {
  return {4, 5, 3, 4, 3, 4, 4, 5, 4, 5, 3, 4, 4, 4, 5, 3, 4, 4};
}

// A zelko.toml of one course, Flatland: Maple Hollow's par, 400 yards a hole, a stroke
// index, rating 72.0 and slope 113, so that a differential is the adjusted score less 72.
inline constexpr const char* kFlatlandToml = R"(golfer = "Ann Putter"
[[course]]
name = "Flatland"
par = [4, 5, 3, 4, 3, 4, 4, 5, 4, 5, 3, 4, 4, 4, 5, 3, 4, 4]
yards = [400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400]
stroke_index = [7, 15, 11, 1, 17, 5, 13, 3, 9, 8, 16, 12, 2, 18, 6, 14, 4, 10]
rating = 72.0
slope = 113
)";

}  // namespace zelko::testing
