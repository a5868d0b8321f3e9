#include "data/config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/cp437.h"
#include "tests/support/files.h"

namespace zelko {
namespace {

using testing::TempFolder;
using testing::write_bytes;

constexpr const char* kPar = "4,5,3,4,3,4,4,5,4,5,3,4,4,4,5,3,4,4";
constexpr const char* kYards =
    "376,505,135,428,183,426,385,520,370,549,203,426,382,362,507,156,382,406";

// A [[course]] table of four lines (header, name, par, yards) and any extra lines.
std::string course_text(const std::string& name, const std::string& par = kPar,
                        const std::string& yards = kYards, const std::string& extra = "") {
  return "[[course]]\nname = \"" + name + "\"\npar = [" + par + "]\nyards = [" + yards + "]\n" +
         extra;
}

std::vector<std::string> errors_of(const std::string& text) {
  try {
    parse_config(text);
  } catch (const ConfigError& error) {
    return error.lines();
  }
  return {};
}

TEST(ConfigTest, EmptyFileGivesTheBuiltInValues) {
  const Config config = parse_config("");
  EXPECT_EQ(config.golfer, "Ann Putter");
  EXPECT_EQ(config.paper, Paper::Letter);
  EXPECT_EQ(config.printer, "LPT1.PRN");
  EXPECT_FALSE(config.courses_configured);
  EXPECT_EQ(config.courses, built_in_course_table());
}

TEST(ConfigTest, ReadsGolferPaperPrinterAndThreeCourses) {
  const Config config =
      parse_config("golfer = \"José Ñandú\"\npaper = \"a4\"\nprinter = \"out/card.prn\"\n" +
                   course_text("Maple Hollow") +
                   course_text("Pine Valley", "3,3,3,3,3,3,3,3,3,6,6,6,6,6,6,6,6,6",
                               "100,100,100,100,100,100,100,100,100,999,1,2,3,4,5,6,7,8",
                               "stroke_index = [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,"
                               "16,17,18]\nrating = 70.4\nslope = 55\n") +
                   course_text("Fox Creek"));
  EXPECT_EQ(config.golfer,
            "Jos\x82 \xA5"
            "and\xA3");
  EXPECT_EQ(config.paper, Paper::A4);
  EXPECT_EQ(config.printer, "out/card.prn");
  ASSERT_TRUE(config.courses_configured);
  const CourseTable& table = config.courses;
  EXPECT_EQ(table.course_count(), 3);
  EXPECT_EQ(table.name(2), "Pine Valley         ");
  // configured sums are the sums of the holes: course 1's back nine is 3373 here
  EXPECT_EQ(table.yard_sum(1, 2), 3373);
  EXPECT_EQ(table.yard_sum(1, 3), 6701);
  EXPECT_EQ(table.par_sum(2, 1), 27);
  EXPECT_EQ(table.par_sum(2, 2), 54);
  EXPECT_EQ(table.par_sum(2, 3), 81);
  EXPECT_EQ(table.yard_sum(2, 1), 900);
  EXPECT_EQ(table.yard_sum(2, 2), 1035);
  EXPECT_EQ(table.hole_yards(2, 10), 999);
  EXPECT_EQ(table.hole_par(3, 3), 3);
  EXPECT_EQ(table.rating(2), 70.4);
  EXPECT_EQ(table.slope(2), 55);
  ASSERT_TRUE(table.stroke_index(2));
  EXPECT_EQ((*table.stroke_index(2))[17], 18);
  EXPECT_FALSE(table.stroke_index(1));
  EXPECT_FALSE(table.rating(3));
  EXPECT_FALSE(table.has_course(4));
}

// Courses "Course 1" to "Course n", each a [[course]] table.
std::string courses_named(int count) {
  std::string text;
  for (int n = 1; n <= count; ++n) text += course_text("Course " + std::to_string(n));
  return text;
}

struct BadFile {
  std::string text;
  std::string error;
};

class ConfigErrorTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(ConfigErrorTest, NamesLineColumnAndWhatIsAllowed) {
  EXPECT_EQ(errors_of(GetParam().text), std::vector<std::string>{GetParam().error});
}

const std::string kTwoCourses = course_text("Maple Hollow") + course_text("Cedar Ridge");

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigErrorTest,
    ::testing::Values(
        BadFile{"golfer = 5\n",
                "zelko.toml:1:10: golfer must be a text in quotes (1 to 20 characters), found a "
                "whole number"},
        BadFile{"\ngolfer = \"An Extremely Long Name Here\"\n",
                "zelko.toml:2:10: golfer must be 1 to 20 characters, found 27"},
        BadFile{"golfer = \"\"\n", "zelko.toml:1:10: golfer must be 1 to 20 characters, found 0"},
        BadFile{"golfer = \"   \"\n",
                "zelko.toml:1:10: golfer must not be blank (1 to 20 characters)"},
        BadFile{"golfer = \"Ann \u20AC\"\n",
                "zelko.toml:1:10: golfer: \"\u20AC\" (U+20AC) is not in the 8-bit character set of "
                "the data files (code page 437)"},
        BadFile{"golfer = \"Ann\\u001B\"\n",
                "zelko.toml:1:10: golfer: the control character U+001B is not allowed in a name"},
        BadFile{"golfer = \"Ann \u2190\"\n",
                "zelko.toml:1:10: golfer: \"\u2190\" (U+2190) is not allowed in a name: its 8-bit "
                "code 27 is a printer control code"},
        BadFile{"golfer = \"Ann\"\ncolour = \"red\"\n",
                "zelko.toml:2:1: unknown key \"colour\"; allowed: golfer, paper, printer, details, "
                "baseline, course"},
        BadFile{"paper = \"legal\"\n",
                "zelko.toml:1:9: paper must be \"letter\" or \"a4\", found \"legal\""},
        BadFile{"paper = 4\n",
                "zelko.toml:1:9: paper must be \"letter\" or \"a4\", found a whole number"},
        BadFile{"printer = \"\"\n",
                "zelko.toml:1:11: printer must be a non-empty text without control characters, "
                "found an empty text"},
        BadFile{"printer = \"lp\\u0000x\"\n",
                "zelko.toml:1:11: printer must be a non-empty text without control characters, "
                "found control characters"},
        BadFile{"[course]\nname = \"X\"\n",
                "zelko.toml:1:1: course must be 1 to 99 [[course]] tables, found a table"},
        BadFile{courses_named(100),
                "zelko.toml:1:1: course must be 1 to 99 [[course]] tables, found 100 courses"},
        // par = [ is 7 characters: hole h stands at column 8 + 2 (h - 1)
        BadFile{course_text("Maple Hollow", "4,5,7,4,3,4,4,5,4,5,3,4,4,4,5,3,4,4"),
                "zelko.toml:3:12: par of hole 3 must be a whole number 3 to 6, found 7"},
        BadFile{course_text("Maple Hollow", "4,5,3,4,3,4,4,5,4,5,3,4,4,4,5,3,4,4.0"),
                "zelko.toml:3:42: par of hole 18 must be a whole number 3 to 6, found 4.0, a "
                "number with a decimal point"},
        BadFile{course_text("Maple Hollow", "4,5,3,4,3,4,4,5,4,5,3,4,4,4,5,3,4"),
                "zelko.toml:3:7: par must list 18 holes, found 17 values"},
        BadFile{course_text("Maple Hollow", kPar, "0" + std::string(kYards).substr(3)),
                "zelko.toml:4:10: yards of hole 1 must be a whole number 1 to 999, found 0"},
        BadFile{course_text("Maple Hollow", kPar, "\"long\""),
                "zelko.toml:4:9: yards must list 18 holes, found 1 value"},
        BadFile{"[[course]]\nname = \"Maple Hollow\"\npar = \"long\"\nyards = [" +
                    std::string(kYards) + "]\n",
                "zelko.toml:3:7: par must list 18 holes, found a text"},
        BadFile{"[[course]]\nname = \"Maple Hollow\"\npar = [" + std::string(kPar) + "]\n",
                "zelko.toml:1:1: course 1 has no yards (18 whole numbers 1 to 999)"},
        BadFile{kTwoCourses + "[[course]]\npar = [" + kPar + "]\nyards = [" + kYards + "]\n",
                "zelko.toml:9:1: course 3 has no name (1 to 20 characters)"},
        BadFile{course_text("Maple Hollow") + "tees = \"white\"\n",
                "zelko.toml:5:1: unknown key \"tees\" in [[course]]; allowed: name, par, yards, "
                "stroke_index, rating, slope, tee"},
        BadFile{kTwoCourses + course_text("maple hollow  "),
                "zelko.toml:10:8: course name \"maple hollow  \" is given twice (also course 1); "
                "names must differ, compared without case and trailing blanks"},
        BadFile{course_text("Maple Hollow", kPar, kYards,
                            "stroke_index = [7,3,17,1,15,5,11,9,13,8,18,2,12,14,4,16,10,7]\n"),
                "zelko.toml:5:60: stroke_index of hole 18: 7 is given twice (also hole 1); each "
                "of 1 to 18 once"},
        BadFile{course_text("Maple Hollow", kPar, kYards,
                            "stroke_index = [7,3,17,1,15,5,11,9,13,8,19,2,12,14,4,16,10,6]\n"),
                "zelko.toml:5:41: stroke_index of hole 11 must be a whole number 1 to 18, found "
                "19"},
        BadFile{course_text("Maple Hollow", kPar, kYards, "rating = 72.15\n"),
                "zelko.toml:5:10: rating must be a number 40.0 to 90.0 with one decimal, found "
                "72.15"},
        BadFile{course_text("Maple Hollow", kPar, kYards, "rating = 90.1\n"),
                "zelko.toml:5:10: rating must be a number 40.0 to 90.0 with one decimal, found "
                "90.1"},
        BadFile{course_text("Maple Hollow", kPar, kYards, "rating = nan\n"),
                "zelko.toml:5:10: rating must be a number 40.0 to 90.0 with one decimal, found "
                "nan"},
        BadFile{course_text("Maple Hollow", kPar, kYards, "slope = 156\n"),
                "zelko.toml:5:9: slope must be a whole number 55 to 155, found 156"},
        BadFile{course_text("Maple Hollow", kPar, kYards, "slope = 131.0\n"),
                "zelko.toml:5:9: slope must be a whole number 55 to 155, found 131.0, a number "
                "with a decimal point"},
        BadFile{"course = []\n",
                "zelko.toml:1:10: course must be 1 to 99 [[course]] tables, found an empty list"},
        BadFile{course_text("Maple Hollow", "", kYards),
                "zelko.toml:3:7: par must list 18 holes, found 0 values"},
        BadFile{"golfer = \"\u00A0\u00A0\"\n",
                "zelko.toml:1:10: golfer must not be blank (1 to 20 characters)"},
        BadFile{"golfer = \"Ann\u0085\"\n",
                "zelko.toml:1:10: golfer: the control character U+0085 is not allowed in a name"},
        BadFile{course_text("Maple") + course_text("Maple\u00A0"),
                "zelko.toml:6:8: course name \"Maple \" is given twice (also course 1); names "
                "must differ, compared without case and trailing blanks"},
        BadFile{"printer = \"lp\u009Bx\"\n",
                "zelko.toml:1:11: printer must be a non-empty text without control characters, "
                "found control characters"},
        BadFile{"printer = \"command:\"\n",
                "zelko.toml:1:11: printer \"command:\" names no command: write the shell "
                "command after the colon, for example \"command: lp\""},
        BadFile{"printer = \"command:   \"\n",
                "zelko.toml:1:11: printer \"command:   \" names no command: write the shell "
                "command after the colon, for example \"command: lp\""},
        BadFile{"printer = \"PDF\"\n",
                "zelko.toml:1:11: printer \"PDF\" would be a file of that name; did you mean "
                "\"pdf\"? (for the file, write \"./PDF\")"},
        BadFile{"printer = \" pdf\"\n",
                "zelko.toml:1:11: printer \" pdf\" would be a file of that name; did you mean "
                "\"pdf\"? (for the file, write \"./ pdf\")"},
        BadFile{"printer = \"Command: lp -d office\"\n",
                "zelko.toml:1:11: printer \"Command: lp -d office\" would be a file of that "
                "name; did you mean \"command: lp -d office\"? (for the file, write "
                "\"./Command: lp -d office\")"}));

// A [[course.tee]] table of four lines (header, name, rating, slope) and any extra lines.
std::string tee_text(const std::string& name, const std::string& rating = "70.1",
                     const std::string& slope = "125", const std::string& extra = "") {
  return "[[course.tee]]\nname = \"" + name + "\"\nrating = " + rating + "\nslope = " + slope +
         "\n" + extra;
}

// The course of course_text on lines 1 to 4, then its tees from line 5.
std::string course_with_tees(const std::string& tees) {
  return course_text("Maple Hollow") + tees;
}

INSTANTIATE_TEST_SUITE_P(
    DetailsAndTees, ConfigErrorTest,
    ::testing::Values(
        BadFile{"details = \"putts\"\n",
                "zelko.toml:1:11: details must be a list of \"putts\", \"fairways\", "
                "\"penalties\" or \"bunkers\", each at most once, found a text"},
        // details = [ is 11 characters, "putts", 9 more
        BadFile{"details = [\"putts\", \"drives\"]\n",
                "zelko.toml:1:21: details must list \"putts\", \"fairways\", \"penalties\" or "
                "\"bunkers\", found \"drives\""},
        BadFile{"details = [\"putts\", 3]\n",
                "zelko.toml:1:21: details must list \"putts\", \"fairways\", \"penalties\" or "
                "\"bunkers\", found a whole number"},
        BadFile{"details = [\"Putts\"]\n",
                "zelko.toml:1:12: details must list \"putts\", \"fairways\", \"penalties\" or "
                "\"bunkers\", found \"Putts\""},
        BadFile{"details = [\"putts\", \"bunkers\", \"putts\"]\n",
                "zelko.toml:1:32: details: \"putts\" is given twice; each detail at most once"},
        BadFile{course_with_tees("[[course.tee]]\nname = \"White\"\nrating = 70.1\n"),
                "zelko.toml:5:1: course 1 tee 1 has no slope (a whole number 55 to 155)"},
        BadFile{
            course_with_tees(tee_text("White") + "[[course.tee]]\nrating = 70.1\nslope = 120\n"),
            "zelko.toml:9:1: course 1 tee 2 has no name (1 to 20 characters)"},
        BadFile{course_with_tees("[[course.tee]]\nname = \"Red\"\nslope = 120\n"),
                "zelko.toml:5:1: course 1 tee 1 has no rating (a number 40.0 to 90.0 with one "
                "decimal)"},
        BadFile{course_with_tees(tee_text("White", "90.1")),
                "zelko.toml:7:10: rating must be a number 40.0 to 90.0 with one decimal, found "
                "90.1"},
        BadFile{course_with_tees(tee_text("White", "70.15")),
                "zelko.toml:7:10: rating must be a number 40.0 to 90.0 with one decimal, found "
                "70.15"},
        BadFile{course_with_tees(tee_text("White", "70.1", "54")),
                "zelko.toml:8:9: slope must be a whole number 55 to 155, found 54"},
        BadFile{course_with_tees(tee_text("Championship Blue Tee")),
                "zelko.toml:6:8: name must be 1 to 20 characters, found 21"},
        BadFile{course_with_tees(tee_text("")),
                "zelko.toml:6:8: name must be 1 to 20 characters, found 0"},
        BadFile{course_with_tees(tee_text("Blue \u20AC")),
                "zelko.toml:6:8: name: \"\u20AC\" (U+20AC) is not in the 8-bit character set of "
                "the data files (code page 437)"},
        BadFile{course_with_tees(tee_text("White", "70.1", "125",
                                          "yards = [376,505,135,428,183,426,385,520,370]\n")),
                "zelko.toml:9:9: yards must list 18 holes, found 9 values"},
        BadFile{course_with_tees(tee_text("White", "70.1", "125",
                                          "yards = [0" + std::string(kYards).substr(3) + "]\n")),
                "zelko.toml:9:10: yards of hole 1 must be a whole number 1 to 999, found 0"},
        BadFile{course_with_tees(tee_text("White", "70.1", "125", "colour = \"white\"\n")),
                "zelko.toml:9:1: unknown key \"colour\" in [[course.tee]]; allowed: name, "
                "rating, slope, yards, front_rating, front_slope, back_rating, back_slope"},
        BadFile{course_with_tees(tee_text("White") + tee_text("Blue") + tee_text("white  ")),
                "zelko.toml:14:8: tee name \"white  \" of course 1 is given twice (also tee 1); "
                "names must differ, compared without case and trailing blanks"},
        BadFile{course_with_tees(tee_text("A") + tee_text("B") + tee_text("C") + tee_text("D") +
                                 tee_text("E") + tee_text("F")),
                "zelko.toml:5:1: tee must be 1 to 5 [[course.tee]] tables, found 6 tees"},
        BadFile{course_with_tees("tee = \"white\"\n"),
                "zelko.toml:5:7: tee must be 1 to 5 [[course.tee]] tables, found a text"},
        // the tees of the second course are numbered by that course
        BadFile{course_text("Maple Hollow") + course_text("Cedar Ridge") +
                    tee_text("Gold", "70.1", "156"),
                "zelko.toml:12:9: slope must be a whole number 55 to 155, found 156"},
        BadFile{course_text("Maple Hollow") + course_text("Cedar Ridge") +
                    "[[course.tee]]\nname = \"Gold\"\nrating = 70.1\n",
                "zelko.toml:9:1: course 2 tee 1 has no slope (a whole number 55 to 155)"},
        BadFile{course_with_tees(tee_text("White", "70.1", "125", "front_rating = 35.5\n")),
                "zelko.toml:9:16: front_rating needs front_slope too: a nine's rating and slope "
                "come together"},
        BadFile{course_with_tees(tee_text("White", "70.1", "125",
                                          "back_rating = 46.0\nback_slope = 120\n")),
                "zelko.toml:9:15: back_rating must be a number 20.0 to 45.0 with one decimal, "
                "found 46.0"},
        BadFile{"baseline = 3\n",
                "zelko.toml:1:12: baseline must be \"tour\", \"scratch\", \"ninety\" or the "
                "path of a putting table, found a whole number"}));

TEST(ConfigTest, ReadsDetailsInTheirOrderAndTheTeesOfACourse) {
  const Config config = parse_config(
      "details = [\"fairways\", \"putts\", \"bunkers\"]\n" +
      course_text("Maple Hollow", kPar, kYards, "rating = 71.0\nslope = 120\n") +
      tee_text("Blue", "72.4", "131",
               "yards = [400,505,135,428,183,426,385,520,370,549,203,426,382,362,507,156,382,"
               "430]\n") +
      tee_text("Red", "68.2", "114") + course_text("Cedar Ridge", kPar, kYards, "slope = 118\n"));
  EXPECT_EQ(config.details,
            (std::vector<Detail>{Detail::Fairways, Detail::Putts, Detail::Bunkers}));
  const std::vector<Tee> first = course_tees(config.courses, 1);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].name, "Blue");
  EXPECT_EQ(first[0].rating, 72.4);
  EXPECT_EQ(first[0].slope, 131);
  EXPECT_EQ(first[0].yards[0], 400);
  EXPECT_EQ(first[0].yards[17], 430);
  EXPECT_EQ(first[1].name, "Red");
  EXPECT_EQ(first[1].rating, 68.2);
  EXPECT_EQ(first[1].slope, 114);
  EXPECT_EQ(first[1].yards[0], 376);  // the course's yards
  EXPECT_EQ(first[1].yards[17], 406);
  // the course's own rating and slope stay as given
  EXPECT_EQ(config.courses.rating(1), 71.0);
  EXPECT_EQ(config.courses.slope(1), 120);
  // a course without tee tables has one tee without a name: its own rating and slope
  const std::vector<Tee> second = course_tees(config.courses, 2);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].name, "");
  EXPECT_EQ(second[0].rating, std::nullopt);
  EXPECT_EQ(second[0].slope, 118);
  EXPECT_EQ(second[0].yards[1], 505);
}

