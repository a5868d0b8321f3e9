#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "report/json_out.h"
#include "report/loaded_folder.h"
#include "stats/detail_stats.h"
#include "stats/season.h"

namespace zelko::report {

// Every hole of one course over the rounds of the chosen years played there: what zelko
// stats --course adds and the dashboard's course page.
struct CourseReport {
  std::vector<std::string> years;
  int course_number = 0;
  stats::RatedCourse course;
  int rounds = 0;            // 18-hole rounds played there
  int nine_hole_rounds = 0;  // front and back nines played alone there
  stats::CourseHoles holes;  // every hole played there, nine-hole rounds included
  long detail_rounds = 0;    // of the rounds played there, those that record a detail
  stats::CourseHoleDetails hole_details{};  // what those details say, hole by hole
};

// Course 1 to the course count of the table.
CourseReport build_course_report(const LoadedFolder& folder, const std::vector<std::string>& years,
                                 int course);

void to_json(const CourseReport& report, const JsonSink& sink);
// With `more` (the figures that need the handicap) after its own members.
void to_json(const CourseReport& report, const JsonSink& sink, const nlohmann::ordered_json& more);
std::string to_json(const CourseReport& report);

// The members "holes", "hardest" and "easiest" of the figures by hole.
void add_holes_json(nlohmann::ordered_json& json, const stats::CourseHoles& holes);

}  // namespace zelko::report
