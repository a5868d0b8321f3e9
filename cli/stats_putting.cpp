#include "cli/stats_putting.h"

#include "cli/output.h"
#include "cli/stats_support.h"
#include "data/round_details.h"
#include "stats/putting.h"

namespace zelko::cli {
namespace {

constexpr std::size_t kLabelWidth = 22;

using report::baseline_words;
using report::putting_share_text;
using report::strokes_gained_text;

// "  10-20 ft                 41 putts, 14.6% holed, -0.21"
std::string band_line(const stats::PuttingFigures& figures, stats::DistanceBand which) {
  const stats::BandFigures& band = figures.band(which);
  std::string line = "  ";
  append_left_in(line, std::string(stats::distance_band_name(which)) + " ft", kLabelWidth);
  if (band.holes == 0) return line + "no first putt\n";
  return line + count_text(band.holes, "first putt") + ", " +
         putting_share_text(band.make_share()) + " holed, " +
         strokes_gained_text(band.strokes_gained) + "\n";
}

}  // namespace

std::string putting_text(const report::SeasonReport& season) {
  const report::PuttingReport& putting = season.details.putting;
  if (!putting.shown()) {
    if (season.details.figures.rounds == 0) return "";
    return std::string(
               "\nStrokes gained putting: not shown, no first-putt distance is "
               "recorded (add \"") +
           detail_name(Detail::FirstPutt) + "\" to details in zelko.toml to record it).\n";
  }
  const stats::PuttingFigures& figures = putting.figures;
  std::string text = "\nStrokes gained putting against " + baseline_words(putting.baseline) + " (" +
                     count_text(figures.rounds, "round") + " with first-putt distances):\n";
  text += "  " + left_in("Per round", kLabelWidth) +
          strokes_gained_text(figures.per_round().value_or(0)) + "\n";
  text += "  " + left_in("Season", kLabelWidth) + strokes_gained_text(figures.strokes_gained) +
          " over " + count_text(figures.holes, "hole") + "\n";
  for (std::size_t b = 0; b < stats::kDistanceBands; ++b)
    text += band_line(figures, static_cast<stats::DistanceBand>(b));
  text += "  " + left_in("20 ft and beyond", kLabelWidth);
  text += figures.holes_from_twenty == 0
              ? std::string("no first putt\n")
              : putting_share_text(figures.three_putt_avoidance()) + " without a three-putt (" +
                    count_text(figures.three_putts_from_twenty, "three-putt") + " in " +
                    std::to_string(figures.holes_from_twenty) + ")\n";
  return text;
}

}  // namespace zelko::cli