TEST(ConfigTest, ReadsTheBaselineAndTheRatingsOfEachNine) {
  EXPECT_EQ(parse_config("").baseline, "tour");
  EXPECT_EQ(parse_config("baseline = \"scratch\"\n").baseline, "scratch");
  EXPECT_EQ(parse_config("baseline = \"tables/my putts.csv\"\n").baseline, "tables/my putts.csv");
  const Config config = parse_config(
      course_text("Maple Hollow") +
      tee_text("Blue", "72.4", "131",
               "front_rating = 36.1\nfront_slope = 128\nback_rating = 36.3\nback_slope = 134\n"));
  const TeeDefinition& tee = config.courses.tee_definitions(1).front();
  EXPECT_EQ(tee.front_nine, (NineRating{36.1, 128}));
  EXPECT_EQ(tee.back_nine, (NineRating{36.3, 134}));
  EXPECT_EQ(parse_config(config_toml(config)), config);
  // A folder that never chose a baseline writes none.
  EXPECT_EQ(config_toml(config).find("baseline"), std::string::npos);
  Config chosen;
  chosen.baseline = "ninety";
  EXPECT_EQ(parse_config(config_toml(chosen)).baseline, "ninety");
}

TEST(ConfigTest, WithoutDetailsNothingIsAsked) {
  EXPECT_TRUE(parse_config("").details.empty());
  EXPECT_TRUE(parse_config("details = []\n").details.empty());
  EXPECT_EQ(course_tees(built_in_course_table(), 4).size(), 1u);
}

