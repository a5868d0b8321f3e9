#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/season_report.h"
#include "stats/handicap.h"
#include "stats/inputs.h"

// The rounds list as the dashboard shows it: a line of figures for each round, sortable by
// any of them.
namespace zelko::report {

// The course of the folder a round was played at, by the number it carries; nothing for a
// course not in the table.
const stats::RatedCourse* rated_course_of(const std::vector<stats::RatedCourse>& courses,
                                          const stats::PlayedRound& round);

struct RoundLine {
  stats::PlayedRound round;
  std::string tee;                 // its name (code page 437); empty when none is recorded
  std::optional<int> against_par;  // at a course of the folder, over the holes played
  std::optional<int> putts;        // an 18-hole round with putts on every hole
  std::optional<int> greens_hit;   // of greens_known, the holes with putts and par recorded
  int greens_known = 0;
  std::optional<int> differential_tenths;  // a round the handicap estimate scores
  long day = 0;                            // its place in date order
  std::size_t order = 0;                   // in year and file order
};

// The season's rounds in year and file order, each with its tee, its score against par, the
// putts and greens its details record and its differential in the estimate (when given).
std::vector<RoundLine> round_lines(const SeasonReport& season,
                                   const stats::HandicapEstimate* estimate);

enum class RoundColumn { Date, Course, Tee, Total, AgainstPar, Putts, Greens, Differential };
inline constexpr RoundColumn kRoundColumns[] = {
    RoundColumn::Date,       RoundColumn::Course, RoundColumn::Tee,    RoundColumn::Total,
    RoundColumn::AgainstPar, RoundColumn::Putts,  RoundColumn::Greens, RoundColumn::Differential};

// "date", "course", "tee", "total", "par", "putts", "greens", "differential": as a sort=
// parameter names the column.
std::string_view round_column_name(RoundColumn column);
std::optional<RoundColumn> round_column_named(std::string_view name);

// Sorted by the column, lowest first or (descending) highest first; lines without the
// figure last either way; ties in date order, the newest first. Greens compare by their
// share of the greens known.
void sort_round_lines(std::vector<RoundLine>& lines, RoundColumn column, bool descending);

}  // namespace zelko::report
