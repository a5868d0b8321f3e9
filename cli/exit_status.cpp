#include "cli/exit_status.h"

#include <algorithm>
#include <array>

namespace zelko::cli {
namespace {

constexpr std::array<ExitStatusRow, 9> kExitStatuses = {{
    {Outcome::Done, 0, "done"},
    {Outcome::ProblemsFound, 1, "check found problems"},
    {Outcome::UsageError, 64, "usage error"},
    {Outcome::BadInput, 65, "bad input data"},
    {Outcome::InputMissing, 66, "input missing"},
    {Outcome::CannotWriteOutput, 73, "cannot write output"},
    {Outcome::IoError, 74, "I/O error"},
    {Outcome::Locked, 75, "a year file locked by a running keeper for more than 5 s"},
    {Outcome::BadConfig, 78, "bad zelko.toml"},
}};

}  // namespace

std::span<const ExitStatusRow> exit_status_table() {
  return kExitStatuses;
}

int exit_status(Outcome outcome) {
  const auto row =
      std::find_if(kExitStatuses.begin(), kExitStatuses.end(),
                   [outcome](const ExitStatusRow& it) { return it.outcome == outcome; });
  return row != kExitStatuses.end() ? row->status : 74;  // every outcome has its row
}

std::string exit_status_text() {
  std::string text = "Exit status:";
  for (const ExitStatusRow& row : kExitStatuses)
    text += " " + std::to_string(row.status) + " " + row.meaning + ";";
  text.back() = '.';
  return text;
}

}  // namespace zelko::cli