TEST(ConfigTest, TomlSyntaxErrorSaysWhere) {
  const std::vector<std::string> errors = errors_of("golfer = \"Ann\"\npaper = letter\n");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("zelko.toml:2:", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("TOML syntax"), std::string::npos) << errors[0];
}

// Characters such as those from U+00A1 to U+0499 in keys and after a line-ending backslash are ones
// the TOML library cannot judge by itself; they read like any other character.
TEST(ConfigTest, AccentedCharactersAnywhereReadAsWritten) {
  EXPECT_EQ(errors_of("\"Zoë\" = 1\n"),
            std::vector<std::string>{"zelko.toml:1:1: unknown key \"Zoë\"; allowed: golfer, "
                                     "paper, printer, details, baseline, course"});
  EXPECT_EQ(parse_config("golfer = \"\"\"\\\n   éa\"\"\"\n").golfer,
            "\x82"
            "a");
  EXPECT_EQ(parse_config("printer = \"Ünterdrucker \u3000\"  # Größe\n").printer,
            "Ünterdrucker \u3000");
  for (const char* key : {"\"\u3001\" = 1\n", "\"\uFEC0\" = 1\n", "\"\u0499\" = 1\n"})
    EXPECT_EQ(errors_of(key).size(), 1u) << key;
  const std::vector<std::string> bare = errors_of("golfer = é\n");
  ASSERT_EQ(bare.size(), 1u);
  EXPECT_EQ(bare[0].rfind("zelko.toml:1:10: TOML syntax: ", 0), 0u) << bare[0];
  EXPECT_EQ(bare[0].find("\U000F00E9"), std::string::npos) << bare[0];
}

