#include "report/detail_json.h"

#include "report/season_report.h"
#include "stats/play_date.h"

namespace zelko::report {
namespace {

// {"average": 1.85, "<over>": 26}
nlohmann::ordered_json average_json(const stats::Average& average, const char* over) {
  return {{"average", scaled_json(average.hundredths(), 2)}, {over, average.over}};
}

// {"count": 26, "<over>": 44, "percent": 59.1}
nlohmann::ordered_json share_json(const stats::Share& share, const char* over) {
  return {{"count", share.count},
          {over, share.over},
          {"percent", scaled_json(share.percent_tenths(), 1)}};
}

nlohmann::ordered_json fairways_json(const stats::DetailFigures& figures) {
  auto part = [](const stats::Share& share) {
    return nlohmann::ordered_json{{"count", share.count},
                                  {"percent", scaled_json(share.percent_tenths(), 1)}};
  };
  return {{"holes", figures.fairways_hit.over},
          {"hit", part(figures.fairways_hit)},
          {"left", part(figures.missed_left)},
          {"right", part(figures.missed_right)}};
}

nlohmann::ordered_json hole_json(const stats::HoleDetailFigures& hole) {
  return {{"hole", hole.hole},
          {"par", hole.par},
          {"putts", average_json(hole.putts, "holes")},
          {"greens_in_regulation", share_json(hole.greens, "holes")},
          {"fairways_hit", share_json(hole.fairways_hit, "holes")},
          {"scrambling", share_json(hole.scrambling, "greens_missed")},
          {"sand_saves", share_json(hole.sand_saves, "holes")},
          {"penalties", average_json(hole.penalties, "holes")}};
}

}  // namespace

nlohmann::ordered_json details_json(const stats::DetailFigures& figures,
                                    const std::optional<stats::CourseHoleDetails>& holes) {
  nlohmann::ordered_json json;
  json["rounds"] = figures.rounds;
  json["putts_per_round"] = average_json(figures.putts_per_round, "rounds");
  json["one_putts_per_round"] = average_json(figures.one_putts_per_round, "rounds");
  json["three_putts_per_round"] = average_json(figures.three_putts_per_round, "rounds");
  json["putts_per_green"] = average_json(figures.putts_per_green, "greens");
  json["greens_in_regulation"] = share_json(figures.greens, "holes");
  json["fairways"] = fairways_json(figures);
  json["scrambling"] = share_json(figures.scrambling, "greens_missed");
  json["sand_saves"] = share_json(figures.sand_saves, "holes");
  json["penalties_per_round"] = average_json(figures.penalties_per_round, "rounds");
  if (holes) {
    json["holes"] = nlohmann::ordered_json::array();
    for (const stats::HoleDetailFigures& hole : *holes) json["holes"].push_back(hole_json(hole));
  }
  return json;
}

nlohmann::ordered_json detail_point_json(const stats::DetailPoint& point) {
  const std::optional<int> putts = point.putts_per_round();
  return {{"year", point.year},
          {"round", point.round_number},
          {"date", point.dated ? nlohmann::ordered_json(stats::date_text(point.day)) : nullptr},
          {"greens_in_regulation", scaled_json(point.greens_percent_tenths(), 1)},
          {"putts", putts ? nlohmann::ordered_json(*putts) : nullptr}};
}

}  // namespace zelko::report
