#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/json_out.h"
#include "report/loaded_folder.h"
#include "report/putting_report.h"
#include "stats/detail_stats.h"
#include "stats/season.h"

namespace zelko::report {

// What the hole details of the chosen rounds say, read with them from the side files.
struct SeasonDetails {
  stats::DetailFigures figures;
  std::optional<stats::CourseHoleDetails> holes;  // with a course chosen
  stats::DetailSeries series;                     // greens and putts of each round, by date
  PuttingReport putting;  // strokes gained, from the first-putt distances recorded
};

// The season of the chosen years, for one course or all: what zelko stats shows and the
// dashboard's season page. The trend points into `rounds`, so the value is moved, never
// copied.
struct SeasonReport {
  SeasonReport() = default;
  SeasonReport(SeasonReport&&) = default;
  SeasonReport& operator=(SeasonReport&&) = default;
  SeasonReport(const SeasonReport&) = delete;
  SeasonReport& operator=(const SeasonReport&) = delete;

  std::vector<std::string> years;
  std::vector<stats::RatedCourse> courses;  // the folder's table, in its order
  std::optional<int> course_number;         // the one course chosen
  std::optional<stats::RatedCourse> course;
  std::vector<stats::PlayedRound> rounds;  // the chosen ones, in year and file order
  stats::SeasonStats season;
  stats::Trend trend;
  std::optional<stats::CourseHoles> holes;  // with a course chosen
  SeasonDetails details;
};

// The season of the years' files at course 1 to the course count of the table, or at every
// course, with what the hole details of its rounds say.
SeasonReport build_season_report(const LoadedFolder& folder, const std::vector<std::string>& years,
                                 std::optional<int> course);

// The same season added up one round at a time, the rounds given in year and file order.
// It holds every round and series, or with `newest` only the newest points of the trend and
// of each detail series, what a chart of that many columns shows; its report then holds no
// rounds, the first undated rounds a note names and no putting series.
class SeasonBuilder {
 public:
  static constexpr std::size_t kEveryRound = static_cast<std::size_t>(-1);
  static constexpr std::size_t kUndatedNamed = 10;

  SeasonBuilder(const LoadedFolder& folder, std::vector<std::string> years,
                std::optional<int> course, std::size_t newest = kEveryRound);
  SeasonBuilder(const SeasonBuilder&) = delete;
  SeasonBuilder& operator=(const SeasonBuilder&) = delete;

  void add(const stats::PlayedRound& round, const RoundDetails* details);
  SeasonReport take();

 private:
  std::vector<stats::RatedCourse> courses_;  // the folder's table, which the tallies keep
  SeasonReport report_;
  const stats::RatedCourse* chosen_ = nullptr;  // one of courses_
  std::size_t newest_;
  stats::SeasonTally season_;
  std::optional<stats::CourseHolesTally> holes_;
  stats::TrendTally trend_;
  stats::DetailTally details_;
  PuttingTally putting_;
};

// The season as JSON: its figures, then `more` (the figures that need the handicap), then
// with `series` the per-round series ("trend", "undated", "details_series",
// "putting_series"). Without `more`, with the series.
void to_json(const SeasonReport& report, const JsonSink& sink);
void to_json(const SeasonReport& report, const JsonSink& sink, const nlohmann::ordered_json& more,
             bool series);
std::string to_json(const SeasonReport& report);

// The name of a kind of score as a heading or label writes it: "Eagle or better", "Birdie".
std::string score_kind_title(stats::ScoreKind kind);

// The JSON forms the reports share for a figure: hundredths (decimals 2) or tenths
// (decimals 1) as a number, null where there is none.
nlohmann::ordered_json scaled_json(const std::optional<long long>& value, int decimals);

}  // namespace zelko::report
