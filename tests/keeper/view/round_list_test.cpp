#include "keeper/view/round_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cp437.h"
#include "keeper/view/view_scores.h"
#include "tests/support/harness.h"
#include "tests/support/keys.h"

namespace zelko {
namespace {

using testing::every_hole;
using testing::Harness;
using testing::make_round;
using testing::view_round_keys;
using testing::write_records;

// A round whose eighteen holes are all `score`, so its total is 18 times that.
RoundRecord round_at(int course, int number, int score = 4) {
  return make_round(course, number, every_hole(score));
}

// Rounds 1 to count, all at course 1, each numbered as its record.
std::vector<RoundRecord> rounds_at_course_one(int count) {
  std::vector<RoundRecord> rounds;
  for (int n = 1; n <= count; ++n) rounds.push_back(round_at(1, n));
  return rounds;
}

class RoundListTest : public ::testing::Test {
 protected:
  void SetUp() override { h.use_year("1991"); }

  // The file is written after the year file was opened: the action must see it anyway.
  void with_rounds(const std::vector<RoundRecord>& rounds) { write_records(h.year_file(), rounds); }

  // Draws the list of course 1 as the action does after its course prompt.
  long list_course_one() {
    reopen_year_file(h.keeper);
    return draw_round_list(h.keeper, 1);
  }

  // One listed cell, 24 columns from its column c: the number's sign position at c, the
  // date at c + 5, the total's sign position at c + 18, then blanks.
  std::string listed_cell(int number, const std::string& date, int total) const {
    const std::string number_text = " " + std::to_string(number) + " ";
    std::string cell = number_text + blanks(5 - static_cast<int>(number_text.size())) + date;
    cell += blanks(18 - static_cast<int>(cell.size())) + " " + std::to_string(total) + " ";
    return cell + blanks(24 - static_cast<int>(cell.size()));
  }

  bool list_area_is_empty() const {
    for (int row = 5; row <= 23; ++row)
      if (h.row(row) != blanks(80)) return false;
    return true;
  }

