// zelko history: the changes made to the stored rounds of a year, oldest first, each with
// the round as it was before it.
#include <CLI/CLI.hpp>
#include <ctime>
#include <memory>

#include "cli/commands.h"
#include "cli/year_options.h"
#include "data/history_file.h"
#include "data/round_text.h"
#include "data/year_folder.h"

namespace zelko::cli {
namespace {

// An empty year leaves the choice to chosen_years, and round 0 stands for every round.
struct HistoryOptions {
  std::string year;
  long round = 0;
};

// "2027-01-02 03:04 UTC"
std::string when_text(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  // gmtime_r fails when the year does not fit its fields; the bare seconds are shown then, so the
  // change is still listed.
  if (::gmtime_r(&time, &parts) == nullptr) return std::to_string(seconds);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &parts);
  return text;
}

// The stored record is the round before the change, so a line shows what was replaced and not the
// result. A record that no longer held a round is marked as deleted.
std::string change_line(long number, const RoundChangeRecord& change) {
  const RoundRecord before = decode_record(change.record_before);
  std::string line = std::to_string(number) + "  " + when_text(change.when) + "  round " +
                     std::to_string(change.round) + "  " + change_kind_name(change.kind);
  if (change.kind == ChangeKind::Restore)
    line += " to before change " + std::to_string(change.restored_change);
  line += "; before: " + date_utf8(before) + ", " + course_utf8(before) + ", total " +
          std::to_string(before.total) + (before.holds_round() ? "" : " (deleted)");
  return line + "\n";
}

Outcome run_history(const HistoryOptions& options, const CommandContext& context) {
  YearChoice choice;
  if (!options.year.empty()) choice.years.push_back(options.year);
  // Only the first chosen year is used, as each year has a history of its own.
  const std::string year = chosen_years(context.folder, choice).front();
  const std::vector<RoundChangeRecord> changes =
      read_history(history_path_beside(context.folder / year_file_name(year)));
  std::string text;
  // Numbers count through the whole history before the filter applies, so a change keeps its
  // number: if a round was altered by changes 2 and 5, they are listed as 2 and 5.
  for (std::size_t at = 0; at < changes.size(); ++at)
    if (options.round == 0 || changes[at].round == options.round)
      text += change_line(static_cast<long>(at + 1), changes[at]);
  // Finding nothing is not a failure: the message goes to the error stream, standard output stays
  // empty and the outcome is still Done.
  if (text.empty())
    context.err << "zelko: no changes of "
                << (options.round ? "round " + std::to_string(options.round) + " of " : "") << year
                << " in its history\n";
  context.out << text;
  return Outcome::Done;
}

// ROUND has no dashes, so CLI11 takes it by position; when left out, the field keeps its 0.
void add_history_options(CLI::App& command, HistoryOptions& options) {
  command.add_option("ROUND", options.round, "only the changes of this round");
  add_single_year_option(command, options.year,
                         "the year of the rounds (default: the year in YEAR.CFG)");
}

}  // namespace

CommandEntry history_command() {
  return command_with_options("history", "list the changes made to a year's stored rounds",
                              add_history_options, run_history);
}

}  // namespace zelko::cli
