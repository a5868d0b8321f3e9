#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "stats/detail_stats.h"

// The JSON forms of the hole-detail figures: each figure with what it was taken over.
namespace zelko::report {

// The figures; with a course chosen, every hole's too (as "holes").
nlohmann::ordered_json details_json(const stats::DetailFigures& figures,
                                    const std::optional<stats::CourseHoleDetails>& holes);

// One round of the series: its year, round, date (null when not mm-dd-yyyy), share of
// greens in regulation and putts.
nlohmann::ordered_json detail_point_json(const stats::DetailPoint& point);

}  // namespace zelko::report