  Harness h;
};

TEST_F(RoundListTest, ListsOnlyUndeletedRoundsOfTheCourseWithoutGaps) {
  std::vector<RoundRecord> rounds = rounds_at_course_one(5);
  rounds[1] = round_at(2, 2);
  rounds[3].round_number = 0;
  rounds[4] = round_at(1, 5, 5);
  with_rounds(rounds);

  EXPECT_EQ(list_course_one(), 5);

  EXPECT_EQ(h.text(5, 3, 24), listed_cell(1, "06-14-1991", 72));
  EXPECT_EQ(h.text(6, 3, 24), listed_cell(3, "06-14-1991", 72));
  EXPECT_EQ(h.text(7, 3, 24), listed_cell(5, "06-14-1991", 90));
  EXPECT_EQ(h.row(8), blanks(80));
  EXPECT_TRUE(h.colours(5, 3, 5, 14, 0));
  EXPECT_TRUE(h.colours(5, 8, 17, 15, 0));
  EXPECT_TRUE(h.colours(5, 21, 24, 15, 0));
  EXPECT_EQ(h.console.beeps(), 0);
}

TEST_F(RoundListTest, TitleHeaderAndEndOfRecordsFollowTheLayout) {
  with_rounds(rounds_at_course_one(1));
  list_course_one();

  EXPECT_EQ(h.row(1), blanks(4) + "   Scores shot at Maple Hollow        during the 1991 season " +
                          blanks(15));
  EXPECT_TRUE(h.colours(1, 1, 80, 15, 4));
  EXPECT_EQ(h.row(3),
            " Rd #  Date Played  Score   Rd #  Date Played  Score   Rd #  Date Played  Score ");
  EXPECT_TRUE(h.colours(3, 1, 80, 15, 4));
  EXPECT_EQ(h.row(2), blanks(80));
  EXPECT_EQ(h.row(4), blanks(80));
  EXPECT_EQ(h.text(24, 54, 27), "     END OF RECORDS !!     ");
  EXPECT_TRUE(h.colours(24, 54, 80, 15, 1, true));
  EXPECT_TRUE(h.colours(24, 1, 53, 15, 0));
}

TEST_F(RoundListTest, CourseNameMustMatchInAllTwentyCharactersAndLetterCase) {
  const std::vector<std::string> near_names = {
      "maple Hollow        ", "MAPLE HOLLOW        ", "Maple Hollow       x",
      "Maple Hollow       " + std::string(1, '\0'), "Maple  Hollow       "};
  std::vector<RoundRecord> rounds;
  for (const std::string& name : near_names) {
    RoundRecord round = round_at(1, static_cast<int>(rounds.size()) + 1);
    std::copy(name.begin(), name.end(), round.course_name.begin());
    rounds.push_back(round);
  }
  rounds.push_back(round_at(1, static_cast<int>(rounds.size()) + 1));
  with_rounds(rounds);

  EXPECT_EQ(list_course_one(), 6);
  EXPECT_EQ(h.text(5, 3, 24), listed_cell(6, "06-14-1991", 72));
  EXPECT_EQ(h.row(6), blanks(80));
}

// The cells of a full screen: 19 rounds down columns 3 and 30, 18 down column 57.
TEST_F(RoundListTest, FullScreenFillsThreeColumnsAndLeavesRowTwentyThreeOfTheLastEmpty) {
  with_rounds(rounds_at_course_one(56));
  h.keys("N");
  list_course_one();

  EXPECT_EQ(h.text(5, 3, 24), listed_cell(1, "06-14-1991", 72));
  EXPECT_EQ(h.text(23, 3, 24), listed_cell(19, "06-14-1991", 72));
  EXPECT_EQ(h.text(5, 30, 24), listed_cell(20, "06-14-1991", 72));
  EXPECT_EQ(h.text(23, 30, 24), listed_cell(38, "06-14-1991", 72));
  EXPECT_EQ(h.text(5, 57, 24), listed_cell(39, "06-14-1991", 72));
  EXPECT_EQ(h.text(22, 57, 24), listed_cell(56, "06-14-1991", 72));
  EXPECT_EQ(h.text(23, 54, 27), blanks(27));
}

struct PagingCase {
  int rounds;
  const char* keys;
  long highest_listed;
  int beeps;
  int round_on_first_cell;  // 0 for an empty list area
};

class RoundListPagingTest : public RoundListTest,
                            public ::testing::WithParamInterface<PagingCase> {};

TEST_P(RoundListPagingTest, DisplayMorePromptAfterEachFullScreen) {
  const PagingCase& c = GetParam();
  with_rounds(rounds_at_course_one(c.rounds));
  h.keys(c.keys);
  std::string prompt_shown;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (prompt_shown.empty()) prompt_shown = h.text(24, 54, 26);
  };

  EXPECT_EQ(list_course_one(), c.highest_listed);

