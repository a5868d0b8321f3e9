#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/config.h"
#include "data/course_table.h"
#include "data/round_details.h"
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

// Writes the details of the records (none for a record without them) as the whole of the side
// file beside `year_file`, replacing what it held. Throws DataFileError when it cannot.
void write_side_file(const std::filesystem::path& year_file,
                     const std::vector<RoundRecord>& records,
                     const std::vector<std::optional<RoundDetails>>& details);

// The demo's rounds alone, as the keeper shows them without a zelko.toml: YEAR.CFG with
// 1990 and a 1990.GLF of thirty plausible rounds at the five built-in courses, two a week
// from April, two of them nine-hole rounds. The folder is made when missing; files that
// already exist are left alone. Throws a Failure when a file cannot be written.
void write_demo_rounds(const std::filesystem::path& folder);

// The round numbers (from 1) of the demo rounds that carry hole details in 1990.GLX: those
// of June and July.
inline constexpr long kFirstDemoRoundWithDetails = 19;

// The configuration of the demo folder: the five built-in courses with plausible stroke
// indexes, ratings and slopes, and every hole detail kept.
Config demo_config();

// The demo folder for trying the system: the demo rounds (write_demo_rounds), a zelko.toml
// of demo_config, and 1990.GLX with the hole details of the rounds from
// kFirstDemoRoundWithDetails on, each only where the year file still holds that demo round
// as it was written. Files that already exist are left alone, so rounds entered while
// trying the programs are kept. Throws a Failure or a DataFileError when a file cannot be
// written, std::runtime_error for zelko.toml.
void write_demo_folder(const std::filesystem::path& folder);

}  // namespace zelko::tools
