#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/handicap_report.h"
#include "report/loaded_folder.h"
#include "report/season_net.h"
#include "report/season_report.h"

// The figures of a season page: the season report of the chosen years, with what the hole
// details of their rounds say, and the handicap index estimate of every year. Data texts
// stay in code page 437.
namespace zelko::web {

// The estimate of every year, built once for a page and handed to every figure of it that
// needs the index (the index card, the index of each season's end, the differentials, the net
// scores): a year file that cannot be read takes only those figures away.
struct EveryYearEstimate {
  std::optional<report::HandicapReport> report;
  std::string problem;  // why there is none: the data layer's message

  const stats::HandicapEstimate* estimate() const { return report ? &report->estimate : nullptr; }
  const report::HandicapReport* handicap() const { return report ? &*report : nullptr; }
};

EveryYearEstimate every_year_estimate(const report::LoadedFolder& folder);

struct SeasonWithIndex {
  report::SeasonReport season;
  std::optional<int> index_tenths;
  std::string index_problem;         // why there is no estimate: the data layer's message
  report::HandicapFigures handicap;  // the net scores with the index in force on the day
};

// One of the chosen years that cannot be read throws.
SeasonWithIndex season_with_index(const report::LoadedFolder& folder,
                                  const std::vector<std::string>& years, std::optional<int> course,
                                  const EveryYearEstimate& every_year);

}  // namespace zelko::web
