#include "web/figures.h"

#include "data/data_file_error.h"
#include "web/fault_status.h"

namespace zelko::web {

EveryYearEstimate every_year_estimate(const report::LoadedFolder& folder) {
  EveryYearEstimate every_year;
  try {
    every_year.report.emplace(report::build_handicap_report(folder));
  } catch (const DataFileError& error) {
    // The page is still shown; what needs the estimate says why it is not there.
    every_year.problem = fault_message(error);
  }
  return every_year;
}

SeasonWithIndex season_with_index(const report::LoadedFolder& folder,
                                  const std::vector<std::string>& years, std::optional<int> course,
                                  const EveryYearEstimate& every_year) {
  SeasonWithIndex figures;
  figures.season = report::build_season_report(folder, years, course);
  if (const report::HandicapReport* handicap = every_year.handicap())
    figures.index_tenths = handicap->estimate.index_tenths;
  figures.index_problem = every_year.problem;
  figures.handicap =
      report::handicap_figures(folder, figures.season, every_year.handicap(), every_year.problem);
  return figures;
}

}  // namespace zelko::web
