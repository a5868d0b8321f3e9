#pragma once

#include <filesystem>
#include <string>

#include "data/config.h"
#include "data/round_import.h"
#include "report/loaded_folder.h"
#include "web/html.h"
#include "web/round_entry.h"

// Corrections from the dashboard: a stored round changed through the entry form, deleted
// and undeleted, each through the data layer's one change operation, so that the year's
// history keeps the round as it was (zelko history lists it, zelko restore brings it back).
namespace zelko::web {

// The entry form holding round n of the year as stored, with the hidden fields `year` and
// `round` that make its save a change. Throws HttpError for a record that holds no round
// or one at a course zelko.toml does not have.
EntryForm stored_entry_form(const report::LoadedFolder& folder, const std::string& year, long n);

// What a change did: its number in the year's history, 0 when the round was already so.
struct ChangedRound {
  SavedRound round;
  long change = 0;
};

// Round n of the year changed to `round` (the form's values as checked), under the keeper's
// lock. The tee stored with the round stays when the form names the same tee. Throws
// HttpError for a date of another year or a record that holds no round, DataFileError
// (Locked while the keeper holds the file).
ChangedRound change_entry(const std::filesystem::path& folder, const std::string& year, long n,
                          const ImportedRound& round, const CourseTable& courses);

// Round n of the year deleted (`undelete` false) or brought back; returns the change's
// number. Throws HttpError for a record that is not such a round.
long delete_or_undelete(const std::filesystem::path& folder, const std::string& year, long n,
                        bool undelete, const CourseTable& courses);

// The question before a deletion or an undeletion, with its POST form (the anti-forgery token
// in it) and a way back.
Html change_question_page(const Frame& frame, const report::LoadedFolder& folder,
                          const std::string& year, long n, bool undelete,
                          std::string_view form_token);

// What was done, with the way back and a link to the round's page.
Html changed_page(const Frame& frame, const std::string& what, const std::string& year, long n);

}  // namespace zelko::web
