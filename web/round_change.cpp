#include "web/round_change.h"

#include "data/cp437.h"
#include "data/details_file.h"
#include "data/played_tee.h"
#include "data/round_edit.h"
#include "data/round_fields.h"
#include "data/round_text.h"
#include "data/year_file.h"
#include "data/year_folder.h"
#include "web/access.h"
#include "web/http_error.h"
#include "web/page_parts.h"

namespace zelko::web {
namespace {

namespace fs = std::filesystem;

std::string round_name(const std::string& year, long n) {
  return "round " + std::to_string(n) + " of " + year;
}

std::string count_field(const HoleCount& count) {
  return count ? std::to_string(*count) : std::string{};
}

void add_hole_fields(std::vector<Field>& fields, int hole, const RoundRecord& record,
                     const HoleDetails* details) {
  const auto add = [&](RoundFieldId id, std::string value) {
    fields.emplace_back(csv_header(id, hole), std::move(value));
  };
  add(RoundFieldId::Scores, record.hole(hole) > 0 ? std::to_string(record.hole(hole)) : "");
  if (details == nullptr) return;
  add(RoundFieldId::Putts, count_field(details->putts));
  add(RoundFieldId::Fairway, details->fairway ? fairway_name(*details->fairway) : "");
  add(RoundFieldId::Penalties, count_field(details->penalties));
  add(RoundFieldId::Bunkers, count_field(details->bunkers));
  add(RoundFieldId::FirstPutt, count_field(details->first_putt));
}

// The record n of the year under the lock, which must hold a round (or, `deleted`, a round
// deleted).
RoundRecord round_in(const YearFile& file, const std::string& year, long n, bool deleted) {
  if (n < 1 || n > file.record_count())
    throw HttpError(404, file.name() + " has no record " + std::to_string(n));
  const RoundRecord record = file.read(n);
  if (deleted ? record.holds_round() || !held_a_round(record) : !record.holds_round())
    throw HttpError(409,
                    round_name(year, n) + (deleted ? " is not a deleted round"
                                                   : " is deleted: undelete it on its page first"));
  return record;
}

YearFile locked_year(const fs::path& folder, const std::string& year, const CourseTable& courses) {
  YearFile file = YearFile::open_locked(folder / year_file_name(year), YearFile::Creation::Never);
  file.resolve_tees_by(tee_resolver(courses));
  return file;
}

std::string tee_name(const std::optional<RoundDetails>& details) {
  return details && details->played_tee ? details->played_tee->name : std::string{};
}

// The tee as it was stored stays when the form names it again: its rating and slope are
// those of the day it was played.
void keep_stored_tee(std::optional<RoundDetails>& details,
                     const std::optional<RoundDetails>& stored) {
  if (!details || tee_name(stored).empty() || tee_name(details) != tee_name(stored)) return;
  details->tee = stored->tee;
  details->played_tee = stored->played_tee;
}

Html post_button(const std::string& action, std::string_view form_token, const Html& label) {
  return "<form method=\"post\" action=\""_html + Html(action) +
         "\"><input type=\"hidden\" name=\""_html + Html(kFormTokenField) + "\" value=\""_html +
         Html(form_token) + "\"><button type=\"submit\">"_html + label + "</button></form>\n"_html;
}

}  // namespace

EntryForm stored_entry_form(const report::LoadedFolder& folder, const std::string& year, long n) {
  const report::LoadedRecord loaded = folder.record(year, n);
  const RoundRecord& record = loaded.record;
  if (!record.holds_round())
    throw HttpError(409, round_name(year, n) + " is deleted or was never entered");
  const CourseTable& courses = folder.config().courses;
  const int course = course_of_round(courses, record.course_text());
  if (course == 0)
    throw HttpError(409, course_utf8(record) +
                             " is not a course of zelko.toml: change this round with zelko edit");
  EntryForm form;
  form.fields = {{"year", year},
                 {"round", std::to_string(n)},
                 {"date", record.date_text()},
                 {"course", std::to_string(course)}};
  const std::optional<RoundDetails>& details = loaded.details.details;
  form.fields.emplace_back("tee", cp437_to_utf8(tee_name(details)));
  for (int hole = 1; hole <= kHoles; ++hole)
    add_hole_fields(form.fields, hole, record, details ? &details->hole(hole) : nullptr);
  form.notice = "Changing " + round_name(year, n) +
                ": saving keeps the round as it was in the year's history.";
  return form;
}

ChangedRound change_entry(const fs::path& folder, const std::string& year, long n,
                          const ImportedRound& round, const CourseTable& courses) {
  if (round.year != year)
    throw HttpError(422, "the date must be in " + year + ": a round stays in its year's file");
  YearFile file = locked_year(folder, year, courses);
  const RoundRecord old = round_in(file, year, n, false);
  const std::optional<RoundDetails> stored =
      read_round_details(details_path_beside(file.path()), n, old).details;
  RoundRecord record = round.record;
  record.round_number = static_cast<std::int16_t>(n);
  std::optional<RoundDetails> details = round.details;
  keep_stored_tee(details, stored);
  ChangedRound changed{saved_round(year, n, record, courses, false), 0};
  if (record == old && details == stored) {
    changed.round.already_saved = true;  // a change sent twice: the second finds it made
    return changed;
  }
  changed.change = edit_round(file, n, record, details);
  return changed;
}

long delete_or_undelete(const fs::path& folder, const std::string& year, long n, bool undelete,
                        const CourseTable& courses) {
  YearFile file = locked_year(folder, year, courses);
  RoundRecord record = round_in(file, year, n, undelete);
  // The round number is no part of the fingerprint that ties the details to the round, so
  // a deleted round keeps its details and gets them back with its number.
  record.round_number = static_cast<std::int16_t>(undelete ? n : 0);
  return change_round(file, n, undelete ? ChangeKind::Undelete : ChangeKind::Delete, record,
                      SideChange{});
}

Html change_question_page(const Frame& frame, const report::LoadedFolder& folder,
                          const std::string& year, long n, bool undelete,
                          std::string_view form_token) {
  const RoundRecord record = folder.record(year, n).record;
  if (undelete ? record.holds_round() || !held_a_round(record) : !record.holds_round())
    throw HttpError(
        409, round_name(year, n) + (undelete ? " is not a deleted round" : " is already deleted"));
  const std::string path = "/round/" + year + "/" + std::to_string(n);
  const std::string what = std::to_string(n) + ", " + date_utf8(record) + ", " +
                           course_utf8(record) + ", " + std::to_string(record.total);
  const Html question =
      undelete ? paragraph("Bring back round " + what + "?")
               : paragraph("Delete round " + what + "?") +
                     paragraph(
                         "A deleted round counts in no figure. Its page offers Undelete, "
                         "and zelko undelete " +
                         std::to_string(n) + " --year " + year + " brings it back too.");
  return html_page(frame, question +
                              post_button(path + (undelete ? "/undelete" : "/delete"), form_token,
                                          undelete ? "Undelete"_html : "Delete"_html) +
                              "<p><a href=\""_html + Html(path) +
                              "\">Keep it as it is</a></p>\n"_html);
}

Html changed_page(const Frame& frame, const std::string& what, const std::string& year, long n) {
  return html_page(frame, paragraph(what, "entry-saved") + "<p><a href=\"/round/"_html +
                              Html(year) + "/"_html + Html(std::to_string(n)) +
                              "\">The round's page</a></p>\n"_html);
}

}  // namespace zelko::web
