#pragma once

#include <string>

#include "report/season_report.h"

namespace zelko::cli {

// Strokes gained putting in zelko stats: per round, for the season and per band of
// first-putt distances, with the share holed in one putt and three-putt avoidance from 20
// feet. Where details are recorded but no first-putt distance, a line says which detail
// would give the figure; empty where neither is recorded, so a folder without zelko.toml
// shows nothing new.
std::string putting_text(const report::SeasonReport& season);

}  // namespace zelko::cli
