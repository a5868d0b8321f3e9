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
// Each season's figures beside the others', one small chart a figure (the average, the index
// at the season's end, greens in regulation, putts, fairways hit, three-putts), every season a
// column in year order, bars from 0. A figure fewer than two seasons have is not drawn: its
// title is in `not_drawn`.
struct YearsCharts {
  std::vector<Html> charts;
  std::vector<std::string> not_drawn;
};
YearsCharts years_charts(const std::vector<report::YearFigures>& years);
// The putts of each 18-hole round with putts on every hole, in date order, as bars.
Html putts_chart(const stats::DetailSeries& series);

}  // namespace zelko::web
