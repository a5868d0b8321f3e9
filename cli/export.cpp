// zelko export: the rounds of the chosen years as CSV or JSON.
#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/csv.h"
#include "cli/output.h"
#include "cli/year_options.h"
#include "data/config.h"
#include "data/cp437.h"
#include "data/details_file.h"
#include "data/round_fields.h"
#include "data/round_text.h"
#include "data/year_folder.h"

namespace zelko::cli {
namespace {

struct ExportOptions {
  std::string format = "csv";
  YearChoice years;
  bool deleted = false;
  std::filesystem::path output;
};

// A year file's rounds with the hole details found for them in its side file.
struct YearRounds {
  YearFileScan scan;
  std::vector<DetailsLookup> details;  // one for each record
};

// What the export shows: the deleted rounds too, and the tee and hole details.
struct Shown {
  bool deleted = false;
  bool details = false;
  const CourseTable* courses = nullptr;
};

// The tee and hole details are shown where the folder keeps them: zelko.toml names details
// or tees, or a round has details. A folder without them exports as it always did.
bool details_shown(const Config& config, const std::vector<YearRounds>& years) {
  if (!config.details.empty()) return true;
  for (int course = 1; course <= config.courses.course_count(); ++course)
    if (!config.courses.tee_definitions(course).empty()) return true;
  for (const YearRounds& year : years)
    for (const DetailsLookup& lookup : year.details)
      if (lookup.details) return true;
  return false;
}

// Visits the exported rounds: the records that hold a round, or with --deleted also those
// that held one, as entries of the round form.
template <class Visit>
void for_each_round(const std::vector<YearRounds>& years, const Shown& shown, Visit visit) {
  for (const YearRounds& year : years) {
    const YearFileScan& scan = year.scan;
    for (std::size_t i = 0; i < scan.records.size(); ++i) {
      const RoundRecord& record = scan.records[i];
      const bool deleted = !record.holds_round();
      if (deleted && !(shown.deleted && held_a_round(record))) continue;
      // the record number, which a deleted round no longer carries
      const long round = deleted ? static_cast<long>(i) + 1 : record.round_number;
      RoundEntry entry = round_entry(scan.year, round, record,
                                     shown.deleted ? std::optional<bool>(deleted) : std::nullopt);
      if (shown.details)
        entry.details = entry_details(*shown.courses, record, year.details[i].details);
      visit(entry);
    }
  }
}

// A cell as the CSV writes it: empty for no value, yes or no, a text with its formula guard.
std::string csv_cell(const FieldValue& value) {
  if (const auto* number = std::get_if<long long>(&value)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "yes" : "no";
  if (const auto* text = std::get_if<std::string>(&value)) return csv_field(guard_formula(*text));
  return "";
}

bool column_wanted(const RoundField& field, const Shown& shown) {
  if (field.id == RoundFieldId::Deleted) return shown.deleted;
  if (is_detail_field(field.id)) return shown.details;
  return true;
}

std::string csv_text(const std::vector<YearRounds>& years, const Shown& shown) {
  std::string text;
  for (const RoundField& field : kRoundFields) {
    if (!column_wanted(field, shown)) continue;
    for (int hole = 1; hole <= (field.per_hole ? kHoles : 1); ++hole)
      text += (text.empty() ? "" : ",") + csv_header(field, hole);
  }
  text += "\r\n";
  for_each_round(years, shown, [&](const RoundEntry& entry) {
    bool first = true;
    for (const RoundField& field : kRoundFields) {
      if (!column_wanted(field, shown)) continue;
      for (int hole = 1; hole <= (field.per_hole ? kHoles : 1); ++hole) {
        if (!first) text += ',';
        first = false;
        text += csv_cell(field_value(entry, field.id, hole));
      }
    }
    text += "\r\n";
  });
  return text;
}

std::string json_string(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string json_text(const std::vector<YearRounds>& years, const Shown& shown,
                      const std::string& golfer) {
  std::string text = "{\"golfer\": " + json_string(golfer) + ", \"rounds\": [";
  const char* separator = "\n  ";
  for_each_round(years, shown, [&](const RoundEntry& entry) {
    text += separator;
    append_round_json(text, entry, RoundForm::Full);
    separator = ",\n  ";
  });
  text += "\n]}\n";
  return text;
}

// The rounds of a year with their details. A side file that cannot be used hides no round:
// they are exported without details, and the message says so.
YearRounds year_rounds(const CommandContext& context, const std::string& year) {
  YearRounds rounds{scan_year_file(context.folder, year), {}};
  const std::filesystem::path side_file =
      details_path_beside(context.folder / year_file_name(year));
  const DetailsReader reader(side_file);
  if (reader.file_problem())
    context.err << "zelko: " << side_file.filename().string() << " " << *reader.file_problem()
                << "; its rounds are exported without their details (see zelko check)\n";
  rounds.details = reader.lookup_all(rounds.scan.records);
  return rounds;
}

Outcome run_export(const ExportOptions& options, const CommandContext& context) {
  const Config config = load_config(context.folder);
  std::vector<YearRounds> years;
  for (const std::string& year : chosen_years(context.folder, options.years))
    years.push_back(year_rounds(context, year));
  const Shown shown{options.deleted, details_shown(config, years), &config.courses};
  const std::string text = options.format == "json"
                               ? json_text(years, shown, cp437_to_utf8(config.golfer))
                               : csv_text(years, shown);
  write_output(context, options.output, text);
  return Outcome::Done;
}

void add_export_options(CLI::App& command, ExportOptions& options) {
  command.add_option("--format", options.format, "csv (the default) or json")
      ->check(CLI::IsMember({"csv", "json"}));
  add_year_options(command, options.years);
  command.add_flag("--deleted", options.deleted,
                   "the deleted rounds too, marked in a column `deleted`");
  command.add_option("-o,--output", options.output, "the file to write (default: standard output)")
      ->type_name("FILE");
}

}  // namespace

CommandEntry export_command() {
  return command_with_options("export", "write the rounds as CSV (a spreadsheet) or JSON",
                              add_export_options, run_export);
}

}  // namespace zelko::cli