TEST(ConfigTest, ControlCharactersOfTheFileAreNotWrittenToTheTerminal) {
  EXPECT_EQ(errors_of("\"\\u001B[2J\" = 1\n"),
            std::vector<std::string>{"zelko.toml:1:1: unknown key \"\\u001B[2J\"; allowed: "
                                     "golfer, paper, printer, details, baseline, course"});
  const std::vector<std::string> errors = errors_of("golfer = n\n0");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
}

TEST(ConfigTest, PrivateUseCharactersOfPlaneFifteenAreRefused) {
  EXPECT_EQ(errors_of("golfer = \"Ann\"\nprinter = \"x\U000F00E9\"\n"),
            std::vector<std::string>{
                "zelko.toml:2:13: the private-use character U+F00E9 is not allowed"});
}

TEST(ConfigTest, ManyErrorsShowAScreenfulAndCountTheRest) {
  std::string text = "# ";
  for (int i = 0; i < 30; ++i) text += "\U000F00E9";
  const std::vector<std::string> errors = errors_of(text + "\n");
  ASSERT_EQ(errors.size(), 21u);
  EXPECT_EQ(errors[0], "zelko.toml:1:3: the private-use character U+F00E9 is not allowed");
  EXPECT_EQ(errors[19], "zelko.toml:1:22: the private-use character U+F00E9 is not allowed");
  EXPECT_EQ(errors[20], "zelko.toml:1:23: and 10 more errors, the first of them here");
}

