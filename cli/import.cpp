// zelko import: rounds from a CSV file appended to their year files, after the whole file
// has been checked.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/output.h"
#include "cli/round_json_rows.h"
#include "cli/year_options.h"
#include "data/config.h"
#include "data/details_file.h"
#include "data/played_tee.h"
#include "data/round_import.h"
#include "data/round_text.h"
#include "data/year_file.h"
#include "data/year_folder.h"

namespace zelko::cli {
namespace {

constexpr std::size_t kErrorsShown = 20;

struct ImportOptions {
  std::string file;
  std::string year;
  std::string format;  // csv or json; empty: judged by the file's content
  bool dry_run = false;
  bool allow_duplicates = false;
};

// A JSON file's errors name its rounds: the CSV form of the document has round N on line
// N + 1, as "FILE:3: ..." says of round 2.
std::string json_error(const std::string& error, const std::string& file) {
  const std::string prefix = file + ":";
  if (!error.starts_with(prefix)) return error;
  const std::size_t colon = error.find(':', prefix.size());
  if (colon == std::string::npos) return error;
  const long line = std::stol(error.substr(prefix.size(), colon - prefix.size()));
  return file + ": round " + std::to_string(line - 1) + error.substr(colon);
}

// The import file's rounds checked, read as CSV or as a JSON export, as `--format` says or
// else as the content shows.
ImportCheck check_import_file(const std::string& text, const ImportOptions& options,
                              const CourseTable& courses) {
  const bool json = options.format.empty() ? looks_like_json(text) : options.format == "json";
  if (!json) return check_import(text, options.file, courses, options.year);
  std::string problem;
  const std::optional<std::string> csv = csv_of_round_json(text, problem);
  if (!csv)
    throw CommandError(Outcome::BadInput, options.file +
                                              " can be read neither as CSV nor as a JSON export of "
                                              "rounds (" +
                                              problem + "); nothing written");
  ImportCheck check = check_import(*csv, options.file, courses, options.year);
  for (std::string& error : check.errors) error = json_error(error, options.file);
  return check;
}

std::string read_import_file(const std::string& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status))
    throw CommandError(Outcome::InputMissing, file + " not found");
  if (std::filesystem::is_directory(status))
    throw CommandError(Outcome::InputMissing, file + " is a folder, not a file of rounds");
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad())
    throw CommandError(Outcome::IoError, file + " cannot be read: " + std::strerror(errno));
  return text;
}

void report_errors(const std::vector<std::string>& errors, const CommandContext& context) {
  for (std::size_t i = 0; i < errors.size() && i < kErrorsShown; ++i)
    context.err << errors[i] << '\n';
  if (errors.size() > kErrorsShown)
    context.err << "... and "
                << count_text(static_cast<long long>(errors.size() - kErrorsShown), "more error",
                              "more errors")
                << "\n";
}

// The details of a skipped duplicate for its stored round, which has none.
struct RestoredDetails {
  long round = 0;  // its record number
  RoundRecord record;
  RoundDetails details;
};

// The rounds of one year: the new ones to append and the counts of those skipped, as rounds
// the year file has already and as rows that repeat a round of an earlier row; and the
// details that skipped duplicates bring to stored rounds without any.
struct YearBatch {
  std::vector<RoundRecord> records;
  std::vector<std::optional<RoundDetails>> details;  // one for each record
  long duplicates = 0;
  long repeats = 0;
  std::vector<RestoredDetails> restored;

  void add(const ImportedRound& round) {
    records.push_back(round.record);
    details.push_back(round.details);
  }
};

// The stored rounds by their duplicate key, each with its record number and whether its
// details may be written: it has none in the side file (a record never written, or no file).
struct StoredRound {
  long round = 0;
  bool lacks_details = false;
};
using StoredRounds = std::unordered_map<std::string, std::vector<StoredRound>>;

