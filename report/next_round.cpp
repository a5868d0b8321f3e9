#include "report/next_round.h"

namespace zelko::report {
namespace {

// The record's differentials as they count, the oldest first, without the one the next
// round pushes out.
std::vector<int> record_kept(const stats::HandicapEstimate& estimate,
                             const std::optional<std::size_t>& drops_out) {
  std::vector<int> kept;
  for (std::size_t i = record_start(estimate); i < estimate.scored.size(); ++i)
    if (!drops_out || i != *drops_out) kept.push_back(estimate.scored[i].counting_tenths());
  return kept;
}

bool lowers(const stats::HandicapEstimate& estimate, std::vector<int> record, int differential) {
  record.push_back(differential);
  const std::optional<int> calculated = stats::calculated_index(record);
  if (!calculated) return false;
  const std::optional<int> low =
      estimate.low_index ? std::optional<int>(estimate.low_index->index_tenths) : std::nullopt;
  return stats::index_in_force(*calculated, low) < *estimate.index_tenths;
}

// The highest score worth a differential that lowers the index; the lower a score, the lower
// its differential, so the first found from the top.
constexpr int kHighestScore = 200;

std::optional<int> highest_score(const stats::HandicapEstimate& estimate,
                                 const std::vector<int>& record, const stats::TeeHandicap& tee) {
  for (int score = kHighestScore; score >= 1; --score)
    if (lowers(estimate, record,
               stats::score_differential_tenths(score, tee.rating_tenths, tee.slope)))
      return score;
  return std::nullopt;
}

}  // namespace

NextRound next_round(const HandicapReport& report) {
  const stats::HandicapEstimate& estimate = report.estimate;
  NextRound next;
  if (record_size(estimate) == static_cast<std::size_t>(stats::kRecordSize))
    next.drops_out = record_start(estimate);
  if (!estimate.index_tenths) return next;
  const std::vector<int> record = record_kept(estimate, next.drops_out);
  for (const stats::TeeHandicap& tee : report.tee_handicaps)
    next.targets.push_back({&tee, highest_score(estimate, record, tee)});
  return next;
}

}  // namespace zelko::report
