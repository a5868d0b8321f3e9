#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/details_file.h"
#include "keeper/entry/enter_scores.h"
#include "keeper/entry/printed_scorecard.h"
#include "keeper/view/scorecard_view.h"
#include "tests/support/courses.h"
#include "tests/support/harness.h"
#include "tests/support/keys.h"

namespace zelko {
namespace {

using testing::entries;
using testing::every_hole;
using testing::file_bytes;
using testing::Harness;
using testing::make_round;
using testing::nine_of;
using testing::read_records;
using testing::round_keys;
using testing::use_records;
using testing::write_bytes;

// Course 1 has par 3s on holes 3, 7, 12 and 16 and two tees; course 2 has par 3s on the
// front nine, par 5s on the back nine and its own one tee.
const std::string kDetailsToml = "golfer = \"Pat\"\ndetails = [\"putts\", \"fairways\"]\n\n" +
                                 testing::heron_lake_with_tees_toml() + R"(
[[course]]
name = "Ridgeback"
par = [3,3,3,3,3,3,3,3,3, 5,5,5,5,5,5,5,5,5]
yards = [100,100,100,100,100,100,100,100,100, 500,500,500,500,500,500,500,500,500]
)";

void use_details_config(Harness& h) {
  h.use_config_text(kDetailsToml);
  h.use_year("1991");
}

// zelko.toml asking these details (the items of its list) on Heron Lake with its two tees.
void use_heron_lake_asking(Harness& h, const std::string& details) {
  h.use_config_text("golfer = \"Pat\"\ndetails = [" + details + "]\n\n" +
                    testing::heron_lake_with_tees_toml());
  h.use_year("1991");
}

// Today, Heron Lake from its Blue tee, 4 on every hole of the front nine and 5 on the back,
// each nine followed by its details as typed; no corrections; the round saved, then back to
// the menu.
std::string heron_lake_round_with(const std::string& front_details,
                                  const std::string& back_details) {
  return "\r12" + nine_of("4") + front_details + "n" + nine_of("5") + back_details + "n" + "er";
}

// Today and course 2 (one tee), 3 on every hole of the front nine and 1 putt on each: the
// keys up to the question of the details' corrections.
const std::string kFrontNineOfOnePutts = "\r2" + nine_of("3") + entries(9, "1");

std::filesystem::path side_file(const Harness& h) {
  return details_path_beside(h.year_file());
}

// The details saved for round n as the side file holds them.
RoundDetails saved_details(const Harness& h, long n) {
  const std::vector<RoundRecord> rounds = read_records(h.year_file());
  const DetailsLookup lookup =
      read_round_details(side_file(h), n, rounds.at(static_cast<std::size_t>(n - 1)));
  EXPECT_EQ(lookup.status, DetailsStatus::Found) << lookup.problem;
  return lookup.details.value_or(RoundDetails{});
}

// Round 1 of the year in use: 4 on every hole of Heron Lake, played from its second tee
// (Blue) as the side file says.
RoundRecord use_round_from_the_blue_tee(Harness& h) {
  RoundRecord round = make_round(1, 1, every_hole(4));
  round.set_course_name("Heron Lake");
  use_records(h, {round});
  RoundDetails details;
  details.tee = 2;
  write_round_details(side_file(h), 1, round, details);
  return round;
}

HoleCount count(int n) {
  return static_cast<std::uint8_t>(n);
}

TEST(TeeBoxTest, ACourseWithTwoTeesAsksForTheTeeInABoxLikeTheCourseBox) {
  Harness h;
  use_details_config(h);
  std::vector<std::string> boxes;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (h.text(5, 1, 19) == " Select tee played ") boxes.push_back(h.text(13, 32, 25));
    if (boxes.size() == 1) {
      EXPECT_EQ(h.text(5, 1, 29), " Select tee played ════════> ");
      EXPECT_EQ(h.text(6, 34, 24), " 1. White               ");
      EXPECT_EQ(h.text(7, 34, 24), " 2. Blue                ");
      EXPECT_EQ(h.text(8, 34, 24), std::string(24, ' '));
      EXPECT_EQ(h.text(11, 33, 23), " (R)eturn to Main Menu ");
      EXPECT_TRUE(h.colours(11, 34, 36, 14, 4));
      EXPECT_TRUE(h.colours(13, 32, 56, 14, 4));
    }
  };
  h.keys(
      "\r1"
      "3"
      "r");  // course 1, a tee that is not there, then R
  enter_scores(h.keeper);
  EXPECT_EQ(h.console.beeps(), 1);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], " Choose ( 1 - 2 ) or (R) ");
  EXPECT_EQ(file_bytes(h.year_file()), "");
  EXPECT_FALSE(h.console.has_keys());
}

