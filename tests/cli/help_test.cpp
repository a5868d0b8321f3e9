// What zelko says to someone finding their way: a mistyped command, an option the command
// does not take, a year without a file, and each command's help.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/help_text.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"

namespace zelko::testing {
namespace {

const std::vector<std::string> kCommands = {"export", "import", "check",    "undelete", "courses",
                                            "pdf",    "stats",  "handicap", "serve"};

TEST(NearestName, AMistypedCommandFindsTheOneMeant) {
  const struct {
    const char* typed;
    std::optional<std::string> meant;
  } cases[] = {
      {"stat", "stats"},                               // one letter left out
      {"stts", "stats"},                               // one left out in the middle
      {"chek", "check"},                               // one left out
      {"exprot", "export"},                            // two letters swapped: two edits
      {"hadicap", "handicap"}, {"hand", "handicap"},   // the beginning of a name
      {"serv", "serve"},       {"xyz", std::nullopt},  // near nothing
      {"s", std::nullopt},                             // too short to mean anything
      {"ex", std::nullopt},                            // too short for a beginning
  };
  for (const auto& c : cases) EXPECT_EQ(cli::nearest_name(c.typed, kCommands), c.meant) << c.typed;
}

TEST(CommandLineHelp, AnUnknownCommandListsTheCommandsAndSuggestsTheNearest) {
  const ZelkoRun run = run_zelko({"stat"});
  EXPECT_EQ(run.status, 64);
  EXPECT_EQ(run.out, "");
  const std::string first = "zelko: stat is not a command; did you mean stats?\nThe commands: ";
  EXPECT_EQ(run.err.substr(0, first.size()), first);
  for (const std::string& name : kCommands)
    EXPECT_NE(run.err.find(name), std::string::npos) << name;
  // Nothing near: the commands without a guess.
  EXPECT_EQ(run_zelko({"xyz"}).err.find("did you mean"), std::string::npos);
}

TEST(CommandLineHelp, TheHandicapSaysItUsesEveryYear) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"handicap", "--year", "1990"}, {"handicap", "--all"}}) {
    const ZelkoRun run = run_zelko(args);
    EXPECT_EQ(run.status, 64) << args[1];
    EXPECT_NE(run.err.find(args[1] + ": the handicap always uses every year file of the folder"),
              std::string::npos)
        << run.err;
  }
}

TEST(CommandLineHelp, AYearWithoutAFileNamesTheYearsThatHaveOne) {
  CliFolder folder;
  for (const char* year : {"1990", "1991", "1992", "1995"}) folder.write_year(year, {});
  const ZelkoRun run = run_zelko({"-C", folder.dir(), "stats", "--year", "2030"});
  EXPECT_EQ(run.status, 66);
  EXPECT_EQ(run.err, "zelko: 2030.GLF not found in " + folder.dir() +
                         "; the years there: 1990-1992, 1995\n");

  CliFolder empty;
  EXPECT_EQ(run_zelko({"-C", empty.dir(), "export", "--year", "1990"}).err,
            "zelko: 1990.GLF not found in " + empty.dir() + "; there are no year files there\n");
}

TEST(CommandLineHelp, EachCommandsHelpGivesExamplesAndLeavesTheExitStatusesToTheMainHelp) {
  for (const std::string& name : kCommands) {
    const ZelkoRun run = run_zelko({name, "--help"});
    EXPECT_EQ(run.status, 0) << name;
    EXPECT_NE(run.out.find("\nExamples:\n  zelko " + name), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Exit status"), std::string::npos) << run.out;
  }
  EXPECT_NE(run_zelko({"--help"}).out.find("Exit status: 0 done;"), std::string::npos);
}

}  // namespace
}  // namespace zelko::testing
