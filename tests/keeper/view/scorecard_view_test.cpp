/*
 * Checks the scorecard screen cell by cell, and the prompt and bars that lead to it and away from
 * it. Expected rows are built with PanelRow and compared with what draw_scorecard left on the
 * Harness's screen, while ask_round_to_view, offer_detail and view_scores are driven by queued
 * keys. The fixtures open a year file first and then write rounds into it, because round numbers
 * stand for record positions there. Some scripts stop short on purpose: the ScriptExhausted they
 * cause freezes the screen at the moment the next key is awaited.
 */
#include "keeper/view/scorecard_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/details_file.h"
#include "keeper/menu/main_menu.h"
#include "keeper/view/round_list.h"
#include "keeper/view/view_scores.h"
#include "tests/support/harness.h"
#include "tests/support/keys.h"

namespace zelko {
namespace {

using testing::every_hole;
using testing::Harness;
using testing::make_round;
using testing::number_field;
using testing::view_round_keys;
using testing::write_records;

// A panel row, columns 5 to 76 of the scorecard screen, built from its items and columns.
class PanelRow {
 public:
  // Takes a screen column and turns it into an offset by subtracting 5, so at(6, "Hole")
  // overwrites offsets 1 to 4. The text must end by column 76: "FRONT" at column 72 just fits, and
  // anything longer would make the row longer than its 72 columns and fail the comparison. Returns
  // the row itself so that calls can be chained.
  PanelRow& at(int col, const std::string& text) {
    text_.replace(static_cast<std::size_t>(col - 5), text.size(), text);
    return *this;
  }
  // The nine figures of a nine in the hole columns 16, 22, ..., 64.
  PanelRow& figures(const std::vector<int>& values) {
    // The first value goes to 6 x 1 + 10 = 16 and the ninth to 6 x 9 + 10 = 64. Six columns
    // between holes leave room for a four-column field such as " 14 ".
    for (std::size_t p = 0; p < values.size(); ++p)
      at(6 * static_cast<int>(p + 1) + 10, number_field(values[p]));
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  // Starts blank, so every column a test does not fill is also checked to be empty on the screen.
  std::string text_ = blanks(72);
};

// Course 1 of the built-in table.
const std::vector<int> kFrontPar = {4, 5, 3, 4, 3, 4, 4, 5, 4};
// Both nines have a par of 36, which makes the 72 in the panel's lower part.
const std::vector<int> kBackPar = {5, 3, 4, 4, 4, 5, 3, 4, 4};
const std::vector<int> kFrontYards = {376, 505, 135, 428, 183, 426, 385, 520, 370};
// These add up to 3373, while the course table stores 3374 for the nine.
const std::vector<int> kBackYards = {549, 203, 426, 382, 362, 507, 156, 382, 406};

// Under, at and over par, two-digit figures included.
const std::vector<int> kFrontScores = {3, 5, 5, 14, -9, 4, 4, 5, 4};
// Score minus par, hole by hole: 3 - 4 = -1, 5 - 3 = 2, 14 - 4 = 10 and -9 - 3 = -12. The last two
// give the widest fields, one of each sign.
const std::vector<int> kFrontDifferences = {-1, 0, 2, 10, -12, 0, 0, 0, 0};
const std::vector<int> kBackScores = {4, 3, 4, 4, 4, 5, 3, 4, 5};
// Hole 10 is 4 - 5 = -1 and hole 18 is 5 - 4 = 1, so the first and last columns of this nine carry
// the figures that are not zero.
const std::vector<int> kBackDifferences = {-1, 0, 0, 0, 0, 0, 0, 0, 1};

RoundRecord round_at(int course, int number) {
  return make_round(course, number, every_hole(4));
}

// The scored round, with stored totals that are not the sums of its holes (35 and 36).
RoundRecord scored_round(int number) {
  std::vector<int> holes = kFrontScores;
  holes.insert(holes.end(), kBackScores.begin(), kBackScores.end());
  RoundRecord round = make_round(1, number, holes, "07-04-1991");
  // Even the stored totals disagree with each other, as 40 + 38 is 78 and not 77. A card that
  // added up holes or nines anywhere would show a different figure, so the tests can tell that all
  // three come from the record.
  round.front_total = 40;
  round.back_total = 38;
  round.total = 77;
  return round;
}

class ScorecardViewTest : public ::testing::Test {
 protected:
  // Opens the year before any test writes rounds, since with_rounds needs the path of the year
  // file.
  void SetUp() override { h.use_year("1991"); }

