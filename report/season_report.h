#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/config.h"
#include "report/json_out.h"
#include "stats/detail_stats.h"
#include "stats/season.h"

namespace zelko::report {

// What the hole details of the chosen rounds say, read with them from the side files.
struct SeasonDetails {
  stats::DetailFigures figures;
  std::optional<stats::CourseHoleDetails> holes;  // with a course chosen
  stats::DetailSeries series;                     // greens and putts of each round, by date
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
  SeasonDetails details;                    // none when built from rounds already read
};

// The season of the years' files (read from the folder) at course 1 to the course count of
// the table, or at every course.
SeasonReport build_season_report(const std::filesystem::path& folder, const Config& config,
                                 const std::vector<std::string>& years, std::optional<int> course);
// The same, also giving every round read from the years' files (at every course, in year
// and file order), so that figures of those files beside the season need not read them again.
SeasonReport build_season_report(const std::filesystem::path& folder, const Config& config,
                                 const std::vector<std::string>& years, std::optional<int> course,
                                 std::vector<stats::PlayedRound>& rounds_read);
// The same from rounds already read: those of `years`, in year and file order; without
// their details.
SeasonReport build_season_report(const Config& config, const std::vector<std::string>& years,
                                 std::vector<stats::PlayedRound> rounds, std::optional<int> course);

// The season as zelko stats --json writes it.
void to_json(const SeasonReport& report, const JsonSink& sink);
std::string to_json(const SeasonReport& report);

// The name of a kind of score as a heading or label writes it: "Eagle or better", "Birdie".
std::string score_kind_title(stats::ScoreKind kind);

// The JSON forms the reports share for a figure: hundredths (decimals 2) or tenths
// (decimals 1) as a number, null where there is none.
nlohmann::ordered_json scaled_json(const std::optional<long long>& value, int decimals);

}  // namespace zelko::report
