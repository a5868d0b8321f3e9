#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "data/course_table.h"
#include "report/loaded_folder.h"

// The net score and Stableford points of every round of the folder that has them, with the
// handicap index in force on its day, for the reports that list rounds one by one.
namespace zelko::report {

// One round's figures, held small: an export of many seasons holds one for every round.
struct NetCells {
  std::int16_t net = 0;
  std::int16_t points = 0;
  std::array<std::int8_t, kHoles> strokes_received{};
  std::array<std::int8_t, kHoles> hole_points{};
  std::array<bool, kHoles> played{};  // a hole not played has neither
};

// By year and round number. Empty where zelko.toml configures no courses, so a folder
// without it lists its rounds as it always did.
using NetScores = std::map<std::pair<int, int>, NetCells>;

NetScores net_scores(const LoadedFolder& folder);

}  // namespace zelko::report
