#pragma once

#include <span>
#include <string>

#include "data/data_file_error.h"

namespace zelko::web {

// One row of the table from a failure of the data folder's files to its answer: the HTTP
// status and the heading of the error page.
struct FaultStatusRow {
  FileFault fault;
  int status;
  const char* heading;
};

std::span<const FaultStatusRow> fault_status_table();

// The one place where a failure of the data folder's files becomes an HTTP status and a
// heading.
const FaultStatusRow& fault_status_of(const DataFileError& error);

// The failure phrased for a page. A file that is not there is said in the golfer's words,
// without the machine's path or the command line's options: a year file is only a year
// without rounds, YEAR.CFG only a year not chosen. Any other failure is the data layer's
// fact as it is.
std::string fault_message(const DataFileError& error);

}  // namespace zelko::web
