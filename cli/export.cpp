// zelko export: the rounds of the chosen years as CSV or JSON.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>

#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/output.h"
#include "cli/year_options.h"
#include "data/config.h"
#include "data/csv.h"
#include "data/round_fields.h"
#include "report/rounds_report.h"

namespace zelko::cli {
namespace {

struct ExportOptions {
  std::string format = "csv";
  YearChoice years;
  bool deleted = false;
  std::filesystem::path output;
};

// The columns of the rounds the report holds: `deleted` where deleted rounds are, the tee
// and hole details where the details are, the first putts and the playing conditions where
// some round records them.
bool column_wanted(const RoundField& field, const report::RoundsReport& report) {
  if (field.id == RoundFieldId::Deleted) return report.deleted_shown;
  if (is_sparse_field(field.id))
    return std::any_of(report.rounds.begin(), report.rounds.end(),
                       [&](const RoundEntry& entry) { return records_field(entry, field.id); });
  if (is_detail_field(field.id)) return report.details_shown;
  return true;
}

std::string csv_text(const report::RoundsReport& report) {
  std::string text;
  for (const RoundField& field : kRoundFields) {
    if (!column_wanted(field, report)) continue;
    for (int hole = 1; hole <= (field.per_hole ? kHoles : 1); ++hole)
      text += (text.empty() ? "" : ",") + csv_header(field, hole);
  }
  text += "\r\n";
  for (const RoundEntry& entry : report.rounds) {
    bool first = true;
    for (const RoundField& field : kRoundFields) {
      if (!column_wanted(field, report)) continue;
      for (int hole = 1; hole <= (field.per_hole ? kHoles : 1); ++hole) {
        if (!first) text += ',';
        first = false;
        text += csv_cell(field_value(entry, field.id, hole));
      }
    }
    text += "\r\n";
  }
  return text;
}

// A side file that cannot be used hides no round: its rounds are exported without their
// details, and the message says so.
void report_side_file_problems(const report::RoundsReport& report, std::ostream& err) {
  for (const report::SideFileProblem& side_file : report.side_file_problems)
    err << "zelko: " << side_file.file_name << " " << side_file.problem
        << "; its rounds are exported without their details (see zelko check)\n";
}

Outcome run_export(const ExportOptions& options, const CommandContext& context) {
  const report::LoadedFolder folder = report::load_folder(context.folder);
  const report::RoundsReport report =
      report::build_rounds_report(folder, chosen_years(context.folder, options.years),
                                  {.course = std::nullopt, .deleted = options.deleted});
  report_side_file_problems(report, context.err);
  write_output(context, options.output,
               options.format == "json" ? report::to_json(report) : csv_text(report));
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
  add_examples(command,
               {{"zelko export -o rounds.csv", "the year in use as a spreadsheet"},
                {"zelko export --all --format json", "every year file as one JSON document"}});
}

}  // namespace

CommandEntry export_command() {
  return command_with_options("export", "write the rounds as CSV (a spreadsheet) or JSON",
                              add_export_options, run_export);
}

}  // namespace zelko::cli
