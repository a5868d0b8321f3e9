#include "app/start_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace zelko {
namespace {

using testing::TempFolder;
using testing::write_bytes;

constexpr ProgramUsage kKeeper{"zelkoprg", "Keeps scores.", true};
constexpr ProgramUsage kIntro{"zelkoinf", "Shows help.", false};

struct Start {
  std::optional<int> status;
  std::string out;
  std::string err;
  Config config;
};

Start start(const ProgramUsage& usage, std::vector<const char*> args,
            const std::filesystem::path& folder) {
  args.insert(args.begin(), usage.name.data());
  std::ostringstream out, err;
  StartDecision decision =
      decide_start(usage, static_cast<int>(args.size()), args.data(), folder, out, err);
  return {decision.exit_status, out.str(), err.str(), std::move(decision.config)};
}

class StartOptionsTest : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(StartOptionsTest, NoArgumentsRunWithTheFolderConfiguration) {
  write_bytes(folder.path() / "zelko.toml", "golfer = \"Bo Birdie\"\n");
  const Start result = start(kKeeper, {}, folder.path());
  EXPECT_FALSE(result.status);
  EXPECT_EQ(result.config.golfer, "Bo Birdie");
  EXPECT_EQ(result.out + result.err, "");
}

TEST_F(StartOptionsTest, HelpShowsUsageFilesAndOptionsOnStandardOutput) {
  const Start result = start(kKeeper, {"--help"}, folder.path());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(
      result.out.rfind("Usage: zelkoprg [--print-config | --help | --version]\nKeeps scores.\n", 0),
      0u)
      << result.out;
  for (const char* word : {"YEAR.CFG", "<year>.GLF", "zelko.toml", "--print-config", "--version"})
    EXPECT_NE(result.out.find(word), std::string::npos) << word;
}

TEST_F(StartOptionsTest, HelpAndVersionDoNotNeedAGoodConfiguration) {
  write_bytes(folder.path() / "zelko.toml", "golfer = \n");
  EXPECT_EQ(start(kKeeper, {"--help"}, folder.path()).status, 0);
  const Start version = start(kIntro, {"--version"}, folder.path());
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zelkoinf " ZELKO_VERSION "\n");
}

TEST_F(StartOptionsTest, PrintConfigWritesTheConfigurationInUse) {
  write_bytes(folder.path() / "zelko.toml", "paper = \"a4\"\n");
  const Start result = start(kKeeper, {"--print-config"}, folder.path());
  EXPECT_EQ(result.status, 0);
  Config expected;
  expected.paper = Paper::A4;
  EXPECT_EQ(result.out, config_toml(expected));
  EXPECT_EQ(result.err, "");
}

TEST_F(StartOptionsTest, PrintConfigWritesDetailsAndTeesThatReadBackTheSame) {
  write_bytes(
      folder.path() / "zelko.toml",
      "details = [\"penalties\", \"putts\"]\n"
      "[[course]]\n"
      "name = \"Home Links\"\n"
      "par = [4,4,4,4,4,4,4,4,4, 3,3,3,3,3,3,3,3,3]\n"
      "yards = [400,400,400,400,400,400,400,400,400, 150,150,150,150,150,150,150,150,150]\n"
      "[[course.tee]]\n"
      "name = \"Back\"\n"
      "rating = 66.0\n"
      "slope = 117\n"
      "[[course.tee]]\n"
      "name = \"Front\"\n"
      "slope = 105\n"
      "rating = 61.9\n"
      "yards = [300,300,300,300,300,300,300,300,300, 100,100,100,100,100,100,100,100,100]\n");
  const Start result = start(kKeeper, {"--print-config"}, folder.path());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("details = [\"penalties\", \"putts\"]\n"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("\n[[course.tee]]\nname = \"Front\"\nrating = 61.9\nslope = 105\n"
                            "yards = [300, 300, 300, 300, 300, 300, 300, 300, 300,  100, "),
            std::string::npos)
      << result.out;
  EXPECT_EQ(parse_config(result.out), load_config(folder.path()));
}

TEST_F(StartOptionsTest, BadConfigurationGivesItsErrorLinesAndStatus78) {
  write_bytes(folder.path() / "zelko.toml", "paper = \"b5\"\nslope = 1\n");
  const std::string lines =
      "zelko.toml:1:9: paper must be \"letter\" or \"a4\", found \"b5\"\n"
      "zelko.toml:2:1: unknown key \"slope\"; allowed: golfer, paper, printer, details, "
      "baseline, course\n";
  for (const auto& args : {std::vector<const char*>{}, {"--print-config"}}) {
    const Start result = start(kKeeper, args, folder.path());
    EXPECT_EQ(result.status, 78);
    EXPECT_EQ(result.err, lines);
    EXPECT_EQ(result.out, "");
  }
  EXPECT_EQ(start(kIntro, {}, folder.path()).status, 78);
}

TEST_F(StartOptionsTest, PrintConfigThatCannotBeWrittenIsAFailure) {
  std::ostringstream out, err;
  out.setstate(std::ios::badbit);  // as std::cout is once a write to a full disk failed
  const char* args[] = {"zelkoprg", "--print-config"};
  const StartDecision decision = decide_start(kKeeper, 2, args, folder.path(), out, err);
  EXPECT_EQ(decision.exit_status, 74);
  EXPECT_EQ(err.str(), "zelkoprg: cannot write to standard output\n");
}

struct WrongArguments {
  const ProgramUsage* usage;
  std::vector<const char*> args;
  std::string first_line;
};

class WrongArgumentsTest : public ::testing::TestWithParam<WrongArguments> {};

TEST_P(WrongArgumentsTest, GiveOneLineAndTheUsageOnStandardErrorAndStatus64) {
  TempFolder folder;
  const Start result = start(*GetParam().usage, GetParam().args, folder.path());
  EXPECT_EQ(result.status, 64);
  EXPECT_EQ(result.out, "");
  const std::size_t line_end = result.err.find('\n');
  EXPECT_EQ(result.err.substr(0, line_end), GetParam().first_line);
  EXPECT_EQ(result.err.substr(line_end + 1, 7), "Usage: ");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongArgumentsTest,
    ::testing::Values(
        WrongArguments{
            &kKeeper, {"--colour"}, "zelkoprg: The following argument was not expected: --colour"},
        WrongArguments{
            &kKeeper, {"1995"}, "zelkoprg: The following argument was not expected: 1995"},
        WrongArguments{
            &kKeeper, {"--help=0"}, "zelkoprg: help was given a disallowed flag override"},
        WrongArguments{&kIntro,
                       {"--print-config"},
                       "zelkoinf: The following argument was not expected: --print-config"}));

}  // namespace
}  // namespace zelko
