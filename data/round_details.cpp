#include "data/round_details.h"

#include "data/round_text.h"

namespace zelko {
namespace {

constexpr std::array<const char*, 3> kFairwayNames = {"hit", "left", "right"};
constexpr std::array<Fairway, 3> kFairways = {Fairway::Hit, Fairway::Left, Fairway::Right};

// A count not recorded fits; read as 0 it does, with no branch on whether it was recorded.
bool count_fits(HoleCount count, int most = kMostPerHole) {
  return count.value_or(0) <= most;
}

bool fairway_fits(std::optional<Fairway> fairway) {
  return static_cast<std::size_t>(fairway.value_or(Fairway::Hit)) < kFairways.size();
}

// Whether every detail of the hole can be stored: worked out without a branch, as every
// hole of every round read is judged, and the problem is looked for only where one is.
bool hole_fits(const HoleDetails& hole) {
  const unsigned fits = static_cast<unsigned>(fairway_fits(hole.fairway)) &
                        static_cast<unsigned>(count_fits(hole.putts)) &
                        static_cast<unsigned>(count_fits(hole.penalties)) &
                        static_cast<unsigned>(count_fits(hole.bunkers)) &
                        static_cast<unsigned>(count_fits(hole.first_putt, kLongestFirstPutt));
  return fits != 0;
}

std::string count_problem(HoleCount count, const char* what, int hole, int most = kMostPerHole) {
  return std::string(what) + " " + std::to_string(*count) + " on hole " + std::to_string(hole) +
         " (allowed 0 to " + std::to_string(most) + ")";
}

std::optional<std::string> played_tee_problem(const PlayedTee& tee) {
  if (tee.name.size() > kTeeNameLength)
    return "a tee name of " + std::to_string(tee.name.size()) + " characters (allowed " +
           std::to_string(kTeeNameLength) + ")";
  if (tee.name.find('\0') != std::string::npos) return "a tee name holding a NUL";
  if (tee.rating_tenths && (*tee.rating_tenths < 400 || *tee.rating_tenths > 900))
    return "tee rating " + std::to_string(*tee.rating_tenths) + " tenths (allowed 400 to 900)";
  if (tee.slope && (*tee.slope < 55 || *tee.slope > 155))
    return "tee slope " + std::to_string(*tee.slope) + " (allowed 55 to 155)";
  if (tee.par && (*tee.par < 1 || *tee.par > 255))
    return "tee par " + std::to_string(*tee.par) + " (allowed 1 to 255)";
  return std::nullopt;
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
    case Detail::FirstPutt:
      return "first_putt";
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
  if (details.tee || details.played_tee || details.pcc_tenths) return true;
  for (const HoleDetails& hole : details.holes)
    if (hole != HoleDetails{}) return true;
  return false;
}

std::optional<std::string> details_problem(const RoundDetails& details) {
  if (details.tee && (*details.tee < 1 || *details.tee > kMostTees))
    return "tee " + std::to_string(*details.tee) + " (allowed 1 to " + std::to_string(kMostTees) +
           ")";
  if (details.played_tee)
    if (std::optional<std::string> problem = played_tee_problem(*details.played_tee))
      return problem;
  if (details.pcc_tenths &&
      (*details.pcc_tenths < kLeastPccTenths || *details.pcc_tenths > kMostPccTenths))
    return "playing conditions " + std::to_string(*details.pcc_tenths) +
           " tenths (allowed -1.0 to +3.0)";
  int h = 0;
  for (const HoleDetails& hole : details.holes) {
    ++h;
    if (hole_fits(hole)) continue;
    if (!fairway_fits(hole.fairway))
      return "fairway " + std::to_string(static_cast<int>(*hole.fairway)) + " on hole " +
             std::to_string(h) + " (allowed hit, left or right)";
    if (!count_fits(hole.putts)) return count_problem(hole.putts, "putts", h);
    if (!count_fits(hole.penalties)) return count_problem(hole.penalties, "penalties", h);
    if (!count_fits(hole.bunkers)) return count_problem(hole.bunkers, "bunkers", h);
    if (!count_fits(hole.first_putt, kLongestFirstPutt))
      return count_problem(hole.first_putt, "first putt", h, kLongestFirstPutt);
  }
  return std::nullopt;
}

namespace {

// The strokes the details take at the least: one to reach the green beside those counted.
int strokes_taken(const HoleDetails& hole) {
  return hole.putts.value_or(0) + hole.penalties.value_or(0) + hole.bunkers.value_or(0) + 1;
}

// "no putts", "1 penalty stroke", "2 bunker shots".
std::string counted(HoleCount count, const char* one, const char* many) {
  const int n = count.value_or(0);
  return n == 0 ? std::string("no ") + many : count_text(n, one, many);
}

}  // namespace

bool details_fit_strokes(const HoleDetails& hole, int strokes) {
  return strokes <= 0 || strokes_taken(hole) <= strokes;
}

std::string details_beyond_strokes(const HoleDetails& hole, int strokes, int hole_number) {
  return "hole " + std::to_string(hole_number) + " holds " + counted(hole.putts, "putt", "putts") +
         ", " + counted(hole.penalties, "penalty stroke", "penalty strokes") + " and " +
         counted(hole.bunkers, "bunker shot", "bunker shots") +
         ", with a stroke to reach the green more than its " + std::to_string(strokes) +
         (strokes == 1 ? " stroke" : " strokes");
}

}  // namespace zelko
