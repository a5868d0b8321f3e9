#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"

namespace zelko::testing {
namespace {

TEST(CheckTest, ListsEachProblemOfADamagedFileAndChangesNothing) {
  CliFolder folder;
  RoundRecord wrong_number = even_round(1, 7, 4, "04-02-1990");
  RoundRecord wrong_front = even_round(2, 3, 4, "04-03-1990");
  wrong_front.front_total = 40;
  std::vector<int> holes(18, 4);
  holes[4] = 0;
  holes[5] = 100;
  RoundRecord unknown_course = even_round(1, 5, 4, "04-05-1990");
  unknown_course.set_course_name("Pine Valley");
  folder.write_year("1990", {even_round(1, 1, 4, "04-01-1990"), wrong_number, wrong_front,
                             make_round(3, 4, holes, "04-04-1990"), unknown_course,
                             even_round(4, 6, 4, "1990-04-06"), even_round(5, 7, 4, "04-07-1991"),
                             even_round(5, 0, 4, "04-08-1990"), RoundRecord{}});
  const auto file = folder.year_file("1990");
  write_bytes(file, file_bytes(file) + "12345");
  const std::string before = file_bytes(file);

  const ZelkoRun run = run_zelko({"-C", folder.dir(), "check"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "1990.GLF record 2: round number 7 is neither its record number nor 0\n"
            "1990.GLF record 3: front-nine total 40, but holes 1 to 9 add up to 36\n"
            "1990.GLF record 4: hole 5 score 0 is outside 1 to 99\n"
            "1990.GLF record 4: hole 6 score 100 is outside 1 to 99\n"
            "1990.GLF record 6: date \"1990-04-06\" is not mm-dd-yyyy in 1990\n"
            "1990.GLF record 7: date \"04-07-1991\" is not mm-dd-yyyy in 1990\n"
            "1990.GLF record 9: an empty record: no course name, so it never held a round\n"
            "1990.GLF: 5 bytes of an incomplete record at the end\n"
            "note: 1 round at \"Pine Valley\", which no configured course matches\n"
            "1 file, 9 records checked: 8 problems\n");
  EXPECT_EQ(file_bytes(file), before);

  const nlohmann::json json =
      nlohmann::json::parse(run_zelko({"-C", folder.dir(), "check", "--json"}).out);
  EXPECT_EQ(json["problems"], 8);
  EXPECT_EQ(json["files"][0]["file"], "1990.GLF");
  EXPECT_EQ(json["files"][0]["problems"][0]["record"], 2);
  EXPECT_EQ(json["files"][0]["problems"][7]["record"], nullptr);
  EXPECT_EQ(json["unmatched_courses"], nlohmann::json::parse(R"([{"course": "Pine Valley",
      "rounds": 1, "did_you_mean": null}])"));
}

RoundRecord round_named(const char* course, int number, std::string_view date) {
  RoundRecord record = even_round(1, number, 4, date);
  record.set_course_name(course);
  return record;
}

TEST(CheckTest, RoundsOfACourseNoConfiguredCourseMatchesAreANoteNotAFault) {
  CliFolder folder;
  write_bytes(folder.path() / "zelko.toml",
              "[[course]]\nname = \"MAPLE HOLLOW\"\npar = [4, 5, 3, 4, 3, 4, 4, 5, 4, 5, 3, 4, 4, "
              "4, 5, 3, 4, 4]\nyards = [400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, "
              "400, 400, 400, 400, 400, 400, 400]\n");
  folder.write_year("1990", {round_named("Maple Hollow", 1, "04-01-1990"),
                             round_named("Maple-Hollow", 2, "04-02-1990"),
                             round_named("Maple-Hollow", 3, "04-03-1990"),
                             round_named("Maple-Hollow", 0, "04-04-1990")});  // deleted: no round
  folder.write_year("1991", {round_named("MAPLE-HOLLOW", 1, "04-01-1991"),
                             round_named("Cedar Ridge", 2, "04-02-1991"), RoundRecord{},
                             round_named("Pine Valley", 4, "04-04-1991")});

  const ZelkoRun run = run_zelko({"-C", folder.dir(), "check", "--all"});
  EXPECT_EQ(run.status, 1);  // for the empty record of 1991, not for the courses
  EXPECT_EQ(run.out,
            "1991.GLF record 3: an empty record: no course name, so it never held a round\n"
            "note: 3 rounds at \"Maple-Hollow\", which no configured course matches; did you "
            "mean \"MAPLE HOLLOW\"?\n"
            "note: 1 round at \"Cedar Ridge\", which no configured course matches\n"
            "note: 1 round at \"Pine Valley\", which no configured course matches\n"
            "2 files, 8 records checked: 1 problem\n");

  folder.write_year("1991", {});
  EXPECT_EQ(run_zelko({"-C", folder.dir(), "check", "--all"}).status, 0);
}

TEST(CheckTest, SoundFilesPassWithStatusZero) {
  CliFolder folder;
  folder.write_year("1990", {make_round(1, 1, maple_hollow_par(), "04-01-1990"),
                             even_round(2, 0, 5, "04-02-1990")});
  folder.write_year("1991", {});
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "check", "--all"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out, "2 files, 2 records checked: no problems\n");
}

TEST(CheckTest, VerdictInColourOnlyOnATerminalWithoutNoColor) {
  CliFolder folder;
  folder.write_year("1990", {even_round(1, 1, 4, "04-01-1990")});
  const ZelkoRun coloured = run_zelko_on_terminal({"-C", folder.dir(), "check"}, false);
  EXPECT_EQ(coloured.status, 0);
  // the terminal turns each LF into CR LF
  EXPECT_EQ(coloured.out, "1 file, 1 record checked: \x1b[1;32mno problems\x1b[0m\r\n");
  const ZelkoRun plain = run_zelko_on_terminal({"-C", folder.dir(), "check"}, true);
  EXPECT_EQ(plain.out, "1 file, 1 record checked: no problems\r\n");
}

class UndeleteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write_year("1990", {even_round(1, 1, 4, "04-01-1990"), even_round(2, 0, 5, "04-02-1990"),
                               RoundRecord{}});
  }
  CliFolder folder;
};