  EXPECT_EQ(prompt_shown, "  (D)isplay more (Y/N) ?  ");
  EXPECT_EQ(h.console.beeps(), c.beeps);
  EXPECT_FALSE(h.console.has_keys());
  EXPECT_EQ(h.text(24, 54, 27), "     END OF RECORDS !!     ");
  if (c.round_on_first_cell == 0)
    EXPECT_TRUE(list_area_is_empty());
  else
    EXPECT_EQ(h.text(5, 3, 24), listed_cell(c.round_on_first_cell, "06-14-1991", 72));
  EXPECT_EQ(h.row(1).substr(4, 18), "   Scores shot at ");
}

INSTANTIATE_TEST_SUITE_P(
    FullScreens, RoundListPagingTest,
    ::testing::Values(PagingCase{56, "Y", 56, 1, 0},      // nothing follows the prompt
                      PagingCase{56, "N", 56, 1, 1},      // the full screen stays
                      PagingCase{57, "Y", 57, 1, 57},     // the 57th alone on the new screen
                      PagingCase{57, "N", 56, 1, 1},      // the 57th is never read
                      PagingCase{57, "xy", 57, 2, 57}));  // other keys ring the bell

TEST_F(RoundListTest, DisplayMorePromptColours) {
  with_rounds(rounds_at_course_one(56));
  h.keys("N");
  bool checked = false;
  h.console.on_read_key = [&](const ScreenGrid&) {
    EXPECT_TRUE(h.colours(24, 54, 55, 1, 7, true));
    EXPECT_TRUE(h.colours(24, 56, 58, 4, 7, true));
    EXPECT_TRUE(h.colours(24, 59, 79, 1, 7, true));
    checked = true;
  };
  list_course_one();
  EXPECT_TRUE(checked);
}

// ---- the action as a whole ----------------------------------------------------------

class ViewScoresTest : public RoundListTest {};

TEST_F(ViewScoresTest, OtherKeysAtTheCoursePromptRingTheBellAndRReturns) {
  for (const char* keys : {"06a\rr", "06a\rR"}) {
    Harness fresh;
    fresh.use_year("1991");
    fresh.keys(keys);
    EXPECT_EQ(choose_view_course(fresh.screen, fresh.keeper.data.courses()), std::nullopt);
    EXPECT_EQ(fresh.console.beeps(), 4);
    EXPECT_EQ(fresh.text(9, 18, 25), " Choose ( 1 - 5 ) or (R) ");
    EXPECT_TRUE(fresh.colours(9, 18, 42, 14, 4));
    EXPECT_FALSE(fresh.console.has_keys());
  }
}

TEST(ConfiguredViewScoresTest, ThreeCoursesOfferOneToThreeAndListTheChosenOne) {
  Harness h;
  h.use_config_text(testing::kThreeCourseToml);
  h.use_year("1991");
  RoundRecord configured = round_at(1, 2);
  configured.set_course_name("Ridgeback Country Cl");
  // round 1 was played at a course that is no longer configured: it stays, unlisted
  write_records(h.year_file(), {round_at(1, 1), configured});
  std::vector<std::string> prompts;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (prompts.empty()) prompts.push_back(h.text(9, 18, 25));
  };
  h.keys("42R");
  view_scores(h.keeper);

  EXPECT_EQ(prompts, std::vector<std::string>{" Choose ( 1 - 3 ) or (R) "});
  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_EQ(h.text(1, 23, 20), "Ridgeback Country Cl");
  EXPECT_EQ(h.text(5, 3, 24), " 2   06-14-1991    72   ");
  EXPECT_EQ(h.row(6), blanks(80));
}

// zelko.toml spells its courses as it likes: a round is listed under the configured course
// whose name it has without regard to case (the code page's letters too) and trailing
// blanks, never under one it differs from by punctuation.
TEST(ConfiguredViewScoresTest, ACourseNamedWithOtherLetterCaseListsItsRounds) {
  Harness h;
  h.use_config_text(testing::kThreeCourseToml);
  h.use_year("1991");
  const char* const names[] = {"heron lake", "HERON LAKE", "Heron-Lake", "éTANG BLEU"};
  std::vector<RoundRecord> rounds;
  for (int n = 1; n <= 4; ++n) {
    rounds.push_back(round_at(1, n));
    rounds.back().set_course_name(cp437(names[n - 1]));
  }
  write_records(h.year_file(), rounds);
  h.keys("1R");
  view_scores(h.keeper);
  EXPECT_EQ(h.text(5, 3, 24), " 1   06-14-1991    72   ");
  EXPECT_EQ(h.text(6, 3, 24), " 2   06-14-1991    72   ");
  EXPECT_EQ(h.row(7), blanks(80));

  h.keys("3R");
  view_scores(h.keeper);
  EXPECT_EQ(h.text(5, 3, 24), " 4   06-14-1991    72   ");
  EXPECT_EQ(h.row(6), blanks(80));
}