StoredRounds stored_rounds(const YearFileScan& existing, const std::filesystem::path& side_file,
                           const CourseTable& courses) {
  StoredRounds stored;
  const DetailsReader reader(side_file);
  const bool usable = !reader.file_problem();
  reader.each_lookup(existing.records, [&](std::size_t at, const DetailsLookup& lookup) {
    const RoundRecord& record = existing.records[at];
    if (!held_a_round(record)) return;
    const bool lacks = usable && (lookup.status == DetailsStatus::NotWritten ||
                                  lookup.status == DetailsStatus::NoFile);
    stored[round_identity(record, courses)].push_back({static_cast<long>(at + 1), lacks});
  });
  return stored;
}

// A skipped duplicate's details go to the first stored round of its key that lacks them.
void restore_details(const ImportedRound& round, std::vector<StoredRound>& matches,
                     const YearFileScan& existing, YearBatch& batch) {
  if (!round.details) return;
  for (StoredRound& match : matches) {
    if (!match.lacks_details) continue;
    match.lacks_details = false;
    batch.restored.push_back(
        {match.round, existing.records[static_cast<std::size_t>(match.round - 1)], *round.details});
    return;
  }
}

YearBatch batch_for(const std::vector<const ImportedRound*>& rounds, const YearFileScan& existing,
                    const std::filesystem::path& side_file, bool allow_duplicates,
                    const CourseTable& courses) {
  YearBatch batch;
  if (allow_duplicates) {
    for (const ImportedRound* round : rounds) batch.add(*round);
    return batch;
  }
  StoredRounds in_file = stored_rounds(existing, side_file, courses);
  std::unordered_set<std::string> taken;
  for (const ImportedRound* round : rounds) {
    const std::string key = round_identity(round->record, courses);
    if (const auto match = in_file.find(key); match != in_file.end()) {
      ++batch.duplicates;
      restore_details(*round, match->second, existing, batch);
    } else if (!taken.insert(key).second)
      ++batch.repeats;
    else
      batch.add(*round);
  }
  return batch;
}

std::string summary(const std::string& file_name, long first, const YearBatch& batch,
                    const ImportOptions& options, bool dry_run) {
  const long added = static_cast<long>(batch.records.size());
  std::string line =
      count_text(added, "round") + (dry_run ? " would be added to " : " added to ") + file_name;
  if (added == 1) line += " (round " + std::to_string(first) + ")";
  if (added > 1)
    line += " (rounds " + std::to_string(first) + " to " + std::to_string(first + added - 1) + ")";
  line += ", " + count_text(batch.duplicates, "skipped as a duplicate", "skipped as duplicates");
  if (!batch.restored.empty())
    line += (batch.duplicates == 1
                 ? std::string(", its details")
                 : ", the details of " + std::to_string(batch.restored.size()) + " of them") +
            (dry_run ? " would be written" : " written");
  if (batch.repeats > 0)
    line += ", " + count_text(batch.repeats, "skipped as repeated", "skipped as repeated") +
            " within " + options.file;
  return line;
}

void require_room(const std::string& file_name, long records, const YearBatch& batch) {
  if (records + static_cast<long>(batch.records.size()) > kMaxRounds)
    throw CommandError(Outcome::BadInput,
                       file_name + " would pass " + std::to_string(kMaxRounds) + " records with " +
                           std::to_string(batch.records.size()) + " more; nothing written");
}

long whole_records(const YearFileScan& scan) {
  return static_cast<long>(scan.records.size());
}

// Writes the details that skipped duplicates bring to their stored rounds, still under the
// lock of the year: rounds that had none get them, and nothing else of the side file changes.
void write_restored_details(YearFile& file, const YearBatch& batch) {
  if (batch.restored.empty()) return;
  file.upgrade_side_file();
  const std::filesystem::path side_file = details_path_beside(file.path());
  for (const RestoredDetails& restored : batch.restored)
    write_round_details(side_file, restored.round, restored.record, restored.details);
}

using RoundsByYear = std::map<std::string, std::vector<const ImportedRound*>>;

