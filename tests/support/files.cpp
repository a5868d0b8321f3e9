/*
 * Gives tests scratch folders, whole-file reads and writes, and round records stored in files.
 * write_records joins the encoded records into one string with nothing between them and hands it
 * to write_bytes; read_records cuts what file_bytes returns at multiples of the record size. The
 * process check walks /proc, so it needs a system that provides it.
 */
#include "tests/support/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numeric>
#include <stdexcept>

#include "data/course_table.h"
#include "tests/support/courses.h"

namespace zelko::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zelko-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name only after this call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code a failed removal is dropped; an exception leaving a destructor would end
  // the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

const std::string kThreeCourseToml =
    "golfer = \"Maximilian Okonkwo-B\"\n\n" + std::string(kHeronLakeToml) + R"(
[[course]]
name = "Ridgeback Country Cl"
par = [3,3,3,3,3,3,3,3,3, 5,5,5,5,5,5,5,5,5]
yards = [100,100,100,100,100,100,100,100,100, 999,999,999,999,999,999,999,999,999]

[[course]]
name = "Étang Bleu"
par = [5,5,5,5,5,5,5,5,5, 5,5,5,5,5,5,5,5,5]
yards = [1,2,3,4,5,6,7,8,9, 10,11,12,13,14,15,16,17,18]
rating = 58.5
slope = 90
)";

RoundRecord make_round(int course, int number, const std::vector<int>& holes,
                       std::string_view date) {
  static const CourseTable table = built_in_course_table();
  RoundRecord record;
  record.set_course_name(table.name(course));
  record.round_number = static_cast<std::int16_t>(number);
  // Scores past the eighteenth are ignored. The totals below are summed from the record's own
  // holes, so they match what is stored: eighteen 4s give 36, 36 and 72.
  for (std::size_t h = 0; h < holes.size() && h < 18; ++h)
    record.holes[h] = static_cast<std::int16_t>(holes[h]);
  const int front = std::accumulate(record.holes.begin(), record.holes.begin() + 9, 0);
  const int back = std::accumulate(record.holes.begin() + 9, record.holes.end(), 0);
  record.front_total = static_cast<std::int16_t>(front);
  record.back_total = static_cast<std::int16_t>(back);
  record.total = static_cast<std::int16_t>(front + back);
  record.set_date_played(date);
  return record;
}

std::vector<int> every_hole(int score) {
  return std::vector<int>(18, score);
}

void write_records(const std::filesystem::path& path, const std::vector<RoundRecord>& records) {
  std::string bytes;
  for (const RoundRecord& record : records) {
    const RecordBytes encoded = encode_record(record);
    bytes.append(encoded.begin(), encoded.end());
  }
  write_bytes(path, bytes);
}

std::vector<RoundRecord> read_records(const std::filesystem::path& path) {
  const std::string bytes = file_bytes(path);
  std::vector<RoundRecord> records;
  // A trailing piece shorter than a record is left out, and an empty file gives no records.
  for (std::size_t at = 0; at + RoundRecord::kSize <= bytes.size(); at += RoundRecord::kSize) {
    RecordBytes encoded{};
    std::copy_n(bytes.begin() + static_cast<long>(at), RoundRecord::kSize, encoded.begin());
    records.push_back(decode_record(encoded));
  }
  return records;
}

std::string file_bytes(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string, with no error raised.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // cppcheck-suppress invalidLifetime ; bytes is the caller's, alive for the whole call
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool some_process_runs(const std::filesystem::path& keeper) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::error_code error;
    // Entries that are not processes, processes that have just ended and links that may not be
    // read all set the error and are passed over. The link holds an absolute, resolved path, so
    // keeper must be given in that form to match.
    const std::filesystem::path exe = std::filesystem::read_symlink(entry.path() / "exe", error);
    if (!error && exe == keeper) return true;
  }
  return false;
}

}  // namespace zelko::testing
