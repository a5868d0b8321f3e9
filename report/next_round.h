#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "report/handicap_report.h"

// What the next round does to the handicap estimate: the differential it pushes out of the
// record, and the score it needs at each rated tee to lower the index.
namespace zelko::report {

struct TeeTarget {
  const stats::TeeHandicap* tee = nullptr;  // into the report's tee handicaps
  // The highest adjusted gross score that lowers the index from that tee; nothing when even
  // a score of 1 would not.
  std::optional<int> highest_score;
};

struct NextRound {
  // Among the estimate's scored rounds, the one whose differential leaves the record when it
  // is full; nothing while it holds fewer than 20.
  std::optional<std::size_t> drops_out;
  std::vector<TeeTarget> targets;  // every tee of the tee handicaps, in their order
};

// From an estimate with an index: the next differential joins the record (its oldest leaving
// a full one), the index is calculated again and held by the caps against the present low
// index. Without an index, nothing to lower: no targets.
NextRound next_round(const HandicapReport& report);

}  // namespace zelko::report
