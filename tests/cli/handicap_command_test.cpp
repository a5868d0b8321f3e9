#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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
       {kEstimateNote, "The average of the lowest 2 of the 7 most recent differentials: -0.5.",
        "  *  05-06-2024  Hillside                   67          -3.0  counts "
        "-4.0 (exceptional scores)",
        "  *  04-22-2024  Hillside                   74           4.0  counts "
        "3.0 (exceptional scores)",
        "     05-13-2024  Hillside                   73           3.0\n",
        "  Hillside             rating 70.0, slope 113:   -2",
        "  the course has no rating and slope: 1 round\n"
        "    2023 round 1 (10-01-2023, Old Course)\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST_F(HandicapCommandTest, JsonHasTheSameFiguresAndTheNote) {
  const ZelkoRun run = handicap({"--json", "--history"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["estimate"], kEstimateNote);
  EXPECT_EQ(json["index"], -0.5);
  EXPECT_EQ(json["index_text"], "+0.5");
  ASSERT_EQ(json["differentials"].size(), 7u);
  std::vector<int> counted;
  for (const auto& entry : json["differentials"])
    if (entry["counted"]) counted.push_back(entry["round"]);
  EXPECT_EQ(counted, (std::vector<int>{4, 7}));
  EXPECT_EQ(json["course_handicaps"], nlohmann::json::parse(R"([{"course": "Hillside",
      "rating": 70.0, "slope": 113, "course_handicap": -2}])"));
  EXPECT_EQ(json["excluded"][0]["reason"], "the course has no rating and slope");
  std::vector<nlohmann::json> index_after;
  for (const auto& entry : json["history"]) index_after.push_back(entry["index_after"]);
  EXPECT_EQ(nlohmann::json(index_after),
            nlohmann::json::parse("[null, null, 5.0, 3.0, 4.0, -1.5, -0.5]"));
}

TEST_F(HandicapCommandTest, HistoryShowsTheIndexAfterEveryRoundWithAChart) {
  const ZelkoRun run = handicap({"--history"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line :
       {"     04-01-2024  Hillside                   77           7.0      -\n",
        "     04-15-2024  Hillside                   85          15.0    5.0\n",
        "     05-06-2024  Hillside                   67          -3.0   +1.5\n", kEstimateNote})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  EXPECT_NE(run.out.find(" 5.0┤"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("└───────\n"), std::string::npos) << run.out;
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

TEST(HandicapCommandUnratedTest, AFolderWithoutYearFilesHasNoRounds) {
  TempFolder folder;
  const ZelkoRun run = run_zelko({"-C", folder.path().string(), "handicap"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string("No estimated Handicap Index.\n") + kEstimateNote +
                         "\nNo rounds in the year files of this folder.\n");
}

}  // namespace
}  // namespace zelko::testing
