#pragma once

#include <optional>
#include <string>

#include "data/details_file.h"
#include "data/round_holes.h"
#include "data/round_record.h"
#include "report/json_out.h"
#include "report/loaded_folder.h"

namespace zelko::report {

// One record of a year file as its scorecard shows it: the round, the course of the table
// it was played at, the tee and the hole details recorded for it.
struct ScorecardReport {
  std::string year;
  long record = 0;   // its number in the file
  long records = 0;  // the records of the file, for the previous and next round
  RoundRecord round;
  bool deleted = false;
  HolesPlayed played = HolesPlayed::Eighteen;
  int course_number = 0;  // 0: no course of the table, by the one course rule
  std::optional<CourseDefinition> course;
  // Yards of each hole: the tee's when the round names a tee, else the course's.
  HoleYards yards{};
  // The table's stored sums (as the keeper's scorecard shows them), or a tee's own sums.
  int front_par = 0, back_par = 0, total_par = 0;
  int front_yards = 0, back_yards = 0, total_yards = 0;
  // The tee the round's details name, at a course of the table.
  std::optional<Tee> tee;
  std::optional<int> tee_number;
  // The details of the side file that belong to this round (its fingerprint checked).
  std::optional<RoundDetails> details;
  DetailsStatus details_status = DetailsStatus::NoFile;
  std::string details_problem;  // why a side file could not give them
};

// Record n of the year's file. A record beyond the file's or one that never held a round is
// a DataFileError of the fault NoSuchRecord.
ScorecardReport build_scorecard(const LoadedFolder& folder, const std::string& year, long n);

// The round in its full form, with "tee" (its name, or null) and "details": for each of
// putts, fairways, penalties and bunkers the 18 holes' values, null where not recorded
// ("details" null for a round without any).
void to_json(const ScorecardReport& report, const JsonSink& sink);
std::string to_json(const ScorecardReport& report);

}  // namespace zelko::report
