#include "stats/plays_like.h"

#include <gtest/gtest.h>

#include "stats/table_text.h"

namespace zelko::stats::testing {
namespace {

constexpr std::string_view kTable =
    "# a small table\n"
    "handicap,putts,three_putts,greens,fairways,scrambling,source\n"
    "0,30,0.5,60,60,50,a\n"
    "10,32,1.5,40,50,30,b\n"
    "20,34,2.5,20,40,10,c\n";

const HandicapAverages& table() {
  static const HandicapAverages averages = parse_handicap_averages(kTable, "table.csv");
  return averages;
}

std::vector<std::string> errors_of(std::string_view text) {
  try {
    parse_handicap_averages(text, "table.csv");
  } catch (const TableError& error) {
    return error.lines();
  }
  return {};
}

TEST(PlaysLike, TheHandicapWhoseAverageTheFigureMatches) {
  struct Case {
    GameFigure figure;
    double value;
    double handicap;
    bool better, worse;
  };
  const Case cases[] = {
      {GameFigure::Putts, 31, 5, false, false},    {GameFigure::Putts, 33.5, 17.5, false, false},
      {GameFigure::Putts, 32, 10, false, false},   {GameFigure::Putts, 29, 0, true, false},
      {GameFigure::Putts, 35, 20, false, true},    {GameFigure::ThreePutts, 2.0, 15, false, false},
      {GameFigure::Greens, 45, 7.5, false, false}, {GameFigure::Greens, 60, 0, false, false},
      {GameFigure::Greens, 15, 20, false, true},   {GameFigure::Scrambling, 25, 12.5, false, false},
      {GameFigure::Fairways, 65, 0, true, false},
  };
  for (const Case& c : cases) {
    const PlaysLike like = plays_like(table(), c.figure, c.value);
    EXPECT_DOUBLE_EQ(like.handicap, c.handicap) << game_figure_name(c.figure) << " " << c.value;
    EXPECT_EQ(like.better_than_table, c.better) << game_figure_name(c.figure) << " " << c.value;
    EXPECT_EQ(like.worse_than_table, c.worse) << game_figure_name(c.figure) << " " << c.value;
  }
}

TEST(GameProfile, StrongestAndWeakestOfTheKnownFigures) {
  GameFigures figures;
  figures[static_cast<std::size_t>(GameFigure::Putts)] = 31;     // like a 5
  figures[static_cast<std::size_t>(GameFigure::Greens)] = 30;    // like a 15
  figures[static_cast<std::size_t>(GameFigure::Fairways)] = 58;  // like a 2
  const GameProfile profile = game_profile(table(), figures);
  ASSERT_EQ(profile.figures.size(), 3u);
  EXPECT_EQ(profile.figures[1].figure, GameFigure::Greens);
  EXPECT_EQ(profile.strongest, GameFigure::Fairways);
  EXPECT_EQ(profile.weakest, GameFigure::Greens);

  GameFigures one;
  one[static_cast<std::size_t>(GameFigure::Scrambling)] = 40;
  EXPECT_EQ(game_profile(table(), one).strongest, GameFigure::Scrambling);
  EXPECT_FALSE(game_profile(table(), one).weakest);
  EXPECT_FALSE(game_profile(table(), GameFigures{}).strongest);
}

TEST(HandicapAverages, BuiltInTableCoversTheUsualHandicapsWithSources) {
  const HandicapAverages& averages = built_in_handicap_averages();
  for (const int handicap : {0, 5, 10, 15, 20, 25})
    EXPECT_TRUE(std::any_of(averages.begin(), averages.end(), [&](const HandicapAverage& row) {
      return row.handicap == handicap;
    })) << handicap;
  for (const HandicapAverage& row : averages) EXPECT_FALSE(row.source.empty()) << row.handicap;
}

TEST(HandicapAverages, ErrorsNameFileAndLine) {
  const std::vector<std::string> expected = {
      "table.csv:4: handicaps must rise from row to row",
      "table.csv:5: greens is better than at the lower handicap of the row above",
      "table.csv:6: every row names the source of its figures",
      "table.csv:7: handicap must be a whole number from 0 to 54, not \"60\"",
  };
  EXPECT_EQ(errors_of("handicap,putts,three_putts,greens,fairways,scrambling,source\n"
                      "5,30,1,50,50,40,a\n"
                      "# the same handicap again\n"
                      "5,31,1,50,50,40,b\n"
                      "10,31,1,55,50,40,c\n"
                      "10,31,1,45,50,40,\n"
                      "60,40,3,10,30,10,d\n"),
            expected);
}

}  // namespace
}  // namespace zelko::stats::testing
