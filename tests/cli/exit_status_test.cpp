/*
 * Checks the statuses zelko ends with from three sides: the table against sysexits, the documents
 * against the table, and file faults against the outcomes they lead to. The table functions are
 * called directly, while the main help and the message for a missing YEAR.CFG come from runs of
 * zelko. The manual page and the README are read from the source tree, so a status added to the
 * table has to be added there too, in the same place.
 */
#include "cli/exit_status.h"

#include <gtest/gtest.h>
#include <sysexits.h>

#include <algorithm>
#include <cerrno>
#include <regex>
#include <string>
#include <vector>

#include "tests/cli/zelko_run.h"
#include "tests/support/files.h"

namespace zelko::cli {
namespace {

// Keeps the table's own order, so a comparison with this list catches a status out of place as
// well as one left out.
std::vector<int> table_statuses() {
  std::vector<int> statuses;
  for (const ExitStatusRow& row : exit_status_table()) statuses.push_back(row.status);
  return statuses;
}

// The text of a file of the source tree between `from` and the first `to` after it.
std::string section(const std::string& file, const std::string& from, const std::string& to) {
  const std::string text = testing::file_bytes(std::string(ZELKO_SOURCE_DIR) + "/" + file);
  const std::size_t begin = text.find(from);
  // An empty section gives the caller an empty list of statuses, so its comparison fails instead
  // of substr throwing.
  if (begin == std::string::npos) return {};
  // The search for `to` starts past `from`, so text inside `from` cannot end the section. Without
  // a `to` the count is huge and substr stops at the end of the text.
  return text.substr(begin, text.find(to, begin + from.size()) - begin);
}

TEST(ExitStatusTable, EachOutcomeHasItsSysexitsValue) {
  const std::pair<Outcome, int> expected[] = {
      {Outcome::Done, EX_OK},
      {Outcome::ProblemsFound, 1},
      {Outcome::UsageError, EX_USAGE},
      {Outcome::BadInput, EX_DATAERR},
      {Outcome::InputMissing, EX_NOINPUT},
      {Outcome::CannotWriteOutput, EX_CANTCREAT},
      {Outcome::IoError, EX_IOERR},
      {Outcome::Locked, EX_TEMPFAIL},
      {Outcome::BadConfig, EX_CONFIG},
  };
  for (const auto& [outcome, status] : expected)
    EXPECT_EQ(exit_status(outcome), status) << static_cast<int>(outcome);
  // Catches a row added to the table without an entry in the list above.
  EXPECT_EQ(exit_status_table().size(), std::size(expected));
}

TEST(ExitStatusTable, TheManualPageAndTheReadmeListTheTableInOrder) {
  // In the manual page each status is a tagged paragraph: ".TP" then ".B 65".
  const std::string man = section("man/zelko.1", ".SH EXIT STATUS", "\n.SH ");
  const std::regex tag(R"(\n\.TP\n\.B (\d+)\n)");
  std::vector<int> in_man;
  for (std::sregex_iterator it(man.begin(), man.end(), tag), end; it != end; ++it)
    in_man.push_back(std::stoi((*it)[1]));
  EXPECT_EQ(in_man, table_statuses());

  // In the README one sentence, each status the first number of its part between semicolons.
  const std::string readme = section("README.md", "Exit status:", "\n\n");
  std::vector<int> in_readme;
  std::size_t part = 0;
  while (part < readme.size()) {
    // min turns npos into the size, so the last part runs to the end and the loop then stops. A
    // part such as "75 locked for more than 5 s" gives 75 and not 5, as the first match is taken.
    const std::size_t next = std::min(readme.find(';', part), readme.size());
    std::smatch number;
    const std::string text = readme.substr(part, next - part);
    if (std::regex_search(text, number, std::regex(R"(\d+)")))
      in_readme.push_back(std::stoi(number[0]));
    part = next + 1;
  }
  EXPECT_EQ(in_readme, table_statuses());
}

TEST(ExitStatusTable, TheMainHelpEndsWithTheTable) {
  const testing::ZelkoRun help = testing::run_zelko({"--help"});
  EXPECT_EQ(help.status, 0);
  const std::string expected =
      "Exit status: 0 done; 1 check found problems; 64 usage error; 65 bad input data; 66 input "
      "missing; 73 cannot write output; 74 I/O error; 75 a year file locked by a running keeper "
      "for more than 5 s; 78 bad zelko.toml.\n";
  // Has to stop the test on a short output: the unsigned subtraction below would wrap and substr
  // would throw.
  ASSERT_GE(help.out.size(), expected.size());
  EXPECT_EQ(help.out.substr(help.out.size() - expected.size()), expected);
}

// The table from fault to outcome: every fault once, a file that cannot be made for writing
// apart from the other failures the system reports.
TEST(FaultOutcomeTable, EachFaultEndsWithItsOutcome) {
  const struct {
    FileFault fault;
    FileOperation operation;
    Outcome outcome;
  } cases[] = {
      {FileFault::System, FileOperation::Create, Outcome::CannotWriteOutput},
      {FileFault::System, FileOperation::Read, Outcome::IoError},
      {FileFault::System, FileOperation::Write, Outcome::IoError},
      {FileFault::Missing, FileOperation::Open, Outcome::InputMissing},
      {FileFault::NotRegularFile, FileOperation::Open, Outcome::BadInput},
      {FileFault::BadContent, FileOperation::Read, Outcome::BadInput},
      {FileFault::Locked, FileOperation::Lock, Outcome::Locked},
      {FileFault::RecordLimit, FileOperation::Write, Outcome::BadInput},
      {FileFault::NoSuchRecord, FileOperation::Read, Outcome::BadInput},
  };
  for (const auto& c : cases) {
    // The error number is EIO in all cases, so the outcomes can differ by fault and operation
    // alone.
    const DataFileError error("1990.GLF", c.operation, c.fault, EIO, "x");
    EXPECT_EQ(outcome_of(error), c.outcome) << static_cast<int>(c.fault);
  }
  for (const FileFault fault : kFileFaults) {
    const auto rows = fault_outcome_table();
    // A row without an operation is the general one for its fault. With none, some operations
    // could be left without an outcome; with two, the choice would be ambiguous.
    const auto general = std::count_if(rows.begin(), rows.end(), [fault](const auto& row) {
      return row.fault == fault && !row.operation;
    });
    EXPECT_EQ(general, 1) << static_cast<int>(fault);
  }
}

// The command line names the options that choose a year; a missing year file the years there.
TEST(FaultMessage, TheCommandLineSaysWhatToGiveInstead) {
  // A bare TempFolder, because a CliFolder would write the YEAR.CFG whose absence is tested here.
  const testing::TempFolder folder;
  const testing::ZelkoRun run = testing::run_zelko({"-C", folder.path().string(), "export"});
  EXPECT_EQ(run.status, EX_NOINPUT);
  EXPECT_EQ(run.err, "zelko: no YEAR.CFG in " + folder.path().string() +
                         ": name a year with --year or use --all\n");

  const DataFileError missing(folder.path() / "1990.GLF", FileOperation::Open, FileFault::Missing,
                              0, "1990.GLF is not there");
  EXPECT_EQ(message_of(missing), "1990.GLF is not there; there are no year files there");
}

}  // namespace
}  // namespace zelko::cli
