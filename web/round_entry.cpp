#include "web/round_entry.h"

#include <algorithm>
#include <ctime>
#include <span>

#include "data/cp437.h"
#include "data/csv.h"
#include "data/entry_rules.h"
#include "data/played_tee.h"
#include "data/round_fields.h"
#include "data/year_file.h"
#include "data/year_folder.h"
#include "web/access.h"
#include "web/page_parts.h"

namespace zelko::web {
namespace {

namespace fs = std::filesystem;

// The name an import file gives the rounds' problems; cut off again before they are shown.
constexpr std::string_view kEntrySource = "entry";

RoundFieldId field_of(Detail detail) {
  switch (detail) {
    case Detail::Putts:
      return RoundFieldId::Putts;
    case Detail::Fairways:
      return RoundFieldId::Fairway;
    case Detail::Penalties:
      return RoundFieldId::Penalties;
    case Detail::Bunkers:
      return RoundFieldId::Bunkers;
    case Detail::FirstPutt:
      return RoundFieldId::FirstPutt;
  }
  return RoundFieldId::Putts;
}

std::string value_of(const std::vector<Field>& fields, std::string_view name) {
  const std::string* value = field_named(fields, name);
  return value != nullptr ? *value : std::string{};
}

// "1990-06-05", as a date input sends it, becomes "06-05-1990"; any other text stays.
std::string keeper_date(const std::string& date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return date;
  return date.substr(5, 2) + "-" + date.substr(8, 2) + "-" + date.substr(0, 4);
}

std::string input_date(const std::string& date) {
  if (date.size() != 10 || date[2] != '-' || date[5] != '-') return date;
  return date.substr(6, 4) + "-" + date.substr(0, 2) + "-" + date.substr(3, 2);
}

std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[11] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// The course of the last round of the newest year file, or 1.
int last_course_played(const fs::path& folder, const CourseTable& courses) {
  try {
    const std::vector<std::string> years = years_in_folder(folder);
    if (years.empty()) return 1;
    const YearFileScan scan = scan_year_file(folder, years.back());
    const auto last = std::find_if(scan.records.rbegin(), scan.records.rend(),
                                   [](const RoundRecord& record) { return record.holds_round(); });
    if (last != scan.records.rend())
      return std::max(course_of_round(courses, last->course_text()), 1);
  } catch (const DataFileError&) {
    // A year that cannot be read chooses no course: the form still opens.
  }
  return 1;
}

// The courses, the one last played first.
std::vector<int> course_order(const CourseTable& courses, int first) {
  std::vector<int> order{first};
  for (int course = 1; course <= courses.course_count(); ++course)
    if (course != first) order.push_back(course);
  return order;
}

int chosen_course(const std::vector<Field>& fields, const CourseTable& courses) {
  const std::string text = value_of(fields, "course");
  const bool digits = (text.size() == 1 || text.size() == 2) &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  const int course = digits ? std::stoi(text) : 0;
  return courses.has_course(course) ? course : 1;
}

Html option(const std::string& value, const Html& text, bool selected,
            const Html& attributes = {}) {
  return "<option value=\""_html + Html(value) + "\""_html + attributes +
         (selected ? " selected"_html : Html()) + ">"_html + text + "</option>"_html;
}

// "4,5,3,...": a value of each hole, for the entry script.
template <typename ValueOfHole>
std::string hole_list(const ValueOfHole& value_of_hole) {
  std::string list;
  for (int hole = 1; hole <= kHoles; ++hole)
    list += (hole == 1 ? "" : ",") + std::to_string(value_of_hole(hole));
  return list;
}

// A course as the entry script reads it: the par, yards and stroke index of its holes.
Html course_option(const CourseTable& courses, int course, bool selected) {
  const std::optional<StrokeIndex>& index = courses.stroke_index(course);
  const std::string par =
      hole_list([&](int h) { return static_cast<int>(courses.hole_par(course, h)); });
  const std::string yards =
      hole_list([&](int h) { return static_cast<int>(courses.hole_yards(course, h)); });
  const std::string strokes =
      index ? hole_list([&](int h) { return (*index)[static_cast<std::size_t>(h - 1)]; }) : "";
  return option(std::to_string(course),
                Html::of_cp437(without_trailing_blanks(courses.name(course))), selected,
                " data-par=\""_html + Html(par) + "\" data-yards=\""_html + Html(yards) +
                    "\" data-index=\""_html + Html(strokes) + "\""_html);
}

Html course_select(const std::vector<Field>& fields, const CourseTable& courses) {
  const int chosen = chosen_course(fields, courses);
  Html html = "<label>Course <select name=\"course\">"_html;
  for (const int course : course_order(courses, chosen))
    html += course_option(courses, course, course == chosen);
  return html + "</select></label>\n"_html;
}

// Every configured tee by name, under its course; none when no course has tees.
Html tee_select(const std::vector<Field>& fields, const CourseTable& courses) {
  const std::string chosen = value_of(fields, "tee");
  Html options;
  for (int course = 1; course <= courses.course_count(); ++course)
    for (const Tee& tee : course_tees(courses, course))
      if (!tee.name.empty()) {
        const std::string name = cp437_to_utf8(tee.name);
        const std::string at = cp437_to_utf8(without_trailing_blanks(courses.name(course)));
        options += option(name, Html(name + " (" + at + ")"), name == chosen,
                          " data-course=\""_html + Html(std::to_string(course)) + "\""_html);
      }
  if (options.empty()) return {};
  return "<label>Tee <select name=\"tee\">"_html + option("", "no tee"_html, chosen.empty()) +
         options + "</select></label>\n"_html;
}

Html text_input(const std::string& name, const std::string& value, std::string_view label) {
  return "<input name=\""_html + Html(name) + "\" value=\""_html + Html(value) +
         "\" inputmode=\"numeric\" size=\"2\" maxlength=\"2\" aria-label=\""_html + Html(label) +
         "\">"_html;
}

Html fairway_input(const std::string& name, const std::string& value, std::string_view label) {
  Html html =
      "<select name=\""_html + Html(name) + "\" aria-label=\""_html + Html(label) + "\">"_html;
  html += option("", "-"_html, value.empty());
  for (const char* way : {"hit", "left", "right"}) html += option(way, Html(way), value == way);
  return html + "</select>"_html;
}

Html hole_rows(const EntryForm& form, const Config& config, int course) {
  const CourseTable& courses = config.courses;
  Html headings = column_heading("Hole") + column_heading("Par") + column_heading("Strokes");
  for (const Detail detail : config.details)
    headings += column_heading(round_field(field_of(detail)).name);
  std::vector<TableRow> rows;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int par = static_cast<int>(courses.hole_par(course, hole));
    const std::string where = " of hole " + std::to_string(hole);
    Html cells = row_heading(Html(std::to_string(hole))) + figure_cell(std::to_string(par));
    const std::string strokes = csv_header(RoundFieldId::Scores, hole);
    cells += cell(text_input(strokes, value_of(form.fields, strokes), "strokes" + where));
    for (const Detail detail : config.details) {
      const RoundFieldId id = field_of(detail);
      const std::string name = csv_header(id, hole);
      const std::string label = std::string(round_field(id).name) + where;
      if (id == RoundFieldId::Fairway)
        cells += cell(has_fairway(par) ? fairway_input(name, value_of(form.fields, name), label)
                                       : Html());
      else
        cells += cell(text_input(name, value_of(form.fields, name), label));
    }
    rows.push_back({cells});
  }
  return table({.css_class = "entry-holes",
                .caption = "One row a hole; leave a nine empty when it was not played"_html,
                .headings = headings,
                .rows = rows});
}

Html hidden(const std::string& name, const std::string& value) {
  return "<input type=\"hidden\" name=\""_html + Html(name) + "\" value=\""_html + Html(value) +
         "\">\n"_html;
}

Html problem_list(const std::vector<std::string>& problems) {
  if (problems.empty()) return {};
  Html html =
      "<div class=\"entry-problems\" role=\"alert\"><p>The round was not saved:</p><ul>"_html;
  for (const std::string& problem : problems) html += "<li>"_html + Html(problem) + "</li>"_html;
  return html + "</ul></div>\n"_html;
}

// The problem without the "entry:2: " an import puts before it.
std::string without_source(const std::string& problem) {
  const std::string lead = std::string(kEntrySource) + ":";
  if (problem.compare(0, lead.size(), lead) != 0) return problem;
  std::size_t at = lead.size();
  while (at < problem.size() && problem[at] >= '0' && problem[at] <= '9') ++at;
  if (at < problem.size() && problem[at] == ':') ++at;
  while (at < problem.size() && problem[at] == ' ') ++at;
  return problem.substr(at);
}

// The fields as the two lines of an import file: the columns, then the round.
std::string import_text(const std::vector<Field>& fields, const CourseTable& courses) {
  std::vector<std::pair<std::string, std::string>> cells;
  cells.emplace_back("date", keeper_date(value_of(fields, "date")));
  const int course = chosen_course(fields, courses);
  cells.emplace_back("course",
                     guard_formula(cp437_to_utf8(without_trailing_blanks(courses.name(course)))));
  cells.emplace_back("tee", guard_formula(value_of(fields, "tee")));
  for (const RoundField& field : kRoundFields) {
    if (!field.per_hole || (field.id != RoundFieldId::Scores && !is_detail_field(field.id)))
      continue;
    for (int hole = 1; hole <= kHoles; ++hole) {
      const std::string name = csv_header(field.id, hole);
      cells.emplace_back(name, value_of(fields, name));
    }
  }
  std::string header;
  std::string row;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    header += (i == 0 ? "" : ",") + csv_field(cells[i].first);
    row += (i == 0 ? "" : ",") + csv_field(cells[i].second);
  }
  return header + "\r\n" + row + "\r\n";
}

