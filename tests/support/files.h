#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/round_record.h"

// What the tests of every layer share without the score keeper: temporary folders, files
// written and read whole, records made and stored.
namespace zelko::testing {

// A fresh folder under the system's temporary directory, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A folder's zelko.toml with a golfer of 20 characters and three courses:
//   1 "Heron Lake"           par 36 36 72, yards 3360 3405 6765
//   2 "Ridgeback Country Cl" par 27 45 72 (3 a hole, then 5), yards 900 8991 9891
//                            (100 a hole, then 999)
//   3 "Étang Bleu"           par 45 45 90 (5 a hole), yards 45 126 171 (hole h is h yards)
extern const std::string kThreeCourseToml;

// A round at course 1 to 5 of the built-in table, with the given number and hole scores;
// the totals are the sums of the holes.
RoundRecord make_round(int course, int number, const std::vector<int>& holes,
                       std::string_view date = "06-14-1991");

// The hole scores of a round with the same score on each of its eighteen holes.
std::vector<int> every_hole(int score);

// Writes the records straight to the file, replacing it; for fixtures.
void write_records(const std::filesystem::path& path, const std::vector<RoundRecord>& records);
std::vector<RoundRecord> read_records(const std::filesystem::path& path);
std::string file_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, std::string_view bytes);

// Whether any process runs the program file `program`.
bool some_process_runs(const std::filesystem::path& keeper);

}  // namespace zelko::testing