  void with_rounds(const std::vector<RoundRecord>& rounds) {
    write_records(h.year_file(), rounds);
    // Without reopening, the keeper would go on with the year file as it was before these records
    // were written.
    reopen_year_file(h.keeper);
  }

  Harness h;
};

TEST_F(ScorecardViewTest, GridShowsTheCourseAndTheRoundAgainstPar) {
  with_rounds({round_at(1, 1), scored_round(2)});
  // The round number comes first and the course number second. Round 2 is the second record, so
  // the card of fours in record 1 must not appear.
  draw_scorecard(h.keeper, 2, 1);

  EXPECT_EQ(h.text(2, 5, 72),
            PanelRow().at(6, "Hole").figures({1, 2, 3, 4, 5, 6, 7, 8, 9}).at(72, "FRONT").text());
  EXPECT_EQ(h.text(3, 5, 72),
            PanelRow().at(6, "Yards").figures(kFrontYards).at(71, " 3328 ").text());
  EXPECT_EQ(h.text(4, 5, 72), PanelRow().at(6, "Par").figures(kFrontPar).at(72, " 36 ").text());
  // Without recorded details row 5 stays empty and the scores stand in row 6. Recorded details
  // change this layout, as the tests further down show.
  EXPECT_EQ(h.text(5, 5, 72), blanks(72));
  EXPECT_EQ(h.text(6, 5, 72),
            PanelRow().at(6, "Score").figures(kFrontScores).at(72, " 40 ").text());
  EXPECT_EQ(h.text(8, 5, 72), PanelRow().at(6, "(+/-)").figures(kFrontDifferences).text());

  EXPECT_EQ(
      h.text(11, 5, 72),
      PanelRow().at(6, "Hole").figures({10, 11, 12, 13, 14, 15, 16, 17, 18}).at(72, "BACK").text());
  // The stored back-nine yardage, one more than its holes add up to.
  EXPECT_EQ(h.text(12, 5, 72),
            PanelRow().at(6, "Yards").figures(kBackYards).at(71, " 3374 ").text());
  EXPECT_EQ(h.text(13, 5, 72), PanelRow().at(6, "Par").figures(kBackPar).at(72, " 36 ").text());
  EXPECT_EQ(h.text(15, 5, 72),
            PanelRow().at(6, "Score").figures(kBackScores).at(72, " 38 ").text());
  EXPECT_EQ(h.text(17, 5, 72), PanelRow().at(6, "(+/-)").figures(kBackDifferences).text());

  EXPECT_EQ(h.text(20, 5, 72), PanelRow()
                                   .at(10, " Maple Hollow        Scorecard")
                                   .at(44, "Round #")
                                   .at(52, " 2 ")
                                   .at(64, "Par    72 ")
                                   .text());
  // 3328 + 3374 = 6702: the course total agrees with the stored yardage of the back nine, not with
  // the 6701 its holes would give.
  EXPECT_EQ(h.text(21, 5, 72), PanelRow().at(64, "Yards  6702 ").text());
  EXPECT_EQ(
      h.text(22, 5, 72),
      PanelRow().at(10, " Date played : 07-04-1991     ").at(52, " Your score was :  77 ").text());
}

TEST(ConfiguredScorecardViewTest, ParAndYardsOfTheConfiguredCourseWithTheirSums) {
  Harness h;
  h.use_config_text(testing::kThreeCourseToml);
  h.use_year("1991");
  RoundRecord round = round_at(1, 1);
  // The course name is replaced so that the record belongs to the second configured course, the
  // one drawn below. It fills all twenty characters, so no blank is left between it and
  // "Scorecard" in the title.
  round.set_course_name("Ridgeback Country Cl");
  testing::write_records(h.year_file(), {round});
  reopen_year_file(h.keeper);
  draw_scorecard(h.keeper, 1, 2);

  // Each nine of this course has the same figures on every hole, so the sums are easy to follow: 9
  // x 100 = 900 and 9 x 999 = 8991 yards, 9 x 3 = 27 and 9 x 5 = 45 par.
  auto all = [](int value) { return std::vector<int>(9, value); };
  EXPECT_EQ(h.text(3, 5, 72), PanelRow().at(6, "Yards").figures(all(100)).at(71, " 900 ").text());
  EXPECT_EQ(h.text(4, 5, 72), PanelRow().at(6, "Par").figures(all(3)).at(72, " 27 ").text());
  // The round is 4 on every hole, so it is one over the front par of 3 and, below, one under the
  // back par of 5.
  EXPECT_EQ(h.text(8, 5, 72), PanelRow().at(6, "(+/-)").figures(all(1)).text());
  EXPECT_EQ(h.text(12, 5, 72), PanelRow().at(6, "Yards").figures(all(999)).at(71, " 8991 ").text());
  EXPECT_EQ(h.text(13, 5, 72), PanelRow().at(6, "Par").figures(all(5)).at(72, " 45 ").text());
  EXPECT_EQ(h.text(17, 5, 72), PanelRow().at(6, "(+/-)").figures(all(-1)).text());
  EXPECT_EQ(h.text(20, 5, 72), PanelRow()
                                   .at(10, " Ridgeback Country ClScorecard")
                                   .at(44, "Round #")
                                   .at(52, " 1 ")
                                   .at(64, "Par    72 ")
                                   .text());
  // 900 + 8991 = 9891 yards, as the par of 27 + 45 = 72 above is also the sum of the two nines.
  EXPECT_EQ(h.text(21, 5, 72), PanelRow().at(64, "Yards  9891 ").text());
}

TEST_F(ScorecardViewTest, ColoursOfPanelBoxesAndDifferences) {
  with_rounds({scored_round(1)});
  draw_scorecard(h.keeper, 1, 1);

  // One stretch of a row, both end columns included, with the foreground and background colour
  // expected there.
  struct Span {
    int row, from, to, fg, bg;
  };
  // The spans in rows 8 and 17 follow the differences of the scored round: red for -1 and -12,
  // black for 2, 10 and 1. Hole 2 is level with par and gets colour 7 on 7, so its zero is on the
  // screen but cannot be seen. Two-digit figures are checked over four columns, the others over
  // three.
  const std::vector<Span> spans = {
      {1, 1, 80, 15, 1},   {10, 1, 4, 15, 1},   {10, 5, 76, 0, 7},   {10, 77, 80, 15, 1},
      {24, 1, 80, 15, 1},  {2, 6, 9, 1, 7},     {2, 16, 18, 1, 7},   {2, 72, 76, 1, 7},
      {3, 71, 76, 1, 7},   {4, 16, 18, 1, 7},   {21, 64, 75, 1, 7},  {6, 16, 18, 14, 7},
      {15, 64, 66, 14, 7}, {6, 72, 75, 14, 1},  {15, 72, 75, 14, 1}, {8, 16, 18, 4, 7},
      {8, 22, 24, 7, 7},   {8, 28, 30, 0, 7},   {8, 34, 37, 0, 7},   {8, 40, 43, 4, 7},
      {17, 16, 18, 4, 7},  {17, 64, 66, 0, 7},  {20, 10, 39, 15, 1}, {20, 44, 50, 1, 7},
      {20, 52, 54, 15, 1}, {22, 10, 39, 15, 1}, {22, 52, 73, 14, 1},
  };
  for (const Span& s : spans)
    EXPECT_TRUE(h.colours(s.row, s.from, s.to, s.fg, s.bg)) << "row " << s.row << " col " << s.from;
}

// The limits matter here: -1 and 1 are the nearest values on either side of 0, and the size of the
// difference makes no change to the colour.
TEST_F(ScorecardViewTest, DifferenceColourIsRedUnderGreyAtAndBlackOverPar) {
  EXPECT_EQ(difference_colour(-12), 4);
  EXPECT_EQ(difference_colour(-1), 4);
  EXPECT_EQ(difference_colour(0), 7);
  EXPECT_EQ(difference_colour(1), 0);
  EXPECT_EQ(difference_colour(10), 0);
}

// ---- the round-number prompt ----------------------------------------------------------

// Record 1 is at another course, so the list of course 1 shows 2, 3 and 4.
class RoundPromptTest : public ScorecardViewTest {
 protected:
  // The base setup has to run first, as it opens the year that with_rounds writes to.
  void SetUp() override {
    ScorecardViewTest::SetUp();
    with_rounds({round_at(2, 1), round_at(1, 2), round_at(1, 3), round_at(1, 4)});
  }
};

// A typed entry and the round number the prompt must make of it.
struct AcceptedEntry {
  const char* typed;
  long round_number;
};

class AcceptedRoundTest : public RoundPromptTest,
                          public ::testing::WithParamInterface<AcceptedEntry> {};

// A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, while 2.7 simply goes to the
// nearest, 3. Plain rounding up of halves would fail on 2.5.
TEST_P(AcceptedRoundTest, FractionsRoundHalvesToEven) {
  h.keys(std::string(GetParam().typed) + "\r");
  // The 1 is the course and the 4 the highest round number listed for it, which is the upper limit
  // of what the prompt takes.
  EXPECT_EQ(ask_round_to_view(h.keeper, 1, 4), GetParam().round_number);
  EXPECT_EQ(h.console.beeps(), 0);
}

// The entry " 3rd" is read as 3: the leading blank and the letters after the number do not spoil
// it.
INSTANTIATE_TEST_SUITE_P(InRange, AcceptedRoundTest,
                         ::testing::Values(AcceptedEntry{"2.5", 2}, AcceptedEntry{"3.5", 4},
                                           AcceptedEntry{"2.7", 3}, AcceptedEntry{"2", 2},
                                           AcceptedEntry{"4", 4}, AcceptedEntry{" 3rd", 3}));

// The refused 4.4 would round to 4, a listed round, so the upper limit must be applied to the
// number as typed and not to the rounded one. Text without a number and an empty entry are refused
// like a number outside the list.
class RefusedRoundTest : public RoundPromptTest,
                         public ::testing::WithParamInterface<const char*> {};

// The 3 after the refused entry is a listed round. Getting it back with a single bell shows that
// the prompt asked again and that the refused text did not run into the next entry.
TEST_P(RefusedRoundTest, RingsTheBellAndAsksAgain) {
  h.keys(std::string(GetParam()) + "\r3\r");
  EXPECT_EQ(ask_round_to_view(h.keeper, 1, 4), 3);
  EXPECT_EQ(h.console.beeps(), 1);
}

// "1" is a round at another course, below the highest listed.
INSTANTIATE_TEST_SUITE_P(OutOfTheList, RefusedRoundTest,
                         ::testing::Values("4.4", "0.7", "0", "5", "-2", "abc", "", "1"));

// Round 2 lies between 1 and the highest listed 3, so the range check alone would let it pass. The
// number 0 marks its record as deleted, and the prompt has to look at the record to refuse it.
TEST_F(ScorecardViewTest, DeletedRoundBelowTheHighestListedIsRefused) {
  RoundRecord deleted = round_at(1, 2);
  deleted.round_number = 0;
  with_rounds({round_at(1, 1), deleted, round_at(1, 3)});
  h.keys("2\r3\r");
  EXPECT_EQ(ask_round_to_view(h.keeper, 1, 3), 3);
  EXPECT_EQ(h.console.beeps(), 1);
}

// The prompt must not hold the golfer once no number it takes names a round of the list.
TEST_F(ScorecardViewTest, PromptWithNoListedRoundLeftGoesBackToTheListAsTheFileNowIs) {
  RoundRecord deleted = round_at(1, 1);
  deleted.round_number = 0;
  RoundRecord misnumbered = round_at(1, 1);  // record 2 holding round number 1
  // The file is written twice, so a case can change it between the drawing of the list and the
  // answer to the prompt.
  struct Case {
    const char* name;
    std::vector<RoundRecord> listed;     // the file when the list is drawn
    std::vector<RoundRecord> at_prompt;  // the file once the prompt waits
    int rounds_listed_again;
  };
  // In the first case the one listed round is deleted while the prompt waits. In the second the
  // list shows number 1, taken from record 2, but record 1 is a round at another course, so typing
  // 1 cannot reach the listed round.
  const std::vector<Case> cases = {
      {"deleted meanwhile by another copy", {round_at(1, 1)}, {deleted}, 0},
      {"record holding another round's number",
       {round_at(2, 1), misnumbered},
       {round_at(2, 1), misnumbered},
       1},
  };
  for (const Case& c : cases) {
    Harness fresh;
    fresh.use_year("1991");
    write_records(fresh.year_file(), c.listed);
    bool changed = false;
    // The prompt stands in row 2, so the cursor there tells that the list is drawn and the prompt
    // is waiting. The changed flag makes the second write happen once.
    fresh.console.on_read_key = [&](const ScreenGrid&) {
      if (changed || fresh.screen.cursor_row() != 2) return;
      changed = true;
      write_records(fresh.year_file(), c.at_prompt);
    };
    // The refused 1 rings the one bell and the list is drawn again. The final R then answers the
    // bar under that list and not the prompt, so a prompt that kept asking would not let this
    // script end as expected.
    fresh.keys(view_round_keys(1, 1) + "R");
    view_scores(fresh.keeper);

    EXPECT_FALSE(fresh.console.has_keys()) << c.name;
    EXPECT_EQ(fresh.console.beeps(), 1) << c.name;
    EXPECT_EQ(fresh.text(24, 54, 27), "     END OF RECORDS !!     ") << c.name;
    // Row 5, column 3 is the number of the first listed cell: blank when the deleted round is gone
    // from the new list, 1 when the misnumbered one is still there.
    EXPECT_EQ(fresh.text(5, 3, 3), c.rounds_listed_again == 0 ? blanks(3) : " 1 ") << c.name;
    EXPECT_EQ(fresh.text(2, 1, 80), blanks(80)) << c.name;
  }
}

TEST_F(RoundPromptTest, RefusedEntryLeavesAnEmptyPromptRow) {
  h.keys("abc\r");
  // The keys run out when the prompt asks a second time, which leaves the screen as the golfer
  // would see it after a refusal.
  EXPECT_THROW(ask_round_to_view(h.keeper, 1, 4), ScriptExhausted);
  EXPECT_EQ(h.console.beeps(), 1);
  // The prompt takes 40 columns, so the 40 blanks after it show that nothing of the refused "abc"
  // is left.
  EXPECT_EQ(h.row(2), " Enter a round # listed below to view : " + blanks(40));
  EXPECT_TRUE(h.colours(2, 1, 80, 4, 7));
}

TEST_F(RoundPromptTest, TypedNumberEchoesAfterTheTwoBlankPrompt) {
  h.keys("3");
  EXPECT_THROW(ask_round_to_view(h.keeper, 1, 4), ScriptExhausted);
  // The prompt's own closing blank is followed by one more, so the digit stands in column 42 and
  // 38 blanks fill the row.
  EXPECT_EQ(h.row(2), " Enter a round # listed below to view :  3" + blanks(38));
  EXPECT_TRUE(h.colours(2, 1, 80, 4, 7));
}

// ---- the bars -------------------------------------------------------------------------

struct BarCase {
  const char* keys;
  // With 0 there is no round to view, and the bar then offers the return alone.
  long highest_listed;
  DetailOutcome outcome;
  int beeps;
};

class DetailBarTest : public RoundPromptTest, public ::testing::WithParamInterface<BarCase> {};

// The bells are counted over both bars, the one under the list and the one under the scorecard. No
// key may be left over, so each script must end exactly where offer_detail returns.
TEST_P(DetailBarTest, OutcomeOfTheKeys) {
  const BarCase& c = GetParam();
  h.keys(c.keys);
  EXPECT_EQ(offer_detail(h.keeper, 1, c.highest_listed), c.outcome);
  EXPECT_EQ(h.console.beeps(), c.beeps);
  EXPECT_FALSE(h.console.has_keys());
}

// In "x\rV3\rV" the x and the Enter ring at the list's bar, V and 3 bring up the scorecard, and
// the last V asks for the list again. With nothing to view, V rings and returns by itself, whereas
// x rings and the bar waits on for R.
INSTANTIATE_TEST_SUITE_P(Keys, DetailBarTest,
                         ::testing::Values(BarCase{"R", 4, DetailOutcome::return_to_menu, 0},
                                           BarCase{"r", 4, DetailOutcome::return_to_menu, 0},
                                           BarCase{"x\rV3\rV", 4, DetailOutcome::list_again, 2},
                                           BarCase{"V3\rqR", 4, DetailOutcome::return_to_menu, 1},
                                           BarCase{"V", 0, DetailOutcome::return_to_menu, 1},
                                           BarCase{"xR", 0, DetailOutcome::return_to_menu, 1}));

TEST_F(RoundPromptTest, ScorecardBarUnderTheScorecard) {
  h.keys("V3\r");
  // The script ends once round 3 is drawn, so the exception leaves the scorecard's bar on the
  // screen instead of what follows a choice.
  EXPECT_THROW(offer_detail(h.keeper, 1, 4), ScriptExhausted);

  EXPECT_EQ(h.row(25),
            " (V)iew another score          (P)rint scorecard         "
            "(R)eturn to Main Menu  ");
  // Each key with its brackets takes three columns in colour 14, and the text between them has
  // colour 15.
  EXPECT_TRUE(h.colours(25, 1, 1, 15, 4));
  EXPECT_TRUE(h.colours(25, 2, 4, 14, 4));
  EXPECT_TRUE(h.colours(25, 5, 31, 15, 4));
  EXPECT_TRUE(h.colours(25, 32, 34, 14, 4));
  EXPECT_TRUE(h.colours(25, 35, 57, 15, 4));
  EXPECT_TRUE(h.colours(25, 58, 60, 14, 4));
  EXPECT_TRUE(h.colours(25, 61, 80, 15, 4));
  EXPECT_EQ(h.text(20, 52, 3), " 3 ");
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search goes on one character after each find, so overlapping matches count too: "aa"
  // occurs twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST_F(ScorecardViewTest, PrintTwiceGivesTwoCardsOfTheRoundOnViewAndKeepsTheScorecard) {
  with_rounds({round_at(2, 1), round_at(1, 2), scored_round(3)});
  // P, any key at the printer prompt, twice; then R.
  h.keys("V3\rP P R");
  EXPECT_EQ(offer_detail(h.keeper, 1, 3), DetailOutcome::return_to_menu);

  const std::string& printed = h.printer_sink.bytes();
  // One form feed for each card. The date below is that of the scored round, so both cards must be
  // of the round on view and not of the other listed one.
  EXPECT_EQ(occurrences(printed, "\x0c\r\n"), 2u);
  EXPECT_EQ(occurrences(printed, "Date played    : 07-04-1991\r\n"), 2u);
  EXPECT_EQ(h.console.beeps(), 0);
  EXPECT_EQ(h.text(20, 11, 29), "Maple Hollow        Scorecard");
  EXPECT_EQ(h.text(25, 1, 21), " (V)iew another score");
}

TEST_F(ScorecardViewTest, ActionShowsTheChosenRoundOfTheList) {
  with_rounds({round_at(1, 1), round_at(2, 2), scored_round(3)});
  h.keys(view_round_keys(1, 3) + "R");
  view_scores(h.keeper);

  EXPECT_EQ(h.text(20, 11, 29), "Maple Hollow        Scorecard");
  EXPECT_EQ(h.text(20, 52, 3), " 3 ");
  EXPECT_EQ(h.text(22, 52, 22), " Your score was :  77 ");
  EXPECT_EQ(h.console.beeps(), 0);
  EXPECT_FALSE(h.console.has_keys());
}

TEST_F(ScorecardViewTest, OverflowingRoundNumberShowsTheErrorBoxThenTheMainMenu) {
  with_rounds({round_at(1, 1)});
  const std::string before = testing::file_bytes(h.year_file());
  std::string box_line;
  // The box has to be read while it waits for a key, because the main menu has taken its place by
  // the time the loop ends.
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (box_line.empty() && h.shows_error_box()) box_line = h.error_box_message();
  };
  // v opens the action from the main menu, 1 chooses the course and V opens the prompt, where 1E40
  // is read as a number far too large for a round. After the blank, q must reach the main menu
  // again for the loop to end.
  h.keys("v1V1E40\r q");  // the blank answers the error box
  main_menu_loop(h.keeper, MenuActions{{}, view_scores, {}, {}});

