#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/handicap_report.h"
#include "report/json_out.h"
#include "report/season_report.h"
#include "stats/handicap.h"

// Whether the golfer is getting better: each season's figures beside the others'.
namespace zelko::report {

// One season in figures: its 18-hole rounds and their average, the index after its last
// scored round, and what the hole details say. Each figure is nothing where no round gives it.
struct YearFigures {
  std::string year;
  int rounds = 0;
  std::optional<long long> average_hundredths;
  std::optional<int> best;
  std::optional<int> index_tenths;                   // at the end of the season
  std::optional<long long> greens_percent_tenths;    // greens in regulation
  std::optional<long long> putts_hundredths;         // per round
  std::optional<long long> fairways_percent_tenths;  // fairways hit
  std::optional<long long> three_putts_hundredths;   // per round
  // The 18-hole rounds with a net score (the index in force on the day) and their averages.
  int net_rounds = 0;
  std::optional<int> average_net_tenths;
  std::optional<int> average_points_tenths;
};

// The figures of a report of one year's season; the index and the net scores from the
// handicap report of every year, when given.
YearFigures year_figures(const SeasonReport& season, const HandicapReport* handicap);

// The season before `year` among the figures (in year order): the one of the year file
// before it; nothing for the folder's first season.
const YearFigures* season_before(const std::vector<YearFigures>& years, const std::string& year);

// {"years": [{"year": ..., "rounds": ..., "average": ..., "best": ..., "index": ...,
// "greens_in_regulation": ..., "putts_per_round": ..., "fairways_hit": ...,
// "three_putts_per_round": ..., "net_rounds": ..., "average_net": ..., "average_points": ...},
// ...]}, null where there is no figure.
void to_json(const std::vector<YearFigures>& years, const JsonSink& sink);

}  // namespace zelko::report
