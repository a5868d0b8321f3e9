#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "stats/play_date.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"

namespace zelko::testing {
namespace {

const char* const kEstimateNote =
    "An estimate by the World Handicap System rules, not an official Handicap Index.";

// Hillside: the par of Maple Hollow (72), rating 70.0, slope 113, stroke index odd out and
// even in; Old Course has no rating and slope.
const char* const kToml = R"(golfer = "Ann Putter"

[[course]]
name = "Hillside"
par = [4, 5, 3, 4, 3, 4, 4, 5, 4, 5, 3, 4, 4, 4, 5, 3, 4, 4]
yards = [400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400]
stroke_index = [7, 15, 11, 1, 17, 5, 13, 3, 9, 8, 16, 12, 2, 18, 6, 14, 4, 10]
rating = 70.0
slope = 113

[[course]]
name = "Old Course"
par = [4, 5, 3, 4, 3, 4, 4, 5, 4, 5, 3, 4, 4, 4, 5, 3, 4, 4]
yards = [400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400]
)";

RoundRecord round_at(std::string_view course, int number, std::vector<int> changes_to_par,
                     std::string_view date) {
  RoundRecord record = make_round(1, number, maple_hollow_par(), date);
  record.set_course_name(course);
  for (std::size_t h = 0; h < changes_to_par.size(); h += 2)
    record.holes[static_cast<std::size_t>(changes_to_par[h] - 1)] =
        static_cast<std::int16_t>(changes_to_par[h + 1]);
  int total = 0;
  for (const std::int16_t strokes : record.holes) total += strokes;
  record.total = static_cast<std::int16_t>(total);
  return record;
}

// The worked example of the library's tests: the index after the seven rounds is 5.0, 3.0,
// 4.0, +1.5 (an exceptional score) and +0.5 from the third on.
class HandicapCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_bytes(folder.path() / "zelko.toml", kToml);
    folder.write_year("2023", {round_at("Old Course", 1, {}, "10-01-2023")});
    std::vector<int> fifteen_over;  // one over on holes 1 to 13: 85
    const std::vector<int> par = maple_hollow_par();
    for (int hole = 1; hole <= 13; ++hole) {
      fifteen_over.push_back(hole);
      fifteen_over.push_back(par[static_cast<std::size_t>(hole - 1)] + 1);
    }
    std::vector<int> eighteen_over;
    for (int hole = 1; hole <= 18; ++hole) {
      eighteen_over.push_back(hole);
      eighteen_over.push_back(par[static_cast<std::size_t>(hole - 1)] + 1);
    }
    folder.write_year("2024",
                      {
                          round_at("Hillside", 1, eighteen_over, "04-08-2024"),
                          round_at("Hillside", 2, {3, 9}, "04-01-2024"),
                          round_at("Hillside", 3, fifteen_over, "04-15-2024"),
                          round_at("Hillside", 4, {1, 9}, "04-22-2024"),
                          round_at("Hillside", 5, {4, 8}, "04-29-2024"),
                          round_at("Hillside", 6, {14, 7}, "05-13-2024"),
                          round_at("Hillside", 7, {1, 3, 4, 3, 6, 3, 7, 3, 9, 3}, "05-06-2024"),
                      });
  }
  ZelkoRun handicap(std::vector<std::string> args) const {
    args.insert(args.begin(), {"-C", folder.dir(), "handicap"});
    return run_zelko(args);
  }
  CliFolder folder;
};

