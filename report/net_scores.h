#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/course_table.h"
#include "report/loaded_folder.h"

// The net score and Stableford points of every round of the folder that has them, with the
// handicap index in force on its day, for the reports that list rounds one by one.
namespace zelko::report {

// One round's figures, held small: an export of many seasons holds one for every round.
struct NetCells {
  std::int16_t net = 0;
  std::int16_t points = 0;
  std::array<std::int8_t, kHoles> strokes_received{};
  std::array<std::int8_t, kHoles> hole_points{};
  std::uint32_t played_holes = 0;  // bit h - 1 for hole h; a hole not played has neither

  bool played(std::size_t h) const { return (played_holes >> h & 1U) != 0; }  // h from 0
};

// The figures of the rounds that have them, by year and round number. Empty where
// zelko.toml configures no courses, so a folder without it lists its rounds as it always
// did. Held in one sorted array, the round's year and number beside its figures.
class NetScores {
 public:
  bool empty() const { return rounds_.empty(); }
  std::size_t size() const { return rounds_.size(); }
  // The figures of the round; none for a round without them. Of two rounds by one year and
  // number, the first added.
  const NetCells* find(int year, int round) const;

 private:
  friend NetScores net_scores(const LoadedFolder& folder);
  struct Keyed {
    std::int16_t year = 0;
    std::int16_t round = 0;
    NetCells cells;
  };
  std::vector<Keyed> rounds_;  // ascending by year and round, ties in the order added
};

NetScores net_scores(const LoadedFolder& folder);

}  // namespace zelko::report
