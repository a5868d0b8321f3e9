#include "data/data_files.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/course_table.h"
#include "data/cp437.h"
#include "data/round_holes.h"
#include "data/round_record.h"
#include "tests/support/files.h"

namespace zelko {
namespace {

using testing::file_bytes;
using testing::TempFolder;
using testing::write_bytes;

TEST(CourseTableTest, HoldsTheStoredSums) {
  const CourseTable table = built_in_course_table();
  EXPECT_EQ(table.name(1), "Maple Hollow        ");
  EXPECT_EQ(table.name(4), "Lakeview Ctry Club  ");
  EXPECT_EQ(table.yard_sum(1, 2), 3374);
  EXPECT_EQ(table.yard_sum(1, 3), 6702);
  float back_nine = 0;
  for (int hole = 10; hole <= 18; ++hole) back_nine += table.hole_yards(1, hole);
  EXPECT_EQ(back_nine, 3373);  // the stored sum is one more, and the stored one is shown
  EXPECT_EQ(table.par_sum(4, 1), 35);
  EXPECT_EQ(table.par_sum(4, 3), 71);
  EXPECT_EQ(table.hole_par(3, 1), 5);
  EXPECT_EQ(table.hole_yards(5, 18), 381);
  EXPECT_EQ(table.yard_sum(5, 3), 6342);
  // the flat rows keep the hole offset 18 * (c - 1) and the sum offset 3 * (c - 1)
  EXPECT_EQ(table.yards[18], 370);
  EXPECT_EQ(table.par_sums[9], 35);
}

// The one course rule, with the "did you mean" that check gives a name no course matches.
TEST(CourseNameTest, SameNameWithoutCaseAndTrailingBlanksSimilarWithoutBlanksAndPunctuation) {
  const struct {
    const char* a;
    const char* b;
    bool same;
    bool similar;
  } cases[] = {
      {"Maple Hollow", "MAPLE HOLLOW", true, true},
      {"Maple Hollow", "maple hollow        ", true, true},  // trailing blanks
      {"Étang Bleu", "éTANG BLEU", true, true},              // code-page letters folded
      {"Ñandú", "ñANDú", true, true},
      {"Château Vert", "CHâTEAU VERT", true, true},  // â has no capital in the code page
      {"Château Vert", "Chateau Vert", false, false},
      {"Maple Hollow", " Maple Hollow", false, true},  // a leading blank counts
      {"Maple Hollow", "Maple-Hollow", false, true},
      {"Maple Hollow", "MAPLE  HOLLOW.", false, true},
      {"Maple Hollow", "Maple Hollows", false, false},
  };
  for (const auto& c : cases) {
    const std::string a = cp437(c.a);
    const std::string b = cp437(c.b);
    EXPECT_EQ(same_course_name(a, b), c.same) << c.a << " / " << c.b;
    const CourseTable table = make_course_table({CourseDefinition{a, {}, {}, {}, {}, {}, {}}});
    EXPECT_EQ(find_course(table, b), c.same ? 1 : 0) << c.b;
    EXPECT_EQ(course_of_round(table, padded_course_name(b)), c.same ? 1 : 0) << c.b;
    EXPECT_EQ(similar_course(table, b), c.similar ? 1 : 0) << c.b;
  }
}

// The built-in courses list a round only under all 20 characters of their own name, as the
// rounds of the keeper always were; a name the golfer types still finds them without case.
TEST(CourseNameTest, RoundsOfTheBuiltInCoursesMatchInAllTwentyCharacters) {
  const CourseTable table = built_in_course_table();
  EXPECT_EQ(course_of_round(table, "Maple Hollow        "), 1);
  EXPECT_EQ(course_of_round(table, "Maple Hollow"), 1);  // the field pads it
  EXPECT_EQ(course_of_round(table, "MAPLE HOLLOW        "), 0);
  EXPECT_EQ(similar_course(table, "MAPLE HOLLOW        "), 1);
  EXPECT_EQ(find_course(table, "MAPLE HOLLOW"), 1);
}

TEST(RoundHolesTest, ANineOfAllZerosWasNotPlayed) {
  const auto holes_of = [](std::initializer_list<int> front, std::initializer_list<int> back) {
    HoleScores holes{};
    std::copy(front.begin(), front.end(), holes.begin());
    std::copy(back.begin(), back.end(), holes.begin() + 9);
    return holes;
  };
  const struct {
    HoleScores holes;
    HolesPlayed played;
    RoundTotals totals;
  } cases[] = {
      {holes_of({4, 4, 4, 4, 4, 4, 4, 4, 4}, {5, 5, 5, 5, 5, 5, 5, 5, 5}),
       HolesPlayed::Eighteen,
       {36, 45, 81}},
      {holes_of({4, 4, 4, 4, 4, 4, 4, 4, 4}, {}), HolesPlayed::FrontNine, {36, 0, 36}},
      {holes_of({}, {0, 5, 5, 5, 5, 5, 5, 5, 5}), HolesPlayed::BackNine, {0, 40, 40}},
      // a 0 in a nine that was played is a hole without a score, not a nine left out
      {holes_of({4, 0, 4, 4, 4, 4, 4, 4, 4}, {5, 5, 5, 5, 5, 5, 5, 5, 5}),
       HolesPlayed::Eighteen,
       {32, 45, 77}},
      {holes_of({}, {}), HolesPlayed::NoNine, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(holes_played(c.holes), c.played) << holes_played_name(c.played);
    const RoundTotals totals = hole_totals(c.holes);
    EXPECT_EQ(totals.front, c.totals.front);
    EXPECT_EQ(totals.back, c.totals.back);
    EXPECT_EQ(totals.total, c.totals.total);
  }
  EXPECT_TRUE(hole_in_play(HolesPlayed::FrontNine, 9));
  EXPECT_FALSE(hole_in_play(HolesPlayed::FrontNine, 10));
  EXPECT_EQ(holes_played_named("back"), HolesPlayed::BackNine);
  EXPECT_EQ(holes_played_named("none"), std::nullopt);
}

TEST(RoundRecordTest, EncodesToTheSeventyFourByteLayout) {
  RoundRecord record;
  record.set_course_name("Fox Creek Links");
  record.round_number = 258;  // 0x0102
  for (int h = 0; h < 18; ++h)
    record.holes[static_cast<std::size_t>(h)] = static_cast<std::int16_t>(h + 1);
  record.holes[17] = -2;
  record.front_total = 45;
  record.back_total = 0x1234;
  record.total = -1;
  record.set_date_played("06-14-1995");

  std::string expected = "Fox Creek Links     ";
  expected += std::string("\x02\x01", 2);
  for (int h = 1; h <= 17; ++h) expected += std::string{static_cast<char>(h), '\0'};
  expected += std::string("\xFE\xFF", 2);
  expected += std::string("\x2D\x00", 2);
  expected += std::string("\x34\x12", 2);
  expected += std::string("\xFF\xFF", 2);
  expected += "06-14-1995";
  ASSERT_EQ(expected.size(), 74u);

  const RecordBytes bytes = encode_record(record);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
  EXPECT_EQ(decode_record(bytes), record);
}

TEST(RoundRecordTest, TextFieldsAreCutOrBlankFilled) {
  RoundRecord record;
  record.set_date_played("Rx");
  EXPECT_EQ(record.date_text(), "Rx        ");
  record.set_date_played("06-14-1995xx");
  EXPECT_EQ(record.date_text(), "06-14-1995");
}

TEST(YearConfigTest, ReadsFourCharactersAndKeepsLaterBytes) {
  TempFolder folder;
  const auto path = folder.path() / "YEAR.CFG";
  write_bytes(path, "1995rest");
  EXPECT_EQ(read_year_text(path), "1995");
  write_year_text(path, "19");
  EXPECT_EQ(file_bytes(path), "19  rest");
  write_year_text(path, "19950");
  EXPECT_EQ(file_bytes(path), "1995rest");
}

TEST(YearConfigTest, MissingFileIsCreatedEmpty) {
  TempFolder folder;
  const auto path = folder.path() / "YEAR.CFG";
  EXPECT_EQ(read_year_text(path), "");
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(DamagedYearConfigTest, BytesAreKeptInACopy) {
  TempFolder folder;
  const auto damaged = folder.path() / "YEAR.CFG";
  const auto copy = folder.path() / "YEAR.CFG.bad";
  const std::string bytes = std::string("19\0x and more\n", 14) + std::string(5000, '#');
  write_bytes(damaged, bytes);
  write_bytes(copy, "an older copy");
  EXPECT_TRUE(keep_copy_of_file(damaged, copy));
  EXPECT_EQ(file_bytes(copy), bytes);
  EXPECT_EQ(file_bytes(damaged), bytes);

  write_bytes(damaged, "");
  EXPECT_FALSE(keep_copy_of_file(damaged, copy));  // no bytes to keep: the copy stays
  EXPECT_FALSE(keep_copy_of_file(folder.path() / "MISSING", copy));
  EXPECT_EQ(file_bytes(copy), bytes);
}

}  // namespace
}  // namespace zelko

TEST(YearTextTest, OnlyExactlyFourDigitsNameAYear) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"1990", true},      {"0000", true},  {"199", false}, {"19900", false},
      {"1990.GLF", false}, {"19a0", false}, {"", false}};
  for (const auto& [text, is_year] : cases)
    EXPECT_EQ(zelko::is_four_digit_year(text), is_year) << text;
}
