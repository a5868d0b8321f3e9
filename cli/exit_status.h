#pragma once

#include <span>
#include <string>

#include "cli/command.h"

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

// "Exit status: 0 done; 1 check found problems; ...": the table as one sentence.
std::string exit_status_text();

}  // namespace zelko::cli
