// zelko check: every record of the chosen year files against the rules of the format; it
// changes nothing.
#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <numeric>

#include "cli/commands.h"
#include "cli/output.h"
#include "cli/round_import.h"
#include "cli/year_options.h"
#include "data/config.h"
#include "data/round_text.h"

namespace zelko::cli {
namespace {

struct CheckOptions {
  YearChoice years;
  bool json = false;
};

struct Problem {
  long record = 0;  // 0: the file as a whole
  std::string text;
};

struct FileReport {
  std::string file;
  long records = 0;
  std::vector<Problem> problems;
};

void check_totals(const RoundRecord& record, long n, std::vector<Problem>& problems) {
  const auto& holes = record.holes;
  const int front = std::accumulate(holes.begin(), holes.begin() + 9, 0);
  const int back = std::accumulate(holes.begin() + 9, holes.end(), 0);
  const struct {
    const char* name;
    int stored, sum;
    const char* holes;
  } totals[] = {{"front-nine total", record.front_total, front, "holes 1 to 9"},
                {"back-nine total", record.back_total, back, "holes 10 to 18"},
                {"total score", record.total, front + back, "the 18 holes"}};
  for (const auto& total : totals)
    if (total.stored != total.sum)
      problems.push_back({n, std::string(total.name) + " " + std::to_string(total.stored) +
                                 ", but " + total.holes + " add up to " +
                                 std::to_string(total.sum)});
}

void check_record(const RoundRecord& record, long n, const std::string& year,
                  const CourseTable& courses, std::vector<Problem>& problems) {
  if (!held_a_round(record) && record.round_number == 0) {
    problems.push_back({n, "an empty record: no course name, so it never held a round"});
    return;
  }
  if (record.round_number != 0 && record.round_number != n)
    problems.push_back({n, "round number " + std::to_string(record.round_number) +
                               " is neither its record number nor 0"});
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int score = record.hole(hole);
    if (score < 1 || score > 99)
      problems.push_back({n, "hole " + std::to_string(hole) + " score " + std::to_string(score) +
                                 " is outside 1 to 99"});
  }
  check_totals(record, n, problems);
  if (find_course(courses, record.course_text()) == 0)
    problems.push_back({n, "course \"" + course_utf8(record) + "\" is not a configured course"});
  const std::string date = record.date_text();
  if (normal_date(date) != date || date.substr(6) != year)
    problems.push_back({n, "date \"" + date_utf8(record) + "\" is not mm-dd-yyyy in " + year});
}

FileReport check_file(const YearFileScan& scan, const CourseTable& courses) {
  FileReport report;
  report.file = year_file_name(scan.year);
  report.records = static_cast<long>(scan.records.size());
  for (std::size_t i = 0; i < scan.records.size(); ++i)
    check_record(scan.records[i], static_cast<long>(i) + 1, scan.year, courses, report.problems);
  if (scan.trailing_bytes >= RoundRecord::kSize)
    report.problems.push_back({0, std::to_string(scan.trailing_bytes) + " bytes after record " +
                                      std::to_string(kMaxRounds) +
                                      ", past the largest round number"});
  else if (scan.trailing_bytes > 0)
    report.problems.push_back({0, count_text(static_cast<long long>(scan.trailing_bytes), "byte") +
                                      " of an incomplete record at the end"});
  return report;
}

std::string text_report(const std::vector<FileReport>& reports, std::size_t problems, long records,
                        const CommandContext& context) {
  std::string text;
  for (const FileReport& report : reports)
    for (const Problem& problem : report.problems)
      text += report.file +
              (problem.record > 0 ? " record " + std::to_string(problem.record) : "") + ": " +
              problem.text + "\n";
  const std::string verdict =
      problems == 0 ? good_text(context, "no problems")
                    : alert_text(context, count_text(static_cast<long long>(problems), "problem"));
  text += count_text(static_cast<long long>(reports.size()), "file") + ", " +
          count_text(records, "record") + " checked: " + verdict + "\n";
  return text;
}

std::string json_report(const std::vector<FileReport>& reports, std::size_t problems,
                        long records) {
  nlohmann::ordered_json files = nlohmann::json::array();
  for (const FileReport& report : reports) {
    nlohmann::ordered_json list = nlohmann::json::array();
    for (const Problem& problem : report.problems) {
      nlohmann::ordered_json entry;
      entry["record"] = problem.record > 0 ? nlohmann::ordered_json(problem.record) : nullptr;
      entry["problem"] = problem.text;
      list.push_back(entry);
    }
    nlohmann::ordered_json file;
    file["file"] = report.file;
    file["records"] = report.records;
    file["problems"] = list;
    files.push_back(file);
  }
  nlohmann::ordered_json result;
  result["files"] = files;
  result["records"] = records;
  result["problems"] = problems;
  return result.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

Outcome run_check(const CheckOptions& options, const CommandContext& context) {
  const Config config = load_config(context.folder);
  std::vector<FileReport> reports;
  std::size_t problems = 0;
  long records = 0;
  for (const std::string& year : chosen_years(context.folder, options.years)) {
    reports.push_back(check_file(scan_year_file(context.folder, year), config.courses));
    problems += reports.back().problems.size();
    records += reports.back().records;
  }
  write_output(context, {},
               options.json ? json_report(reports, problems, records)
                            : text_report(reports, problems, records, context));
  return problems == 0 ? Outcome::Done : Outcome::ProblemsFound;
}

void add_check_options(CLI::App& command, CheckOptions& options) {
  add_year_options(command, options.years);
  command.add_flag("--json", options.json, "the report as JSON");
}

}  // namespace

CommandEntry check_command() {
  return command_with_options(
      "check", "report every record that breaks the rules of a year file; change nothing",
      add_check_options, run_check);
}

}  // namespace zelko::cli
