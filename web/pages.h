#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/course_report.h"
#include "report/handicap_report.h"
#include "report/progress.h"
#include "report/round_lines.h"
#include "report/rounds_report.h"
#include "report/scorecard_report.h"
#include "report/season_net.h"
#include "report/season_report.h"
#include "web/html.h"

// The pages, each a function of plain values to a whole HTML page in its frame.
namespace zelko::web {

// The rounds a page of the rounds list holds.
constexpr std::size_t kRoundsPerPage = 100;

// The index estimate a season page shows in its card, or why there is none.
struct IndexCard {
  std::optional<int> index_tenths;
  std::string problem;  // the data layer's message when the estimate could not be made
};

// `/`: the cards (rounds, average, best, the handicap index estimate, with configured courses
// the average net score and Stableford points) with their change on the season before (for
// one year chosen), the trend, scoring against par, the personal bests, the net scores, the
// hole details, the courses, the nine-hole rounds apart, and each season of the folder
// against the others (`years`, in year order).
Html season_page(const Frame& frame, const report::SeasonReport& figures, const IndexCard& index,
                 const report::HandicapFigures& handicap,
                 const std::vector<report::YearFigures>& years);
// How the rounds list is sorted: by a column, highest first or lowest first.
struct RoundsOrder {
  report::RoundColumn column = report::RoundColumn::Date;
  bool descending = true;
};

// `/rounds`: the chosen rounds in the order (lines sorted so), `page` (from 1) of them, each
// linking to its scorecard; each column's heading links to the list sorted by it.
Html rounds_page(const Frame& frame, const std::vector<report::RoundLine>& lines,
                 const RoundsOrder& order, std::size_t page);
// `/round/YEAR/N`: the scorecard of one round against its course, with its tee and details.
// With the round's net result (when the report holds the round): the strokes received on each
// hole, the net score and the Stableford points, or why there are none.
Html scorecard_page(const Frame& frame, const report::ScorecardReport& card,
                    const std::optional<stats::NetResult>& net);
// `/handicap`: the index, the differentials, course handicaps, the rounds that cannot count
// and the history.
Html handicap_page(const Frame& frame, const report::HandicapReport& figures);
// `/course/N`: the net scores there, every hole's figures at the course, from the chosen
// years.
Html course_page(const Frame& frame, const report::CourseReport& report,
                 const report::HandicapFigures& handicap);

// A page that cannot be shown: the messages as the data layer gives them, and a way home.
Html problem_page(const Frame& frame, const std::string& lead,
                  const std::vector<std::string>& messages);

// The link to a round's scorecard, keeping the filter.
Html scorecard_link(int year, int round, const Filter& filter);

}  // namespace zelko::web
