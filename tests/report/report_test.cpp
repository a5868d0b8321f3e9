// The report layer on a small folder: the order of the rounds list, a scorecard with its
// tee and details (and details that belong to another round), the charts' columns, and the
// JSON of a scorecard.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config.h"
#include "data/data_file_error.h"
#include "data/details_file.h"
#include "report/chart_series.h"
#include "report/rounds_report.h"
#include "report/scorecard_report.h"
#include "report/season_report.h"
#include "tests/support/files.h"

namespace zelko::report {
namespace {

using testing::TempFolder;

std::string eighteen(int value) {
  std::string list = "[";
  for (int i = 0; i < 18; ++i) list += (i ? "," : "") + std::to_string(value);
  return list + "]";
}

// "Pine": par 4 and 400 yards on every hole, two tees: White (the course's yards) and Red
// (300 yards a hole).
const std::string kToml = "golfer = \"Ann\"\n[[course]]\nname = \"Pine\"\npar = " + eighteen(4) +
                          "\nyards = " + eighteen(400) +
                          "\n[[course.tee]]\nname = \"White\"\nrating = 70.1\nslope = 125\n"
                          "[[course.tee]]\nname = \"Red\"\nrating = 68.0\nslope = 118\nyards = " +
                          eighteen(300) + "\n";

RoundRecord pine_round(int number, const std::vector<int>& holes, std::string_view date) {
  RoundRecord record = testing::make_round(1, number, holes, date);
  record.set_course_name("Pine");
  return record;
}

std::vector<int> front_nine_only(int strokes) {
  std::vector<int> holes(18, 0);
  for (int h = 0; h < 9; ++h) holes[static_cast<std::size_t>(h)] = strokes;
  return holes;
}

// 1990: 1 on 04-08 (90), 2 on 04-01 (72), 3 undated, a front nine of 36, 4 on 05-01 (72).
class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::write_bytes(folder.path() / "zelko.toml", kToml);
    rounds = {pine_round(1, std::vector<int>(18, 5), "04-08-1990"),
              pine_round(2, std::vector<int>(18, 4), "04-01-1990"),
              pine_round(3, front_nine_only(4), "someday"),
              pine_round(4, std::vector<int>(18, 4), "05-01-1990")};
    testing::write_records(folder.path() / "1990.GLF", rounds);
    config = load_config(folder.path());
  }
  std::filesystem::path side_file() const { return folder.path() / "1990.GLX"; }

  TempFolder folder;
  std::vector<RoundRecord> rounds;
  Config config;
};

TEST_F(ReportTest, RoundsNewestFirstAnUndatedOneOnTheDayOfTheRoundBefore) {
  const RoundsReport report =
      build_rounds_report(LoadedFolder(folder.path(), config), {"1990"}, {});
  ASSERT_EQ(report.rounds.size(), 4u);
  // Days: 04-08, 04-01, 04-01 (undated, after round 2), 05-01; the later in the file first
  // among equal days.
  EXPECT_EQ(newest_first(report), (std::vector<std::size_t>{3, 0, 2, 1}));
  EXPECT_EQ(report.golfer, "Ann");
}

TEST_F(ReportTest, RoundsCarryTheirDetailsAndASideFileThatCannotBeUsedHidesNone) {
  RoundDetails details;
  details.tee = 2;
  details.hole(1).putts = 2;
  write_round_details(side_file(), 2, rounds[1], details);
  const RoundsReport found = build_rounds_report(LoadedFolder(folder.path(), config), {"1990"}, {});
  EXPECT_TRUE(found.details_shown);  // zelko.toml names tees
  EXPECT_FALSE(found.deleted_shown);
  EXPECT_TRUE(found.side_file_problems.empty());
  ASSERT_EQ(found.rounds.size(), 4u);
  ASSERT_TRUE(found.rounds[1].details);
  EXPECT_EQ(found.rounds[1].details->tee, "Red");
  EXPECT_EQ(found.rounds[1].details->recorded.hole(1).putts, 2);
  ASSERT_TRUE(found.rounds[0].details);
  EXPECT_EQ(found.rounds[0].details->tee, "");
  EXPECT_FALSE(found.rounds[0].deleted);

  testing::write_bytes(side_file(), std::string(40, 'x'));
  const RoundsReport unusable =
      build_rounds_report(LoadedFolder(folder.path(), config), {"1990"}, {});
  ASSERT_EQ(unusable.rounds.size(), 4u);
  ASSERT_EQ(unusable.side_file_problems.size(), 1u);
  EXPECT_EQ(unusable.side_file_problems[0].file_name, "1990.GLX");
  ASSERT_TRUE(unusable.rounds[1].details);
  EXPECT_EQ(unusable.rounds[1].details->tee, "");
  EXPECT_FALSE(unusable.rounds[1].details->recorded.hole(1).putts);
}

