/*
 * Condenses one year's season report, with the handicap report when there is one, into a flat
 * record of figures, and writes a list of such records as JSON. Averages and shares stay scaled
 * integers, in tenths or hundredths, until the JSON is built; a missing one travels as an empty
 * optional and ends as null.
 */
#include "report/progress.h"

#include <nlohmann/json.hpp>

#include "report/season_net.h"

namespace zelko::report {
namespace {

// The index after the season's last scored round, the estimate in date order.
std::optional<int> index_at_end(const stats::HandicapEstimate& estimate, const std::string& year) {
  // Later rounds overwrite earlier ones, so the last of the year wins; a round without an index
  // leaves the value before it standing.
  std::optional<int> index;
  for (const stats::ScoredRound& scored : estimate.scored)
    if (std::to_string(scored.round->year) == year && scored.index_after_tenths)
      index = *scored.index_after_tenths;
  return index;
}

// Divides as a double to keep the decimal: 123 becomes 12.3.
nlohmann::ordered_json tenths_json(const std::optional<int>& tenths) {
  if (!tenths) return nullptr;
  return static_cast<double>(*tenths) / 10.0;
}

}  // namespace

YearFigures year_figures(const SeasonReport& season, const HandicapReport* handicap) {
  YearFigures figures;
  // A report without years leaves the year empty, which then matches no scored round in
  // index_at_end.
  if (!season.years.empty()) figures.year = season.years.front();
  figures.rounds = season.season.rounds;
  figures.average_hundredths = season.season.average_hundredths;
  if (season.season.best) figures.best = season.season.best->total;
  // Without a handicap report the index and the net averages stay empty and net_rounds stays 0.
  if (handicap) {
    figures.index_tenths = index_at_end(handicap->estimate, figures.year);
    const stats::NetTotals net = season_net(*handicap, season).all.eighteen;
    figures.net_rounds = net.rounds;
    figures.average_net_tenths = net.average_net_tenths();
    figures.average_points_tenths = net.average_points_tenths();
  }
  const stats::DetailFigures& details = season.details.figures;
  figures.greens_percent_tenths = details.greens.percent_tenths();
  figures.putts_hundredths = details.putts_per_round.hundredths();
  figures.fairways_percent_tenths = details.fairways_hit.percent_tenths();
  figures.three_putts_hundredths = details.three_putts_per_round.hundredths();
  return figures;
}

// The pointer aims into the list and holds only while that list is unchanged. With 2021 and 2023
// listed, 2023 gives 2021 despite the gap; a year not listed gives null, not the last season.
const YearFigures* season_before(const std::vector<YearFigures>& years, const std::string& year) {
  const YearFigures* before = nullptr;
  for (const YearFigures& figures : years) {
    if (figures.year == year) return before;
    before = &figures;
  }
  return nullptr;
}

void to_json(const std::vector<YearFigures>& years, const JsonSink& sink) {
  // Starts as an array so that no seasons give [] and not null.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const YearFigures& figures : years) {
    nlohmann::ordered_json json;
    json["year"] = figures.year;
    json["rounds"] = figures.rounds;
    json["average"] = scaled_json(figures.average_hundredths, 2);
    json["best"] = figures.best ? nlohmann::ordered_json(*figures.best) : nullptr;
    json["index"] = tenths_json(figures.index_tenths);
    json["greens_in_regulation"] = scaled_json(figures.greens_percent_tenths, 1);
    json["putts_per_round"] = scaled_json(figures.putts_hundredths, 2);
    json["fairways_hit"] = scaled_json(figures.fairways_percent_tenths, 1);
    json["three_putts_per_round"] = scaled_json(figures.three_putts_hundredths, 2);
    json["net_rounds"] = figures.net_rounds;
    json["average_net"] = tenths_json(figures.average_net_tenths);
    json["average_points"] = tenths_json(figures.average_points_tenths);
    list.push_back(std::move(json));
  }
  nlohmann::ordered_json document;
  document["years"] = std::move(list);
  sink(json_dump(document, 2) + "\n");
}

}  // namespace zelko::report
