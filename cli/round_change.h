#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/course_table.h"
#include "data/round_details.h"
#include "data/round_record.h"
#include "data/year_file.h"

namespace zelko::cli {

// A stored round opened to be changed: its year file under the keeper's lock (a version 1
// side file upgraded by the change, its tees found through `courses`), the round and its
// details as they are.
struct RoundToChange {
  std::string year;
  YearFile file;
  long n = 0;
  RoundRecord record;
  std::optional<RoundDetails> details;
};

// Round `n` of `year` in `folder`, which must be a round (not a deleted or an empty record):
// a CommandError (bad input) otherwise.
RoundToChange open_round_to_change(const std::filesystem::path& folder, const std::string& year,
                                   long n, const CourseTable& courses);

// The round as a card of text: its date, course and tee, the scores of both nines with
// their totals and the details recorded.
std::string round_card(const std::string& year, long n, const RoundRecord& record,
                       const std::optional<RoundDetails>& details, const CourseTable& courses);

}  // namespace zelko::cli
