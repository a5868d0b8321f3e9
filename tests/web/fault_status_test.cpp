/*
 * Checks how a file error becomes an answer: the status and heading looked up by its fault, and
 * the words shown to the golfer. Both tests build DataFileError values by hand, so none of the
 * named files has to exist. The first walks the fault table beside kFileFaults; the second shows
 * that the words for a missing file depend on its name, while a damaged one keeps the error's own
 * message.
 */
#include "web/fault_status.h"

#include <gtest/gtest.h>

#include <string>

namespace zelko::web {
namespace {

// The table from fault to answer: every fault once, in the order of the faults.
TEST(FaultStatusTable, EachFaultAnswersWithItsStatusAndHeading) {
  const struct {
    FileFault fault;
    int status;
    std::string heading;
  } cases[] = {
      {FileFault::System, 500, "The data cannot be read:"},
      {FileFault::Missing, 404, "This page cannot be shown:"},
      {FileFault::NotRegularFile, 500, "The data cannot be read:"},
      {FileFault::BadContent, 500, "The data cannot be read:"},
      {FileFault::Locked, 503, "The data cannot be read:"},
      {FileFault::RecordLimit, 500, "The data cannot be read:"},
      {FileFault::NoSuchRecord, 404, "The data cannot be read:"},
  };
  // Ends the test on a mismatch, since the loop indexes the table and kFileFaults with the same i.
  ASSERT_EQ(fault_status_table().size(), std::size(kFileFaults));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(fault_status_table()[i].fault, kFileFaults[i]) << i;
    const DataFileError error("1990.GLF", FileOperation::Read, cases[i].fault, 0, "x");
    EXPECT_EQ(fault_status_of(error).status, cases[i].status) << i;
    EXPECT_EQ(fault_status_of(error).heading, cases[i].heading) << i;
  }
}

// A file that is not there is said in the golfer's words: no path, no command-line option.
TEST(FaultMessage, AMissingFileIsSaidWithoutPathOrOptions) {
  const struct {
    const char* path;
    std::string words;
  } cases[] = {
      {"/golf/YEAR.CFG",
       "No year is in use: the data folder has no YEAR.CFG. Choose a year or all years above."},
      {"/golf/1990.GLF", "There are no rounds of 1990 in this folder."},
      {"/golf/zelko.toml", "The data folder has no zelko.toml."},
  };
  for (const auto& c : cases) {
    // The error's own text names a folder and options, so passing it through would fail each case.
    // For 1990.GLF the expected words take the year from the file's name.
    const DataFileError error(c.path, FileOperation::Open, FileFault::Missing, 0,
                              "no file at /golf: name a year with --year or use --all");
    EXPECT_EQ(fault_message(error), c.words) << c.path;
  }
  const DataFileError damaged("/golf/1990.GLF", FileOperation::Read, FileFault::BadContent, 0,
                              "1990.GLF is damaged");
  EXPECT_EQ(fault_message(damaged), "1990.GLF is damaged");
}

}  // namespace
}  // namespace zelko::web
