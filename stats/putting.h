#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelko::stats {

// Strokes gained putting: the putts a baseline golfer is expected to take from the distance
// of the first putt, less the putts taken.

// Expected putts by the distance of the first putt, in feet, taken linearly between the
// distances of the table.
class PuttingBaseline {
 public:
  struct Point {
    int feet = 0;
    double putts = 0;
  };

  // Points of rising distances and putts that do not fall, at least one.
  explicit PuttingBaseline(std::vector<Point> points) : points_(std::move(points)) {}

  // 0 feet (holed from off the green) expects no putt; below the first distance of the table
  // its first value, beyond the last its last.
  double expected_putts(int feet) const;
  const std::vector<Point>& points() const { return points_; }

 private:
  std::vector<Point> points_;
};

// A table of the form "feet,putts", one row per distance: feet a whole number from 1 to 999,
// rising from row to row; putts a number from 0 to 10 that does not fall as the distance
// grows. `file_name` names the table in the errors. Throws TableError ("FILE:LINE: message"
// for each fault).
PuttingBaseline parse_putting_baseline(std::string_view text, const std::string& file_name);

// The baselines the project carries, as zelko.toml's `baseline` names them.
enum class BuiltInBaseline { Tour, Scratch, Ninety };
// "tour", "scratch", "ninety" and back; any other setting is the path of a golfer's table.
std::string_view built_in_baseline_name(BuiltInBaseline baseline);
std::optional<BuiltInBaseline> built_in_baseline_named(std::string_view name);
const PuttingBaseline& built_in_baseline(BuiltInBaseline baseline);

// What a hole records of its putting: the distance of the first putt (0 for holed from off
// the green) when recorded, and the putts taken.
struct PuttedHole {
  std::optional<int> first_putt_feet;
  int putts = 0;
};

// The bands of first-putt distances, each from its lower distance to under the next: 0-3
// holds 1 and 2 feet, 3-6 holds 3 to 5, and so on; 40+ holds 40 and beyond.
enum class DistanceBand { UpToThree, ThreeToSix, SixToTen, TenToTwenty, TwentyToForty, Forty };
constexpr std::size_t kDistanceBands = 6;
// "0-3", "3-6", "6-10", "10-20", "20-40", "40+".
std::string_view distance_band_name(DistanceBand band);
// The band of a putt's distance; none for 0 feet, where no putt was taken.
std::optional<DistanceBand> distance_band(int feet);

// Strokes gained on a hole: the expected putts less the putts taken. None without a distance,
// or where distance and putts disagree (a distance but no putt, or holed from off the green
// with putts after it).
std::optional<double> hole_strokes_gained(const PuttingBaseline& baseline, const PuttedHole& hole);

struct BandFigures {
  int holes = 0;
  int one_putts = 0;
  double strokes_gained = 0;

  // The share of the band's putts holed with one putt, 0 to 1; none without holes.
  std::optional<double> make_share() const;
};

// Putting figures summed over holes, rounds or seasons.
struct PuttingFigures {
  int rounds = 0;  // with at least one hole of a distance
  int holes = 0;   // that strokes gained counts
  double strokes_gained = 0;
  std::array<BandFigures, kDistanceBands> bands{};
  int holes_from_twenty = 0;        // first putt of 20 feet or more
  int three_putts_from_twenty = 0;  // three putts or more from there

  void add_hole(const PuttingBaseline& baseline, const PuttedHole& hole);
  void add(const PuttingFigures& other);
  const BandFigures& band(DistanceBand which) const {
    return bands[static_cast<std::size_t>(which)];
  }
  // Strokes gained per round; none without rounds.
  std::optional<double> per_round() const;
  // The share of first putts from 20 feet and beyond that took at most two putts.
  std::optional<double> three_putt_avoidance() const;
};

// The figures of one round's holes: `rounds` is 1 when a hole counts, else 0.
PuttingFigures round_putting(const PuttingBaseline& baseline, std::span<const PuttedHole> holes);

}  // namespace zelko::stats
