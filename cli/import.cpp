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
#include <unordered_set>

#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/output.h"
#include "cli/year_options.h"
#include "data/config.h"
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
  bool dry_run = false;
  bool allow_duplicates = false;
};

std::string read_import_file(const std::string& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status))
    throw CommandError(Outcome::InputMissing, file + " not found");
  if (std::filesystem::is_directory(status))
    throw CommandError(Outcome::InputMissing, file + " is a folder, not a CSV file");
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

// The rounds of one year: the new ones to append and the counts of those skipped, as rounds
// the year file has already and as rows that repeat a round of an earlier row.
struct YearBatch {
  std::vector<RoundRecord> records;
  std::vector<std::optional<RoundDetails>> details;  // one for each record
  long duplicates = 0;
  long repeats = 0;

  void add(const ImportedRound& round) {
    records.push_back(round.record);
    details.push_back(round.details);
  }
};

YearBatch batch_for(const std::vector<const ImportedRound*>& rounds, const YearFileScan& existing,
                    bool allow_duplicates, const CourseTable& courses) {
  YearBatch batch;
  if (allow_duplicates) {
    for (const ImportedRound* round : rounds) batch.add(*round);
    return batch;
  }
  std::unordered_set<std::string> in_file;
  for (const RoundRecord& record : existing.records)
    if (held_a_round(record)) in_file.insert(round_identity(record, courses));
  std::unordered_set<std::string> taken;
  for (const ImportedRound* round : rounds) {
    const std::string key = round_identity(round->record, courses);
    if (in_file.count(key) > 0)
      ++batch.duplicates;
    else if (!taken.insert(key).second)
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

using RoundsByYear = std::map<std::string, std::vector<const ImportedRound*>>;

void dry_run(const RoundsByYear& years, const ImportOptions& options, const CourseTable& courses,
             const CommandContext& context) {
  for (const auto& [year, rounds] : years) {
    YearFileScan existing;
    if (std::filesystem::exists(context.folder / year_file_name(year)))
      existing = scan_year_file(context.folder, year);
    const YearBatch batch = batch_for(rounds, existing, options.allow_duplicates, courses);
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
    files.push_back(YearFile::open_locked(context.folder / year_file_name(year),
                                          YearFile::Creation::WhenMissing));
    files.back().resolve_tees_by(tee_resolver(courses));
    const YearFileScan existing = files.back().scan();
    batches.push_back(batch_for(rounds, existing, options.allow_duplicates, courses));
    require_room(files.back().name(), whole_records(existing), batches.back());
  }
  std::vector<YearFileAppend> appends;
  for (std::size_t i = 0; i < files.size(); ++i)
    appends.push_back({&files[i], batches[i].records, 0, batches[i].details});
  try {
    append_whole(appends);
  } catch (const DataFileError& error) {
    throw DataFileError(error.path(), error.operation(), error.fault(), error.error_number(),
                        std::string(error.what()) + "; no round written to any year file");
  }
  for (std::size_t i = 0; i < files.size(); ++i)
    context.out << summary(files[i].name(), appends[i].first, batches[i], options, false) << '\n';
}

Outcome run_import(const ImportOptions& options, const CommandContext& context) {
  const std::string text = read_import_file(options.file);
  const Config config = load_config(context.folder);
  const ImportCheck check = check_import(text, options.file, config.courses, options.year);
  if (!check.errors.empty()) {
    report_errors(check.errors, context);
    throw CommandError(Outcome::BadInput,
                       count_text(static_cast<long long>(check.errors.size()), "error") + " in " +
                           options.file + "; nothing written");
  }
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
  command.add_option("FILE", options.file, "the CSV file, with a header row")->required();
  add_single_year_option(command, options.year,
                         "the year of rows without a year column (default: the "
                         "year of the date)",
                         YearUse::NewFiles);
  command.add_flag("--dry-run", options.dry_run, "check and report, write nothing");
  command.add_flag("--allow-duplicates", options.allow_duplicates,
                   "add rounds equal to one already in the year file");
  add_examples(command,
               {{"zelko import --dry-run rounds.csv", "check the file and report, write nothing"},
                {"zelko import rounds.csv", "then add its rounds to their year files"}});
}

}  // namespace

CommandEntry import_command() {
  return command_with_options(
      "import", "append rounds from a CSV file, checked whole before anything is written",
      add_import_options, run_import);
}

}  // namespace zelko::cli
