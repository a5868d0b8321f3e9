#include "web/figures.h"

#include <algorithm>

#include "data/data_file_error.h"
#include "data/year_folder.h"
#include "report/folder_rounds.h"
#include "report/handicap_report.h"

namespace zelko::web {

namespace {

// Adds the rounds of one year among those read, which are in year and file order.
void add_rounds_of_year(std::vector<stats::PlayedRound>& to,
                        const std::vector<stats::PlayedRound>& read, int year) {
  const auto of_year = [year](const stats::PlayedRound& round) { return round.year == year; };
  const auto first = std::find_if(read.begin(), read.end(), of_year);
  to.insert(to.end(), first, std::find_if_not(first, read.end(), of_year));
}

}  // namespace

SeasonWithIndex season_with_index(const std::filesystem::path& folder, const Config& config,
                                  const std::vector<std::string>& years,
                                  std::optional<int> course) {
  SeasonWithIndex figures;
  std::vector<stats::PlayedRound> read;
  figures.season = report::build_season_report(folder, config, years, course, read);
  try {
    std::vector<stats::PlayedRound> every_round;
    for (const std::string& year : years_in_folder(folder)) {
      if (std::find(years.begin(), years.end(), year) != years.end()) {
        add_rounds_of_year(every_round, read, std::stoi(year));
      } else {
        const std::vector<stats::PlayedRound> of_year =
            report::played_rounds(folder, {year}, config.courses);
        every_round.insert(every_round.end(), of_year.begin(), of_year.end());
      }
    }
    figures.index_tenths =
        report::build_handicap_report(config, std::move(every_round)).estimate.index_tenths;
  } catch (const DataFileError& error) {
    // The season is still shown; the card says why it has no index.
    figures.index_problem = error.what();
  }
  return figures;
}

}  // namespace zelko::web
