// zelko check: every record of the chosen year files against the rules of the format, and a
// note of each course that rounds were played at and no course of the folder matches; it
// changes nothing.
#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/output.h"
#include "cli/year_options.h"
#include "data/calendar.h"
#include "data/config.h"
#include "data/cp437.h"
#include "data/details_file.h"
#include "data/played_tee.h"
#include "data/round_holes.h"
#include "data/round_text.h"
#include "data/year_folder.h"
#include "report/json_out.h"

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

// The rounds of one course name that no course of the folder matches.
struct UnmatchedCourse {
  std::string name;  // code page 437, as the first such round has it
  long rounds = 0;
  int similar = 0;  // a course that differs only by blanks, punctuation or case
};

void check_totals(const RoundRecord& record, long n, std::vector<Problem>& problems) {
  const RoundTotals sums = hole_totals(record.holes);
  const struct {
    const char* name;
    int stored, sum;
    const char* holes;
  } totals[] = {{"front-nine total", record.front_total, sums.front, "holes 1 to 9"},
                {"back-nine total", record.back_total, sums.back, "holes 10 to 18"},
                {"total score", record.total, sums.total, "the 18 holes"}};
  for (const auto& total : totals)
    if (total.stored != total.sum)
      problems.push_back({n, std::string(total.name) + " " + std::to_string(total.stored) +
                                 ", but " + total.holes + " add up to " +
                                 std::to_string(total.sum)});
}

// A nine of all 0 was not played; every hole of a nine that was must have a score.
void check_holes(const RoundRecord& record, long n, std::vector<Problem>& problems) {
  const HolesPlayed played = holes_played(record.holes);
  if (played == HolesPlayed::NoNine) {
    problems.push_back({n, "no nine played: every hole score is 0"});
    return;
  }
  for (int hole = 1; hole <= kHoles; ++hole) {
    if (!hole_in_play(played, hole)) continue;
    const int score = record.hole(hole);
    if (score < 1 || score > 99)
      problems.push_back({n, "hole " + std::to_string(hole) + " score " + std::to_string(score) +
                                 " is outside 1 to 99"});
  }
}

void check_record(const RoundRecord& record, long n, const std::string& year,
                  std::vector<Problem>& problems) {
  if (!held_a_round(record) && record.round_number == 0) {
    problems.push_back({n, "an empty record: no course name, so it never held a round"});
    return;
  }
  if (record.round_number != 0 && record.round_number != n)
    problems.push_back({n, "round number " + std::to_string(record.round_number) +
                               " is neither its record number nor 0"});
  check_holes(record, n, problems);
  check_totals(record, n, problems);
  const std::string date = record.date_text();
  if (normal_date(date) != date || date.substr(6) != year)
    problems.push_back({n, "date \"" + date_utf8(record) + "\" is not mm-dd-yyyy in " + year});
}

// A round at a course the folder does not have is no fault (a course taken out of
// zelko.toml keeps its rounds), but worth a note.
void note_course(const RoundRecord& record, const CourseTable& courses,
                 std::vector<UnmatchedCourse>& unmatched) {
  if (!record.holds_round() || course_of_round(courses, record.course_text()) != 0) return;
  const std::string name(without_trailing_blanks(record.course_text()));
  for (UnmatchedCourse& course : unmatched) {
    if (same_course_name(course.name, name)) {
      ++course.rounds;
      return;
    }
  }
  unmatched.push_back({name, 1, similar_course(courses, name)});
}

FileReport check_file(const YearFileScan& scan, const CourseTable& courses,
                      std::vector<UnmatchedCourse>& unmatched) {
  FileReport report;
  report.file = year_file_name(scan.year);
  report.records = static_cast<long>(scan.records.size());
  for (std::size_t i = 0; i < scan.records.size(); ++i) {
    check_record(scan.records[i], static_cast<long>(i) + 1, scan.year, report.problems);
    note_course(scan.records[i], courses, unmatched);
  }
  if (scan.trailing_bytes >= RoundRecord::kSize)
    report.problems.push_back({0, std::to_string(scan.trailing_bytes) + " bytes after record " +
                                      std::to_string(kMaxRounds) +
                                      ", past the largest round number"});
  else if (scan.trailing_bytes > 0)
    report.problems.push_back({0, count_text(static_cast<long long>(scan.trailing_bytes), "byte") +
                                      " of an incomplete record at the end"});
  if (scan.unfinished_bytes > 0)
    report.problems.push_back(
        {0, count_text(static_cast<long long>(scan.unfinished_bytes), "byte") +
                " of an append that did not finish (" + report.file +
                ".append is beside it); the next write cuts them off"});
  return report;
}

// Notes on a usable side file, none of them faults: a file still of format version 1 (its
// tees found by number in zelko.toml until the next write of the year upgrades it), and each
// round whose stored tee zelko.toml no longer gives by that name, rating and slope.
void note_side_file(const DetailsReader& reader, const std::string& file, const YearFileScan& scan,
                    const CourseTable& courses, std::vector<std::string>& notes) {
  if (reader.file_problem()) return;
  if (reader.version() == kDetailsV1FormatVersion)
    notes.push_back(file +
                    " is of format version 1: its tees are found by their number in "
                    "zelko.toml until the next write of " +
                    scan.year + " upgrades it (keeping the old file as " + file + ".v1)");
  reader.each_lookup(scan.records, [&](std::size_t at, const DetailsLookup& lookup) {
    const RoundRecord& round = scan.records[at];
    if (!lookup.details || !round.holds_round()) return;
    if (const std::optional<std::string> mismatch =
            stored_tee_mismatch(courses, round, *lookup.details))
      notes.push_back(scan.year + " round " + std::to_string(at + 1) + ": " + *mismatch +
                      "; the round keeps the tee it was played from");
  });
}

