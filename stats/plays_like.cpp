#include "stats/plays_like.h"

#include "stats/embedded_tables.h"
#include "stats/table_text.h"

namespace zelko::stats {
namespace {

constexpr int kMostHandicap = 54;
constexpr std::array<double, kGameFigures> kMostValue = {100, 18, 100, 100, 100};
constexpr std::array<const char*, kGameFigures> kColumn = {"putts", "three_putts", "greens",
                                                           "fairways", "scrambling"};
constexpr std::size_t kSourceField = kGameFigures + 1;

std::size_t at(GameFigure figure) {
  return static_cast<std::size_t>(figure);
}

// A value oriented so that more is better.
double goodness(GameFigure figure, double value) {
  return lower_is_better(figure) ? -value : value;
}

}  // namespace

std::string_view game_figure_name(GameFigure figure) {
  static constexpr std::array<std::string_view, kGameFigures> kNames = {
      "putts", "three-putts", "greens in regulation", "fairways hit", "up and down"};
  return kNames[at(figure)];
}

bool lower_is_better(GameFigure figure) {
  return figure == GameFigure::Putts || figure == GameFigure::ThreePutts;
}

HandicapAverages parse_handicap_averages(std::string_view text, const std::string& file_name) {
  TableReader reader(file_name);
  HandicapAverages averages;
  for (const TableRow& row :
       reader.rows(text, "handicap,putts,three_putts,greens,fairways,scrambling,source")) {
    const std::optional<int> handicap = reader.whole_number(row, 0, "handicap", 0, kMostHandicap);
    HandicapAverage average;
    bool complete = handicap.has_value();
    for (const GameFigure figure : kEveryGameFigure) {
      const std::optional<double> value =
          reader.number(row, at(figure) + 1, kColumn[at(figure)], 0, kMostValue[at(figure)]);
      if (value) average.values[at(figure)] = *value;
      complete = complete && value.has_value();
    }
    if (row.fields[kSourceField].empty()) {
      reader.error(row.line, "every row names the source of its figures");
      complete = false;
    }
    if (!complete) continue;
    average.handicap = *handicap;
    average.source = std::string(row.fields[kSourceField]);
    if (!averages.empty() && average.handicap <= averages.back().handicap) {
      reader.error(row.line, "handicaps must rise from row to row");
      continue;
    }
    bool ordered = true;
    for (const GameFigure figure : kEveryGameFigure)
      if (!averages.empty() && goodness(figure, average.values[at(figure)]) >
                                   goodness(figure, averages.back().values[at(figure)])) {
        reader.error(row.line, std::string(kColumn[at(figure)]) +
                                   " is better than at the lower handicap of the row above");
        ordered = false;
      }
    if (ordered) averages.push_back(std::move(average));
  }
  reader.throw_if_failed();
  return averages;
}

const HandicapAverages& built_in_handicap_averages() {
  static const HandicapAverages averages =
      parse_handicap_averages(embedded::kHandicapAverages, "handicap_averages.csv");
  return averages;
}

PlaysLike plays_like(const HandicapAverages& averages, GameFigure figure, double value) {
  PlaysLike like{figure, value, 0, false, false};
  const double good = goodness(figure, value);
  const auto good_at = [&](std::size_t row) {
    return goodness(figure, averages[row].values[at(figure)]);
  };
  if (good >= good_at(0)) {
    like.handicap = averages.front().handicap;
    like.better_than_table = good > good_at(0);
    return like;
  }
  for (std::size_t row = 0; row + 1 < averages.size(); ++row) {
    // good < good_at(row) here, so the rows differ where the value lies between them.
    if (good < good_at(row + 1)) continue;
    const double part = (good_at(row) - good) / (good_at(row) - good_at(row + 1));
    like.handicap =
        averages[row].handicap + part * (averages[row + 1].handicap - averages[row].handicap);
    return like;
  }
  like.handicap = averages.back().handicap;
  like.worse_than_table = true;
  return like;
}

GameProfile game_profile(const HandicapAverages& averages, const GameFigures& figures) {
  GameProfile profile;
  for (const GameFigure figure : kEveryGameFigure)
    if (const std::optional<double>& value = figures[at(figure)])
      profile.figures.push_back(plays_like(averages, figure, *value));
  if (profile.figures.empty()) return profile;
  const PlaysLike* strongest = &profile.figures.front();
  const PlaysLike* weakest = strongest;
  for (const PlaysLike& like : profile.figures) {
    if (like.handicap < strongest->handicap) strongest = &like;
    if (like.handicap > weakest->handicap) weakest = &like;
  }
  profile.strongest = strongest->figure;
  if (profile.figures.size() > 1) profile.weakest = weakest->figure;
  return profile;
}

GameFigures game_figures(const DetailFigures& details) {
  const auto per_round = [](const Average& average) -> std::optional<double> {
    const std::optional<long long> hundredths = average.hundredths();
    if (!hundredths) return std::nullopt;
    return static_cast<double>(*hundredths) / 100;
  };
  const auto percent = [](const Share& share) -> std::optional<double> {
    const std::optional<long long> tenths = share.percent_tenths();
    if (!tenths) return std::nullopt;
    return static_cast<double>(*tenths) / 10;
  };
  GameFigures figures;
  figures[at(GameFigure::Putts)] = per_round(details.putts_per_round);
  figures[at(GameFigure::ThreePutts)] = per_round(details.three_putts_per_round);
  figures[at(GameFigure::Greens)] = percent(details.greens);
  figures[at(GameFigure::Fairways)] = percent(details.fairways_hit);
  figures[at(GameFigure::Scrambling)] = percent(details.scrambling);
  return figures;
}

}  // namespace zelko::stats
