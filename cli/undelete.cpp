// zelko undelete: a deleted round gets its round number back.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/year_options.h"
#include "data/config.h"
#include "data/details_file.h"
#include "data/played_tee.h"
#include "data/round_edit.h"
#include "data/round_text.h"
#include "data/year_file.h"
#include "data/year_folder.h"

namespace zelko::cli {
namespace {

struct UndeleteOptions {
  long round = 0;
  std::string year;
};

[[noreturn]] void refuse(const std::string& why) {
  throw CommandError(Outcome::BadInput, why + "; nothing changed");
}

Outcome run_undelete(const UndeleteOptions& options, const CommandContext& context) {
  YearChoice choice;
  if (!options.year.empty()) choice.years.push_back(options.year);
  const std::string year = chosen_years(context.folder, choice).front();
  const std::string name = year_file_name(year);
  YearFile file = YearFile::open_locked(context.folder / name, YearFile::Creation::Never);
  const YearFileScan scan = file.scan();
  const long n = options.round;
  const long count = static_cast<long>(scan.records.size());
  if (n < 1 || n > count)
    refuse(name + " has no record " + std::to_string(n) + " (it has " + std::to_string(count) +
           ")");
  RoundRecord record = scan.records[static_cast<std::size_t>(n - 1)];
  if (record.holds_round())
    refuse("round " + std::to_string(n) + " of " + name + " is not deleted");
  if (!held_a_round(record))
    refuse("record " + std::to_string(n) + " of " + name + " never held a round");
  // The round number is no part of the fingerprint that ties its details to the round, so
  // the details it kept while deleted are its details again.
  record.round_number = static_cast<std::int16_t>(n);
  file.resolve_tees_by(tee_resolver(load_config(context.folder).courses));
  change_round(file, n, ChangeKind::Undelete, record, SideChange{});
  const bool with_details =
      read_round_details(details_path_beside(file.path()), n, record).details.has_value();
  context.out << "round " << n << " of " << name << " is back: " << date_utf8(record) << ", "
              << course_utf8(record) << ", total " << record.total
              << (with_details ? ", with its hole details" : "") << '\n';
  return Outcome::Done;
}

void add_undelete_options(CLI::App& command, UndeleteOptions& options) {
  command.add_option("ROUND", options.round, "the number of the deleted round")->required();
  add_single_year_option(command, options.year,
                         "the year of the round (default: the year in YEAR.CFG)");
  add_examples(command, {{"zelko undelete 7 --year 1990",
                          "round 7 of 1990, deleted by mistake, back again"}});
}

}  // namespace

CommandEntry undelete_command() {
  return command_with_options("undelete", "give a deleted round its round number back",
                              add_undelete_options, run_undelete);
}

}  // namespace zelko::cli
