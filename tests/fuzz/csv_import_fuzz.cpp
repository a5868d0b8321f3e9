// Any bytes as a CSV file for zelko import: read as CSV and checked as rounds. Whatever the
// bytes, the check ends with rounds or with error lines, and what it takes is sound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/calendar.h"
#include "data/course_table.h"
#include "data/csv.h"
#include "data/data_files.h"
#include "data/round_holes.h"
#include "data/round_import.h"

namespace {

// Fields written back as CSV read the same again.
void check_csv_round_trip(const zelko::CsvText& text) {
  if (!text.errors.empty()) return;
  std::string again = "\xEF\xBB\xBF";  // one byte order mark is dropped on reading
  for (const zelko::CsvRecord& record : text.records) {
    for (std::size_t i = 0; i < record.fields.size(); ++i)
      again += (i > 0 ? "," : "") + zelko::csv_field(record.fields[i]);
    again += "\r\n";
  }
  const zelko::CsvText reread = zelko::parse_csv(again);
  if (!reread.errors.empty() || reread.records.size() != text.records.size()) std::abort();
  for (std::size_t i = 0; i < text.records.size(); ++i)
    if (reread.records[i].fields != text.records[i].fields) std::abort();
}

void check_rounds(const zelko::ImportCheck& result, const zelko::CourseTable& courses) {
  if (!result.errors.empty()) {
    for (const std::string& line : result.errors)
      if (line.find('\n') != std::string::npos || line.find('\r') != std::string::npos)
        std::abort();  // one line per error
    return;
  }
  for (const zelko::ImportedRound& round : result.rounds) {
    if (!zelko::is_four_digit_year(round.year)) std::abort();
    // A round at a course that no configured course matches is imported as it is, and said
    // so in a note.
    if (zelko::find_course(courses, round.record.course_text()) == 0 &&
        (!round.unmatched_course || result.notes.empty()))
      std::abort();
    // Each hole of a nine played has a score; a nine not played is all 0.
    const zelko::HolesPlayed played = zelko::holes_played(round.record.holes);
    if (played == zelko::HolesPlayed::NoNine) std::abort();
    int sum = 0;
    for (int hole = 1; hole <= zelko::kHoles; ++hole) {
      const int score = round.record.hole(hole);
      if (zelko::hole_in_play(played, hole) ? (score < 1 || score > 99) : score != 0) std::abort();
      sum += score;
    }
    if (round.record.total != sum) std::abort();
    if (zelko::normal_date(round.record.date_text()) != round.record.date_text()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check_csv_round_trip(zelko::parse_csv(bytes));
  static const zelko::CourseTable courses = zelko::built_in_course_table();
  check_rounds(zelko::check_import(bytes, "fuzz.csv", courses, ""), courses);
  return 0;
}
