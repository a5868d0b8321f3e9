#include "data/round_holes.h"

#include <algorithm>

#include "base/numbers.h"

namespace zelko {
namespace {

constexpr int kNine = 9;

auto nine_of(const HoleScores& holes, int first_hole) {
  const auto begin = holes.begin() + (first_hole - 1);
  return std::pair{begin, begin + kNine};
}

int nine_sum(const HoleScores& holes, int first_hole) {
  const auto [begin, end] = nine_of(holes, first_hole);
  int sum = 0;
  for (auto it = begin; it != end; ++it) sum += *it;
  return sum;
}

}  // namespace

bool nine_played(const HoleScores& holes, int first_hole) {
  const auto [begin, end] = nine_of(holes, first_hole);
  return std::any_of(begin, end, [](std::int16_t score) { return score != 0; });
}

HolesPlayed holes_played(const HoleScores& holes) {
  const bool front = nine_played(holes, 1);
  const bool back = nine_played(holes, 10);
  if (front && back) return HolesPlayed::Eighteen;
  if (front) return HolesPlayed::FrontNine;
  if (back) return HolesPlayed::BackNine;
  return HolesPlayed::NoNine;
}

bool hole_in_play(HolesPlayed played, int hole) {
  switch (played) {
    case HolesPlayed::Eighteen:
      return true;
    case HolesPlayed::FrontNine:
      return hole <= kNine;
    case HolesPlayed::BackNine:
      return hole > kNine;
    case HolesPlayed::NoNine:
      return false;
  }
  return false;
}

std::string_view holes_played_name(HolesPlayed played) {
  switch (played) {
    case HolesPlayed::Eighteen:
      return "18";
    case HolesPlayed::FrontNine:
      return "front";
    case HolesPlayed::BackNine:
      return "back";
    case HolesPlayed::NoNine:
      return "none";
  }
  return "none";
}

std::optional<HolesPlayed> holes_played_named(std::string_view name) {
  for (const HolesPlayed played :
       {HolesPlayed::Eighteen, HolesPlayed::FrontNine, HolesPlayed::BackNine})
    if (holes_played_name(played) == name) return played;
  return std::nullopt;
}

RoundTotals hole_totals(const HoleScores& holes) {
  RoundTotals totals;
  totals.front = nine_sum(holes, 1);
  totals.back = nine_sum(holes, 10);
  totals.total = totals.front + totals.back;
  return totals;
}

void store_hole_totals(RoundRecord& record) {
  const RoundTotals totals = hole_totals(record.holes);
  const std::int16_t front = round_to_int16(totals.front);
  const std::int16_t back = round_to_int16(totals.back);
  const std::int16_t total = round_to_int16(totals.total);
  record.front_total = front;
  record.back_total = back;
  record.total = total;
}

void store_entered_scores(RoundRecord& record, const std::array<float, kHoles>& values) {
  RoundRecord stored = record;
  float front = 0;
  float back = 0;
  for (std::size_t h = 0; h < values.size(); ++h) {
    stored.holes[h] = round_to_int16(values[h]);
    float& nine = h < kNine ? front : back;
    nine = checked_sum(nine, values[h]);
  }
  stored.front_total = round_to_int16(front);
  stored.back_total = round_to_int16(back);
  stored.total = round_to_int16(checked_sum(front, back));
  record = stored;
}

}  // namespace zelko
