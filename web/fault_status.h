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

// The failure phrased for a page: the fact, with what to do in the page when no year is in
// use.
std::string fault_message(const DataFileError& error);

}  // namespace zelko::web
