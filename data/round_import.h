#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/course_table.h"
#include "data/round_details.h"
#include "data/round_record.h"

namespace zelko {

// One round read from an import file, ready to be appended to its year file.
struct ImportedRound {
  long line = 0;
  std::string year;
  RoundRecord record;                   // round number 1 for a round, 0 for one marked deleted
  std::optional<RoundDetails> details;  // none when the row records no tee or hole detail
  // The course's name as the row gives it, when no configured course has it.
  std::optional<std::string> unmatched_course;
};

struct ImportCheck {
  std::vector<ImportedRound> rounds;
  std::vector<std::string> errors;  // "FILE:LINE: what is wrong", in line order
  // Worth saying, none of them an error: rounds at a course no configured course matches.
  std::vector<std::string> notes;
};

// Checks a whole CSV file of rounds (a header row naming the columns, in any order; other
// columns ignored), the columns named as the round's fields name them. Needs `date`,
// `course`, `hole_1` to `hole_18`; takes `year` (else `default_year`, else the date's year),
// `front`, `back` and `total` (the sums of the holes when given), `deleted` (yes or no) and
// `holes` (18, front or back, as the hole cells say). A nine whose nine cells are all empty
// was not played: its holes are stored as 0, a nine-hole round. The tee and hole details
// are optional too: `tee` (one of the course's configured tees by name), `putts_1` to
// `putts_18`, `penalties_...` and `bunkers_...` (0 to 9), `fairway_...` (hit, left or
// right, on a par 4 or 5); an empty cell is not recorded. Details that do not fit the
// strokes of their hole (details_fit_strokes), and a detail of a nine not played, are errors.
// `file` names the file in the error lines. When `errors` is not empty, `rounds` must not be used.
// What makes two rounds the same round for the duplicate test of import and of the
// dashboard's entry: date, course (the course of the folder it was played at by the one
// course rule, else its name) and hole scores.
std::string round_identity(const RoundRecord& record, const CourseTable& courses);

ImportCheck check_import(std::string_view csv, std::string_view file, const CourseTable& courses,
                         const std::string& default_year);

}  // namespace zelko
