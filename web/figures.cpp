#include "web/figures.h"

#include <algorithm>

#include "data/data_file_error.h"
#include "data/year_folder.h"
#include "report/folder_rounds.h"
#include "report/handicap_report.h"

namespace zelko::web {

SeasonWithIndex season_with_index(const std::filesystem::path& folder, const Config& config,
                                  const std::vector<std::string>& years,
                                  std::optional<int> course) {
  std::vector<std::vector<stats::PlayedRound>> chosen;
  std::vector<stats::PlayedRound> season_rounds;
  for (const std::string& year : years) {
    chosen.push_back(report::played_rounds(folder, {year}, config.courses));
    season_rounds.insert(season_rounds.end(), chosen.back().begin(), chosen.back().end());
  }
  SeasonWithIndex figures;
  try {
    std::vector<stats::PlayedRound> every_round;
    for (const std::string& year : years_in_folder(folder)) {
      const auto found = std::find(years.begin(), years.end(), year);
      const std::vector<stats::PlayedRound> of_year =
          found != years.end() ? chosen[static_cast<std::size_t>(found - years.begin())]
                               : report::played_rounds(folder, {year}, config.courses);
      every_round.insert(every_round.end(), of_year.begin(), of_year.end());
    }
    figures.index_tenths =
        report::build_handicap_report(config, std::move(every_round)).estimate.index_tenths;
  } catch (const DataFileError& error) {
    // The season is still shown; the card says why it has no index.
    figures.index_problem = error.what();
  }
  figures.season = report::build_season_report(config, years, std::move(season_rounds), course);
  return figures;
}

}  // namespace zelko::web
