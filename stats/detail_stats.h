#pragma once

// What the hole details recorded beside the strokes say: putting, greens in regulation,
// fairways, scrambling, sand saves and penalty strokes. Each figure is taken over the holes or
// rounds that record what it needs, and says how many those were.
//
// A figure per round is over the 18-hole rounds that record its detail on every hole (a
// nine-hole round, or one with a hole not recorded, would pull the figure down); a figure per
// hole is over every hole played that records it, nine-hole rounds included. Greens,
// fairways, scrambling and sand saves need the hole's par, so only holes at a course of the
// folder count in them.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/round_details.h"
#include "stats/inputs.h"
#include "stats/play_date.h"

namespace zelko::stats {

// How many of `over` holes or rounds had something. Its percentage in tenths, rounded halves
// away from zero; nothing over none.
struct Share {
  long count = 0;
  long over = 0;
  std::optional<long long> percent_tenths() const;
  void add(bool counts) {
    ++over;
    count += counts ? 1 : 0;
  }
  void add(const Share& other) {
    count += other.count;
    over += other.over;
  }
};

// A sum over `over` holes or rounds. Its average in hundredths, rounded halves away from
// zero; nothing over none.
struct Average {
  long long sum = 0;
  long over = 0;
  std::optional<long long> hundredths() const;
  void add(long long value) {
    sum += value;
    ++over;
  }
  void add(const Average& other) {
    sum += other.sum;
    over += other.over;
  }
};

struct DetailFigures {
  long rounds = 0;                // rounds with a detail of some hole recorded
  Average putts_per_round;        // over 18-hole rounds with putts on every hole
  Average one_putts_per_round;    // holes of one putt, over the same rounds
  Average three_putts_per_round;  // holes of three putts or more, over the same rounds
  Average putts_per_green;        // putts on the greens hit in regulation, over those greens
  Share greens;                   // greens in regulation, over holes with putts recorded
  Share fairways_hit;             // over par 4 and 5 holes with the tee shot recorded
  Share missed_left;              // over the same holes
  Share missed_right;
  Share scrambling;             // par or better, over the greens missed
  Share sand_saves;             // par or better, over holes with a bunker shot
  Average penalties_per_round;  // over 18-hole rounds with penalty strokes on every hole
};

// The figures of one hole of one course, over the times it was played with them recorded.
struct HoleDetailFigures {
  int hole = 0;
  int par = 0;
  Average putts;
  Share greens;
  Average putts_per_green;
  Share fairways_hit;
  Share missed_left;
  Share missed_right;
  Share scrambling;
  Share sand_saves;
  Average penalties;
};

using CourseHoleDetails = std::array<HoleDetailFigures, kHoles>;

// One round of the series over time: what it holds for the charts, held compactly as the
// series may hold every round of many seasons.
struct DetailPoint {
  std::int32_t day = 0;  // placed in date order as the trend places rounds
  std::int16_t year = 0;
  std::int16_t round_number = 0;
  std::uint8_t greens_hit = 0;
  std::uint8_t greens_known = 0;  // holes whose putts (and par) are recorded
  std::uint8_t putts = 0;
  bool putts_complete = false;  // an 18-hole round with putts on every hole
  bool dated = false;           // dated mm-dd-yyyy: `day` is its day

  // The share of its greens hit, in tenths of a percent; nothing without a green known.
  std::optional<long long> greens_percent_tenths() const;
  std::optional<int> putts_per_round() const {
    return putts_complete ? std::optional<int>(putts) : std::nullopt;
  }
};

// The rounds with greens or putts per round, in date order.
struct DetailSeries {
  std::vector<DetailPoint> points;
  long undated = 0;  // of them, rounds not dated mm-dd-yyyy
  // Of a series of only the newest rounds of each: the older rounds with greens, and with
  // putts, that it does not hold.
  std::size_t greens_before = 0;
  std::size_t putts_before = 0;
};

// Adds up the details of rounds given in year and file order, one at a time, so that the
// rounds of many seasons are never held with their details at once.
class DetailTally {
 public:
  static constexpr std::size_t kEveryPoint = static_cast<std::size_t>(-1);
  // The courses of the folder: the per-hole figures are kept for each of them. The series
  // holds the newest `newest` rounds with greens and those with putts, or all of them.
  explicit DetailTally(const std::vector<RatedCourse>& courses, std::size_t newest = kEveryPoint);

  void add(const PlayedRound& round, const RoundDetails& details);

  // The figures per round as added up, those per hole summed over the holes of every course.
  DetailFigures figures() const;
  // Every hole's figures at the course, one of those given.
  CourseHoleDetails holes_of(const RatedCourse& course) const;
  // The series in date order, taken from the tally (which keeps its points in file order
  // until then): a second call gives an empty series.
  DetailSeries take_series();

 private:
  struct RoundCounts;
  const RatedCourse* course_of(const PlayedRound& round);
  // Adds the round's sums to the figures per round; its putts when it counts in them.
  std::optional<int> add_round_counts(const RoundCounts& counts);

  // The times a hole was played with each score and each detail: a few counts added per
  // hole, where the figures would take a dozen, and turned into figures when asked for.
  // Scores above kCellStrokes are counted into the figures straight away.
  static constexpr int kCellStrokes = 15;
  static constexpr std::size_t kCountCells = kMostPerHole + 1;  // counts 0 to 9
  static constexpr std::size_t kFairwayCells = 3;               // hit, left, right
  struct HoleCells {
    using Row = std::array<std::uint32_t, kCountCells>;
    std::array<Row, kCellStrokes> putts{};    // [strokes - 1][putts]
    std::array<Row, kCellStrokes> bunkers{};  // [strokes - 1][bunker shots]
    Row penalties{};
    std::array<std::uint32_t, kFairwayCells> fairways{};
  };
  using CourseHoleCells = std::array<HoleCells, kHoles>;
  // Rounds a cell may count before the cells are folded, well inside its 32 bits.
  static constexpr long kMostRoundsInCells = 1L << 30;

  void count_holes(std::size_t course, const PlayedRound& round, const RoundDetails& details,
                   DetailPoint& point);
  // Lets go of the points older than the newest of each kind.
  void keep_newest();
  // Whether each value of the hole has a cell: one that no record can hold has none.
  static bool fits_cells(const HoleDetails& hole);
  // Counts the hole in its cells; false (and nothing counted) when it has none.
  static bool add_to_cells(HoleCells& cells, int strokes, const HoleDetails& hole);
  static void fold(const HoleCells& cells, HoleDetailFigures& figures);
  void fold_cells();
  // The figures of every hole of the course, its cells folded in.
  CourseHoleDetails folded(std::size_t course) const;

  const std::vector<RatedCourse>& courses_;
  DetailFigures per_round_;                   // the figures per round only
  const RatedCourse* last_course_ = nullptr;  // of the round before, found again cheaply
  std::vector<CourseHoleDetails> holes_;      // per course, in the order given
  std::vector<CourseHoleCells> cells_;        // the same
  long rounds_in_cells_ = 0;
  std::size_t newest_;
  std::vector<DetailPoint> points_;
  std::size_t greens_before_ = 0;
  std::size_t putts_before_ = 0;
  long undated_ = 0;
  FileOrderDays days_;
};

}  // namespace zelko::stats
