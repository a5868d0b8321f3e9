#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/round_details.h"
#include "report/loaded_folder.h"
#include "stats/inputs.h"
#include "stats/putting.h"

// Strokes gained putting of the chosen rounds, from the first-putt distances their details
// record, against the baseline zelko.toml chooses.
namespace zelko::report {

// One round's strokes gained, for the series of rounds.
struct RoundPutting {
  std::int16_t year = 0;
  std::int16_t round_number = 0;
  stats::ShortText<10> date;
  double strokes_gained = 0;
  std::int16_t holes = 0;  // that counted
};

struct PuttingReport {
  std::string baseline;  // as zelko.toml names it: "tour", "scratch", "ninety" or a path
  stats::PuttingFigures figures;
  std::vector<RoundPutting> rounds;  // with at least one hole that counted, in their order

  bool shown() const { return figures.holes > 0; }
};

// Gathers the rounds' putting one round at a time. The baseline is read with the first
// round that records a distance, so a folder without distances never reads it; a golfer's
// table that cannot be used is a ConfigError of its "FILE:LINE: message" lines.
class PuttingTally {
 public:
  // With `rounds`, each round's figures are kept for the series too.
  explicit PuttingTally(const LoadedFolder& folder, bool rounds = true);
  void add(const stats::PlayedRound& round, const RoundDetails& details);
  PuttingReport take() { return std::move(report_); }

 private:
  const stats::PuttingBaseline& baseline();

  const LoadedFolder& folder_;
  bool rounds_;
  std::optional<stats::PuttingBaseline> own_;
  const stats::PuttingBaseline* baseline_ = nullptr;
  PuttingReport report_;
};

// How the terminal and the pages write the figures: strokes gained with its sign and two
// decimals ("+1.56", "-0.39"), a share as a percentage with one ("18.8%", "-" for none).
std::string strokes_gained_text(double strokes);
std::string putting_share_text(const std::optional<double>& share);
// "the tour baseline", "the baseline mine.csv".
std::string baseline_words(const std::string& baseline);

// The baseline zelko.toml's `baseline` names: a built-in one, or the golfer's table read
// from its path (relative to the data folder). Throws ConfigError for a table that cannot
// be read or used.
stats::PuttingBaseline chosen_baseline(const LoadedFolder& folder);

}  // namespace zelko::report
