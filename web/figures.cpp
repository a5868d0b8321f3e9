#include "web/figures.h"

#include "data/data_file_error.h"
#include "report/handicap_report.h"
#include "web/fault_status.h"

namespace zelko::web {

SeasonWithIndex season_with_index(const report::LoadedFolder& folder,
                                  const std::vector<std::string>& years,
                                  std::optional<int> course) {
  SeasonWithIndex figures;
  figures.season = report::build_season_report(folder, years, course);
  try {
    figures.index_tenths = report::build_handicap_report(folder).estimate.index_tenths;
  } catch (const DataFileError& error) {
    // The season is still shown; the card says why it has no index.
    figures.index_problem = fault_message(error);
  }
  return figures;
}

}  // namespace zelko::web
