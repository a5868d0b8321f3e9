#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/round_fields.h"
#include "report/json_out.h"
#include "report/loaded_folder.h"
#include "report/net_scores.h"

namespace zelko::report {

// Which rounds a rounds report holds: the undeleted ones, or also those deleted (each then
// marked deleted or not); at course 1 to the course count of the table (by the one course
// rule), or at every one.
struct RoundsChoice {
  std::optional<int> course;
  bool deleted = false;
  bool net = false;        // each round's net score and points, where it has them
  bool net_holes = false;  // and those of each hole
};

// A side file that cannot be used: its rounds come without their details.
struct SideFileProblem {
  std::string file_name;  // "1990.GLX"
  std::string problem;    // what is wrong, as said of the file
};

// What a list of the chosen years' rounds says beside its rounds: the frame that zelko
// export streams its rounds in, one at a time, and the rounds report holds them in.
struct RoundsFrame {
  std::string golfer;  // UTF-8
  std::vector<std::string> years;
  std::optional<int> course_number;
  // The deleted rounds are there, each entry saying whether it is deleted.
  bool deleted_shown = false;
  // Each entry carries its tee and hole details: the folder keeps them (zelko.toml names
  // details or tees, or a round of the years has details). A folder without them shows its
  // rounds as it always did.
  bool details_shown = false;
  // With the net scores chosen: those of the rounds that have one (none without configured
  // courses), and whether each hole's are wanted too.
  NetScores net;
  bool net_holes = false;
  // The side files of the years that cannot be used, in year order. They hide no round.
  std::vector<SideFileProblem> side_file_problems;
};

// The rounds of the chosen years: the dashboard's list of rounds, and as JSON the document
// of zelko export --format json.
struct RoundsReport : RoundsFrame {
  std::vector<RoundEntry> rounds;  // in year and file order
};

// Every chosen year read (a fault of one raised here, before any round is handed on) and
// the net scores worked out, with no round held.
RoundsFrame build_rounds_frame(const LoadedFolder& folder, const std::vector<std::string>& years,
                               const RoundsChoice& choice);
// Each round of the frame's years that it holds, in year and file order, handed to `each`
// one entry at a time, for it to keep or let go.
void for_each_round(const LoadedFolder& folder, const RoundsFrame& frame,
                    const std::function<void(RoundEntry&&)>& each);
// Whether some round of the frame records a value of the sparse field (is_sparse_field).
bool some_round_records(const LoadedFolder& folder, const RoundsFrame& frame, RoundFieldId id);

RoundsReport build_rounds_report(const LoadedFolder& folder, const std::vector<std::string>& years,
                                 const RoundsChoice& choice);

// Indexes into the report's rounds, the most recently played first: by the date played, the
// later in the files first among rounds of one day; a round whose date is not mm-dd-yyyy
// takes the day of the round before it.
std::vector<std::size_t> newest_first(const RoundsReport& report);

// The net score and points of an entry; none for a deleted round or one without them.
const NetCells* net_of(const RoundsFrame& frame, const RoundEntry& entry);

// {"golfer": ..., "rounds": [...]}: each round in its full form, one a line, written into
// the sink as the rounds are added, a piece at a time.
class RoundsJson {
 public:
  RoundsJson(const RoundsFrame& frame, const JsonSink& sink);
  void add(const RoundEntry& entry);
  // Closes the document and hands the sink what is left.
  void end();

 private:
  const RoundsFrame& frame_;
  JsonOut out_;
};

void to_json(const RoundsReport& report, const JsonSink& sink);
std::string to_json(const RoundsReport& report);

}  // namespace zelko::report
