#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/config.h"
#include "data/round_import.h"
#include "web/html.h"
#include "web/http.h"

// Entering a round from the dashboard: the entry form, its values checked by the rules of
// zelko import, and the round saved through the same append as the keeper's and import's.
namespace zelko::web {

// The form's fields are named as the columns of an import file (date, course, tee, hole_1,
// putts_1, ...); the course is sent as its number in zelko.toml.
struct EntryForm {
  std::vector<Field> fields;          // as sent, or the form's defaults
  std::vector<std::string> problems;  // why the values were refused, each naming its hole
  std::string notice;                 // a line above the form (the keeper is open, say)
};

// The form with today's date and the course last played chosen.
EntryForm new_entry_form(const std::filesystem::path& folder, const CourseTable& courses);

// The entry page: the form with one row a hole, the server's anti-forgery token in it.
Html entry_page(const Frame& frame, const Config& config, const EntryForm& form,
                std::string_view form_token);

// The round the form's fields hold, checked as an import row is; the problems are given
// without the file and line an import names.
struct EntryCheck {
  std::optional<ImportedRound> round;
  std::vector<std::string> problems;
};
EntryCheck check_entry(const std::vector<Field>& fields, const CourseTable& courses);

// What a save did: the round added, or found already there (a save sent twice).
struct SavedRound {
  bool already_saved = false;
  std::string year;
  long number = 0;
  int total = 0;
  int against_par = 0;
};

// The round saved as number `number` of the year: its total and score against par.
SavedRound saved_round(const std::string& year, long number, const RoundRecord& record,
                       const CourseTable& courses, bool already);

// Appends the round to its year file under the keeper's lock (created when missing), whole
// or nothing with its details; a round the file already holds (same date, course and
// scores) is not added again. Throws DataFileError (Locked while the keeper holds the file).
SavedRound save_entry(const std::filesystem::path& folder, const ImportedRound& round,
                      const CourseTable& courses);

// The page that says what was saved, with a link to its scorecard.
Html saved_page(const Frame& frame, const SavedRound& saved);

}  // namespace zelko::web