// Front nine: 4 strokes a hole; putts 2, not recorded, 5 (refused: more than the strokes)
// then 1, and 2 on holes 4 to 9; fairways on the seven par 4 and 5 holes: h, l, r, H,
// not recorded, x (refused) then R, h. Back nine: 5 strokes, 3 putts, no fairways recorded.
TEST(DetailRowsTest, PuttsAndFairwaysOfBothNinesAreSavedWithTheTee) {
  Harness h;
  use_details_config(h);
  std::string hole1_row;
  std::string hole3_row;
  std::string headings;
  std::string hint;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (!hole1_row.empty() || h.text(4, 14, 5) != "Putts" || h.text(20, 23, 7) != "Do you ") return;
    hole1_row = h.text(5, 1, 21);
    hole3_row = h.text(7, 1, 21);
    headings = h.text(4, 1, 22);
    hint = h.text(19, 1, 61);
  };
  h.keys(heron_lake_round_with(entries({"2", "", "5", "1", "2", "2", "2", "2", "2", "2"}) +
                                   entries({"h", "l", "r", "H", "", "x", "R", "h"}),
                               entries(9, "3") + entries(7, "")));
  enter_scores(h.keeper);

  EXPECT_EQ(h.console.beeps(), 2);
  EXPECT_FALSE(h.console.has_keys());
  EXPECT_EQ(hole1_row, " HOLE  1  4   2     H");  // typed as h, shown as stored
  EXPECT_EQ(hole3_row, " HOLE  3  4   1     -");
  EXPECT_EQ(headings, std::string(13, ' ') + "Putts Fwy");
  EXPECT_EQ(hint, " <CR> alone: not recorded    Fairway: (H)it  (L)eft  (R)ight ");
  ASSERT_EQ(read_records(h.year_file()).size(), 1u);

  RoundDetails expected;
  // tee 2 saved as zelko.toml gives it: Blue, 71.2 and 127, on the par 72 of Heron Lake
  expected.played_tee = PlayedTee{"Blue", 712, 127, 72};
  const std::vector<std::optional<Fairway>> fairways = {
      Fairway::Hit, Fairway::Left, std::nullopt,   Fairway::Right, Fairway::Hit,
      std::nullopt, std::nullopt,  Fairway::Right, Fairway::Hit};
  for (int hole = 1; hole <= 9; ++hole) {
    expected.hole(hole).putts = count(2);
    expected.hole(hole).fairway = fairways[static_cast<std::size_t>(hole - 1)];
  }
  expected.hole(2).putts = std::nullopt;
  expected.hole(3).putts = count(1);
  for (int hole = 10; hole <= 18; ++hole) expected.hole(hole).putts = count(3);
  EXPECT_EQ(saved_details(h, 1), expected);
}

// The first putt's distance takes one or two digits: 12, not recorded, 100 (refused) then
// 7, 0 (a holed chip), 99, x (refused) then 5, and 1, 2, 3; the back nine records none.
TEST(DetailRowsTest, FirstPuttDistancesTakeTwoDigitFeet) {
  Harness h;
  use_heron_lake_asking(h, "\"first_putt\"");
  std::string heading;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (h.text(4, 14, 5) != "     ") heading = h.text(4, 14, 5);
  };
  h.keys(heron_lake_round_with(entries({"12", "", "100", "7", "0", "99", "x", "5", "1", "2", "3"}),
                               entries(9, "")));
  enter_scores(h.keeper);

  EXPECT_EQ(h.console.beeps(), 2);
  EXPECT_FALSE(h.console.has_keys());
  EXPECT_EQ(heading, "1stFt");
  const RoundDetails saved = saved_details(h, 1);
  const std::vector<HoleCount> feet = {count(12), std::nullopt, count(7), count(0), count(99),
                                       count(5),  count(1),     count(2), count(3)};
  for (int hole = 1; hole <= 9; ++hole)
    EXPECT_EQ(saved.hole(hole).first_putt, feet[static_cast<std::size_t>(hole - 1)]) << hole;
  EXPECT_EQ(saved.hole(10).first_putt, std::nullopt);
}

