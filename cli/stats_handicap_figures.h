#pragma once

#include <string>

#include "report/loaded_folder.h"
#include "report/season_report.h"

// The figures of zelko stats that need the handicap: net scores and Stableford points with
// the index in force on each round's day, and each detail figure against golfers of each
// handicap.
namespace zelko::cli {

// The text of both, each only when it has a figure to show: net scores need configured
// courses with ratings, slopes and stroke indexes and an index; the comparison needs hole
// details. Empty otherwise, so a folder without zelko.toml shows nothing new. The index in
// force on a round's day comes from every year of the folder, which reads each year once.
std::string handicap_figures_text(const report::LoadedFolder& folder,
                                  const report::SeasonReport& season);

}  // namespace zelko::cli