std::string repeated(const std::string& part, int count, const std::string& between) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? between : "") + part;
  return text;
}

// Nested deeper than the TOML library can build and free (its recursion would overflow the
// stack), and each refused with one line at the place that goes past 100 levels.
TEST(ConfigTest, DeepNestingIsRefusedBeforeParsing) {
  const struct {
    const char* what;
    std::string text;
    std::string error;
  } cases[] = {
      {"a table header", "[" + repeated("a", 300000, ".") + "]\n", "1:201"},
      {"a table list header", "golfer = \"Ann\"\n[[" + repeated("a", 1000, ".") + "]]\n", "2:200"},
      {"a dotted key", repeated("a", 1000000, ".") + " = 1\n", "1:200"},
      {"quoted parts", repeated("\"a.b\"", 200, " . ") + " = 1\n", "1:799"},
      {"a key under a header",
       "[" + repeated("a", 60, ".") + "]\n" + repeated("b", 60, ".") + " = 1\n", "2:80"},
      {"inline tables", "a = " + repeated("{b", 150, " = ") + "\n", "1:500"},
      {"lists and inline tables", "a = " + repeated("[{b = ", 60, "") + "\n", "1:300"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> errors = errors_of(c.text);
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_EQ(errors[0], "zelko.toml:" + c.error +
                             ": tables, dotted keys and lists are nested more than 100 levels "
                             "deep here; zelko.toml needs 3")
        << c.what;
  }
}

TEST(ConfigTest, DotsInTextsCommentsAndNumbersAreNoNesting) {
  const std::string dots(300, '.');
  const Config config = parse_config(
      "# " + dots + "\ngolfer = '''" + dots.substr(0, 19) + "''''\nprinter = \"\"\"\\\n  " + dots +
      "\"\"\"\n" + course_text("St. Andrews", kPar, kYards, "rating = 72.1 # " + dots + "\n"));
  EXPECT_EQ(config.golfer, dots.substr(0, 19) + "'");
  EXPECT_EQ(config.printer, dots);
  EXPECT_EQ(config.courses.rating(1), 72.1);
}

// Files on which the TOML library's own checks of its parser fail: a syntax error, no abort.
TEST(ConfigTest, MalformedFilesThatTheTomlLibraryAssertsOnAreSyntaxErrors) {
  for (const char* text : {"golfer=[}", "[\xc2\xa1]", "[[[a]]]", "x = [1,}"}) {
    const std::vector<std::string> errors = errors_of(text);
    ASSERT_EQ(errors.size(), 1u) << text;
    EXPECT_EQ(errors[0].rfind("zelko.toml:1:", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("TOML syntax"), std::string::npos) << errors[0];
  }
}

TEST(ConfigTest, ReportsEveryErrorInFileOrder) {
  const std::vector<std::string> errors = errors_of(
      "golfer = 1\n" + course_text("Maple Hollow", kPar, kYards, "slope = 1\nrating = 1.0\n") +
      "paper = \"b5\"\n");
  // paper after a [[course]] header belongs to the course table
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "zelko.toml:1:10: golfer must be a text in quotes (1 to 20 characters), "
                        "found a whole number",
                        "zelko.toml:6:9: slope must be a whole number 55 to 155, found 1",
                        "zelko.toml:7:10: rating must be a number 40.0 to 90.0 with one decimal, "
                        "found 1.0",
                        "zelko.toml:8:1: unknown key \"paper\" in [[course]]; allowed: name, par, "
                        "yards, stroke_index, rating, slope, tee",
                    }));
}

