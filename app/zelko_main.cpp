// zelko: the command-line companion of the score keeper for the files of a data folder.
// The one table of commands, and the one place where outcomes become exit statuses.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <string_view>

#include "base/failure.h"
#include "cli/commands.h"
#include "data/config.h"
#include "data/data_file_error.h"
#include "data/year_file.h"

namespace {

using zelko::cli::CommandContext;
using zelko::cli::CommandEntry;
using zelko::cli::CommandError;
using zelko::cli::Outcome;
using zelko::cli::RunCommand;

std::vector<CommandEntry> command_table() {
  return {
      zelko::cli::export_command(),    // cli/export.cpp
      zelko::cli::import_command(),    // cli/import.cpp
      zelko::cli::check_command(),     // cli/check.cpp
      zelko::cli::undelete_command(),  // cli/undelete.cpp
      zelko::cli::edit_command(),      // cli/edit.cpp
      zelko::cli::history_command(),   // cli/history.cpp
      zelko::cli::restore_command(),   // cli/restore.cpp
      zelko::cli::courses_command(),   // cli/courses.cpp
      zelko::cli::pdf_command(),       // cli/pdf.cpp
      zelko::cli::stats_command(),     // cli/stats.cpp
      zelko::cli::handicap_command(),  // cli/handicap.cpp
      zelko::cli::serve_command(),     // cli/serve.cpp
  };
}

// sysexits.h values, as the manual page lists them.
int exit_status(Outcome outcome) {
  switch (outcome) {
    case Outcome::Done:
      return 0;
    case Outcome::ProblemsFound:
      return 1;
    case Outcome::UsageError:
      return 64;
    case Outcome::BadInput:
      return 65;
    case Outcome::InputMissing:
      return 66;
    case Outcome::CannotWriteOutput:
      return 73;
    case Outcome::IoError:
      return 74;
    case Outcome::Locked:
      return 75;
    case Outcome::BadConfig:
      return 78;
  }
  return 74;
}

// The one place where a failure of the data folder's files becomes an outcome.
Outcome outcome_of(const zelko::DataFileError& error) {
  using zelko::FileFault;
  using zelko::FileOperation;
  switch (error.fault()) {
    case FileFault::Missing:
      return Outcome::InputMissing;
    case FileFault::NotRegularFile:
    case FileFault::BadContent:
    case FileFault::RecordLimit:
    case FileFault::NoSuchRecord:
      return Outcome::BadInput;
    case FileFault::Locked:
      return Outcome::Locked;
    case FileFault::System:
      // A year file that cannot be opened (or made) for writing cannot take the output.
      return error.operation() == FileOperation::Create ? Outcome::CannotWriteOutput
                                                        : Outcome::IoError;
  }
  return Outcome::IoError;
}

// The wait for a year file's lock that ZELKO_LOCK_WAIT_MS asks for: a whole number of
// milliseconds up to ten minutes. Unset, the wait stays kLockLimit; set otherwise, nothing.
constexpr long long kMostLockWaitMs = 600000;
std::optional<std::chrono::milliseconds> lock_wait_asked(std::string_view text) {
  long long ms = -1;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, ms);
  if (text.empty() || error != std::errc{} || at != end || ms < 0 || ms > kMostLockWaitMs)
    return std::nullopt;
  return std::chrono::milliseconds(ms);
}

bool colour_wanted() {
  return ::isatty(STDOUT_FILENO) == 1 && std::getenv("NO_COLOR") == nullptr;
}

int fail(Outcome outcome, const std::string& message) {
  std::cerr << "zelko: " << message << '\n';
  return exit_status(outcome);
}

Outcome run_in_folder(const RunCommand& run, const std::string& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    throw CommandError(Outcome::InputMissing, "no data folder " + folder);
  const CommandContext context{folder, std::cout, std::cerr, colour_wanted()};
  return run(context);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "zelko: the command-line companion of the ZELKO GOLFER score keeper. It reads and "
      "writes the year files (NNNN.GLF) of a data folder, beside a running zelkoprg.",
      "zelko"};
  app.set_version_flag("--version", "zelko " ZELKO_VERSION);
  std::string folder = ".";
  app.add_option("-C", folder, "the data folder (default: the working directory)")
      ->type_name("DIR");
  app.require_subcommand(0, 1);
  app.footer(
      "Exit status: 0 done; 1 check found problems; 64 usage error; 65 bad input data; "
      "66 input missing; 73 cannot write output; 74 I/O error; 75 a year file locked by a "
      "running keeper for more than 5 s; 78 bad zelko.toml.");

  std::vector<std::pair<CLI::App*, RunCommand>> commands;
  for (const CommandEntry& entry : command_table()) {
    CLI::App* command = app.add_subcommand(entry.name, entry.summary);
    commands.emplace_back(command, entry.define(*command));
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version end the parse as a success, once their text is out
    if (app.exit(error) != 0) return exit_status(Outcome::UsageError);
    std::cout.flush();
    if (!std::cout) return fail(Outcome::IoError, "standard output cannot be written");
    return exit_status(Outcome::Done);
  }

  const auto chosen = std::find_if(commands.begin(), commands.end(),
                                   [](const auto& command) { return command.first->parsed(); });
  if (chosen == commands.end()) {
    std::cerr << app.help();
    return exit_status(Outcome::UsageError);
  }

  if (const char* wait = std::getenv("ZELKO_LOCK_WAIT_MS")) {
    const std::optional<std::chrono::milliseconds> limit = lock_wait_asked(wait);
    if (!limit)
      return fail(Outcome::UsageError,
                  "ZELKO_LOCK_WAIT_MS must be a whole number of milliseconds, 0 to " +
                      std::to_string(kMostLockWaitMs) + "; found \"" + wait + "\"");
    zelko::set_lock_limit(*limit);
  }

  try {
    return exit_status(run_in_folder(chosen->second, folder));
  } catch (const CommandError& error) {
    return fail(error.outcome(), error.what());
  } catch (const zelko::ConfigError& error) {
    for (const std::string& line : error.lines()) std::cerr << line << '\n';
    return exit_status(Outcome::BadConfig);
  } catch (const zelko::DataFileError& error) {
    return fail(outcome_of(error), error.what());
  } catch (const zelko::Failure& failure) {
    return fail(Outcome::IoError, failure.what());
  } catch (const std::bad_alloc&) {
    return fail(Outcome::IoError, "out of memory");
  } catch (const std::exception& error) {
    return fail(Outcome::IoError, std::string("unexpected failure: ") + error.what());
  }
}
