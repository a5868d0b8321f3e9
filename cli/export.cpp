// zelko export: the rounds of the chosen years as CSV or JSON.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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
  bool holes = false;
  std::filesystem::path output;
};

// The columns of the frame's rounds: `deleted` where deleted rounds are, the tee and hole
// details where the details are, the first putts and the playing conditions where some
// round records them.
bool column_wanted(const RoundField& field, const report::LoadedFolder& folder,
                   const report::RoundsFrame& frame) {
  if (field.id == RoundFieldId::Deleted) return frame.deleted_shown;
  if (is_sparse_field(field.id)) return report::some_round_records(folder, frame, field.id);
  if (is_detail_field(field.id)) return frame.details_shown;
  return true;
}

// net, points and with --holes strokes_received_N and points_N, after the round's own
// columns: only where some round has a net score.
std::string net_headers(const report::RoundsFrame& frame) {
  if (frame.net.empty()) return "";
  std::string text = ",net,points";
  if (frame.net_holes) {
    for (int hole = 1; hole <= kHoles; ++hole) text += ",strokes_received_" + std::to_string(hole);
    for (int hole = 1; hole <= kHoles; ++hole) text += ",points_" + std::to_string(hole);
  }
  return text;
}

void append_hole_cells(std::string& text, const report::NetCells* net,
                       const std::array<std::int8_t, kHoles> report::NetCells::*values) {
  for (std::size_t h = 0; h < kHoles; ++h) {
    text += ',';
    if (net && net->played(h)) text += std::to_string((net->*values).at(h));
  }
}

void append_net_cells(std::string& text, const report::RoundsFrame& frame,
                      const RoundEntry& entry) {
  if (frame.net.empty()) return;
  const report::NetCells* net = report::net_of(frame, entry);
  text +=
      net ? "," + std::to_string(net->net) + "," + std::to_string(net->points) : std::string(",,");
  if (frame.net_holes) {
    append_hole_cells(text, net, &report::NetCells::strokes_received);
    append_hole_cells(text, net, &report::NetCells::hole_points);
  }
}

// The CSV of the frame's rounds, a row at a time: whether a sparse column is wanted is
// decided once, from every round, before the first row.
void write_csv(const report::LoadedFolder& folder, const report::RoundsFrame& frame,
               OutputWriter& output) {
  std::vector<const RoundField*> columns;
  for (const RoundField& field : kRoundFields)
    if (column_wanted(field, folder, frame)) columns.push_back(&field);
  std::string text;
  for (const RoundField* column : columns) {
    const RoundField& field = *column;
    for (int hole = 1; hole <= (field.per_hole ? kHoles : 1); ++hole)
      text += (text.empty() ? "" : ",") + csv_header(field, hole);
  }
  text += net_headers(frame) + "\r\n";
  output.write(text);
  report::for_each_round(folder, frame, [&](RoundEntry&& entry) {
    text.clear();
    for (const RoundField* column : columns) {
      const RoundField& field = *column;
      for (int hole = 1; hole <= (field.per_hole ? kHoles : 1); ++hole) {
        if (!text.empty()) text += ',';
        text += csv_cell(field_value(entry, field.id, hole));
      }
    }
    append_net_cells(text, frame, entry);
    text += "\r\n";
    output.write(text);
  });
}

void write_json(const report::LoadedFolder& folder, const report::RoundsFrame& frame,
                OutputWriter& output) {
  report::RoundsJson json(frame, [&](std::string_view piece) { output.write(piece); });
  report::for_each_round(folder, frame, [&](RoundEntry&& entry) { json.add(entry); });
  json.end();
}

// A side file that cannot be used hides no round: its rounds are exported without their
// details, and the message says so.
void report_side_file_problems(const report::RoundsFrame& frame, std::ostream& err) {
  for (const report::SideFileProblem& side_file : frame.side_file_problems)
    err << "zelko: " << side_file.file_name << " " << side_file.problem
        << "; its rounds are exported without their details (see zelko check)\n";
}

// Every year is read and the net scores worked out before the output is opened; then the
// rounds are written one at a time, none held once written.
Outcome run_export(const ExportOptions& options, const CommandContext& context) {
  const report::LoadedFolder folder = report::load_folder(context.folder);
  const report::RoundsFrame frame =
      report::build_rounds_frame(folder, chosen_years(context.folder, options.years),
                                 {.course = std::nullopt,
                                  .deleted = options.deleted,
                                  .net = true,
                                  .net_holes = options.holes});
  report_side_file_problems(frame, context.err);
  OutputWriter output(context, options.output);
  if (options.format == "json")
    write_json(folder, frame, output);
  else
    write_csv(folder, frame, output);
  output.finish();
  return Outcome::Done;
}

void add_export_options(CLI::App& command, ExportOptions& options) {
  command.add_option("--format", options.format, "csv (the default) or json")
      ->check(CLI::IsMember({"csv", "json"}));
  add_year_options(command, options.years);
  command.add_flag("--deleted", options.deleted,
                   "the deleted rounds too, marked in a column `deleted`");
  command.add_flag("--holes", options.holes,
                   "each hole's strokes received and Stableford points beside the round's net "
                   "score and points");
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
