#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stats/detail_stats.h"

namespace zelko::stats {

// The golfer's figures against what golfers of each handicap average: "putting like a 12,
// driving like a 6".

enum class GameFigure { Putts, ThreePutts, Greens, Fairways, Scrambling };
constexpr std::size_t kGameFigures = 5;
constexpr std::array<GameFigure, kGameFigures> kEveryGameFigure = {
    GameFigure::Putts, GameFigure::ThreePutts, GameFigure::Greens, GameFigure::Fairways,
    GameFigure::Scrambling};

// "putts", "three-putts", "greens in regulation", "fairways hit", "up and down".
std::string_view game_figure_name(GameFigure figure);
// Whether a lower value is the better one (putts and three-putts per round).
bool lower_is_better(GameFigure figure);

struct HandicapAverage {
  int handicap = 0;
  // Per 18 holes: putts, three-putts; in percent: greens in regulation, fairways hit, up and
  // down. By GameFigure.
  std::array<double, kGameFigures> values{};
  std::string source;
};

// Rows of rising handicaps, each figure no better than the row before.
using HandicapAverages = std::vector<HandicapAverage>;

// A table of the form "handicap,putts,three_putts,greens,fairways,scrambling,source": the
// handicap a whole number from 0 to 54, rising from row to row; putts 0 to 100 and
// three-putts 0 to 18 per round, the rest percentages, none better than in the row above;
// a source in every row. Throws TableError ("FILE:LINE: message" for each fault).
HandicapAverages parse_handicap_averages(std::string_view text, const std::string& file_name);

// The project's own table (stats/tables/handicap_averages.csv).
const HandicapAverages& built_in_handicap_averages();

struct PlaysLike {
  GameFigure figure = GameFigure::Putts;
  double value = 0;
  double handicap = 0;  // taken linearly between the rows the value lies between
  // The value is better than the first row's (handicap is that row's) or worse than the
  // last's (handicap is that one's): "like a 0 or better", "like a 30 or worse".
  bool better_than_table = false;
  bool worse_than_table = false;
};

// The handicap whose average a value matches.
PlaysLike plays_like(const HandicapAverages& averages, GameFigure figure, double value);

// The golfer's figures, each when known, by GameFigure.
using GameFigures = std::array<std::optional<double>, kGameFigures>;

struct GameProfile {
  std::vector<PlaysLike> figures;       // of the known figures, in GameFigure order
  std::optional<GameFigure> strongest;  // the lowest handicap matched (the first of equals)
  std::optional<GameFigure> weakest;    // the highest; only with two figures or more
};
GameProfile game_profile(const HandicapAverages& averages, const GameFigures& figures);

// The golfer's figures from what the hole details say: each where its details are recorded.
GameFigures game_figures(const DetailFigures& details);

}  // namespace zelko::stats