int par_played(const CourseTable& courses, int course, const RoundRecord& record) {
  int par = 0;
  for (int hole = 1; hole <= kHoles; ++hole)
    if (record.hole(hole) > 0) par += static_cast<int>(courses.hole_par(course, hole));
  return par;
}

}  // namespace

SavedRound saved_round(const std::string& year, long number, const RoundRecord& record,
                       const CourseTable& courses, bool already) {
  SavedRound saved;
  saved.already_saved = already;
  saved.year = year;
  saved.number = number;
  saved.total = record.total;
  const int course = course_of_round(courses, record.course_text());
  saved.against_par = course > 0 ? record.total - par_played(courses, course, record) : 0;
  return saved;
}

EntryForm new_entry_form(const fs::path& folder, const CourseTable& courses) {
  EntryForm form;
  form.fields.emplace_back("date", today());
  form.fields.emplace_back("course", std::to_string(last_course_played(folder, courses)));
  return form;
}

Html entry_page(const Frame& frame, const Config& config, const EntryForm& form,
                std::string_view form_token) {
  const CourseTable& courses = config.courses;
  Html html = form.notice.empty() ? Html() : paragraph(form.notice, "entry-notice");
  html += problem_list(form.problems);
  html += "<form class=\"entry\" method=\"post\" action=\"/enter\">\n"_html;
  html += hidden(std::string(kFormTokenField), std::string(form_token));
  // A stored round's form: its save changes that round.
  for (const char* name : {"year", "round"})
    if (const std::string* value = field_named(form.fields, name)) html += hidden(name, *value);
  html += "<div class=\"entry-round\">"_html + course_select(form.fields, courses) +
          tee_select(form.fields, courses) +
          "<label>Date <input type=\"date\" name=\"date\" required value=\""_html +
          Html(input_date(value_of(form.fields, "date"))) + "\"></label></div>\n"_html;
  html += hole_rows(form, config, chosen_course(form.fields, courses));
  html += "<p><button type=\"submit\">Save the round</button></p>\n</form>\n"_html;
  // The entry a hole a screen, over the same form; without script the form is the page.
  html += "<div id=\"entry-app\" hidden></div>\n<script src=\"/enter.js\" defer></script>\n"_html;
  return html_page(frame, html);
}

