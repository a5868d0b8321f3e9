#include <gtest/gtest.h>

#include "data/config.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"

namespace zelko::testing {
namespace {

TEST(CoursesTest, BuiltInCoursesWithTheirStoredSums) {
  CliFolder folder;
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "courses"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string course_1 =
      "1  Maple Hollow\n"
      "   Hole   Par  Yards  Index\n"
      "      1     4    376\n";
  EXPECT_EQ(run.out.substr(0, course_1.size()), course_1);
  // course 1's stored back nine is 3374, one more than its holes add up to
  EXPECT_NE(run.out.find("     In    36   3374\n  Total    72   6702\n\n2  Cedar Ridge\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("\n5  Willow Bend\n"), std::string::npos);
}

TEST(CoursesTest, ConfiguredCoursesWithIndexRatingAndSlope) {
  CliFolder folder;
  write_bytes(folder.path() / "zelko.toml",
              "golfer = \"Bo Birdie\"\n"
              "[[course]]\n"
              "name = \"Home Links\"\n"
              "par = [4,4,4,4,4,4,4,4,4, 3,3,3,3,3,3,3,3,3]\n"
              "yards = [400,400,400,400,400,400,400,400,400, 150,150,150,150,150,150,150,150,150]\n"
              "stroke_index = [1,3,5,7,9,11,13,15,17, 2,4,6,8,10,12,14,16,18]\n"
              "rating = 68.5\n"
              "slope = 120\n");
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "courses"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find("      3 ")),
            "1  Home Links   rating 68.5   slope 120\n"
            "   Hole   Par  Yards  Index\n"
            "      1     4    400      1\n"
            "      2     4    400      3\n");
  EXPECT_NE(run.out.find("    Out    36   3600\n"), std::string::npos);
  EXPECT_NE(run.out.find("  Total    63   4950\n"), std::string::npos);
  EXPECT_EQ(run.out.find("Maple"), std::string::npos);

  const ZelkoRun toml = run_zelko({"-C", folder.dir(), "courses", "--toml"});
  EXPECT_EQ(toml.status, 0);
  EXPECT_EQ(parse_config(toml.out), load_config(folder.path()));
}

TEST(CoursesTest, TheTableListsEachTeeWithItsRatingSlopeAndYards) {
  CliFolder folder;
  write_bytes(
      folder.path() / "zelko.toml",
      "[[course]]\n"
      "name = \"Home Links\"\n"
      "par = [4,4,4,4,4,4,4,4,4, 3,3,3,3,3,3,3,3,3]\n"
      "yards = [400,400,400,400,400,400,400,400,400, 150,150,150,150,150,150,150,150,150]\n"
      "[[course.tee]]\n"
      "name = \"Back\"\n"
      "rating = 70.2\n"
      "slope = 128\n"
      "[[course.tee]]\n"
      "name = \"Forward\"\n"
      "rating = 64.0\n"
      "slope = 101\n"
      "yards = [300,300,300,300,300,300,300,300,300, 100,100,100,100,100,100,100,100,100]\n");
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "courses"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Back plays the course's own yards (9 x 400 + 9 x 150), Forward its own (9 x 300 + 9 x 100).
  EXPECT_NE(run.out.find("  Total    63   4950\n"
                         "   Tee                   Rating  Slope  Yards\n"
                         "   Back                    70.2    128   4950\n"
                         "   Forward                 64.0    101   3600\n"),
            std::string::npos)
      << run.out;
}

TEST(CoursesTest, TomlHoldsTheDetailsAndTheTeesOfEachCourse) {
  CliFolder folder;
  write_bytes(folder.path() / "zelko.toml",
              "details = [\"bunkers\", \"fairways\", \"putts\", \"penalties\"]\n"
              "[[course]]\n"
              "name = \"Home Links\"\n"
              "par = [4,4,4,4,4,4,4,4,4, 3,3,3,3,3,3,3,3,3]\n"
              "yards = [400,400,400,400,400,400,400,400,400, 150,150,150,150,150,150,150,150,150]\n"
              "rating = 68.5\n"
              "[[course.tee]]\n"
              "name = \"Étang\"\n"
              "rating = 70.2\n"
              "slope = 128\n"
              "[[course]]\n"
              "name = \"Town Park\"\n"
              "par = [3,3,3,3,3,3,3,3,3, 3,3,3,3,3,3,3,3,3]\n"
              "yards = [90,90,90,90,90,90,90,90,90, 90,90,90,90,90,90,90,90,90]\n");
  const ZelkoRun toml = run_zelko({"-C", folder.dir(), "courses", "--toml"});
  EXPECT_EQ(toml.status, 0) << toml.err;
  EXPECT_NE(toml.out.find("details = [\"bunkers\", \"fairways\", \"putts\", \"penalties\"]\n"),
            std::string::npos)
      << toml.out;
  EXPECT_NE(toml.out.find("rating = 68.5\n\n[[course.tee]]\nname = \"Étang\"\nrating = 70.2\n"
                          "slope = 128\n\n[[course]]\nname = \"Town Park\"\n"),
            std::string::npos)
      << toml.out;
  EXPECT_EQ(parse_config(toml.out), load_config(folder.path()));
}

}  // namespace
}  // namespace zelko::testing
