// zelko edit: a stored round changed in place (its date, course, tee, hole scores and
// details), checked by the rules of the import, its previous state kept in the history.
#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "cli/round_change.h"
#include "data/config.h"
#include "data/csv.h"
#include "data/history_file.h"
#include "data/round_edit.h"
#include "data/round_fields.h"
#include "data/round_import.h"

namespace zelko::cli {
namespace {

struct EditOptions {
  std::string year;
  long round = 0;
  std::optional<std::string> date, course, tee, pcc;
  std::vector<std::string> holes, putts, fairways, penalties, bunkers, first_putts;
  bool dry_run = false;
};

// The fields of a round that an edit writes as one row of an import: all but those worked
// out again from the holes (the totals and the nines played) and the record's own.
constexpr RoundFieldId kRowFields[] = {
    RoundFieldId::Year,     RoundFieldId::Date,      RoundFieldId::Course,    RoundFieldId::Scores,
    RoundFieldId::Tee,      RoundFieldId::TeeRating, RoundFieldId::TeeSlope,  RoundFieldId::Pcc,
    RoundFieldId::Putts,    RoundFieldId::Fairway,   RoundFieldId::Penalties, RoundFieldId::Bunkers,
    RoundFieldId::FirstPutt};

// The row of cells by column, and the option that set each cell an option changed.
struct EditRow {
  std::map<std::string, std::string> cells;
  std::map<std::string, std::string> options;
  std::vector<std::string> order;  // the columns in the table's order
};

EditRow row_of(const RoundEntry& entry) {
  EditRow row;
  for (const RoundFieldId id : kRowFields) {
    const RoundField& field = round_field(id);
    for (int hole = 1; hole <= (field.per_hole ? kHoles : 1); ++hole) {
      const std::string header = csv_header(field, field.per_hole ? hole : 0);
      row.order.push_back(header);
      row.cells[header] = csv_cell(field_value(entry, id, field.per_hole ? hole : 0));
    }
  }
  return row;
}

[[noreturn]] void usage(const std::string& why) {
  throw CommandError(Outcome::UsageError, why);
}

void set_cell(EditRow& row, const std::string& header, const std::string& value,
              const std::string& option, bool text) {
  row.cells[header] = text ? csv_field(guard_formula(value)) : csv_field(value);
  row.options[header] = option;
}

// Each H=VALUE of a per-hole option into the cell of hole H of its field.
void set_hole_cells(EditRow& row, const std::vector<std::string>& values, const char* option,
                    RoundFieldId id) {
  for (const std::string& value : values) {
    const std::string shown = std::string(option) + " " + value;
    const std::size_t equals = value.find('=');
    const std::string hole_text = value.substr(0, equals);
    const bool digits = !hole_text.empty() && hole_text.size() <= 2 &&
                        hole_text.find_first_not_of("0123456789") == std::string::npos;
    const int hole = digits ? std::stoi(hole_text) : 0;
    if (equals == std::string::npos || hole < 1 || hole > kHoles)
      usage(shown + ": give it as H=VALUE, H a hole from 1 to 18");
    set_cell(row, csv_header(id, hole), value.substr(equals + 1), shown,
             id == RoundFieldId::Fairway);
  }
}

void apply_options(EditRow& row, const EditOptions& options) {
  if (options.date) set_cell(row, "date", *options.date, "--date " + *options.date, true);
  if (options.course) set_cell(row, "course", *options.course, "--course " + *options.course, true);
  if (options.tee) {
    // A tee chosen again is the course's tee of that name as zelko.toml gives it now.
    set_cell(row, "tee", *options.tee, "--tee " + *options.tee, true);
    set_cell(row, "tee_rating", "", "--tee " + *options.tee, false);
    set_cell(row, "tee_slope", "", "--tee " + *options.tee, false);
  }
  if (options.pcc) set_cell(row, "pcc", *options.pcc, "--pcc " + *options.pcc, false);
  set_hole_cells(row, options.holes, "--hole", RoundFieldId::Scores);
  set_hole_cells(row, options.putts, "--putts", RoundFieldId::Putts);
  set_hole_cells(row, options.fairways, "--fairway", RoundFieldId::Fairway);
  set_hole_cells(row, options.penalties, "--penalties", RoundFieldId::Penalties);
  set_hole_cells(row, options.bunkers, "--bunkers", RoundFieldId::Bunkers);
  set_hole_cells(row, options.first_putts, "--first-putt", RoundFieldId::FirstPutt);
  if (row.options.empty()) usage("nothing to change: give at least one of the options");
}

std::string csv_of(const EditRow& row) {
  std::string header;
  std::string cells;
  for (const std::string& column : row.order) {
    const bool first = &column == &row.order.front();
    header += (first ? "" : ",") + column;
    cells += (first ? "" : ",") + row.cells.at(column);
  }
  return header + "\r\n" + cells + "\r\n";
}

// An import's message "FILE:LINE: putts_4 ..." as the edit's: the option that set the cell
// it names takes the place of FILE:LINE.
std::string edit_message(const std::string& error, const EditRow& row) {
  const std::size_t after_line = error.find(": ");
  const std::string what = after_line == std::string::npos ? error : error.substr(after_line + 2);
  const std::string column = what.substr(0, what.find(' '));
  const auto option = row.options.find(column);
  if (option != row.options.end()) return option->second + ": " + what;
  return "round as it stands: " + what;
}

Outcome run_edit(const EditOptions& options, const CommandContext& context) {
  const Config config = load_config(context.folder);
  RoundToChange round =
      open_round_to_change(context.folder, options.year, options.round, config.courses);
  RoundEntry entry = round_entry(round.year, round.n, round.record);
  entry.details = entry_details(config.courses, round.record, round.details);
  EditRow row = row_of(entry);
  apply_options(row, options);
  const ImportCheck check = check_import(csv_of(row), "", config.courses, round.year);
  if (!check.errors.empty()) {
    std::string message;
    for (const std::string& error : check.errors)
      message += (message.empty() ? "" : "\nzelko: ") + edit_message(error, row);
    throw CommandError(Outcome::BadInput, message + "\nzelko: nothing changed");
  }
  // A round kept at a course taken out of zelko.toml can be changed; a course chosen anew
  // is one of the configured courses.
  if (options.course && check.rounds.front().unmatched_course)
    throw CommandError(Outcome::BadInput, "--course " + *options.course + ": course \"" +
                                              *options.course +
                                              "\" is not one of the configured courses\n"
                                              "zelko: nothing changed");
  RoundRecord record = check.rounds.front().record;
  record.round_number = static_cast<std::int16_t>(round.n);
  std::optional<RoundDetails> details = check.rounds.front().details;
  // A tee the options leave alone stays exactly as it was stored.
  if (!options.tee && round.details) {
    if (!details) details = RoundDetails{};
    details->tee = round.details->tee;
    details->played_tee = round.details->played_tee;
    if (!records_anything(*details)) details.reset();
  }
  if (options.dry_run) {
    context.out << round_card(round.year, round.n, record, details, config.courses);
    return Outcome::Done;
  }
  const long change = edit_round(round.file, round.n, record, details);
  context.out << round_card(round.year, round.n, record, details, config.courses);
  context.err << "zelko: " << round.year << " round " << round.n << " changed; change " << change
              << " of " << history_path_beside(round.file.path()).filename().string()
              << " keeps it as it was (zelko restore " << round.year << " " << round.n << " "
              << change << " brings that back)\n";
  return Outcome::Done;
}

void add_edit_options(CLI::App& command, EditOptions& options) {
  command.add_option("YEAR", options.year, "the year of the round")->required();
  command.add_option("ROUND", options.round, "the round's number")->required();
  command.add_option("--date", options.date, "the date played, mm-dd-yyyy in the round's year");
  command.add_option("--course", options.course, "one of the configured courses");
  command.add_option("--tee", options.tee,
                     "one of the course's configured tees, stored with its rating and slope now");
  command.add_option("--hole", options.holes, "H=STROKES: the score of hole H (empty: not played)")
      ->type_name("H=STROKES");
  command.add_option("--putts", options.putts, "H=N: the putts of hole H")->type_name("H=N");
  command.add_option("--fairway", options.fairways, "H=hit|left|right: the tee shot of hole H")
      ->type_name("H=WHERE");
  command.add_option("--penalties", options.penalties, "H=N: the penalty strokes of hole H")
      ->type_name("H=N");
  command.add_option("--bunkers", options.bunkers, "H=N: the bunker shots of hole H")
      ->type_name("H=N");
  command
      .add_option("--first-putt", options.first_putts,
                  "H=FEET: the first putt's distance on hole H, 0 to 99")
      ->type_name("H=FEET");
  command.add_option("--pcc", options.pcc, "the playing conditions calculation, -1.0 to +3.0");
  command.add_flag("--dry-run", options.dry_run, "show the card as it would be; change nothing");
}

}  // namespace

CommandEntry edit_command() {
  return command_with_options("edit", "change a stored round in place, keeping its history",
                              add_edit_options, run_edit);
}

}  // namespace zelko::cli