EntryCheck check_entry(const std::vector<Field>& fields, const CourseTable& courses) {
  EntryCheck result;
  // The strokes as the keeper's checked entry takes them, before the rules of import.
  for (int hole = 1; hole <= kHoles; ++hole) {
    const std::string name = csv_header(RoundFieldId::Scores, hole);
    const std::string text = value_of(fields, name);
    if (!trimmed(text).empty() && !typed_hole_strokes(text))
      result.problems.push_back(name + " \"" + text.substr(0, 20) +
                                "\" is not a whole number of strokes from 1 to " +
                                std::to_string(kMostHoleStrokes));
  }
  if (!result.problems.empty()) return result;
  const ImportCheck check = check_import(import_text(fields, courses), kEntrySource, courses, "");
  for (const std::string& problem : check.errors)
    result.problems.push_back(without_source(problem));
  if (result.problems.empty() && check.rounds.size() == 1) result.round = check.rounds.front();
  if (result.problems.empty() && !result.round) result.problems.emplace_back("no round was sent");
  return result;
}

SavedRound save_entry(const fs::path& folder, const ImportedRound& round,
                      const CourseTable& courses) {
  YearFile file =
      YearFile::open_locked(folder / year_file_name(round.year), YearFile::Creation::WhenMissing);
  const YearFileScan existing = file.scan();
  const std::string identity = round_identity(round.record, courses);
  for (std::size_t i = 0; i < existing.records.size(); ++i)
    if (existing.records[i].holds_round() &&
        round_identity(existing.records[i], courses) == identity)
      return saved_round(round.year, static_cast<long>(i + 1), existing.records[i], courses, true);
  YearFileAppend append{&file, {round.record}, 0, {round.details}};
  append_whole(std::span<YearFileAppend>(&append, 1));
  return saved_round(round.year, append.first, round.record, courses, false);
}

Html saved_page(const Frame& frame, const SavedRound& saved) {
  const std::string par = saved.against_par == 0 ? "level par"
                          : saved.against_par > 0
                              ? "+" + std::to_string(saved.against_par) + " against par"
                              : std::to_string(saved.against_par) + " against par";
  const std::string what = "Round " + std::to_string(saved.number) + " of " + saved.year + ": " +
                           std::to_string(saved.total) + ", " + par + ".";
  const Html lead = saved.already_saved
                        ? paragraph("This round was already saved. " + what, "entry-saved")
                        : paragraph("Saved. " + what, "entry-saved");
  return html_page(frame, lead + "<p><a href=\"/round/"_html + Html(saved.year) + "/"_html +
                              Html(std::to_string(saved.number)) +
                              "\">Its scorecard</a> &middot; <a href=\"/enter\">Enter another "
                              "round</a></p>\n"_html);
}

}  // namespace zelko::web
