/*
 * Checks how the introduction finds the score keeper and reports a failed start:
 * score_keeper_candidates turns the program's own path and a search path into an ordered list, and
 * start_score_keeper tries such a list and returns an error number when nothing could be started.
 */
#include "keeper/intro/score_keeper_start.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace zelko {
namespace {

namespace fs = std::filesystem;

// One input pair with the list it must give, in order; nullopt stands for an own path that could
// not be found.
struct CandidateCase {
  const char* name;
  std::optional<fs::path> own_executable;
  std::string search_path;
  std::vector<fs::path> expected;
};

TEST(ScoreKeeperCandidates, BesideItselfFirstThenAbsoluteSearchFolders) {
  const std::vector<CandidateCase> cases = {
      {"own folder, then the search path in order",
       fs::path("/opt/golf/zelkoinf"),
       "/usr/local/bin:/usr/bin",
       {"/opt/golf/zelkoprg", "/usr/local/bin/zelkoprg", "/usr/bin/zelkoprg"}},
      {"empty and relative entries never name the working folder",
       fs::path("/opt/golf/zelkoinf"),
       ":.:/usr/bin::bin:./tools:..",
       {"/opt/golf/zelkoprg", "/usr/bin/zelkoprg"}},
      {"a trailing slash in an entry", std::nullopt, "/usr/games/", {"/usr/games/zelkoprg"}},
      {"own executable unknown", std::nullopt, "/bin", {"/bin/zelkoprg"}},
      {"nothing to try", std::nullopt, "", {}},
      {"relative entries only", std::nullopt, ".:golf", {}},
  };
  for (const CandidateCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<fs::path> got = score_keeper_candidates(c.own_executable, c.search_path);
    // Must be an ASSERT: the loop indexes both lists by the size of one.
    ASSERT_EQ(got.size(), c.expected.size());
    // Normal forms are compared, so a doubled slash or a "." inside a path does not count as a
    // difference.
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(got[i].lexically_normal(), c.expected[i].lexically_normal());
  }
}

TEST(ScoreKeeperCandidates, OwnExecutableIsTheRunningProgram) {
  const std::optional<fs::path> own = own_executable();
  ASSERT_TRUE(own.has_value());
  EXPECT_TRUE(own->is_absolute());
  // Compares the files themselves, not their names; on Linux this link leads to the running
  // program.
  EXPECT_TRUE(fs::equivalent(*own, "/proc/self/exe"));
}

TEST(StartScoreKeeper, ReportsWhyNothingStarted) {
  testing::TempFolder folder;
  const fs::path missing = folder.path() / "missing" / "zelkoprg";
  const fs::path not_runnable = folder.path() / "zelkoprg";
  testing::write_bytes(not_runnable, "not a program\n");
  // Without an execute permission the system refuses to run the file with EACCES, whatever it
  // contains.
  fs::permissions(not_runnable, fs::perms::owner_read | fs::perms::owner_write);

  // An empty list is reported like a missing file.
  EXPECT_EQ(start_score_keeper({}), ENOENT);
  EXPECT_EQ(start_score_keeper({missing}), ENOENT);
  // A file that is there but cannot run tells more than a missing one, whatever the order.
  EXPECT_EQ(start_score_keeper({not_runnable, missing}), EACCES);
  EXPECT_EQ(start_score_keeper({missing, not_runnable}), EACCES);
}

}  // namespace
}  // namespace zelko
