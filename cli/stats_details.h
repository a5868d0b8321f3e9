#pragma once

#include <string>

#include "cli/command.h"
#include "stats/detail_stats.h"

// The text of zelko stats for the hole details: the figures, each hole of one course, and
// the charts of greens in regulation and putts per round over time.
namespace zelko::cli {

// The figures with what each was taken over; empty when no round records a detail.
std::string detail_figures_text(const stats::DetailFigures& figures);

// Every hole of the course with what its rounds record; empty when none does.
std::string detail_holes_text(const std::string& course_name,
                              const stats::CourseHoleDetails& holes);

// The greens in regulation and the putts of each round in date order, as two charts.
std::string detail_charts_text(const CommandContext& context, const stats::DetailSeries& series);

}  // namespace zelko::cli
