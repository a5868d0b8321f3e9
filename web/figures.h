#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/config.h"
#include "data/round_record.h"
#include "stats/handicap.h"
#include "stats/inputs.h"
#include "stats/season.h"

// The figures the pages show, read from the data folder into the statistics library's
// values. This file is the pages' one way to the figures; each function reads the folder as
// it is when called. Data texts stay in code page 437.
namespace zelko::web {

// The season of the chosen years, for one course or all. The trend points into `rounds`, so
// the value is moved, never copied.
struct SeasonFigures {
  SeasonFigures() = default;
  SeasonFigures(SeasonFigures&&) = default;
  SeasonFigures& operator=(SeasonFigures&&) = default;
  SeasonFigures(const SeasonFigures&) = delete;
  SeasonFigures& operator=(const SeasonFigures&) = delete;

  std::vector<std::string> years;
  std::vector<stats::RatedCourse> courses;  // the folder's table, in its order
  std::optional<int> course;                // the one course chosen (its number)
  std::vector<stats::PlayedRound> rounds;   // the chosen ones, in year and file order
  stats::SeasonStats season;
  stats::Trend trend;
  std::optional<stats::CourseHoles> holes;  // with a course chosen
};

// The undeleted rounds of the year's file, in file order; a round at a course of the table
// carries the table's name for it.
std::vector<stats::PlayedRound> year_rounds(const std::filesystem::path& folder,
                                            const Config& config, const std::string& year);

// The season of these rounds (those of `years`, in year and file order).
SeasonFigures season_figures(const Config& config, const std::vector<std::string>& years,
                             std::vector<stats::PlayedRound> rounds, int course);
SeasonFigures season_figures(const std::filesystem::path& folder, const Config& config,
                             const std::vector<std::string>& years, int course);

struct CourseHandicap {
  std::string course;
  int rating_tenths = 0;
  int slope = 0;
  int handicap = 0;
};

// The handicap estimate from every year file of the folder. The estimate points into
// `rounds`: moved, never copied.
struct HandicapFigures {
  HandicapFigures() = default;
  HandicapFigures(HandicapFigures&&) = default;
  HandicapFigures& operator=(HandicapFigures&&) = default;
  HandicapFigures(const HandicapFigures&) = delete;
  HandicapFigures& operator=(const HandicapFigures&) = delete;

  std::vector<stats::RatedCourse> courses;
  std::vector<stats::PlayedRound> rounds;
  stats::HandicapEstimate estimate;
  std::vector<CourseHandicap> course_handicaps;  // at the index, each rated course
};

// The estimate from these rounds (those of every year file, in year and file order).
HandicapFigures handicap_figures(const Config& config, std::vector<stats::PlayedRound> rounds);
HandicapFigures handicap_figures(const std::filesystem::path& folder, const Config& config);

// The season of the chosen years and the index estimate over every year file, each file
// read once. A year file that cannot be read only takes the index away (the problem says
// why); one of the chosen years throws.
struct SeasonWithIndex {
  SeasonFigures season;
  std::optional<int> index_tenths;
  std::string index_problem;
};

SeasonWithIndex season_with_index(const std::filesystem::path& folder, const Config& config,
                                  const std::vector<std::string>& years, int course);

// One record of a year file, with the course of the table it was played at.
struct ScorecardFigures {
  std::string year;
  long record = 0;  // its number in the file
  RoundRecord round;
  bool deleted = false;
  int course_number = 0;  // 0: no course of the table has its name
  std::optional<CourseDefinition> course;
  // The table's stored sums, as the keeper's scorecard shows them.
  int front_par = 0, back_par = 0, total_par = 0;
  int front_yards = 0, back_yards = 0, total_yards = 0;
};

// Record n of the year's file; an HttpError 404 when it has no such record or it never held
// a round.
ScorecardFigures scorecard_figures(const std::filesystem::path& folder, const Config& config,
                                   const std::string& year, long n);

}  // namespace zelko::web