void dry_run(const RoundsByYear& years, const ImportOptions& options, const CourseTable& courses,
             const CommandContext& context) {
  for (const auto& [year, rounds] : years) {
    YearFileScan existing;
    if (std::filesystem::exists(year_file_path(context.folder, year)))
      existing = scan_year_file(context.folder, year);
    const YearBatch batch =
        batch_for(rounds, existing, details_path_beside(context.folder / year_file_name(year)),
                  options.allow_duplicates, courses);
    require_room(year_file_name(year), whole_records(existing), batch);
    context.out << summary(year_file_name(year), whole_records(existing) + 1, batch, options, true)
                << '\n';
  }
}

void write_rounds(const RoundsByYear& years, const ImportOptions& options,
                  const CourseTable& courses, const CommandContext& context) {
  // Every year file is locked before the first is written, so that a keeper holding one of
  // them cannot leave the import half done; then all are written or none. A file made for
  // the import and not written is taken back when it closes.
  std::vector<YearFile> files;
  std::vector<YearBatch> batches;
  files.reserve(years.size());
  for (const auto& [year, rounds] : years) {
    files.push_back(YearFile::open_locked(year_file_path(context.folder, year),
                                          YearFile::Creation::WhenMissing));
    files.back().resolve_tees_by(tee_resolver(courses));
    const YearFileScan existing = files.back().scan();
    batches.push_back(batch_for(rounds, existing, details_path_beside(files.back().path()),
                                options.allow_duplicates, courses));
    require_room(files.back().name(), whole_records(existing), batches.back());
  }
  std::vector<YearFileAppend> appends;
  for (std::size_t i = 0; i < files.size(); ++i)
    appends.push_back({&files[i], batches[i].records, 0, batches[i].details});
  try {
    append_whole(appends);
  } catch (const DataFileError& error) {
    throw DataFileError(error.path(), error.operation(), error.fault(), error.error_number(),
                        std::string(error.what()) + "; no round written to any year file",
                        error.record());
  }
  for (std::size_t i = 0; i < files.size(); ++i) write_restored_details(files[i], batches[i]);
  for (std::size_t i = 0; i < files.size(); ++i)
    context.out << summary(files[i].name(), appends[i].first, batches[i], options, false) << '\n';
}

Outcome run_import(const ImportOptions& options, const CommandContext& context) {
  const std::string text = read_import_file(options.file);
  const Config config = load_config(context.folder);
  const ImportCheck check = check_import_file(text, options, config.courses);
  if (!check.errors.empty()) {
    report_errors(check.errors, context);
    throw CommandError(Outcome::BadInput,
                       count_text(static_cast<long long>(check.errors.size()), "error") + " in " +
                           options.file + "; nothing written");
  }
  for (const std::string& note : check.notes) context.err << "zelko: note: " << note << '\n';
  if (check.rounds.empty()) {
    context.err << "zelko: no rounds in " << options.file << "; nothing written\n";
    return Outcome::Done;
  }
  RoundsByYear years;
  for (const ImportedRound& round : check.rounds) years[round.year].push_back(&round);
  if (options.dry_run)
    dry_run(years, options, config.courses, context);
  else
    write_rounds(years, options, config.courses, context);
  return Outcome::Done;
}

void add_import_options(CLI::App& command, ImportOptions& options) {
  command.add_option("FILE", options.file, "the CSV file (with a header row) or JSON export")
      ->required();
  command.add_option("--format", options.format, "csv or json (default: as the file's content is)")
      ->check(CLI::IsMember({"csv", "json"}));
  add_single_year_option(command, options.year,
                         "the year of rows without a year column (default: the "
                         "year of the date)",
                         YearUse::NewFiles);
  command.add_flag("--dry-run", options.dry_run, "check and report, write nothing");
  command.add_flag("--allow-duplicates", options.allow_duplicates,
                   "add rounds equal to one already in the year file");
  add_examples(command,
               {{"zelko import --dry-run rounds.csv", "check the file and report, write nothing"},
                {"zelko import rounds.csv", "then add its rounds to their year files"},
                {"zelko import rounds.json", "the rounds of a JSON export, as export wrote them"}});
}

}  // namespace

CommandEntry import_command() {
  return command_with_options(
      "import",
      "append rounds from a CSV file or a JSON export, checked whole before anything is written",
      add_import_options, run_import);
}

}  // namespace zelko::cli
