#include "data/round_import.h"

#include <gtest/gtest.h>

#include <map>

#include "data/course_table.h"
#include "data/csv.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/courses.h"

namespace zelko {
namespace {

const std::string kHeader =
    "date,course,hole_1,hole_2,hole_3,hole_4,hole_5,hole_6,hole_7,hole_8,hole_9,hole_10,"
    "hole_11,hole_12,hole_13,hole_14,hole_15,hole_16,hole_17,hole_18";
// The par of Maple Hollow, 36 out and 36 in.
const std::string kPar = "4,5,3,4,3,4,4,5,4,5,3,4,4,4,5,3,4,4";

ImportCheck check(const std::string& csv, const std::string& year = "") {
  return check_import(csv, "r.csv", built_in_course_table(), year);
}

TEST(CsvTest, FieldsInQuotesHoldCommasQuotesAndLineEnds) {
  const CsvText text = parse_csv(
      "\xEF\xBB\xBF"
      "a,\"b,\"\"c\"\"\",d\r\n\"x\r\ny\",,\n\r\nlast");
  EXPECT_TRUE(text.errors.empty());
  ASSERT_EQ(text.records.size(), 3u);
  EXPECT_EQ(text.records[0].fields, (std::vector<std::string>{"a", "b,\"c\"", "d"}));
  EXPECT_EQ(text.records[1].fields, (std::vector<std::string>{"x\r\ny", "", ""}));
  EXPECT_EQ(text.records[1].line, 2);
  EXPECT_EQ(text.records[2].line, 5);  // after the field of two lines and an empty line
  EXPECT_EQ(csv_field("b,\"c\""), "\"b,\"\"c\"\"\"");
  EXPECT_EQ(csv_field("plain"), "plain");
}

TEST(CsvTest, LinesEndingInCarriageReturnOnlyAreOneError) {
  const ImportCheck result = check(kHeader + "\r04-01-1990,Maple Hollow," + kPar + "\r");
  EXPECT_EQ(result.errors, std::vector<std::string>{"r.csv:1: the lines end in CR only; save the "
                                                    "file with CR LF or LF line ends"});
  EXPECT_TRUE(result.rounds.empty());
}

TEST(RoundImportTest, TakesColumnsByNameInAnyOrderAndStoresTheRound) {
  const std::string csv = "note," + kHeader + ",total\r\n" + "\"said \"\"well\"\", played\"," +
                          "1990-04-01,  maple HOLLOW ," + kPar + ",72\r\n";
  const ImportCheck result = check(csv);
  ASSERT_EQ(result.errors, std::vector<std::string>{});
  ASSERT_EQ(result.rounds.size(), 1u);
  EXPECT_EQ(result.rounds[0].year, "1990");
  EXPECT_EQ(result.rounds[0].line, 2);
  EXPECT_EQ(result.rounds[0].record,
            testing::make_round(1, 1, testing::maple_hollow_par(), "04-01-1990"));
}

TEST(RoundImportTest, EveryErrorIsNamedWithItsLine) {
  const std::string row = "04-01-1990,Maple Hollow," + kPar;
  const struct {
    const char* what;
    std::string csv;
    std::vector<std::string> errors;
  } cases[] = {
      {"missing columns",
       "date,course,hole_1\r\n",
       {"r.csv:1: the header has no column hole_2, hole_3, hole_4, hole_5, hole_6, hole_7, "
        "hole_8, hole_9, hole_10, hole_11, hole_12, hole_13, hole_14, hole_15, hole_16, "
        "hole_17, hole_18"}},
      {"a column twice",
       kHeader + ",date\r\n" + row + ",x\r\n",
       {"r.csv:1: column \"date\" comes twice in the header"}},
      {"bad numbers",
       kHeader + "\r\n04-01-1990,Maple Hollow,4,5,x,4,3,0,4,5,4,5,3,4,4,4,5,3,4,100\r\n",
       {"r.csv:2: hole_3 \"x\" is not a whole number from 1 to 99",
        "r.csv:2: hole_6 \"0\" is not a whole number from 1 to 99",
        "r.csv:2: hole_18 \"100\" is not a whole number from 1 to 99"}},
      {"bad dates",
       kHeader + "\r\n02-30-1990,Maple Hollow," + kPar + "\r\n1990/04/01,Maple Hollow," + kPar +
           "\r\n",
       {"r.csv:2: date \"02-30-1990\" is not a date as mm-dd-yyyy or yyyy-mm-dd",
        "r.csv:3: date \"1990/04/01\" is not a date as mm-dd-yyyy or yyyy-mm-dd"}},
      {"a course name longer than a record holds",
       kHeader + "\r\n04-01-1990,Pine Valley Country Club," + kPar + "\r\n",
       {"r.csv:2: course \"Pine Valley Country Club\" is not one of the configured courses"}},
      {"totals not the sums",
       kHeader + ",front,back,total\r\n" + row + ",36,35,71\r\n",
       {"r.csv:2: back \"35\" is not the sum of holes 10 to 18, 36",
        "r.csv:2: total \"71\" is not the sum of the 18 holes, 72"}},
      {"year against date",
       "year," + kHeader + "\r\n1991," + row + "\r\n19x1," + row + "\r\n",
       {"r.csv:2: date 04-01-1990 is not in the year 1991",
        "r.csv:3: year \"19x1\" is not a year of four digits"}},
      {"years before the keeper's first",
       "year," + kHeader + "\r\n," + "01-01-0000,Maple Hollow," + kPar +
           "\r\n,12-31-1989,Maple Hollow," + kPar + "\r\n1989,12-31-1989,Maple Hollow," + kPar +
           "\r\n,01-01-1990,Maple Hollow," + kPar + "\r\n",
       {"r.csv:2: year 0000 is before 1990, the keeper's first year",
        "r.csv:3: year 1989 is before 1990, the keeper's first year",
        "r.csv:4: year 1989 is before 1990, the keeper's first year"}},
      {"lines counted through a field of three lines",
       kHeader + ",note\r\n" + row + ",\"a\r\nb\r\nc\"\r\n" + row + ",\"open\r\n",
       {"r.csv:5: a quoted field is not closed"}},
      {"text after a quote, a stray quote, a short row",
       kHeader + "\r\n\"04-01-1990\"x,Maple Hollow," + kPar + "\r\n04-01-1990,Maple \"Hollow\"," +
           kPar + "\r\n04-01-1990,Maple Hollow,4,5\r\n04-01-1990\r\n",
       {"r.csv:2: text after the closing quote of a field",
        "r.csv:3: a quote inside a field that does not begin with a quote",
        "r.csv:4: 4 fields where the header has 20", "r.csv:5: 1 field where the header has 20"}},
      {"a control character is shown, not written",
       kHeader + "\r\n04-01-1990,\"Maple\x1b[2J\"," + kPar + "\r\n",
       {"r.csv:2: course \"Maple\\x1b[2J\" holds \"\\x1b\", which the keeper's character set "
        "(code page 437) does not have"}},
      {"empty file", "", {"r.csv:1: no header row"}},
      {"a character the keeper cannot store",
       kHeader + "\r\n04-01-1990,Why\xE2\x82\xAC," + kPar + "\r\n",
       {"r.csv:2: course \"Why\xE2\x82\xAC\" holds \"\xE2\x82\xAC\", which the keeper's character "
        "set "
        "(code page 437) does not have"}},
      {"bytes that are no UTF-8",
       kHeader + "\r\n04-01-1990,Maple Hollow\xE9," + kPar + "\r\n",
       {"r.csv:2: course \"Maple Hollow\\xe9\" holds bytes that are not UTF-8"}},
  };
  for (const auto& c : cases) EXPECT_EQ(check(c.csv).errors, c.errors) << c.what;
}

TEST(RoundImportTest, YearComesFromTheColumnThenTheOptionThenTheDate) {
  const std::string row = "04-01-1990,Maple Hollow," + kPar;
  EXPECT_EQ(check(kHeader + "\r\n" + row + "\r\n").rounds.at(0).year, "1990");
  EXPECT_EQ(check(kHeader + "\r\n" + row + "\r\n", "1991").errors,
            std::vector<std::string>{"r.csv:2: date 04-01-1990 is not in the year 1991"});
  EXPECT_EQ(check("year," + kHeader + "\r\n1990," + row + "\r\n", "1991").rounds.at(0).year,
            "1990");
}

TEST(RoundImportTest, DeletedColumnMarksARoundDeleted) {
  const std::string row = "04-01-1990,Maple Hollow," + kPar;
  const ImportCheck result =
      check(kHeader + ",deleted\r\n" + row + ",yes\r\n" + row + ",no\r\n" + row + ",maybe\r\n");
  EXPECT_EQ(result.errors, std::vector<std::string>{"r.csv:4: deleted \"maybe\" is not yes or no"});
  ASSERT_EQ(result.rounds.size(), 2u);
  EXPECT_EQ(result.rounds[0].record.round_number, 0);
  EXPECT_EQ(result.rounds[1].record.round_number, 1);
}

TEST(RoundImportTest, FormulaGuardComesOffAsItWentOn) {
  const struct {
    std::string text, guarded;
  } cases[] = {
      {"=SUM(A1)", "'=SUM(A1)"},
      {"-2", "'-2"},
      {"+1", "'+1"},
      {"@home", "'@home"},
      {"\tTab", "'\tTab"},
      {"'=already", "''=already"},
      {"'plain", "''plain"},
      {"'", "''"},
      {"  -lead", "  -lead"},
      {"Maple", "Maple"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(guard_formula(c.text), c.guarded) << c.text;
    EXPECT_EQ(unguard_formula(c.guarded), c.text) << c.text;
  }
}

TEST(RoundImportTest, CourseNamesKeepTheirLeadingBlanksAndApostrophes) {
  const CourseTable courses = make_course_table({{"'=already", {}, {}, {}, {}, {}, {}},
                                                 {"  -lead", {}, {}, {}, {}, {}, {}},
                                                 {"-lead", {}, {}, {}, {}, {}, {}}});
  const auto course_of = [&](const std::string& cell) {
    const ImportCheck result = check_import(
        kHeader + "\r\n04-01-1990," + cell + "," + kPar + "\r\n", "r.csv", courses, "");
    EXPECT_EQ(result.errors, std::vector<std::string>{}) << cell;
    return result.rounds.empty() ? std::string{} : result.rounds[0].record.course_text();
  };
  EXPECT_EQ(course_of("''=already"), padded_course_name("'=already"));
  EXPECT_EQ(course_of("  -lead"), padded_course_name("  -lead"));
  EXPECT_EQ(course_of("'  -lead"), padded_course_name("  -lead"));
  EXPECT_EQ(course_of("'-lead"), padded_course_name("-lead"));
  EXPECT_EQ(course_of(" -lead "), padded_course_name("-lead"));  // blanks around a name typed
}

// Heron Lake: par 4 4 3 5 4 4 3 5 4 on both nines, two tees; Cedar Flat: no tees.
CourseTable courses_with_tees() {
  const CourseDefinition heron = testing::heron_lake_with_tees();
  const CourseDefinition cedar{"Cedar Flat", heron.par, {}, {}, {}, {}, {}};
  return make_course_table({heron, cedar});
}

// The header of the tee and detail columns, `tee` first, then `putts_1` to `bunkers_18`.
std::string detail_header() {
  std::string header = "tee";
  for (const char* name : {"putts_", "fairway_", "penalties_", "bunkers_"})
    for (int hole = 1; hole <= 18; ++hole) header += std::string(",") + name + std::to_string(hole);
  return header;
}

// The 72 detail cells of a row, empty but for the cells given by column name.
std::string detail_cells(const std::string& tee, const std::map<std::string, std::string>& cells) {
  std::string row = tee;
  for (const char* name : {"putts_", "fairway_", "penalties_", "bunkers_"})
    for (int hole = 1; hole <= 18; ++hole) {
      const auto it = cells.find(name + std::to_string(hole));
      row += "," + (it == cells.end() ? std::string{} : it->second);
    }
  return row;
}

ImportCheck check_details(const std::string& course, const std::string& holes,
                          const std::string& details) {
  const std::string csv = kHeader + "," + detail_header() + "\r\n04-01-1990," + course + "," +
                          holes + "," + details + "\r\n";
  return check_import(csv, "r.csv", courses_with_tees(), "");
}

const std::string kFives = "5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5";
const std::string kFrontFives = "5,5,5,5,5,5,5,5,5,,,,,,,,,";

TEST(RoundImportTest, ReadsTheTeeAndEveryHoleDetail) {
  const ImportCheck result = check_details("Heron Lake", kFives,
                                           detail_cells(" blue", {{"putts_1", "2"},
                                                                  {"putts_18", "0"},
                                                                  {"fairway_1", "Hit"},
                                                                  {"fairway_2", "left"},
                                                                  {"fairway_4", "RIGHT"},
                                                                  {"penalties_2", "1"},
                                                                  {"bunkers_3", "4"}}));
  ASSERT_EQ(result.errors, std::vector<std::string>{});
  ASSERT_EQ(result.rounds.size(), 1u);
  RoundDetails expected;
  expected.played_tee = PlayedTee{"Blue", 712, 127, 72};  // as configured, on a par 72
  expected.hole(1) = {2, Fairway::Hit, std::nullopt, std::nullopt};
  expected.hole(2) = {std::nullopt, Fairway::Left, 1, std::nullopt};
  expected.hole(3).bunkers = 4;
  expected.hole(4).fairway = Fairway::Right;
  expected.hole(18).putts = 0;  // recorded as none, which is not "not recorded"
  EXPECT_EQ(result.rounds[0].details, expected);

  const ImportCheck none = check_details("Heron Lake", kFives, detail_cells("", {}));
  EXPECT_EQ(none.rounds.at(0).details, std::nullopt);
  EXPECT_EQ(check(kHeader + "\r\n04-01-1990,Maple Hollow," + kPar + "\r\n").rounds.at(0).details,
            std::nullopt);  // a file without the columns
}

TEST(RoundImportTest, EveryDetailErrorIsNamedWithItsLine) {
  const struct {
    const char* what;
    std::string course, holes, details;
    std::vector<std::string> errors;
  } cases[] = {
      {"a tee the course does not have",
       "Heron Lake",
       kFives,
       detail_cells("Gold", {}),
       {"r.csv:2: tee \"Gold\" is not one of the course's configured tees (White, Blue)"}},
      {"a tee at a course without tees",
       "Cedar Flat",
       kFives,
       detail_cells("White", {}),
       {"r.csv:2: tee \"White\" is not one of the course's configured tees (it has none)"}},
      {"a fairway on a par 3",
       "Heron Lake",
       kFives,
       detail_cells("", {{"fairway_3", "hit"}}),
       {"r.csv:2: fairway_3 \"hit\" is for a par 3, which has no fairway"}},
      {"a fairway that is none",
       "Heron Lake",
       kFives,
       detail_cells("", {{"fairway_4", "middle"}}),
       {"r.csv:2: fairway_4 \"middle\" is not hit, left or right"}},
      {"details with no stroke left to reach the green",
       "Heron Lake",
       kFives,
       detail_cells("", {{"putts_4", "4"},
                         {"putts_5", "5"},
                         {"putts_6", "2"},
                         {"penalties_6", "1"},
                         {"bunkers_6", "2"},
                         {"bunkers_7", "5"}}),
       {"r.csv:2: hole 5 holds 5 putts, no penalty strokes and no bunker shots, with a stroke "
        "to reach the green more than its 5 strokes",
        "r.csv:2: hole 6 holds 2 putts, 1 penalty stroke and 2 bunker shots, with a stroke to "
        "reach the green more than its 5 strokes",
        "r.csv:2: hole 7 holds no putts, no penalty strokes and 5 bunker shots, with a stroke "
        "to reach the green more than its 5 strokes"}},
      {"counts outside 0 to 9",
       "Heron Lake",
       kFives,
       detail_cells("", {{"putts_1", "-1"}, {"penalties_2", "10"}, {"bunkers_3", "x"}}),
       {"r.csv:2: putts_1 \"-1\" is not a whole number from 0 to 9",
        "r.csv:2: penalties_2 \"10\" is not a whole number from 0 to 9",
        "r.csv:2: bunkers_3 \"x\" is not a whole number from 0 to 9"}},
      {"details of a nine not played",
       "Heron Lake",
       kFrontFives,
       detail_cells("", {{"putts_9", "2"}, {"putts_10", "2"}, {"fairway_11", "hit"}}),
       {"r.csv:2: putts_10 \"2\" is for hole 10, of a nine not played",
        "r.csv:2: fairway_11 \"hit\" is for hole 11, of a nine not played"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(check_details(c.course, c.holes, c.details).errors, c.errors) << c.what;
}

}  // namespace
}  // namespace zelko
