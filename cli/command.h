#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace CLI {
class App;
}

namespace zelko::cli {

// How a command ended. cli/exit_status.cpp holds the exit status of each.
enum class Outcome {
  Done,
  ProblemsFound,  // check found problems
  UsageError,
  BadInput,  // bad input data, or a request the data refuses
  InputMissing,
  CannotWriteOutput,
  IoError,
  Locked,     // a year file stayed locked by a running keeper
  BadConfig,  // a bad zelko.toml
};

// Thrown by a command that cannot go on; the message goes to standard error as it stands.
class CommandError : public std::runtime_error {
 public:
  CommandError(Outcome outcome, const std::string& what)
      : std::runtime_error(what), outcome_(outcome) {}
  Outcome outcome() const { return outcome_; }

 private:
  Outcome outcome_;
};

// What every command is given when it runs.
struct CommandContext {
  std::filesystem::path folder;  // the data folder (-C, else the working directory)
  std::ostream& out;             // data
  std::ostream& err;             // messages
  bool colour = false;           // standard output is a terminal and NO_COLOR is not set
};

using RunCommand = std::function<Outcome(const CommandContext&)>;

// One row of the command table: the command's name and one-line summary, and the function
// that adds its options to its CLI11 subcommand and gives back what runs it once the command
// line has been parsed into those options.
struct CommandEntry {
  std::string name;
  std::string summary;
  std::function<RunCommand(CLI::App&)> define;
};

// The entry of a command whose options are gathered in one `Options` value: `add_options`
// adds them to the subcommand, and `run` is given them once the command line has filled them
// in. The value is shared by the two, so it lives until the command has run.
template <class Options>
CommandEntry command_with_options(std::string name, std::string summary,
                                  void (*add_options)(CLI::App&, Options&),
                                  Outcome (*run)(const Options&, const CommandContext&)) {
  return {std::move(name), std::move(summary), [add_options, run](CLI::App& command) {
            auto options = std::make_shared<Options>();
            add_options(command, *options);
            return RunCommand(
                [options, run](const CommandContext& context) { return run(*options, context); });
          }};
}

}  // namespace zelko::cli
