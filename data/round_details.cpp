#include "data/round_details.h"

namespace zelko {
namespace {

constexpr std::array<const char*, 3> kFairwayNames = {"hit", "left", "right"};
constexpr std::array<Fairway, 3> kFairways = {Fairway::Hit, Fairway::Left, Fairway::Right};

// A count not recorded fits; read as 0 it does, with no branch on whether it was recorded.
bool count_fits(HoleCount count) {
  return count.value_or(0) <= kMostPerHole;
}

std::string count_problem(HoleCount count, const char* what, int hole) {
  return std::string(what) + " " + std::to_string(*count) + " on hole " + std::to_string(hole) +
         " (allowed 0 to " + std::to_string(kMostPerHole) + ")";
}

}  // namespace

const char* detail_name(Detail detail) {
  switch (detail) {
    case Detail::Putts:
      return "putts";
    case Detail::Fairways:
      return "fairways";
    case Detail::Penalties:
      return "penalties";
    case Detail::Bunkers:
      return "bunkers";
  }
  return "putts";
}

std::optional<Detail> detail_named(std::string_view name) {
  for (const Detail detail : kAllDetails)
    if (name == detail_name(detail)) return detail;
  return std::nullopt;
}

const char* fairway_name(Fairway fairway) {
  return kFairwayNames.at(static_cast<std::size_t>(fairway));
}

std::optional<Fairway> fairway_named(std::string_view name) {
  for (const Fairway fairway : kFairways)
    if (name == fairway_name(fairway)) return fairway;
  return std::nullopt;
}

bool records_anything(const RoundDetails& details) {
  if (details.tee) return true;
  for (const HoleDetails& hole : details.holes)
    if (hole != HoleDetails{}) return true;
  return false;
}

std::optional<std::string> details_problem(const RoundDetails& details) {
  if (details.tee && (*details.tee < 1 || *details.tee > kMostTees))
    return "tee " + std::to_string(*details.tee) + " (allowed 1 to " + std::to_string(kMostTees) +
           ")";
  int h = 0;
  for (const HoleDetails& hole : details.holes) {
    ++h;
    if (static_cast<std::size_t>(hole.fairway.value_or(Fairway::Hit)) >= kFairways.size())
      return "fairway " + std::to_string(static_cast<int>(*hole.fairway)) + " on hole " +
             std::to_string(h) + " (allowed hit, left or right)";
    if (!count_fits(hole.putts)) return count_problem(hole.putts, "putts", h);
    if (!count_fits(hole.penalties)) return count_problem(hole.penalties, "penalties", h);
    if (!count_fits(hole.bunkers)) return count_problem(hole.bunkers, "bunkers", h);
  }
  return std::nullopt;
}

}  // namespace zelko
