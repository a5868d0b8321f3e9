// zelko: the command-line companion of the score keeper for the files of a data folder.
// The one table of commands, and the one place where failures become outcomes.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/help_text.h"
#include "cli/year_options.h"
#include "data/config.h"
#include "data/data_file_error.h"
#include "data/year_file.h"
#include "data/year_folder.h"

namespace {

using zelko::cli::CommandContext;
using zelko::cli::CommandEntry;
using zelko::cli::CommandError;
using zelko::cli::exit_status;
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

// A year file that is not there: the message also names the years that are.
std::string message_of(const zelko::DataFileError& error) {
  if (error.fault() != zelko::FileFault::Missing ||
      !zelko::names_a_year_file(error.path().filename().string()))
    return error.what();
  try {
    return std::string(error.what()) + "; " +
           zelko::cli::years_there_text(error.path().parent_path());
  } catch (const zelko::DataFileError&) {
    return error.what();  // the folder cannot be listed either: the first fault is the one
  }
}

// A first word that is no command: the commands, and the one most likely meant.
int unknown_command(const std::string& word, const std::vector<CommandEntry>& table) {
  std::vector<std::string> names;
  for (const CommandEntry& entry : table) names.push_back(entry.name);
  std::string message = word + " is not a command";
  if (const std::optional<std::string> nearest = zelko::cli::nearest_name(word, names))
    message += "; did you mean " + *nearest + "?";
  message += "\nThe commands: ";
  for (const std::string& name : names) message += (name == names.front() ? "" : ", ") + name;
  message += "\nRun zelko --help for more information.";
  return fail(Outcome::UsageError, message);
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

  const std::vector<CommandEntry> table = command_table();
  std::vector<std::pair<CLI::App*, RunCommand>> commands;
  for (const CommandEntry& entry : table) {
    CLI::App* command = app.add_subcommand(entry.name, entry.summary);
    commands.emplace_back(command, entry.define(*command));
  }
  // After the commands were added, so that each command's help does not repeat it.
  app.footer(zelko::cli::exit_status_text());

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const std::vector<std::string> extras = app.remaining();
    const bool no_command = std::none_of(commands.begin(), commands.end(), [](const auto& command) {
      return command.first->parsed();
    });
    if (dynamic_cast<const CLI::ExtrasError*>(&error) && no_command && !extras.empty() &&
        extras.front().rfind('-', 0) != 0)
      return unknown_command(extras.front(), table);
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
    return fail(outcome_of(error), message_of(error));
  } catch (const zelko::Failure& failure) {
    return fail(Outcome::IoError, failure.what());
  } catch (const std::bad_alloc&) {
    return fail(Outcome::IoError, "out of memory");
  } catch (const std::exception& error) {
    return fail(Outcome::IoError, std::string("unexpected failure: ") + error.what());
  }
}
