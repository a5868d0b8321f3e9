#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/config.h"
#include "report/season_report.h"

// The figures of zelko stats that need the handicap: net scores and Stableford points with
// the index in force on each round's day, and each detail figure against golfers of each
// handicap.
namespace zelko::cli {

// The text of both, each only when it has a figure to show: net scores need configured
// courses with ratings, slopes and stroke indexes and an index; the comparison needs hole
// details. Empty otherwise, so a folder without zelko.toml shows nothing new.
//
// The rounds of the years the season was read from come along, so that when those are every
// year of the folder, as the index needs, they are not read again.
struct RoundsRead {
  std::vector<std::string> years;
  std::vector<stats::PlayedRound> rounds;  // every round of those years, in year and file order
};
std::string handicap_figures_text(const std::filesystem::path& folder, const Config& config,
                                  const report::SeasonReport& season, RoundsRead read);

}  // namespace zelko::cli