TEST(ConfigTest, WrittenConfigurationReadsBackTheSame) {
  Config config;
  config.golfer = cp437("Zoë \"Ace\" O\\Neil");
  config.paper = Paper::A4;
  config.printer = "command: lp -d \"front desk\"";
  CourseDefinition first = course_definition(built_in_course_table(), 3);
  first.name = cp437("Étang Bleu");
  first.stroke_index = StrokeIndex{7, 3, 17, 1, 15, 5, 11, 9, 13, 8, 18, 2, 12, 14, 4, 16, 10, 6};
  first.rating = 72.1;
  first.slope = 131;
  first.tees = {
      TeeDefinition{cp437("Forêt"), 73.5, 140, std::nullopt, NineRating{36.8, 142}, std::nullopt},
      TeeDefinition{"White \"Club\"", 70.0, 55, course_definition(built_in_course_table(), 1).yards,
                    std::nullopt, NineRating{20.0, 55}}};
  CourseDefinition second = course_definition(built_in_course_table(), 5);
  second.rating = 68.0;
  second.tees = {TeeDefinition{"Red", 40.0, 155, std::nullopt}};
  config.courses =
      make_course_table({first, second, course_definition(built_in_course_table(), 2)});
  config.courses_configured = true;
  config.details = {Detail::Bunkers, Detail::Putts, Detail::Penalties, Detail::Fairways};

  EXPECT_EQ(parse_config(config_toml(config)), config);
}

