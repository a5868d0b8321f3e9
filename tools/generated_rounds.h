#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "data/course_table.h"
#include "data/round_holes.h"
#include "data/round_record.h"

// Rounds made up for the demo folder and the benchmarks, and the year files holding them.
namespace zelko::tools {

// A small fixed pseudo-random sequence, so generated data is the same on every machine.
class Dice {
 public:
  explicit Dice(unsigned seed) : state_(seed) {}
  int roll(int sides) {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) % static_cast<unsigned>(sides));
  }

 private:
  unsigned state_;
};

using HoleStrokes = std::array<int, kHoles>;

HoleStrokes same_score_every_hole(int score);

// Each hole's par at `course` plus strokes over par drawn from `spread`, one roll a hole
// from hole 1 to hole 18.
HoleStrokes par_plus_drawn(const CourseTable& courses, int course, Dice& dice,
                           std::span<const int> spread);

// The scores with the nine that `played` leaves out set to 0, as a nine-hole round holds
// them.
HoleStrokes nine_only(HoleStrokes holes, HolesPlayed played);

// A round at `course` with these hole scores and their front, back and full totals; the round
// number is left 0 for the caller (or YearFile::append) to give.
RoundRecord scored_round(const CourseTable& courses, int course, const HoleStrokes& holes,
                         std::string_view date);

// Writes the records as the whole of a year file, replacing what it held; false when the
// file cannot be written.
bool write_year_file(const std::filesystem::path& path, const std::vector<RoundRecord>& records);

// The demo folder for trying the score keeper: YEAR.CFG with 1990 and a 1990.GLF of thirty
// plausible rounds at the five built-in courses, two a week from April, two of them nine-hole
// rounds. The folder is made when missing; files that already exist are left alone, so rounds
// entered while trying the program are kept. Throws a Failure when a file cannot be written.
void write_demo_folder(const std::filesystem::path& folder);

}  // namespace zelko::tools
