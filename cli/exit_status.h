#pragma once

#include <optional>
#include <span>
#include <string>

#include "cli/command.h"
#include "data/data_file_error.h"

namespace zelko::cli {

// One exit status of zelko: the outcome it ends, its sysexits.h value, and what it means
// in a few words.
struct ExitStatusRow {
  Outcome outcome;
  int status;
  const char* meaning;
};

// Every exit status, once each, in ascending order: the list of zelko --help is written
// from it, and the manual page's list is checked against it.
std::span<const ExitStatusRow> exit_status_table();

int exit_status(Outcome outcome);

// One row of the table from a failure of the data folder's files to the outcome it ends
// with: the first row of the fault whose operation is the failure's (or any) decides.
struct FaultOutcomeRow {
  FileFault fault;
  std::optional<FileOperation> operation;  // none: whatever was being done
  Outcome outcome;
};

std::span<const FaultOutcomeRow> fault_outcome_table();

// The one place where a failure of the data folder's files becomes an outcome.
Outcome outcome_of(const DataFileError& error);

// The failure phrased for the command line: the fact, with what to give zelko instead when
// no year is in use, and the years there are when a year file is missing.
std::string message_of(const DataFileError& error);

// "Exit status: 0 done; 1 check found problems; ...": the table as one sentence.
std::string exit_status_text();

}  // namespace zelko::cli
