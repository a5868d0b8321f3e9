#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "report/course_report.h"
#include "report/handicap_report.h"
#include "report/loaded_folder.h"
#include "report/season_report.h"
#include "stats/net_score.h"
#include "stats/plays_like.h"

// The season's figures that need the handicap: net scores and Stableford points with the
// index in force on each round's day, and the detail figures against golfers of each
// handicap. What zelko stats shows as text and JSON.
namespace zelko::report {

struct SeasonNet {
  stats::NetSummary all;
  std::vector<stats::NetTotals> by_course;         // 18-hole rounds, in the order of the courses
  std::map<stats::NoNetScore, long long> missing;  // rounds without a net score, by why

  bool any() const { return all.eighteen.rounds + all.nine.rounds > 0; }
};

struct HandicapFigures {
  std::optional<SeasonNet> net;  // with configured courses
  // Why there are no net scores although courses are configured: a year file of another
  // season, which the index in force on each day needs, cannot be read.
  std::optional<std::string> net_problem;
  std::optional<int> index_tenths;  // the estimated index, with configured courses
  stats::GameProfile plays_like;    // empty without hole details
};

// The net scores of the season's rounds, or of the rounds played at one course in the chosen
// years, from the handicap report of every year (whose rounds give each one the index in force
// before it). Nothing counted without configured courses.
SeasonNet season_net(const HandicapReport& handicap, const SeasonReport& season);
SeasonNet course_net(const HandicapReport& handicap, const CourseReport& course);

// Nothing (no figure and no work) for a folder whose zelko.toml configures neither courses
// nor details. The index in force on a round's day comes from every year of the folder: from
// the handicap report given, built once by a caller that needs it for more than this; none
// given, `problem` says why there is none.
HandicapFigures handicap_figures(const LoadedFolder& folder, const SeasonReport& season);
HandicapFigures handicap_figures(const LoadedFolder& folder, const SeasonReport& season,
                                 const HandicapReport* handicap, const std::string& problem);

// The net scores of the rounds at one course in the chosen years, as handicap_figures gives
// those of a season (no plays-like figures).
HandicapFigures course_figures(const LoadedFolder& folder, const CourseReport& course,
                               const HandicapReport* handicap, const std::string& problem);

// "net_scores" as the season's JSON writes it: the 18-hole and nine-hole totals, each of the
// courses', the rounds without one by why. A course's own JSON gives no courses.
nlohmann::ordered_json net_json(const SeasonNet& net,
                                const std::vector<stats::RatedCourse>& courses);

// The season as zelko stats --json and the dashboard write it: its own figures, then
// "net_scores" and "plays_like", each only where it has figures, then with `series` the
// per-round series.
void season_json(const LoadedFolder& folder, const SeasonReport& season, const JsonSink& sink,
                 bool series);
std::string season_json(const LoadedFolder& folder, const SeasonReport& season, bool series);

}  // namespace zelko::report
