#include "data/data_files.h"

#include <gtest/gtest.h>

#include <string>

#include "data/course_table.h"
#include "data/round_record.h"
#include "tests/support/harness.h"

namespace zelko {
namespace {

using testing::file_bytes;
using testing::TempFolder;
using testing::write_bytes;

TEST(CourseTableTest, HoldsTheStoredSums) {
  const CourseTable table = load_course_table();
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
