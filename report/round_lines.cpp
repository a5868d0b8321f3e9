/*
 * Joins a season's rounds with their details and handicap differentials into one line each, and
 * sorts such lines by a chosen column. Details and differentials are first indexed by year and
 * round number, then looked up while the rounds are walked in file order. Columns of numbers and
 * columns of text take separate paths through the sort, but treat gaps and ties alike.
 */
#include "report/round_lines.h"

#include <algorithm>
#include <map>
#include <utility>

#include "data/round_holes.h"
#include "stats/play_date.h"

namespace zelko::report {
namespace {

using RoundKey = std::pair<int, int>;  // year, round number

// In the order of the RoundColumn enumerators, whose values index it; a new column needs its name
// at the same place.
constexpr std::string_view kColumnNames[] = {"date", "course", "tee",    "total",
                                             "par",  "putts",  "greens", "differential"};

// The par of the holes the round played: one nine's for a nine-hole round.
int par_played(const stats::RatedCourse& course, const stats::PlayedRound& round) {
  // A nine counts whole or not at all: a round of only the back nine adds the pars of holes 10 to
  // 18.
  int par = 0;
  for (int hole = 1; hole <= kHoles; ++hole)
    if (nine_played(round.holes, hole <= 9 ? 1 : 10))
      par += course.par[static_cast<std::size_t>(hole - 1)];
  return par;
}

// Tees are numbered from 1; 0, a number past the course's tees or a null course gives an empty
// name.
std::string tee_name(const stats::RatedCourse* course, int tee) {
  if (course == nullptr || tee < 1 || tee > static_cast<int>(course->tees.size())) return {};
  return course->tees[static_cast<std::size_t>(tee - 1)].name;
}

// A figure of a line to sort by, nothing when the line has none; greens in thousandths.
std::optional<long long> sort_key(const RoundLine& line, RoundColumn column) {
  switch (column) {
    case RoundColumn::Date:
      return line.day;
    case RoundColumn::Total:
      return line.round.total;
    case RoundColumn::AgainstPar:
      return line.against_par;
    case RoundColumn::Putts:
      return line.putts;
    case RoundColumn::Greens:
      if (!line.greens_hit || line.greens_known == 0) return std::nullopt;
      // Multiplied before dividing to keep the digits: 7 of 12 gives 583, 7 of 18 gives 388.
      return 1000LL * *line.greens_hit / line.greens_known;
    case RoundColumn::Differential:
      return line.differential_tenths;
    case RoundColumn::Course:
    case RoundColumn::Tee:
      break;
  }
  return std::nullopt;
}

std::string_view sort_text(const RoundLine& line, RoundColumn column) {
  return column == RoundColumn::Course ? line.round.course.view() : std::string_view(line.tee);
}

// Rounds of one day fall back to their place in the list, the later first.
bool newer(const RoundLine& a, const RoundLine& b) {
  return a.day != b.day ? a.day > b.day : a.order > b.order;
}

}  // namespace

// The first match wins. The pointer aims into courses and lasts only while that vector is
// unchanged.
const stats::RatedCourse* rated_course_of(const std::vector<stats::RatedCourse>& courses,
                                          const stats::PlayedRound& round) {
  for (const stats::RatedCourse& course : courses)
    if (stats::played_at(round, course)) return &course;
  return nullptr;
}

std::vector<RoundLine> round_lines(const SeasonReport& season,
                                   const stats::HandicapEstimate* estimate) {
  // Both maps are filled with emplace, which keeps the first entry of a repeated year and number.
  std::map<RoundKey, const stats::DetailPoint*> points;
  for (const stats::DetailPoint& point : season.details.series.points)
    points.emplace(RoundKey{point.year, point.round_number}, &point);
  std::map<RoundKey, int> differentials;
  if (estimate)
    for (const stats::ScoredRound& scored : estimate->scored)
      differentials.emplace(RoundKey{scored.round->year, scored.round->round_number},
                            scored.differential_tenths);
  stats::FileOrderDays days;
  std::vector<RoundLine> lines;
  lines.reserve(season.rounds.size());
  for (const stats::PlayedRound& round : season.rounds) {
    RoundLine line;
    line.round = round;
    line.day = days.place(round.date.view()).day;
    // Taken before the line is added, so the first line gets 0.
    line.order = lines.size();
    const RoundKey key{round.year, round.round_number};
    const stats::RatedCourse* course = rated_course_of(season.courses, round);
    line.tee = tee_name(course, round.tee);
    // A total of 45 on a nine of par 36 gives 9.
    if (course) line.against_par = round.total - par_played(*course, round);
    if (const auto point = points.find(key); point != points.end()) {
      line.putts = point->second->putts_per_round();
      if (point->second->greens_known > 0) {
        line.greens_hit = point->second->greens_hit;
        line.greens_known = point->second->greens_known;
      }
    }
    if (const auto differential = differentials.find(key); differential != differentials.end())
      line.differential_tenths = differential->second;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string_view round_column_name(RoundColumn column) {
  return kColumnNames[static_cast<std::size_t>(column)];
}

std::optional<RoundColumn> round_column_named(std::string_view name) {
  for (const RoundColumn column : kRoundColumns)
    if (round_column_name(column) == name) return column;
  return std::nullopt;
}

void sort_round_lines(std::vector<RoundLine>& lines, RoundColumn column, bool descending) {
  std::stable_sort(lines.begin(), lines.end(), [&](const RoundLine& a, const RoundLine& b) {
    if (column == RoundColumn::Course || column == RoundColumn::Tee) {
      const std::string_view x = sort_text(a, column);
      const std::string_view y = sort_text(b, column);
      // When just one is empty it goes last in both directions, so this test stands before the one
      // that looks at descending.
      if (x.empty() != y.empty()) return y.empty();
      if (x != y) return descending ? x > y : x < y;
      return newer(a, b);
    }
    const std::optional<long long> x = sort_key(a, column);
    const std::optional<long long> y = sort_key(b, column);
    if (x.has_value() != y.has_value()) return x.has_value();
    if (x && *x != *y) return descending ? *x > *y : *x < *y;
    // Reached on equal figures or when both lines have none; descending does not turn this order
    // round.
    return newer(a, b);
  });
}

}  // namespace zelko::report
