#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "report/progress.h"
#include "stats/detail_stats.h"
#include "stats/handicap.h"
#include "stats/season.h"
#include "web/html.h"

// The charts of the pages, as SVG from the figures: each one's columns go to the plot
// geometry (stats/plot.h) and its shapes to SVG (web/svg.h). Nothing to draw gives empty.
namespace zelko::web {

// The newest rounds a chart shows, when there are more.
constexpr std::size_t kTrendRounds = 100;
constexpr std::size_t kHistoryRounds = 200;

// Each round's total in date order as a bar, with the five-round average as a line.
Html trend_chart(const stats::Trend& trend);
// The share of the holes played of each kind, eagle or better to triple or worse.
Html against_par_chart(const stats::ScoringAgainstPar& scoring);
// Each hole's average over par, below 0 under par.
Html hole_chart(const stats::CourseHoles& holes);
// The index after each round in date order.
Html history_chart(const std::vector<stats::ScoredRound>& scored);
// The share of greens in regulation of each round that records putts, in date order, as
// bars from 0.
Html greens_chart(const stats::DetailSeries& series);
// The average of each season's 18-hole rounds, in year order, as bars from 0.
Html years_chart(const std::vector<report::YearFigures>& years);
// The putts of each 18-hole round with putts on every hole, in date order, as bars.
Html putts_chart(const stats::DetailSeries& series);

}  // namespace zelko::web
