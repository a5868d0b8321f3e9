// zelko restore: a round brought back to what it was before one change of its history,
// itself a change kept in the history.
#include <CLI/CLI.hpp>
#include <memory>
#include <stdexcept>

#include "cli/commands.h"
#include "cli/round_change.h"
#include "data/config.h"
#include "data/details_file.h"
#include "data/history_file.h"
#include "data/played_tee.h"
#include "data/round_edit.h"
#include "data/year_file.h"
#include "data/year_folder.h"

namespace zelko::cli {
namespace {

struct RestoreOptions {
  std::string year;
  long round = 0;
  long change = 0;
};

// Restores first and reports afterwards: the card is made from what the year file and its side
// file hold after restore_round, not from values kept from before it.
Outcome run_restore(const RestoreOptions& options, const CommandContext& context) {
  const Config config = load_config(context.folder);
  const std::string year = options.year;
  YearFile file =
      YearFile::open_locked(context.folder / year_file_name(year), YearFile::Creation::Never);
  // Set right after opening, before anything is restored or read through the file, in the same
  // order as open_round_to_change.
  file.resolve_tees_by(tee_resolver(config.courses));
  long change = 0;
  try {
    change = restore_round(file, options.round, options.change);
  } catch (const std::invalid_argument& error) {
    // Only an invalid argument becomes bad input with this wording; other exceptions pass through
    // unchanged.
    throw CommandError(Outcome::BadInput, std::string(error.what()) + "; nothing changed");
  }
  const RoundRecord record = file.read(options.round);
  const std::optional<RoundDetails> details =
      read_round_details(details_path_beside(file.path()), options.round, record).details;
  context.out << round_card(year, options.round, record, details, config.courses);
  // Two change numbers meet here: with 3 asked for and 7 returned, the round is as before change
  // 3, and restoring change 7 would take this restore back. The note goes to standard error, so
  // standard output holds the card alone.
  context.err << "zelko: " << year << " round " << options.round << " is as it was before change "
              << options.change << "; change " << change << " keeps what it was until now\n";
  return Outcome::Done;
}

// The three positional arguments are filled in the order they are added, so 1994 12 3 means change
// 3 of round 12 in 1994.
void add_restore_options(CLI::App& command, RestoreOptions& options) {
  command.add_option("YEAR", options.year, "the year of the round")->required();
  command.add_option("ROUND", options.round, "the round's number")->required();
  command.add_option("CHANGE", options.change, "the change (zelko history numbers them)")
      ->required();
}

}  // namespace

CommandEntry restore_command() {
  return command_with_options("restore", "bring a round back to what it was before a change",
                              add_restore_options, run_restore);
}

}  // namespace zelko::cli
