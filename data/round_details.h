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

// A count of one hole, 0 to 9; empty when it was not recorded (which is not 0).
using HoleCount = std::optional<std::uint8_t>;

// The details of one hole; each is empty when it was not recorded.
struct HoleDetails {
  HoleCount putts;
  std::optional<Fairway> fairway;  // never on a par 3, which has no fairway to hit
  HoleCount penalties;             // penalty strokes
  HoleCount bunkers;               // shots played from a bunker

  bool operator==(const HoleDetails&) const = default;
};

// The details of one round: the tee it was played from and the details of its holes.
struct RoundDetails {
  std::optional<int> tee;  // the tee's number among the course's tees, 1 to kMostTees
  std::array<HoleDetails, kHoles> holes{};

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

// Whether anything at all is recorded: a tee or a detail of some hole.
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