// The side file of hole details beside a year file, when there is one: a damaged header, a
// size that is not whole records, records no round can have, and records whose fingerprint
// is not their round's. No side file is no fault.
std::optional<FileReport> check_side_file(const std::filesystem::path& folder,
                                          const YearFileScan& scan, const CourseTable& courses,
                                          std::vector<std::string>& notes) {
  const std::filesystem::path path = details_path_beside(folder / year_file_name(scan.year));
  const DetailsReader reader(path);
  if (!reader.exists()) return std::nullopt;
  note_side_file(reader, path.filename().string(), scan, courses, notes);
  FileReport report;
  report.file = path.filename().string();
  report.records = reader.record_count();
  for (DetailsFault& fault : check_details_file(path, scan.records))
    report.problems.push_back({fault.record, std::move(fault.what)});
  return report;
}

std::string note_text(const UnmatchedCourse& course, const CourseTable& courses) {
  std::string text = "note: " + count_text(course.rounds, "round") + " at \"" +
                     cp437_to_utf8(course.name) + "\", which no configured course matches";
  if (course.similar > 0)
    text += "; did you mean \"" +
            cp437_to_utf8(without_trailing_blanks(courses.name(course.similar))) + "\"?";
  return text + "\n";
}

struct CheckReport {
  std::vector<FileReport> files;
  std::vector<UnmatchedCourse> unmatched;
  std::vector<std::string> notes;  // of the side files, none of them a problem
  std::size_t problems = 0;
  long records = 0;
};

std::string text_report(const CheckReport& report, const CourseTable& courses,
                        const CommandContext& context) {
  std::string text;
  for (const FileReport& file : report.files)
    for (const Problem& problem : file.problems)
      text += file.file + (problem.record > 0 ? " record " + std::to_string(problem.record) : "") +
              ": " + problem.text + "\n";
  for (const UnmatchedCourse& course : report.unmatched) text += note_text(course, courses);
  for (const std::string& note : report.notes) text += "note: " + note + "\n";
  const std::string verdict =
      report.problems == 0
          ? good_text(context, "no problems")
          : alert_text(context, count_text(static_cast<long long>(report.problems), "problem"));
  text += count_text(static_cast<long long>(report.files.size()), "file") + ", " +
          count_text(report.records, "record") + " checked: " + verdict + "\n";
  return text;
}

std::string json_report(const CheckReport& report, const CourseTable& courses) {
  nlohmann::ordered_json files = nlohmann::json::array();
  for (const FileReport& file : report.files) {
    nlohmann::ordered_json list = nlohmann::json::array();
    for (const Problem& problem : file.problems) {
      nlohmann::ordered_json entry;
      entry["record"] = problem.record > 0 ? nlohmann::ordered_json(problem.record) : nullptr;
      entry["problem"] = problem.text;
      list.push_back(entry);
    }
    nlohmann::ordered_json entry;
    entry["file"] = file.file;
    entry["records"] = file.records;
    entry["problems"] = list;
    files.push_back(entry);
  }
  nlohmann::ordered_json notes = nlohmann::json::array();
  for (const UnmatchedCourse& course : report.unmatched) {
    nlohmann::ordered_json note;
    note["course"] = cp437_to_utf8(course.name);
    note["rounds"] = course.rounds;
    note["did_you_mean"] = course.similar > 0
                               ? nlohmann::ordered_json(cp437_to_utf8(
                                     without_trailing_blanks(courses.name(course.similar))))
                               : nullptr;
    notes.push_back(note);
  }
  nlohmann::ordered_json result;
  result["files"] = files;
  result["records"] = report.records;
  result["problems"] = report.problems;
  result["unmatched_courses"] = notes;
  if (!report.notes.empty()) result["notes"] = report.notes;
  return report::json_dump(result, 2) + "\n";
}

Outcome run_check(const CheckOptions& options, const CommandContext& context) {
  const Config config = load_config(context.folder);
  CheckReport report;
  for (const std::string& year : chosen_years(context.folder, options.years)) {
    const YearFileScan scan = scan_year_file(context.folder, year);
    report.files.push_back(check_file(scan, config.courses, report.unmatched));
    if (std::optional<FileReport> side_file =
            check_side_file(context.folder, scan, config.courses, report.notes))
      report.files.push_back(std::move(*side_file));
  }
  for (const FileReport& file : report.files) {
    report.problems += file.problems.size();
    report.records += file.records;
  }
  write_output(context, {},
               options.json ? json_report(report, config.courses)
                            : text_report(report, config.courses, context));
  return report.problems == 0 ? Outcome::Done : Outcome::ProblemsFound;
}

void add_check_options(CLI::App& command, CheckOptions& options) {
  add_year_options(command, options.years);
  command.add_flag("--json", options.json, "the report as JSON");
  add_examples(command, {{"zelko check", "the year in use"},
                         {"zelko -C ~/golf check --all", "every year file of another folder"}});
}

}  // namespace

CommandEntry check_command() {
  return command_with_options(
      "check", "report every record that breaks the rules of a year file; change nothing",
      add_check_options, run_check);
}

}  // namespace zelko::cli
