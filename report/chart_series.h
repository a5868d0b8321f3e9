#pragma once

#include <cstddef>
#include <vector>

#include "stats/chart.h"
#include "stats/detail_stats.h"
#include "stats/handicap.h"
#include "stats/plot.h"
#include "stats/season.h"

// What the reports' charts draw, apart from how: the columns of each chart (a label, a bar,
// a point of a line). The terminal draws them in block characters (stats/chart.h), the
// dashboard as SVG (stats/plot.h and web/svg.h).
namespace zelko::report {

struct ChartSeries {
  std::vector<stats::PlotColumn> columns;
  std::size_t first = 0;  // the place of the first column among all there are
  std::size_t all = 0;    // how many there are, shown or not
};

// Each 18-hole round's total in date order as a bar (labelled by its date, UTF-8), its
// five-round average as the line: the newest `most` of them.
ChartSeries trend_series(const stats::Trend& trend, std::size_t most);

// The share of the holes played of each kind, eagle or better to triple or worse, in percent
// (labelled "Eagle or better", ...).
ChartSeries against_par_series(const stats::ScoringAgainstPar& scoring);

// Each hole's average over par (a hole not played has no bar), labelled 1 to 18.
ChartSeries hole_series(const stats::CourseHoles& holes);

// The index after each of the newest `most` scored rounds as the line, labelled by date.
ChartSeries history_series(const std::vector<stats::ScoredRound>& scored, std::size_t most);

// The share of greens in regulation of each round that records it, in percent, as bars in
// date order (labelled by date, or "not dated"): the newest `most` of them.
ChartSeries greens_series(const stats::DetailSeries& series, std::size_t most);

// The putts of each 18-hole round with putts on every hole, as bars in date order: the newest
// `most` of them.
ChartSeries putts_series(const stats::DetailSeries& series, std::size_t most);

// The columns as the terminal's chart takes them.
std::vector<stats::ChartColumn> chart_columns(const ChartSeries& series);

}  // namespace zelko::report
