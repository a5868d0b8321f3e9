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
#include "data/round_fields.h"
#include "data/round_text.h"

namespace zelko::cli {
namespace {

struct ExportOptions {
  std::string format = "csv";
  YearChoice years;
  bool deleted = false;
  std::filesystem::path output;
};

// Visits the exported rounds: the records that hold a round, or with --deleted also those
// that held one, as entries of the round form.
template <class Visit>
void for_each_round(const std::vector<YearFileScan>& scans, bool with_deleted, Visit visit) {
  for (const YearFileScan& scan : scans) {
    for (std::size_t i = 0; i < scan.records.size(); ++i) {
      const RoundRecord& record = scan.records[i];
      const bool deleted = !record.holds_round();
      if (deleted && !(with_deleted && held_a_round(record))) continue;
      // the record number, which a deleted round no longer carries
      const long round = deleted ? static_cast<long>(i) + 1 : record.round_number;
      visit(round_entry(scan.year, round, record,
                        with_deleted ? std::optional<bool>(deleted) : std::nullopt));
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

bool column_wanted(const RoundField& field, bool with_deleted) {
  return field.id != RoundFieldId::Deleted || with_deleted;
}

std::string csv_text(const std::vector<YearFileScan>& scans, bool with_deleted) {
  std::string text;
  for (const RoundField& field : kRoundFields) {
    if (!column_wanted(field, with_deleted)) continue;
    for (int hole = 1; hole <= (field.per_hole ? kHoles : 1); ++hole)
      text += (text.empty() ? "" : ",") + csv_header(field, hole);
  }
  text += "\r\n";
  for_each_round(scans, with_deleted, [&](const RoundEntry& entry) {
    bool first = true;
    for (const RoundField& field : kRoundFields) {
      if (!column_wanted(field, with_deleted)) continue;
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

std::string json_text(const std::vector<YearFileScan>& scans, bool with_deleted,
                      const std::string& golfer) {
  std::string text = "{\"golfer\": " + json_string(golfer) + ", \"rounds\": [";
  const char* separator = "\n  ";
  for_each_round(scans, with_deleted, [&](const RoundEntry& entry) {
    text += separator;
    append_round_json(text, entry, RoundForm::Full);
    separator = ",\n  ";
  });
  text += "\n]}\n";
  return text;
}

Outcome run_export(const ExportOptions& options, const CommandContext& context) {
  std::vector<YearFileScan> scans;
  for (const std::string& year : chosen_years(context.folder, options.years))
    scans.push_back(scan_year_file(context.folder, year));
  const std::string text =
      options.format == "json"
          ? json_text(scans, options.deleted, cp437_to_utf8(load_config(context.folder).golfer))
          : csv_text(scans, options.deleted);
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