TEST_F(UndeleteTest, DeletedRoundGetsItsNumberBackAndNothingElseChanges) {
  std::string expected = file_bytes(folder.year_file("1990"));
  expected[74 + 20] = 2;  // the round-number field of record 2
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "undelete", "2"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "round 2 of 1990.GLF is back: 04-02-1990, Cedar Ridge, total 90\n");
  EXPECT_EQ(file_bytes(folder.year_file("1990")), expected);
}

TEST_F(UndeleteTest, RefusesWhatIsNoDeletedRound) {
  const std::string before = file_bytes(folder.year_file("1990"));
  const struct {
    std::vector<std::string> args;
    int status;
    std::string message;
  } cases[] = {
      {{"1"}, 65, "zelko: round 1 of 1990.GLF is not deleted; nothing changed\n"},
      {{"3"}, 65, "zelko: record 3 of 1990.GLF never held a round; nothing changed\n"},
      {{"4"}, 65, "zelko: 1990.GLF has no record 4 (it has 3); nothing changed\n"},
      {{"0"}, 65, "zelko: 1990.GLF has no record 0 (it has 3); nothing changed\n"},
      {{"2", "--year", "1991"},
       66,
       "zelko: 1991.GLF not found in " + folder.dir() + "; the years there: 1990\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"-C", folder.dir(), "undelete"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ZelkoRun run = run_zelko(args);
    EXPECT_EQ(run.status, c.status) << c.args[0];
    EXPECT_EQ(run.err, c.message);
  }
  EXPECT_EQ(file_bytes(folder.year_file("1990")), before);
  EXPECT_FALSE(std::filesystem::exists(folder.year_file("1991")));
}

}  // namespace
}  // namespace zelko::testing