TEST(ConfigTest, WrittenBuiltInCoursesReadBackAsTheSameCourses) {
  const Config builtin;
  const std::string text = config_toml(builtin);
  const Config read = parse_config(text);
  EXPECT_EQ(read.golfer, builtin.golfer);
  EXPECT_EQ(read.printer, builtin.printer);
  EXPECT_TRUE(read.courses_configured);
  ASSERT_EQ(read.courses.course_count(), 5);
  for (int course = 1; course <= 5; ++course)
    EXPECT_EQ(course_definition(read.courses, course), course_definition(builtin.courses, course));
  EXPECT_EQ(config_toml(read), text);
  EXPECT_NE(text.find("name = \"Lakeview Ctry Club\"\npar = [4, 4, 5, 4, 3, 5, 3, 4, 3,  4, 5, 5"),
            std::string::npos)
      << text;
}

TEST(ConfigTest, FolderWithoutTheFileGivesDefaults) {
  TempFolder folder;
  EXPECT_EQ(load_config(folder.path()), Config{});
}

TEST(ConfigTest, FolderFileIsRead) {
  TempFolder folder;
  write_bytes(folder.path() / "zelko.toml", "golfer = \"Bo\"\n");
  EXPECT_EQ(load_config(folder.path()).golfer, "Bo");
}

