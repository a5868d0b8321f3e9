#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/course_table.h"

namespace zelko {

// What the keeper can ask about each hole beyond its strokes, as zelko.toml names them.
enum class Detail : std::uint8_t { Putts, Fairways, Penalties, Bunkers };

inline constexpr std::array<Detail, 4> kAllDetails = {Detail::Putts, Detail::Fairways,
                                                      Detail::Penalties, Detail::Bunkers};

// "putts", "fairways", "penalties" or "bunkers".
const char* detail_name(Detail detail);
// The detail of that name, or nullopt for a name that is none of them.
std::optional<Detail> detail_named(std::string_view name);

// Where the tee shot of a par 4 or 5 ended: on the fairway, or off it to one side.
enum class Fairway : std::uint8_t { Hit, Left, Right };

// "hit", "left" or "right".
const char* fairway_name(Fairway fairway);
std::optional<Fairway> fairway_named(std::string_view name);

// The most putts, penalty strokes or bunker shots a hole records.
inline constexpr int kMostPerHole = 9;
// The longest first putt a hole records, in feet (0 is a holed chip).
inline constexpr int kLongestFirstPutt = 99;
// The playing conditions calculation a round records, in tenths of a stroke.
inline constexpr int kLeastPccTenths = -10;
inline constexpr int kMostPccTenths = 30;

// A count of one hole, 0 to 9; empty when it was not recorded (which is not 0).
using HoleCount = std::optional<std::uint8_t>;

// The details of one hole; each is empty when it was not recorded.
struct HoleDetails {
  HoleCount putts;
  std::optional<Fairway> fairway;  // never on a par 3, which has no fairway to hit
  HoleCount penalties;             // penalty strokes
  HoleCount bunkers;               // shots played from a bunker
  HoleCount first_putt = {};       // the first putt's distance in feet, 0 to 99

  bool operator==(const HoleDetails&) const = default;
};

// The tee a round was played from as it stood when the round was saved: its name as
// zelko.toml wrote it (code page 437, empty for a course's own one tee) and the rating,
// slope and par it had then. Kept with the round, so that a later change of zelko.toml
// never changes a stored round.
struct PlayedTee {
  std::string name;
  std::optional<int> rating_tenths;  // 400 to 900
  std::optional<int> slope;          // 55 to 155
  std::optional<int> par;            // 1 to 255

  bool operator==(const PlayedTee&) const = default;
};

// The longest tee name a round keeps.
inline constexpr std::size_t kTeeNameLength = 20;

// The details of one round: the tee it was played from, the details of its holes and the
// playing conditions calculation of the day.
struct RoundDetails {
  // The tee's number among the course's tees, 1 to kMostTees, as zelko.toml numbers them
  // now: a tee chosen but not yet saved, or one a version 1 side file kept by number and
  // that could not be resolved when it was upgraded.
  std::optional<int> tee;
  std::optional<PlayedTee> played_tee;  // the tee as saved with the round
  std::array<HoleDetails, kHoles> holes{};
  std::optional<int> pcc_tenths;  // -10 to 30

  // hole 1 to 18
  HoleDetails& hole(int h) { return holes.at(static_cast<std::size_t>(h - 1)); }
  const HoleDetails& hole(int h) const { return holes.at(static_cast<std::size_t>(h - 1)); }

  bool operator==(const RoundDetails&) const = default;
};

// Whether a hole of this par has a fairway to hit from the tee: par 4 and 5 holes do.
// (Inline, as the figures ask it of every hole of every round.)
inline bool has_fairway(int par) {
  return par >= 4;
}

// Whether anything at all is recorded: a tee, a detail of some hole or the conditions.
bool records_anything(const RoundDetails& details);

// The first value that makes the details impossible to store (a count above 9, a tee number
// outside 1 to kMostTees), as "putts 12 on hole 4 (allowed 0 to 9)"; nullopt when they can
// be stored.
std::optional<std::string> details_problem(const RoundDetails& details);

// Whether the green of a hole was hit in regulation: reached in par - 2 strokes or fewer,
// so strokes - putts <= par - 2. Known only for a hole that was played (strokes above 0)
// and whose putts were recorded; nullopt otherwise.
inline std::optional<bool> green_in_regulation(int strokes, int par, HoleCount putts) {
  // Both parts worked out before the one choice: the figures ask this of every hole, and
  // a compiler builds this form in registers rather than byte by byte on the stack.
  const bool known = strokes > 0 && putts.has_value();
  const bool hit = strokes - putts.value_or(0) <= par - 2;
  return known ? std::optional<bool>(hit) : std::nullopt;
}

}  // namespace zelko