TEST(DetailRowsTest, RInAPuttsRowReturnsToTheMenuWithoutWriting) {
  Harness h;
  use_details_config(h);
  h.keys("\r11" + nine_of("4") + "2\rr\r");
  enter_scores(h.keeper);
  EXPECT_FALSE(h.console.has_keys());
  EXPECT_EQ(file_bytes(h.year_file()), "");
  EXPECT_FALSE(std::filesystem::exists(side_file(h)));
}

// Course 2 has one tee (no box) and par 3s on the front nine (no fairway to ask). A
// correction pass keeps the putts given for Enter alone and takes a new count for hole 9;
// the back nine is left at 0 strokes, a nine not played, so no details are asked for it.
TEST(DetailRowsTest, CorrectionPassKeepsEnterAloneAndANineNotPlayedAsksNothing) {
  Harness h;
  use_details_config(h);
  bool correction_line_seen = false;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (h.text(22, 11, 10) == "Press <CR>" && h.text(4, 14, 5) == "Putts")
      correction_line_seen = true;
  };
  h.keys(kFrontNineOfOnePutts + "y" + entries(8, "") + "2\r" + "n" + nine_of("") + "er");
  enter_scores(h.keeper);

  EXPECT_EQ(h.console.beeps(), 0);
  EXPECT_FALSE(h.console.has_keys());
  EXPECT_TRUE(correction_line_seen);
  EXPECT_EQ(h.text(13, 15, 1), "2");
  EXPECT_TRUE(h.colours(13, 15, 15, 15, 4));
  EXPECT_EQ(h.text(4, 54, 5), "     ");  // no columns for the back nine
  RoundDetails expected;
  for (int hole = 1; hole <= 8; ++hole) expected.hole(hole).putts = count(1);
  expected.hole(9).putts = count(2);
  EXPECT_EQ(saved_details(h, 1), expected);
}

TEST(DetailRowsTest, ADamagedSideFileLeavesTheRoundSavedWithoutDetails) {
  Harness h;
  use_details_config(h);
  write_bytes(side_file(h), "not a details file");
  h.keys(kFrontNineOfOnePutts + "n" + nine_of("") + "er");
  enter_scores(h.keeper);

  EXPECT_FALSE(h.console.has_keys());
  ASSERT_EQ(read_records(h.year_file()).size(), 1u);
  EXPECT_EQ(file_bytes(side_file(h)), "not a details file");
  EXPECT_EQ(h.text(24, 1, 39), " Round saved without its hole details: ");
}

TEST(DetailRowsTest, WithoutDetailsOrTeesNoSideFileIsWritten) {
  Harness h;
  h.use_year("1991");
  h.keys(round_keys('2') + "er");
  enter_scores(h.keeper);
  ASSERT_EQ(read_records(h.year_file()).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(side_file(h)));
}

// A round played from the second tee of course 1: the scorecard names it in a box on row
// 21, the printed card on line 15 under the date.
TEST(TeeShownTest, TheScorecardAndThePrintedCardNameTheTee) {
  Harness h;
  use_details_config(h);
  const RoundRecord round = use_round_from_the_blue_tee(h);

  draw_scorecard(h.keeper, 1, 1);
  EXPECT_EQ(h.text(21, 10, 30), " Tee : Blue" + std::string(19, ' '));
  EXPECT_TRUE(h.colours(21, 10, 39, 15, 1));
  EXPECT_EQ(h.text(6, 6, 5), "Score");  // no detail rows: the rows stay where they were

  h.keys("x");
  print_scorecard(h.keeper, round, 1, 1);
  const std::string bytes = h.printer_sink.bytes();
  EXPECT_NE(bytes.find("Date played    : 06-14-1991\r\nTee played     : Blue\r\nThe FRONT"),
            std::string::npos);
}

// A correction pass takes "-" for a detail back to not recorded, and the correction line is
// gone while the question that follows it is asked.
TEST(DetailRowsTest, ACorrectionPassCanTakeADetailBackToNotRecorded) {
  Harness h;
  use_details_config(h);
  std::string line_at_question;
  std::string hint_in_correction;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (h.text(20, 23, 7) == "Do you " && h.text(4, 14, 5) == "Putts")
      line_at_question = h.text(22, 10, 70);
    if (h.text(22, 11, 10) == "Press <CR>" && h.text(4, 14, 5) == "Putts")
      hint_in_correction = h.text(19, 1, 28);
  };
  h.keys(kFrontNineOfOnePutts + "y" + "-\r" + entries(8, "") + "n" + nine_of("") + "er");
  enter_scores(h.keeper);

  EXPECT_FALSE(h.console.has_keys());
  EXPECT_EQ(line_at_question, std::string(70, ' '));
  EXPECT_EQ(hint_in_correction, " <CR> keeps, - not recorded ");
  EXPECT_EQ(h.text(5, 15, 1), " ");
  RoundDetails expected;
  for (int hole = 2; hole <= 9; ++hole) expected.hole(hole).putts = count(1);
  EXPECT_EQ(saved_details(h, 1), expected);
}

