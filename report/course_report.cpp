#include "report/course_report.h"

#include <nlohmann/json.hpp>

#include "data/cp437.h"
#include "report/folder_rounds.h"
#include "report/season_report.h"

namespace zelko::report {
namespace {

template <class Value>
nlohmann::ordered_json value_or_null(const std::optional<Value>& value) {
  return value ? nlohmann::ordered_json(*value) : nullptr;
}

}  // namespace

void add_holes_json(nlohmann::ordered_json& json, const stats::CourseHoles& holes) {
  json["holes"] = nlohmann::ordered_json::array();
  for (const stats::HoleFigures& hole : holes.holes)
    json["holes"].push_back({{"hole", hole.hole},
                             {"par", hole.par},
                             {"played", hole.played},
                             {"average", scaled_json(hole.average_hundredths, 2)},
                             {"over_par", scaled_json(hole.over_par_hundredths, 2)}});
  json["hardest"] = value_or_null(holes.hardest);
  json["easiest"] = value_or_null(holes.easiest);
}

CourseReport build_course_report(const LoadedFolder& folder, const std::vector<std::string>& years,
                                 int course) {
  const SeasonReport season = build_season_report(folder, years, course);
  CourseReport report;
  report.years = years;
  report.course_number = course;
  report.course = *season.course;
  report.rounds = season.season.rounds;
  report.nine_hole_rounds = season.season.front_nines.rounds + season.season.back_nines.rounds;
  report.holes = *season.holes;
  report.detail_rounds = season.details.figures.rounds;
  if (season.details.holes) report.hole_details = *season.details.holes;
  return report;
}

void to_json(const CourseReport& report, const JsonSink& sink) {
  to_json(report, sink, nlohmann::ordered_json::object());
}

void to_json(const CourseReport& report, const JsonSink& sink, const nlohmann::ordered_json& more) {
  nlohmann::ordered_json json;
  json["years"] = report.years;
  json["number"] = report.course_number;
  json["course"] = cp437_to_utf8(report.course.name);
  json["par"] = report.course.par_total();
  json["rounds"] = report.rounds;
  json["nine_hole_rounds"] = report.nine_hole_rounds;
  add_holes_json(json, report.holes);
  for (const auto& [key, value] : more.items()) json[key] = value;
  sink(json_dump(json, 2) + "\n");
}

std::string to_json(const CourseReport& report) {
  return json_text([&](const JsonSink& sink) { to_json(report, sink); });
}

}  // namespace zelko::report