TEST_F(HandicapCommandTest, TextGivesTheIndexAsAnEstimateAndWhy) {
  const ZelkoRun run = handicap({});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "Estimated Handicap Index: +0.5\n");
  for (const char* line :
       {kEstimateNote, "The playing conditions calculation is taken as 0 for every round.\n",
        "The average of the lowest 2 of the 7 most recent differentials: -0.5, an index\n"
        "of +0.5.\n",
        "The record holds 7 differentials: the next round adds one, and none drops out\n"
        "before there are 20.\n",
        "The 7 most recent score differentials, * the 2 counted:\n",
        "  Date       Course               Gross Adjusted Handicap Differential Counts\n",
        // 9 on the par 3 before an index: par + 5. Counts 1.0 less after the exceptional
        // score of 05-06-2024.
        "  04-01-2024 Hillside                78       77        -          7.0    6.0\n"
        "    cut by par + 5: hole 3 from 9 to 8\n",
        // Course handicap 3 at 5.0: no stroke on hole 1 (stroke index 7), so 4 + 2.
        "* 04-22-2024 Hillside                77       74        3          4.0    3.0\n"
        "    cut by net double bogey: hole 1 from 9 to 6\n",
        // -3.0 is 7.00 below 4.0: 1.0 off the six differentials there were.
        "* 05-06-2024 Hillside                67       67        2         -3.0   -4.0\n"
        "    exceptional score: 7.00 below the index 4.0 in force, so 1.0 off each of the\n"
        "    6 most recent differentials then\n",
        // Plus 3 at +1.5 (-1.5 - 2.0 = -3.5, half up to -3): a stroke given back on
        // stroke index 18, hole 14: 4 + 2 - 1.
        "  05-13-2024 Hillside                75       73       +3          3.0    3.0\n"
        "    cut by net double bogey: hole 14 from 7 to 5\n",
        "  Hillside             rating 70.0, slope 113:   +2\n",
        "  the course has no rating and slope: 1 round\n"
        "    2023 round 1 (10-01-2023, Old Course)\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST_F(HandicapCommandTest, JsonHasTheSameFiguresAndTheNote) {
  const ZelkoRun run = handicap({"--json", "--history"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["estimate"], kEstimateNote);
  EXPECT_EQ(json["playing_conditions"], 0);
  EXPECT_EQ(json["index"], -0.5);
  EXPECT_EQ(json["index_text"], "+0.5");
  EXPECT_EQ(json["calculation"], nlohmann::json::parse(R"({"differentials": 7,
      "lowest_used": 2, "average": -0.5, "adjustment": 0.0})"));
  EXPECT_TRUE(json["low_index"].is_null());
  EXPECT_TRUE(json["cap"].is_null());
  EXPECT_TRUE(json["next_to_drop"].is_null());
  ASSERT_EQ(json["differentials"].size(), 7u);
  std::vector<int> counted;
  for (const auto& entry : json["differentials"])
    if (entry["counted"]) counted.push_back(entry["round"]);
  EXPECT_EQ(counted, (std::vector<int>{4, 7}));
  const nlohmann::json& first = json["differentials"][0];  // 04-01-2024
  EXPECT_EQ(first["gross"], 78);
  EXPECT_EQ(first["adjusted_gross"], 77);
  EXPECT_EQ(
      first["cut_holes"],
      nlohmann::json::parse(R"([{"hole": 3, "strokes": 9, "counts": 8, "rule": "par + 5"}])"));
  EXPECT_TRUE(first["exceptional"].is_null());
  const nlohmann::json& exceptional = json["differentials"][5];  // 05-06-2024
  EXPECT_EQ(exceptional["exceptional"], nlohmann::json::parse(R"({"below_index": 7.0,
      "reduction": 1.0, "differentials_reduced": 6})"));
  EXPECT_EQ(exceptional["index_after_text"], "+1.5");
  const nlohmann::json& last = json["differentials"][6];
  EXPECT_EQ(last["course_handicap"], -3);
  EXPECT_EQ(last["course_handicap_text"], "+3");
  EXPECT_EQ(json["course_handicaps"], nlohmann::json::parse(R"([{"course": "Hillside",
      "rating": 70.0, "slope": 113, "course_handicap": -2, "course_handicap_text": "+2"}])"));
  EXPECT_EQ(json["excluded"][0]["reason"], "the course has no rating and slope");
  std::vector<nlohmann::json> index_after;
  for (const auto& entry : json["history"]) index_after.push_back(entry["index_after"]);
  EXPECT_EQ(nlohmann::json(index_after),
            nlohmann::json::parse("[null, null, 5.0, 3.0, 4.0, -1.5, -0.5]"));
}

TEST_F(HandicapCommandTest, HistoryShowsTheIndexAfterEveryRoundWithAChartOverTime) {
  const ZelkoRun run = handicap({"--history"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line :
       {"Date       Course               Gross Adjusted Handicap Differential Index\n",
        "04-01-2024 Hillside                78       77        -          7.0     -\n"
        "    cut by par + 5: hole 3 from 9 to 8\n",
        "04-15-2024 Hillside                85       85        -         15.0   5.0\n",
        "05-06-2024 Hillside                67       67        2         -3.0  +1.5\n"
        "    exceptional score: 7.00 below the index 4.0 in force, so 1.0 off each of the\n",
        kEstimateNote})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  // From +1.5 to 5.0 over 10 rows: 0.8 a row from -3.0, so rows end at -2.2 ... 5.0, the
  // middle one at 1.8. The days 04-15-2024 (the first index) to 05-13-2024, a column each.
  const char* const axis =
      "    └┬───────────────────────────┬\n"
      "     04-15-2024         05-13-2024\n";
  for (const char* text : {" 5.0┤█", " 1.8┤", "+2.2┤█", axis, "a column for each day"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
}

std::size_t widest_line(const std::string& text) {
  std::size_t widest = 0;
  std::size_t width = 0;
  for (const char c : text) {
    if (c == '\n') {
      widest = std::max(widest, width);
      width = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++width;
    }
  }
  return std::max(widest, width);
}

// The lines joined into one, so that a sentence is found however it was wrapped.
std::string joined(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

// Flatland: rating 72.0 and slope 113 on a par of 72, so a differential is the score less
// 72 and the course handicap the index rounded. Twenty rounds of 82 a week apart from
// 01-07-2024 (indexes 8.0 after the third, 01-21-2024, then 9.0, 10.0, 9.0 and 10.0), then
// rounds of 102 (three over on stroke index 1 to 10, each receiving a stroke at 10 or more,
// so nothing is cut) that push the calculated index past the low index of 8.0.
class HandicapCapTest : public ::testing::Test {
 protected:
  void write_rounds(int count) {
    write_bytes(folder.path() / "zelko.toml", kFlatlandToml);
    const std::vector<int> par = maple_hollow_par();
    std::vector<int> ten_over;
    for (int hole = 1; hole <= 10; ++hole)
      ten_over.insert(ten_over.end(), {hole, par[static_cast<std::size_t>(hole - 1)] + 1});
    std::vector<int> thirty_over;
    for (int hole : {1, 4, 6, 8, 9, 10, 13, 15, 17, 18})
      thirty_over.insert(thirty_over.end(), {hole, par[static_cast<std::size_t>(hole - 1)] + 3});
    const long first = *stats::play_day("01-07-2024");
    std::vector<RoundRecord> records;
    for (int n = 1; n <= count; ++n)
      records.push_back(round_at("Flatland", n, n <= 20 ? ten_over : thirty_over,
                                 stats::date_text(first + 7L * (n - 1))));
    folder.write_year("2024", records);
  }
  ZelkoRun handicap(std::vector<std::string> args) const {
    args.insert(args.begin(), {"-C", folder.dir(), "handicap"});
    return run_zelko(args);
  }
  CliFolder folder;
};

TEST_F(HandicapCapTest, TheSoftCapWithTheLowIndexItsDateAndTheArithmetic) {
  // Round 33 (08-18-2024): rounds 14 to 33 hold 7 of 10.0, so the lowest 8 average 12.5.
  write_rounds(33);
  const ZelkoRun run = handicap({"--history"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\nEstimated Handicap Index: 11.8\n"), std::string::npos) << run.out;
  const std::string text = joined(run.out);
  for (const char* sentence : {
           "The average of the lowest 8 of the 20 most recent differentials: 12.5.",
           // The previous round was played 08-11-2024; 365 days before it is 08-12-2023.
           "Low index 8.0, calculated after the round of 01-21-2024 at Flatland: the lowest of "
           "the indexes calculated from 08-12-2023 to 08-11-2024, the day of the most recent "
           "previous round.",
           "Soft cap: 12.5 is 4.5 above the low index 8.0, more than 3.0, so only half of the 1.5 "
           "beyond 3.0 counts: 8.0 + 3.0 + 0.8 = 11.8.",
           // Round 14, 04-07-2024, one of the seven 10.0s among the lowest 8.
           "The next round drops the oldest of the 20 out of the record: the differential of "
           "04-07-2024 at Flatland (10.0, counted).",
       })
    EXPECT_NE(text.find(sentence), std::string::npos) << sentence << "\n" << run.out;
  EXPECT_NE(run.out.find("08-11-2024 Flatland               102      102       10         30.0"
                         "  10.0\n"
                         "08-18-2024 Flatland               102      102       10         30.0"
                         "  11.8 soft\n"),
            std::string::npos)
      << run.out;
  EXPECT_LE(widest_line(run.out), 80u) << run.out;
}

TEST_F(HandicapCapTest, TheHardCapAndTheSameFactsInJson) {
  // Round 35 (09-01-2024): 5 of 10.0 and 3 of 30.0, 17.5; the soft cap gives 8.0 + 3.0 +
  // 6.5 / 2 (3.25, to 3.3) = 14.3, the hard cap 13.0.
  write_rounds(35);
  const ZelkoRun run = handicap({});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(joined(run.out).find(
                "Hard cap: 17.5 is 9.5 above the low index 8.0; the soft cap, where half of the "
                "6.5 beyond 3.0 counts: 8.0 + 3.0 + 3.3 = 14.3, would leave it more than 5.0 "
                "above, so it is 8.0 + 5.0 = 13.0."),
            std::string::npos)
      << run.out;
  EXPECT_LE(widest_line(run.out), 80u) << run.out;

  const ZelkoRun json_run = handicap({"--json", "--history"});
  ASSERT_EQ(json_run.status, 0) << json_run.err;
  const nlohmann::json json = nlohmann::json::parse(json_run.out);
  EXPECT_EQ(json["index"], 13.0);
  EXPECT_EQ(json["calculated"], 17.5);
  EXPECT_EQ(json["low_index"], 8.0);
  EXPECT_EQ(json["low_index_text"], "8.0");
  EXPECT_EQ(json["low_index_after"]["date"], "01-21-2024");
  // The previous round: 08-25-2024.
  EXPECT_EQ(json["low_index_days"], nlohmann::json::parse(R"({"from": "08-26-2023",
      "to": "08-25-2024"})"));
  EXPECT_EQ(json["cap"], "hard");
  EXPECT_EQ(json["soft_cap_gives"], 14.3);
  EXPECT_EQ(json["limited"], false);
  // Round 16, 04-21-2024.
  EXPECT_EQ(json["next_to_drop"]["date"], "04-21-2024");
  EXPECT_EQ(json["next_to_drop"]["counted"], true);
  std::vector<nlohmann::json> caps;
  for (std::size_t i = 32; i < 35; ++i) caps.push_back(json["history"][i]["cap"]);
  EXPECT_EQ(nlohmann::json(caps), nlohmann::json::parse(R"(["soft", "soft", "hard"])"));
}

TEST(HandicapCommandUnratedTest, WithoutRatingsItSaysWhichKeysToAdd) {
  CliFolder folder;
  folder.write_year("1990", {make_round(1, 1, maple_hollow_par(), "04-01-1990"),
                             make_round(2, 2, maple_hollow_par(), "04-02-1990")});
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "handicap"});
  EXPECT_EQ(run.status, 0) << run.err;
  for (const char* text : {"No estimated Handicap Index.\n", kEstimateNote,
                           "Add to each [[course]] of zelko.toml its rating and slope",
                           "stroke_index", "the course has no rating and slope: 2 rounds\n"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
}

// Hillside from one tee whose front nine is rated 35.0 / 113: three 82s (differential 12.0,
// index 10.0), then two front nines of 38 (the fourth and sixth holes one over).
class HandicapNineHoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string toml = kToml;
    toml.erase(toml.find("rating = 70.0\nslope = 113\n"), 25);
    toml.insert(toml.find("\n[[course]]\nname = \"Old Course\""),
                "\n[[course.tee]]\nname = \"White\"\nrating = 70.0\nslope = 113\n"
                "front_rating = 35.0\nfront_slope = 113\n");
    write_bytes(folder.path() / "zelko.toml", toml);
    const std::vector<int> par = maple_hollow_par();
    std::vector<int> ten_over;
    for (int hole = 1; hole <= 10; ++hole) {
      ten_over.push_back(hole);
      ten_over.push_back(par[static_cast<std::size_t>(hole - 1)] + 1);
    }
    std::vector<int> front_nine = {4, 5, 6, 5};
    for (int hole = 10; hole <= 18; ++hole) {
      front_nine.push_back(hole);
      front_nine.push_back(0);
    }
    folder.write_year("2024", {round_at("Hillside", 1, ten_over, "04-01-2024"),
                               round_at("Hillside", 2, ten_over, "04-02-2024"),
                               round_at("Hillside", 3, ten_over, "04-03-2024"),
                               round_at("Hillside", 4, front_nine, "04-04-2024"),
                               round_at("Hillside", 5, front_nine, "04-05-2024")});
  }
  CliFolder folder;
};

TEST_F(HandicapNineHoleTest, ANineCountsWithTheExpectedOtherNineMarkedAsAnEstimate) {
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "handicap", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  const nlohmann::json& fourth = json["differentials"][3];
  // 113 / 113 x (38 - 35.0) + 0.52 x 10.0 + 1.2 = 9.4
  EXPECT_EQ(fourth["differential"], 9.4) << fourth;
  EXPECT_EQ(fourth["nine_holes"]["expected_other_nine"], 6.4) << fourth;
  EXPECT_EQ(fourth["nine_holes"]["estimate"], true) << fourth;
  EXPECT_FALSE(json["differentials"][0].contains("nine_holes"));

  const ZelkoRun text = run_zelko({"-C", folder.dir(), "handicap"});
  EXPECT_NE(text.out.find("    nine holes, + 6.4 expected for the other nine, an estimate\n"),
            std::string::npos)
      << text.out;
}

TEST_F(HandicapNineHoleTest, TheOlderRuleCombinesTwoNines) {
  const ZelkoRun run =
      run_zelko({"-C", folder.dir(), "handicap", "--nine-hole", "combine", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  ASSERT_EQ(json["differentials"].size(), 4u) << json["differentials"];
  const nlohmann::json& pair = json["differentials"][3];
  // 113 / 113 x (76 - 70.0)
  EXPECT_EQ(pair["differential"], 6.0) << pair;
  EXPECT_EQ(pair["nine_holes"]["rule"], "combine") << pair;
  const ZelkoRun wrong = run_zelko({"-C", folder.dir(), "handicap", "--nine-hole", "half"});
  EXPECT_EQ(wrong.status, 64) << wrong.err;
}

TEST_F(HandicapNineHoleTest, StatsGiveNetScoresWithTheIndexInForceOnTheDay) {
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "stats", "--year", "2024"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The fourth round at 10.0: course handicap 8, 4 on the nine (holes 4, 8, 6 and 1): net 34,
  // 20 points. The fifth at 8.4: 6, 3 on the nine: net 35, 19 points. The first three have
  // no index before them.
  EXPECT_NE(run.out.find("\nNet scores and Stableford points, with the index in force on the "
                         "day:\n"
                         "  Nine-hole rounds      2 rounds, average net 34.5, 19.5 points\n"
                         "  No net score for 3 rounds: no handicap index in force on the day\n"),
            std::string::npos)
      << run.out;
}

TEST(HandicapCommandUnratedTest, AFolderWithoutYearFilesHasNoRounds) {
  TempFolder folder;
  const ZelkoRun run = run_zelko({"-C", folder.path().string(), "handicap"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string("No estimated Handicap Index.\n") + kEstimateNote +
                         "\nNo rounds in the year files of this folder.\n");
}

}  // namespace
}  // namespace zelko::testing
