/*
 * Sums strokes gained over rounds handed in one at a time, and words the results for display. A
 * round is reduced to its played holes with both a first putt and a putt count, measured against
 * the baseline, then added to the total and, on request, to a per-round series. The baseline is
 * resolved on first need and kept for later rounds.
 */
#include "report/putting_report.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "data/config.h"
#include "stats/table_text.h"

namespace zelko::report {
namespace {

std::filesystem::path table_path(const LoadedFolder& folder) {
  const std::filesystem::path named(folder.config().baseline);
  return named.is_absolute() ? named : folder.path() / named;
}

std::string file_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw ConfigError({file.string() + ": the putting baseline cannot be read; zelko.toml's "
                                       "baseline names \"tour\", \"scratch\", \"ninety\" or a "
                                       "table of feet,putts"});
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The holes played whose first putt and putts are both recorded.
std::array<stats::PuttedHole, kHoles> putted_holes(const stats::PlayedRound& round,
                                                   const RoundDetails& details) {
  // Skipped holes keep a default entry, so positions still match hole numbers: hole 5 is at index
  // 4.
  std::array<stats::PuttedHole, kHoles> holes{};
  for (int h = 1; h <= kHoles; ++h) {
    const HoleDetails& hole = details.hole(h);
    auto& putted = holes.at(static_cast<std::size_t>(h - 1));
    if (round.holes.at(static_cast<std::size_t>(h - 1)) <= 0 || !hole.first_putt || !hole.putts)
      continue;
    putted.first_putt_feet = *hole.first_putt;
    putted.putts = *hole.putts;
  }
  return holes;
}

// Looks at the details alone, not at whether the hole was played, so a round can pass here and
// still have no hole that counts.
bool any_distance(const RoundDetails& details) {
  for (const HoleDetails& hole : details.holes)
    if (hole.first_putt && hole.putts) return true;
  return false;
}

}  // namespace

std::string strokes_gained_text(double strokes) {
  char text[24];
  std::snprintf(text, sizeof text, "%+.2f", strokes);
  return text;
}

// The share is a fraction: 0.188 gives "18.8%".
std::string putting_share_text(const std::optional<double>& share) {
  if (!share) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", *share * 100.0);
  return text;
}

std::string baseline_words(const std::string& baseline) {
  if (stats::built_in_baseline_named(baseline)) return "the " + baseline + " baseline";
  return "the baseline " + baseline;
}

stats::PuttingBaseline chosen_baseline(const LoadedFolder& folder) {
  const std::string& name = folder.config().baseline;
  if (const std::optional<stats::BuiltInBaseline> built_in = stats::built_in_baseline_named(name))
    return stats::built_in_baseline(*built_in);
  const std::filesystem::path file = table_path(folder);
  try {
    return stats::parse_putting_baseline(file_text(file), file.string());
  } catch (const stats::TableError& error) {
    // The parser's messages go on as a configuration error, the same type file_text throws, so
    // callers meet one kind for an unusable table.
    throw ConfigError(error.lines());
  }
}

// Keeps a reference to the folder, which must outlive the tally.
PuttingTally::PuttingTally(const LoadedFolder& folder, bool rounds)
    : folder_(folder), rounds_(rounds) {
  report_.baseline = folder.config().baseline;
}

const stats::PuttingBaseline& PuttingTally::baseline() {
  // If loading throws, the pointer stays null and the next call tries again.
  if (baseline_ != nullptr) return *baseline_;
  const std::string& name = folder_.config().baseline;
  if (const std::optional<stats::BuiltInBaseline> built_in = stats::built_in_baseline_named(name)) {
    baseline_ = &stats::built_in_baseline(*built_in);
  } else {
    // own_ holds the table because baseline_ points into it; a built-in one is pointed at
    // directly.
    own_ = chosen_baseline(folder_);
    baseline_ = &*own_;
  }
  return *baseline_;
}

void PuttingTally::add(const stats::PlayedRound& round, const RoundDetails& details) {
  // Must come before baseline() is called, or a folder without distances would read its table and
  // could fail on it.
  if (!any_distance(details)) return;
  const std::array<stats::PuttedHole, kHoles> holes = putted_holes(round, details);
  const stats::PuttingFigures figures = stats::round_putting(baseline(), holes);
  if (figures.holes == 0) return;
  report_.figures.add(figures);
  if (!rounds_) return;
  RoundPutting entry;
  entry.year = round.year;
  entry.round_number = round.round_number;
  entry.date = round.date;
  entry.strokes_gained = figures.strokes_gained;
  entry.holes = static_cast<std::int16_t>(figures.holes);
  report_.rounds.push_back(entry);
}

}  // namespace zelko::report