TEST_F(ReportTest, AScorecardShowsItsTeeWithTheTeesYardsAndItsDetails) {
  RoundDetails details;
  details.tee = 2;
  details.hole(1).putts = 2;
  details.hole(1).fairway = Fairway::Left;
  details.hole(1).penalties = 1;
  write_round_details(side_file(), 2, rounds[1], details);

  const ScorecardReport card = build_scorecard(LoadedFolder(folder.path(), config), "1990", 2);
  EXPECT_EQ(card.details_status, DetailsStatus::Found);
  ASSERT_TRUE(card.tee);
  EXPECT_EQ(card.tee->name, "Red");
  EXPECT_EQ(card.tee_number, 2);
  EXPECT_EQ(card.yards[17], 300);
  EXPECT_EQ(card.front_yards, 2700);  // 9 holes of 300
  EXPECT_EQ(card.total_yards, 5400);
  EXPECT_EQ(card.total_par, 72);

  const nlohmann::json json = nlohmann::json::parse(to_json(card));
  EXPECT_EQ(json["tee"], "Red");
  EXPECT_EQ(json["total"], 72);
  EXPECT_EQ(json["details"]["putts"][0], 2);
  EXPECT_TRUE(json["details"]["putts"][1].is_null());  // not recorded, which is not 0
  EXPECT_EQ(json["details"]["fairways"][0], "left");
  EXPECT_EQ(json["details"]["penalties"][0], 1);
  EXPECT_TRUE(json["details"]["bunkers"][0].is_null());
  EXPECT_EQ(json["details"]["putts"].size(), 18u);
}

TEST_F(ReportTest, DetailsOfAnotherRoundAreNeverShown) {
  RoundDetails details;
  details.tee = 2;
  details.hole(1).putts = 1;
  // Written as record 1 but for round 4's record: another date, so another fingerprint.
  write_round_details(side_file(), 1, rounds[3], details);

  const ScorecardReport card = build_scorecard(LoadedFolder(folder.path(), config), "1990", 1);
  EXPECT_EQ(card.details_status, DetailsStatus::OtherRound);
  EXPECT_FALSE(card.details);
  EXPECT_FALSE(card.tee);
  EXPECT_EQ(card.total_yards, 7200);  // the course's own yards
  EXPECT_TRUE(nlohmann::json::parse(to_json(card))["details"].is_null());
}

TEST_F(ReportTest, ANineHoleRoundAndARecordThatIsNotThere) {
  const ScorecardReport card = build_scorecard(LoadedFolder(folder.path(), config), "1990", 3);
  EXPECT_EQ(card.played, HolesPlayed::FrontNine);
  EXPECT_EQ(card.details_status, DetailsStatus::NoFile);
  try {
    build_scorecard(LoadedFolder(folder.path(), config), "1990", 5);
    FAIL() << "no record 5";
  } catch (const DataFileError& error) {
    EXPECT_EQ(error.fault(), FileFault::NoSuchRecord);
    EXPECT_STREQ(error.what(), "1990.GLF has no record 5 (it has 4)");
    EXPECT_EQ(error.record(), 5);
    EXPECT_EQ(error.year(), "1990");
  }
}

TEST_F(ReportTest, TheTrendChartTakesTheNewestRoundsOfEighteenHoles) {
  const SeasonReport season =
      build_season_report(LoadedFolder(folder.path(), config), {"1990"}, std::nullopt);
  // In date order 72 (04-01), 90 (04-08), 72 (05-01); the nine-hole round is not in it.
  const ChartSeries series = trend_series(season.trend, 2);
  EXPECT_EQ(series.all, 3u);
  EXPECT_EQ(series.first, 1u);
  ASSERT_EQ(series.columns.size(), 2u);
  EXPECT_EQ(series.columns[0].label, "04-08-1990");
  EXPECT_EQ(series.columns[0].bar, 90.0);
  EXPECT_EQ(series.columns[1].label, "05-01-1990");
  EXPECT_EQ(series.columns[1].bar, 72.0);
  EXPECT_FALSE(series.columns[1].line);  // five rounds make the first average
}

}  // namespace
}  // namespace zelko::report
