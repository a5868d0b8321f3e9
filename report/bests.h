#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/json_out.h"
#include "report/season_report.h"
#include "stats/inputs.h"

// The golfer's personal bests over the rounds of a season report: the figures the season
// page, zelko stats --bests and their JSON show, each with the round that set it.
namespace zelko::report {

struct PersonalBest {
  std::string_view key;    // its JSON name: "best_18"
  std::string_view title;  // "Best 18 holes"
  int figure = 0;
  std::string_view unit;  // after the figure, one of it: "putt"; empty for strokes
  std::string note;       // which part of the round: "front nine", "holes 3 to 9"
  stats::PlayedRound round;

  // "71", "29 putts", "1 birdie".
  std::string figure_text() const;
};

// In this order, each only when some round sets it: the best 18-hole score and the best
// nine (a nine of any round), the fewest putts (an 18-hole round with putts on every hole),
// the most greens in regulation and the most birdies in a round, the longest run of holes
// at par or better within a round, and the first 18-hole round under 100, 90 and 80 in date
// order. A tie goes to the round that set the figure first, in date order. Figures against
// par count only rounds at a course of the folder.
std::vector<PersonalBest> personal_bests(const SeasonReport& report);

// {"bests": [{"key": ..., "title": ..., "figure": ..., "unit": ..., "note": ..., "round":
// {...}}, ...]}, the round in its short form.
void to_json(const std::vector<PersonalBest>& bests, const JsonSink& sink);

}  // namespace zelko::report
