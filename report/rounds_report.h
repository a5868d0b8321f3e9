#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/config.h"
#include "data/round_fields.h"
#include "report/json_out.h"

namespace zelko::report {

// The undeleted rounds of the chosen years, at one course or all: the dashboard's list of
// rounds, and as JSON the document of zelko export --format json.
struct RoundsReport {
  std::string golfer;  // UTF-8
  std::vector<std::string> years;
  std::optional<int> course_number;
  std::vector<RoundEntry> rounds;  // in year and file order
  // Indexes into `rounds`, the most recently played first: by the date played, the later in
  // the files first among rounds of one day; a round whose date is not mm-dd-yyyy takes the
  // day of the round before it.
  std::vector<std::size_t> newest_first;
};

// At course 1 to the course count of the table (by the one course rule), or at every one.
RoundsReport build_rounds_report(const std::filesystem::path& folder, const Config& config,
                                 const std::vector<std::string>& years, std::optional<int> course);

// {"golfer": ..., "rounds": [...]}: each round in its full form, one a line.
void to_json(const RoundsReport& report, const JsonSink& sink);
std::string to_json(const RoundsReport& report);

}  // namespace zelko::report