  EXPECT_EQ(box_line, "   **  UNSPECIFIED ERROR **    ");
  EXPECT_FALSE(h.console.has_keys());
  EXPECT_EQ(h.console.beeps(), 1);  // the error box's bell
  EXPECT_EQ(testing::file_bytes(h.year_file()), before);
}

// Putts 2 on every front-nine hole and 1 on hole 10, fairways on holes 1 and 2, 2 penalty
// strokes on hole 18: the score and (+/-) rows move up a row and two, and a row per recorded
// detail follows, with the sum of its counts at column 72.
TEST_F(ScorecardViewTest, RecordedDetailsStandUnderTheScoresOfEachNine) {
  with_rounds({round_at(1, 1), scored_round(2)});
  RoundDetails details;
  for (int hole = 1; hole <= 9; ++hole) details.hole(hole).putts = 2;
  details.hole(10).putts = 1;
  details.hole(1).fairway = Fairway::Hit;
  details.hole(2).fairway = Fairway::Left;
  details.hole(18).penalties = 2;
  // The details are written with the same round that stands in record 2, which is what lets the
  // card accept them as its own.
  write_round_details(details_path_beside(h.year_file()), 2, scored_round(2), details);
  draw_scorecard(h.keeper, 2, 1);

  EXPECT_EQ(h.text(4, 5, 72), PanelRow().at(6, "Par").figures(kFrontPar).at(72, " 36 ").text());
  EXPECT_EQ(h.text(5, 5, 72),
            PanelRow().at(6, "Score").figures(kFrontScores).at(72, " 40 ").text());
  EXPECT_EQ(h.text(6, 5, 72), PanelRow().at(6, "(+/-)").figures(kFrontDifferences).text());
  // 9 x 2 = 18 putts in the sum column.
  EXPECT_EQ(h.text(7, 5, 72),
            PanelRow().at(6, "Putts").figures(std::vector<int>(9, 2)).at(72, " 18 ").text());
  // A fairway is a letter in the middle of its hole's field, columns 17 and 23 here, and this row
  // has no sum.
  EXPECT_EQ(h.text(8, 5, 72), PanelRow().at(6, "Fwy").at(17, "H").at(23, "L").text());
  // Penalties are recorded on hole 18 alone, yet the front nine gets the row as well. With no
  // count in this nine its sum stays blank and is not shown as 0.
  EXPECT_EQ(h.text(9, 5, 72), PanelRow().at(6, "Pens").text());
  EXPECT_EQ(h.text(10, 5, 72), blanks(72));
  EXPECT_EQ(h.text(14, 5, 72),
            PanelRow().at(6, "Score").figures(kBackScores).at(72, " 38 ").text());
  EXPECT_EQ(h.text(15, 5, 72), PanelRow().at(6, "(+/-)").figures(kBackDifferences).text());
  EXPECT_EQ(h.text(16, 5, 72), PanelRow().at(6, "Putts").at(16, " 1 ").at(72, " 1 ").text());
  EXPECT_EQ(h.text(17, 5, 72), PanelRow().at(6, "Fwy").text());
  EXPECT_EQ(h.text(18, 5, 72), PanelRow().at(6, "Pens").at(64, " 2 ").at(72, " 2 ").text());
  EXPECT_EQ(h.text(19, 5, 72), blanks(72));
  EXPECT_TRUE(h.colours(7, 16, 18, 1, 7));
  EXPECT_TRUE(h.colours(5, 72, 75, 14, 1));
}

// Details written for another round under the same number are not this round's: the card
// looks as it does without details.
TEST_F(ScorecardViewTest, DetailsOfAnotherRoundAreNotShown) {
  with_rounds({round_at(1, 1), scored_round(2)});
  RoundDetails details;
  details.hole(1).putts = 2;
  // The same number 2 but other scores: this round has 4 on every hole, unlike the scored round in
  // the file, so the number alone must not be enough to match.
  write_round_details(details_path_beside(h.year_file()), 2, round_at(1, 2), details);
  draw_scorecard(h.keeper, 2, 1);
  EXPECT_EQ(h.text(5, 5, 72), blanks(72));
  EXPECT_EQ(h.text(6, 5, 72),
            PanelRow().at(6, "Score").figures(kFrontScores).at(72, " 40 ").text());
  EXPECT_EQ(h.text(7, 5, 72), blanks(72));
}

// Four details under each nine fill the room there; a first putt's distance, recorded too,
// has no row on the card: the back nine's last detail row stays row 19, above the round's line.
TEST_F(ScorecardViewTest, AFirstPuttDistanceHasNoRowOnTheCard) {
  with_rounds({round_at(1, 1), scored_round(2)});
  RoundDetails details;
  for (int hole = 1; hole <= 18; ++hole) {
    details.hole(hole).putts = 2;
    // A recorded 0 is not the same as nothing recorded: it shows as 0 in each hole and in the sum,
    // where an unrecorded count leaves blanks.
    details.hole(hole).penalties = 0;
    details.hole(hole).bunkers = 0;
    details.hole(hole).first_putt = 12;
  }
  // One recorded fairway is enough to bring in the row, which makes four: Putts, Fwy, Pens and
  // Sand in rows 7 to 10, and the same in rows 16 to 19.
  details.hole(1).fairway = Fairway::Hit;
  write_round_details(details_path_beside(h.year_file()), 2, scored_round(2), details);
  draw_scorecard(h.keeper, 2, 1);

  EXPECT_EQ(h.text(10, 5, 72),
            PanelRow().at(6, "Sand").figures(std::vector<int>(9, 0)).at(72, " 0 ").text());
  EXPECT_EQ(h.text(19, 5, 72),
            PanelRow().at(6, "Sand").figures(std::vector<int>(9, 0)).at(72, " 0 ").text());
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(h.row(row).find("1stFt"), std::string::npos);
}

}  // namespace
}  // namespace zelko
