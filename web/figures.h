#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/loaded_folder.h"
#include "report/season_report.h"

// The figures of a season page: the season report of the chosen years, with what the hole
// details of their rounds say, and the handicap index estimate of every year. Data texts
// stay in code page 437.
namespace zelko::web {

struct SeasonWithIndex {
  report::SeasonReport season;
  std::optional<int> index_tenths;
  std::string index_problem;  // why there is no estimate: the data layer's message
};

// A year file that cannot be read only takes the index away (the problem says why); one of
// the chosen years throws.
SeasonWithIndex season_with_index(const report::LoadedFolder& folder,
                                  const std::vector<std::string>& years, std::optional<int> course);

}  // namespace zelko::web
