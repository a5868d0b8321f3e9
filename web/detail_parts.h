#pragma once

#include <string>

#include "report/season_report.h"
#include "stats/detail_stats.h"
#include "web/html.h"

// What the pages show of the hole details recorded beside the strokes.
namespace zelko::web {

// The section "Hole details": each figure with what it was taken over, every hole's figures
// when the details are of one course, and the charts of greens and putts over time. Empty
// when no chosen round records a detail.
Html hole_details_section(const report::SeasonDetails& details);
// Strokes gained putting, per round, for the season and per band of distance; where hole
// details are recorded but no first-putt distance, which detail would give it.
Html putting_section(const report::SeasonDetails& details);

// The section "Hole details" of a course page: every hole's figures over the `rounds` played
// there that record a detail. Empty when there are none.
Html course_details_section(long rounds, const stats::CourseHoleDetails& holes);

}  // namespace zelko::web