std::vector<std::string> load_errors(const std::filesystem::path& folder) {
  try {
    load_config(folder);
  } catch (const ConfigError& error) {
    return error.lines();
  }
  return {};
}

TEST(ConfigTest, UnreadableFileIsAnErrorWithTheReason) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "zelko.toml");
  EXPECT_EQ(load_errors(folder.path()),
            std::vector<std::string>{"zelko.toml:1:1: cannot be read: Is a directory"});
}

TEST(ConfigTest, DanglingLinkIsAnErrorNotTheDefaults) {
  TempFolder folder;
  std::filesystem::create_symlink(folder.path() / "elsewhere.toml", folder.path() / "zelko.toml");
  EXPECT_EQ(load_errors(folder.path()),
            std::vector<std::string>{"zelko.toml:1:1: cannot be read: No such file or directory"});
}

TEST(ConfigTest, FileWithoutReadPermissionIsAnError) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempFolder folder;
  write_bytes(folder.path() / "zelko.toml", "golfer = \"Bo\"\n");
  std::filesystem::permissions(folder.path() / "zelko.toml", std::filesystem::perms::none);
  EXPECT_EQ(load_errors(folder.path()),
            std::vector<std::string>{"zelko.toml:1:1: cannot be read: Permission denied"});
}

TEST(CourseTableTest, NamesMatchWithoutCaseAndTrailingBlanks) {
  const CourseTable table = built_in_course_table();
  EXPECT_EQ(find_course(table, "fox creek links"), 3);
  EXPECT_EQ(find_course(table, "WILLOW BEND   "), 5);
  EXPECT_EQ(find_course(table, "Willow"), 0);
  EXPECT_TRUE(same_course_name(cp437("Étang"), cp437("éTANG ")));
  EXPECT_FALSE(same_course_name(" Etang", "Etang"));
  // the no-break space (code 255) is a blank
  EXPECT_EQ(find_course(table,
                        "Fox\xFF"
                        "Creek Links\xFF\xFF"),
            3);
  EXPECT_TRUE(same_course_name("Maple", "Maple\xFF"));
}

}  // namespace
}  // namespace zelko
