#include "report/detail_json.h"

#include "report/detail_figures.h"
#include "report/season_report.h"
#include "stats/play_date.h"

namespace zelko::report {
namespace {

// {"average": 1.85, "<over>": 26}, or {"count": 26, "<over>": 44, "percent": 59.1}; a share
// within a group, whose holes the group names once, leaves the over out.
nlohmann::ordered_json figure_json(const DetailFigure& figure, const char* over_key) {
  if (const auto* share = std::get_if<stats::Share>(&figure)) {
    nlohmann::ordered_json json = {{"count", share->count}};
    if (over_key) json[over_key] = share->over;
    json["percent"] = scaled_json(share->percent_tenths(), 1);
    return json;
  }
  const auto& average = std::get<stats::Average>(figure);
  return {{"average", scaled_json(average.hundredths(), 2)}, {over_key, average.over}};
}

nlohmann::ordered_json hole_json(const stats::HoleDetailFigures& hole) {
  nlohmann::ordered_json json = {{"hole", hole.hole}, {"par", hole.par}};
  for (const HoleFigureRow& row : hole_figure_rows())
    json[row.json_key] = figure_json(row.value(hole), row.over_key);
  return json;
}

}  // namespace

nlohmann::ordered_json details_json(const stats::DetailFigures& figures,
                                    const std::optional<stats::CourseHoleDetails>& holes) {
  nlohmann::ordered_json json;
  json["rounds"] = figures.rounds;
  for (const SeasonFigureRow& row : season_figure_rows()) {
    const DetailFigure figure = row.value(figures);
    if (!row.json_group) {
      json[row.json_key] = figure_json(figure, row.over_key);
      continue;
    }
    nlohmann::ordered_json& group = json[row.json_group];
    if (group.is_null())
      group[row.over_key] = std::visit([](const auto& value) { return value.over; }, figure);
    group[row.json_key] = figure_json(figure, nullptr);
  }
  if (holes) {
    json["holes"] = nlohmann::ordered_json::array();
    for (const stats::HoleDetailFigures& hole : *holes) json["holes"].push_back(hole_json(hole));
  }
  return json;
}

nlohmann::ordered_json detail_point_json(const stats::DetailPoint& point) {
  const std::optional<int> putts = point.putts_per_round();
  return {{"year", std::to_string(point.year)},
          {"round", point.round_number},
          {"date", point.dated ? nlohmann::ordered_json(stats::date_text(point.day)) : nullptr},
          {"greens_in_regulation", scaled_json(point.greens_percent_tenths(), 1)},
          {"putts", putts ? nlohmann::ordered_json(*putts) : nullptr}};
}

}  // namespace zelko::report