TEST_F(ViewScoresTest, DigitChoosesTheCourseAtOnce) {
  std::vector<RoundRecord> rounds = {round_at(3, 1), round_at(1, 2)};
  with_rounds(rounds);
  h.keys("3R");
  view_scores(h.keeper);

  EXPECT_EQ(h.text(1, 23, 20), "Fox Creek Links     ");
  EXPECT_EQ(h.text(5, 3, 24), listed_cell(1, "06-14-1991", 72));
  EXPECT_EQ(h.row(6), blanks(80));
  EXPECT_EQ(h.console.beeps(), 0);
}

TEST_F(ViewScoresTest, BarUnderTheListOffersViewAndReturn) {
  with_rounds(rounds_at_course_one(2));
  h.keys("1xR");
  view_scores(h.keeper);

  EXPECT_EQ(h.row(25),
            " (V)iew a scorecard in detail                             (R)eturn to Main Menu ");
  EXPECT_TRUE(h.colours(25, 1, 1, 15, 4));
  EXPECT_TRUE(h.colours(25, 2, 4, 14, 4));
  EXPECT_TRUE(h.colours(25, 5, 58, 15, 4));
  EXPECT_TRUE(h.colours(25, 59, 61, 14, 4));
  EXPECT_TRUE(h.colours(25, 62, 80, 15, 4));
  EXPECT_EQ(h.console.beeps(), 1);
}

TEST_F(ViewScoresTest, ListWithoutAViewableRoundOffersOnlyTheReturnAndViewRingsAndReturns) {
  RoundRecord damaged = round_at(1, 1);
  damaged.round_number = -3;  // no number could pass the prompt's range check
  for (const std::vector<RoundRecord>& rounds :
       {std::vector<RoundRecord>{}, std::vector<RoundRecord>{round_at(2, 1)},
        std::vector<RoundRecord>{damaged}}) {
    Harness fresh;
    fresh.use_year("1991");
    write_records(fresh.year_file(), rounds);
    fresh.keys("1V");
    view_scores(fresh.keeper);

    EXPECT_EQ(fresh.console.beeps(), 1);
    EXPECT_FALSE(fresh.console.has_keys());
    EXPECT_EQ(fresh.row(25), blanks(58) + "(R)eturn to Main Menu ");
    EXPECT_TRUE(fresh.colours(25, 1, 40, 14, 4));
    EXPECT_EQ(fresh.text(24, 54, 27), "     END OF RECORDS !!     ");
    for (int row = 6; row <= 23; ++row) EXPECT_EQ(fresh.row(row), blanks(80));
  }
}

TEST_F(ViewScoresTest, ViewAnotherScoreListsTheSameCourseAgainFromItsFirstScreen) {
  with_rounds(rounds_at_course_one(57));
  // First screen, Y, round 57 on the second; its scorecard; V; the first screen again.
  h.keys("1YV57\rVNR");
  view_scores(h.keeper);

  EXPECT_FALSE(h.console.has_keys());
  EXPECT_EQ(h.text(5, 3, 24), listed_cell(1, "06-14-1991", 72));
  EXPECT_EQ(h.text(22, 57, 24), listed_cell(56, "06-14-1991", 72));
  EXPECT_EQ(h.text(1, 23, 20), "Maple Hollow        ");
  EXPECT_EQ(h.console.beeps(), 2);  // one for each full screen
}

TEST_F(ViewScoresTest, ListIsReadFromTheFileAtEveryDrawing) {
  with_rounds(rounds_at_course_one(1));
  h.keys(view_round_keys(1, 1));
  h.console.on_read_key = [&](const ScreenGrid&) {
    // Once the scorecard bar waits, the round changes in the file.
    if (!h.console.has_keys()) {
      with_rounds({round_at(1, 1, 5)});
      h.keys("VR");
    }
  };
  view_scores(h.keeper);

  EXPECT_EQ(h.text(5, 3, 24), listed_cell(1, "06-14-1991", 90));
}

}  // namespace
}  // namespace zelko
