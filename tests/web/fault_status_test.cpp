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
      {FileFault::Missing, 404, "The data cannot be read:"},
      {FileFault::NotRegularFile, 500, "The data cannot be read:"},
      {FileFault::BadContent, 500, "The data cannot be read:"},
      {FileFault::Locked, 503, "The data cannot be read:"},
      {FileFault::RecordLimit, 500, "The data cannot be read:"},
      {FileFault::NoSuchRecord, 404, "This page cannot be shown:"},
  };
  ASSERT_EQ(fault_status_table().size(), std::size(kFileFaults));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(fault_status_table()[i].fault, kFileFaults[i]) << i;
    const DataFileError error("1990.GLF", FileOperation::Read, cases[i].fault, 0, "x");
    EXPECT_EQ(fault_status_of(error).status, cases[i].status) << i;
    EXPECT_EQ(fault_status_of(error).heading, cases[i].heading) << i;
  }
}

// A page says what to do on the page, never which option to give zelko.
TEST(FaultMessage, APageWithoutAYearInUsePointsToTheFilterBar) {
  const DataFileError no_year("/golf/YEAR.CFG", FileOperation::Open, FileFault::Missing, 0,
                              "no YEAR.CFG in /golf");
  EXPECT_EQ(fault_message(no_year), "no YEAR.CFG in /golf: choose a year in the filter bar");
  const DataFileError no_file("/golf/1990.GLF", FileOperation::Open, FileFault::Missing, 0,
                              "1990.GLF is not there");
  EXPECT_EQ(fault_message(no_file), "1990.GLF is not there");
}

}  // namespace
}  // namespace zelko::web
