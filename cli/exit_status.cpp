#include "cli/exit_status.h"

#include <algorithm>
#include <array>

#include "cli/year_options.h"
#include "data/year_folder.h"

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

constexpr std::array<FaultOutcomeRow, 8> kFaultOutcomes = {{
    {FileFault::System, FileOperation::Create, Outcome::CannotWriteOutput},  // cannot take output
    {FileFault::System, std::nullopt, Outcome::IoError},
    {FileFault::Missing, std::nullopt, Outcome::InputMissing},
    {FileFault::NotRegularFile, std::nullopt, Outcome::BadInput},
    {FileFault::BadContent, std::nullopt, Outcome::BadInput},
    {FileFault::Locked, std::nullopt, Outcome::Locked},
    {FileFault::RecordLimit, std::nullopt, Outcome::BadInput},
    {FileFault::NoSuchRecord, std::nullopt, Outcome::BadInput},
}};

}  // namespace

std::span<const FaultOutcomeRow> fault_outcome_table() {
  return kFaultOutcomes;
}

Outcome outcome_of(const DataFileError& error) {
  const auto row = std::find_if(
      kFaultOutcomes.begin(), kFaultOutcomes.end(), [&error](const FaultOutcomeRow& it) {
        return it.fault == error.fault() && (!it.operation || *it.operation == error.operation());
      });
  return row != kFaultOutcomes.end() ? row->outcome : Outcome::IoError;  // every fault has one
}

std::string message_of(const DataFileError& error) {
  if (error.no_year_in_use())
    return std::string(error.what()) + ": name a year with --year or use --all";
  if (error.fault() != FileFault::Missing || !names_a_year_file(error.path().filename().string()))
    return error.what();
  try {
    return std::string(error.what()) + "; " + years_there_text(error.path().parent_path());
  } catch (const DataFileError&) {
    return error.what();  // the folder cannot be listed either: the first fault is the one
  }
}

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
