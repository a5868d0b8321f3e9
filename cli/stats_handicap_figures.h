#pragma once

#include <string>

#include "report/season_net.h"
#include "report/season_report.h"

// The figures of zelko stats that need the handicap as text: net scores and Stableford
// points with the index in force on each round's day, and each detail figure against
// golfers of each handicap.
namespace zelko::cli {

// The text of both, each only when it has a figure to show: net scores need configured
// courses with ratings, slopes and stroke indexes and an index; the comparison needs hole
// details. Empty otherwise, so a folder without zelko.toml shows nothing new.
std::string handicap_figures_text(const report::HandicapFigures& figures,
                                  const report::SeasonReport& season);

}  // namespace zelko::cli
