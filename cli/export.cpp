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
#include "data/round_text.h"

namespace zelko::cli {
namespace {

struct ExportOptions {
  std::string format = "csv";
  YearChoice years;
  bool deleted = false;
  std::filesystem::path output;
};

// One exported round: a record that holds a round, or with --deleted one that held one.
struct ExportedRound {
  const std::string& year;
  long round;  // the record number, which a deleted round no longer carries
  const RoundRecord& record;
  bool deleted;
};

template <class Visit>
void for_each_round(const std::vector<YearFileScan>& scans, bool with_deleted, Visit visit) {
  for (const YearFileScan& scan : scans) {
    for (std::size_t i = 0; i < scan.records.size(); ++i) {
      const RoundRecord& record = scan.records[i];
      const bool deleted = !record.holds_round();
      if (deleted && !(with_deleted && held_a_round(record))) continue;
      const long round = deleted ? static_cast<long>(i) + 1 : record.round_number;
      visit(ExportedRound{scan.year, round, record, deleted});
    }
  }
}

std::string csv_text(const std::vector<YearFileScan>& scans, bool with_deleted) {
  std::string text = "year,round,date,course";
  for (int hole = 1; hole <= 18; ++hole) text += ",hole_" + std::to_string(hole);
  text += with_deleted ? ",front,back,total,deleted\r\n" : ",front,back,total\r\n";
  for_each_round(scans, with_deleted, [&](const ExportedRound& round) {
    const RoundRecord& record = round.record;
    text += round.year;
    text += ',' + std::to_string(round.round);
    text += ',' + csv_field(guard_formula(date_utf8(record)));
    text += ',' + csv_field(guard_formula(course_utf8(record)));
    for (const std::int16_t score : record.holes) text += ',' + std::to_string(score);
    text += ',' + std::to_string(record.front_total);
    text += ',' + std::to_string(record.back_total);
    text += ',' + std::to_string(record.total);
    if (with_deleted) text += round.deleted ? ",yes" : ",no";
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
  for_each_round(scans, with_deleted, [&](const ExportedRound& round) {
    const RoundRecord& record = round.record;
    nlohmann::ordered_json entry;
    entry["year"] = round.year;
    entry["round"] = round.round;
    entry["date"] = date_utf8(record);
    entry["course"] = course_utf8(record);
    entry["holes"] = record.holes;
    entry["front"] = record.front_total;
    entry["back"] = record.back_total;
    entry["total"] = record.total;
    if (with_deleted) entry["deleted"] = round.deleted;
    text += separator;
    text += entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