// Where zelko.toml exists the round's tee with yards of its own gives them to the scorecard
// and to the printed card; the header of the entry names the tee.
TEST(TeeShownTest, ATeeWithItsOwnYardsGivesThemToBothCards) {
  Harness h;
  std::string toml = kDetailsToml;
  const std::string blue = "name = \"Blue\"\nrating = 71.2\nslope = 127\n";
  toml.replace(toml.find(blue), blue.size(),
               blue +
                   "yards = [300,310,100,400,280,290,110,430,320, "
                   "305,315,105,425,285,295,115,435,325]\n");
  h.use_config_file(toml);
  const RoundRecord round = use_round_from_the_blue_tee(h);

  draw_scorecard(h.keeper, 1, 1);
  EXPECT_EQ(h.text(3, 16, 12), " 300   310  ");
  EXPECT_EQ(h.text(3, 71, 6), " 2540 ");
  EXPECT_EQ(h.text(12, 16, 6), " 305  ");
  EXPECT_EQ(h.text(12, 71, 6), " 2605 ");
  EXPECT_EQ(h.text(21, 64, 12), "Yards  5145 ");

  h.keys("x");
  print_scorecard(h.keeper, round, 1, 1);
  const std::string bytes = h.printer_sink.bytes();
  EXPECT_NE(bytes.find("The FRONT nine is  2540 yards long"), std::string::npos);
  EXPECT_NE(bytes.find("TOTAL YARDS :  5145 "), std::string::npos);
  EXPECT_NE(bytes.find("YARDS  300  310  100  400"), std::string::npos);
}

TEST(TeeShownTest, TheEntryHeaderNamesTheTee) {
  Harness h;
  use_details_config(h);
  std::string tee_row;
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (h.screen.cursor_row() == 5 && tee_row.empty()) tee_row = h.text(2, 1, 13);
  };
  h.keys("\r12R\r");
  enter_scores(h.keeper);
  EXPECT_EQ(tee_row, " Tee : Blue  ");
  EXPECT_TRUE(h.colours(2, 1, 12, 15, 4));
}

// A hole's details fit within its strokes with one stroke to reach the green: on a hole of
// 4 strokes with 2 putts, 2 penalty strokes (2 + 2 + 1 = 5) ring the bell and keep the hole;
// 1 is taken.
TEST(DetailRowsTest, DetailsBeyondTheStrokesOfTheHoleAreRefused) {
  Harness h;
  use_heron_lake_asking(h, "\"putts\", \"penalties\"");
  h.keys(heron_lake_round_with(entries(9, "2") + entries({"2", "1"}) + entries(8, ""),
                               entries(18, "")));
  enter_scores(h.keeper);

  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_FALSE(h.console.has_keys());
  const RoundDetails saved = saved_details(h, 1);
  EXPECT_EQ(saved.hole(1).putts, count(2));
  EXPECT_EQ(saved.hole(1).penalties, count(1));
  EXPECT_EQ(saved.hole(2).penalties, std::nullopt);
}

// Putts leave a stroke to reach the green: on a hole of 4 strokes 4 putts ring the bell as 5
// and 9 do, and the hole takes the 3 that follow.
TEST(DetailRowsTest, PuttsEqualToOrAboveTheStrokesOfTheHoleAreRefused) {
  Harness h;
  use_heron_lake_asking(h, "\"putts\"");
  h.keys(heron_lake_round_with(entries({"4", "5", "9", "3"}) + entries(8, ""), entries(9, "")));
  enter_scores(h.keeper);

  EXPECT_EQ(h.console.beeps(), 3);
  EXPECT_FALSE(h.console.has_keys());
  const RoundDetails saved = saved_details(h, 1);
  EXPECT_EQ(saved.hole(1).putts, count(3));
  EXPECT_EQ(saved.hole(2).putts, std::nullopt);
}

}  // namespace
}  // namespace zelko
