#include "data/round_import.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>

#include "data/calendar.h"
#include "data/cp437.h"
#include "data/csv.h"
#include "data/data_files.h"
#include "data/played_tee.h"
#include "data/round_fields.h"
#include "data/round_holes.h"
#include "data/round_text.h"

namespace zelko {
namespace {

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

void append_escaped_byte(std::string& shown, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  shown += "\\x";
  shown += kHex[c >> 4];
  shown += kHex[c & 0xF];
}

// A text of the file in quotes for an error line: control characters and bytes that are no
// UTF-8 shown as escapes, so that each error stays one line of UTF-8, and a long text cut
// short.
std::string shown_text(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string shown = "\"";
  std::size_t at = 0;
  while (at < text.size() && at < kLongest) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      char32_t ch = 0;
      const std::size_t used = utf8_decode(text.substr(at), ch);
      if (used == 0 || (used == 1 && ch >= 0x80)) {
        append_escaped_byte(shown, c);
        ++at;
      } else {
        shown.append(text.substr(at, used));
        at += used;
      }
      continue;
    }
    if (c == '\n')
      shown += "\\n";
    else if (c == '\r')
      shown += "\\r";
    else if (c < 0x20 || c == 0x7F)
      append_escaped_byte(shown, c);
    else
      shown += static_cast<char>(c);
    ++at;
  }
  if (at < text.size()) shown += "...";
  return shown + "\"";
}

// Why a UTF-8 cell has no code page 437 form: bytes that are no UTF-8, or the first
// character the code page lacks.
std::string why_not_cp437(std::string_view text) {
  while (!text.empty()) {
    char32_t ch = 0;
    const std::size_t used = utf8_decode(text, ch);
    if (used == 0 || (used == 1 && ch >= 0x80)) return "holds bytes that are not UTF-8";
    if (unicode_to_cp437(ch) < 0)
      return "holds " + shown_text(text.substr(0, used)) +
             ", which the keeper's character set (code page 437) does not have";
    text.remove_prefix(used);
  }
  return {};
}

bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number of at most four digits, or nothing.
std::optional<int> whole_number(std::string_view text) {
  text = trimmed(text);
  if (!all_digits(text) || text.size() > 4) return std::nullopt;
  return std::accumulate(text.begin(), text.end(), 0,
                         [](int n, char c) { return n * 10 + (c - '0'); });
}

// "hole_3 \"x\" is not a whole number from 1 to 99": a cell that is none of its field's
// values, named by its column.
std::string not_allowed(RoundFieldId id, std::string_view text, int hole = 0) {
  return csv_header(id, hole) + " " + shown_text(text) + " is not " +
         std::string(round_field(id).allowed);
}

// The columns of the header: name to position.
class Columns {
 public:
  explicit Columns(const std::vector<std::string>& header) {
    for (std::size_t i = 0; i < header.size(); ++i) {
      const std::string name = lower_case(trimmed(header[i]));
      if (!positions_.emplace(name, i).second) duplicates_.push_back(name);
    }
  }
  std::optional<std::size_t> find(const std::string& name) const {
    const auto it = positions_.find(name);
    if (it == positions_.end()) return std::nullopt;
    return it->second;
  }
  const std::vector<std::string>& duplicates() const { return duplicates_; }

 private:
  std::map<std::string, std::size_t> positions_;
  std::vector<std::string> duplicates_;
};

std::string hole_column(int hole) {
  return csv_header(RoundFieldId::Scores, hole);
}

using HoleColumns = std::array<std::optional<std::size_t>, kHoles>;

HoleColumns hole_columns(const Columns& columns, RoundFieldId id) {
  HoleColumns found;
  for (int hole = 1; hole <= kHoles; ++hole)
    found[static_cast<std::size_t>(hole - 1)] = columns.find(csv_header(id, hole));
  return found;
}

// The columns of one detail of the holes (putts, say): hole 1 to 18.
struct DetailColumns {
  RoundFieldId id;
  HoleColumns holes;
};

// The positions of the columns an import uses, found once from the header by the names of
// the round's fields.
struct RoundColumns {
  std::optional<std::size_t> year, date, course, front, back, total, deleted, played, tee,
      tee_rating, tee_slope, pcc;
  HoleColumns holes;
  std::vector<DetailColumns> details;  // each per-hole detail field of the table

  explicit RoundColumns(const Columns& columns)
      : year(columns.find(csv_header(RoundFieldId::Year))),
        date(columns.find(csv_header(RoundFieldId::Date))),
        course(columns.find(csv_header(RoundFieldId::Course))),
        front(columns.find(csv_header(RoundFieldId::Front))),
        back(columns.find(csv_header(RoundFieldId::Back))),
        total(columns.find(csv_header(RoundFieldId::Total))),
        deleted(columns.find(csv_header(RoundFieldId::Deleted))),
        played(columns.find(csv_header(RoundFieldId::Holes))),
        tee(columns.find(csv_header(RoundFieldId::Tee))),
        tee_rating(columns.find(csv_header(RoundFieldId::TeeRating))),
        tee_slope(columns.find(csv_header(RoundFieldId::TeeSlope))),
        pcc(columns.find(csv_header(RoundFieldId::Pcc))),
        holes(hole_columns(columns, RoundFieldId::Scores)) {
    for (const RoundField& field : kRoundFields)
      if (is_detail_field(field.id) && field.per_hole)
        details.push_back({field.id, hole_columns(columns, field.id)});
  }

  std::vector<std::string> missing() const {
    std::vector<std::string> names;
    if (!date) names.push_back(csv_header(RoundFieldId::Date));
    if (!course) names.push_back(csv_header(RoundFieldId::Course));
    for (int hole = 1; hole <= kHoles; ++hole)
      if (!holes[static_cast<std::size_t>(hole - 1)]) names.push_back(hole_column(hole));
    return names;
  }
};

class RowChecker {
 public:
  RowChecker(const RoundColumns& columns, const CourseTable& courses, std::string default_year)
      : columns_(columns), courses_(courses), default_year_(std::move(default_year)) {}

  // The round of one data row, or nothing with the problems added to `problems`.
  std::optional<ImportedRound> check(const CsvRecord& row,
                                     std::vector<std::string>& problems) const {
    const std::size_t before = problems.size();
    ImportedRound round;
    round.line = row.line;
    const auto field = [&row](std::optional<std::size_t> at) {
      return at ? std::string_view(row.fields[*at]) : std::string_view{};
    };

    const std::string date = normal_date(trimmed(field(columns_.date)));
    if (date.empty()) problems.push_back(not_allowed(RoundFieldId::Date, field(columns_.date)));
    round.year = year_of(trimmed(field(columns_.year)), date, problems);
    if (!round.year.empty() && !is_keeper_year(round.year)) {
      problems.push_back("year " + round.year + " is before " + std::to_string(kFirstYear) +
                         ", the keeper's first year");
      round.year.clear();
    }
    if (!date.empty() && !round.year.empty() && date.substr(6) != round.year)
      problems.push_back("date " + date + " is not in the year " + round.year);
    round.record.set_date_played(date);

    const std::string_view course_text = unguard_formula(field(columns_.course));
    const int course = course_of(course_text, problems);
    if (course > 0) round.record.set_course_name(courses_.name(course));
    if (course == 0) round.unmatched_course = unmatched_course_name(course_text);
    if (round.unmatched_course) round.record.set_course_name(*round.unmatched_course);

    const std::optional<HolesPlayed> played = holes_of(field, problems);
    for (int hole = 1; hole <= kHoles; ++hole) {
      if (played && !hole_in_play(*played, hole)) continue;  // stays 0: a nine not played
      const std::string_view text = field(columns_.holes[static_cast<std::size_t>(hole - 1)]);
      if (!played && trimmed(text).empty()) continue;  // the empty cells are named already
      const std::optional<int> score = whole_number(text);
      if (!score || *score < 1 || *score > 99)
        problems.push_back(not_allowed(RoundFieldId::Scores, text, hole));
      else
        round.record.holes[static_cast<std::size_t>(hole - 1)] = static_cast<std::int16_t>(*score);
    }
    if (played) check_holes_column(field(columns_.played), *played, problems);
    if (problems.size() == before) check_totals(row, round.record, problems);
    round.details = details_of(field, course, round.unmatched_course.has_value(), played,
                               round.record, problems);
    round.record.round_number = deleted(field(columns_.deleted), problems) ? 0 : 1;
    if (problems.size() != before) return std::nullopt;
    return round;
  }

 private:
  // The tee and hole details of the row; none when it records none.
  template <class Field>
  std::optional<RoundDetails> details_of(const Field& field, int course, bool unmatched_course,
                                         std::optional<HolesPlayed> played,
                                         const RoundRecord& record,
                                         std::vector<std::string>& problems) const {
    RoundDetails details;
    details.played_tee = played_tee_of(field, course, unmatched_course, problems);
    details.pcc_tenths = pcc_of(trimmed(field(columns_.pcc)), problems);
    for (const DetailColumns& detail : columns_.details) {
      const RoundFieldId id = detail.id;
      for (int hole = 1; hole <= kHoles; ++hole) {
        const std::string_view text =
            trimmed(field(detail.holes[static_cast<std::size_t>(hole - 1)]));
        if (text.empty()) continue;
        if (played && !hole_in_play(*played, hole)) {
          problems.push_back(csv_header(id, hole) + " " + shown_text(text) + " is for hole " +
                             std::to_string(hole) + ", of a nine not played");
          continue;
        }
        if (id == RoundFieldId::Fairway)
          details.hole(hole).fairway = fairway_of(text, course, hole, problems);
        else
          hole_count(details.hole(hole), id) = count_of(id, text, hole, problems);
      }
    }
    for (int hole = 1; hole <= kHoles; ++hole)
      if (!details_fit_strokes(details.hole(hole), record.hole(hole)))
        problems.push_back(details_beyond_strokes(details.hole(hole), record.hole(hole), hole));
    if (!records_anything(details)) return std::nullopt;
    return details;
  }

  static HoleCount& hole_count(HoleDetails& hole, RoundFieldId id) {
    if (id == RoundFieldId::Putts) return hole.putts;
    if (id == RoundFieldId::Penalties) return hole.penalties;
    if (id == RoundFieldId::FirstPutt) return hole.first_putt;
    return hole.bunkers;
  }

  // A count of 0 to 9 (a first putt 0 to 99 feet).
  static HoleCount count_of(RoundFieldId id, std::string_view text, int hole,
                            std::vector<std::string>& problems) {
    const std::optional<int> count = whole_number(text);
    const int most = id == RoundFieldId::FirstPutt ? kLongestFirstPutt : kMostPerHole;
    if (!count || *count > most) {
      problems.push_back(not_allowed(id, text, hole));
      return std::nullopt;
    }
    return static_cast<std::uint8_t>(*count);
  }

  std::optional<Fairway> fairway_of(std::string_view text, int course, int hole,
                                    std::vector<std::string>& problems) const {
    const std::optional<Fairway> fairway = fairway_named(lower_case(text));
    if (!fairway) {
      problems.push_back(not_allowed(RoundFieldId::Fairway, text, hole));
      return std::nullopt;
    }
    const int par = course > 0 ? static_cast<int>(courses_.hole_par(course, hole)) : 0;
    if (course > 0 && !has_fairway(par)) {
      problems.push_back(csv_header(RoundFieldId::Fairway, hole) + " " + shown_text(text) +
                         " is for a par " + std::to_string(par) + ", which has no fairway");
      return std::nullopt;
    }
    return fairway;
  }

  // The tee the row names, as it is to be stored: a configured tee by its name, its rating
  // and slope as zelko.toml gives them; or, with `tee_rating` and `tee_slope` given, the tee
  // as the row names and rates it (a tee no longer configured, the course's own one tee).
  template <class Field>
  std::optional<PlayedTee> played_tee_of(const Field& field, int course, bool unmatched_course,
                                         std::vector<std::string>& problems) const {
    const std::string_view rating_text = trimmed(field(columns_.tee_rating));
    const std::string_view slope_text = trimmed(field(columns_.tee_slope));
    const std::string_view name_text = unguard_formula(field(columns_.tee));
    if (rating_text.empty() && slope_text.empty()) {
      if (unmatched_course && !trimmed(name_text).empty()) {
        problems.push_back(csv_header(RoundFieldId::Tee) + " " + shown_text(name_text) +
                           " is at a course no configured course matches: it needs " +
                           csv_header(RoundFieldId::TeeRating) + " and " +
                           csv_header(RoundFieldId::TeeSlope));
        return std::nullopt;
      }
      const std::optional<int> number = tee_of(name_text, course, problems);
      if (!number) return std::nullopt;
      return configured_played_tee(courses_, course, *number);
    }
    const std::optional<int> rating = tenths_of(rating_text);
    if (!rating || *rating < 400 || *rating > 900) {
      problems.push_back(not_allowed(RoundFieldId::TeeRating, rating_text));
      return std::nullopt;
    }
    const std::optional<int> slope = whole_number(slope_text);
    if (!slope || *slope < 55 || *slope > 155) {
      problems.push_back(not_allowed(RoundFieldId::TeeSlope, slope_text));
      return std::nullopt;
    }
    const std::optional<std::string> name = cp437_exactly(trimmed(name_text));
    if (!name || name->size() > kTeeNameLength) {
      problems.push_back(csv_header(RoundFieldId::Tee) + " " + shown_text(name_text) + " " +
                         (name ? "is longer than " + std::to_string(kTeeNameLength) + " characters"
                               : why_not_cp437(name_text)));
      return std::nullopt;
    }
    if (course == 0 && !unmatched_course) return std::nullopt;  // the course is named wrong
    PlayedTee played;
    played.name = *name;
    played.rating_tenths = rating;
    played.slope = slope;
    if (course > 0)
      if (const std::optional<PlayedTee> now = configured_played_tee(courses_, course, 1))
        played.par = now->par;
    return played;
  }

  // A number of at most one decimal in tenths: "71", "71.2", "-0.5", "+1.0".
  static std::optional<int> tenths_of(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
      negative = text.front() == '-';
      text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view tenth = point == std::string_view::npos ? "0" : text.substr(point + 1);
    if (whole.empty() || whole.size() > 3 || !all_digits(whole) || tenth.size() != 1 ||
        !all_digits(tenth))
      return std::nullopt;
    const int value = std::stoi(std::string(whole)) * 10 + (tenth.front() - '0');
    return negative ? -value : value;
  }

  // The playing conditions calculation of a cell: -1.0 to +3.0; none for an empty cell.
  static std::optional<int> pcc_of(std::string_view text, std::vector<std::string>& problems) {
    if (text.empty()) return std::nullopt;
    const std::optional<int> tenths = tenths_of(text);
    if (!tenths || *tenths < kLeastPccTenths || *tenths > kMostPccTenths) {
      problems.push_back(not_allowed(RoundFieldId::Pcc, text));
      return std::nullopt;
    }
    return tenths;
  }

  // The number of the course's tee that a cell names, by the rule its names differ by.
  std::optional<int> tee_of(std::string_view text, int course,
                            std::vector<std::string>& problems) const {
    if (trimmed(text).empty() || course == 0) return std::nullopt;  // none, or a wrong course
    const std::optional<std::string> name = cp437_exactly(text);
    if (!name) {
      problems.push_back(csv_header(RoundFieldId::Tee) + " " + shown_text(text) + " " +
                         why_not_cp437(text));
      return std::nullopt;
    }
    const std::vector<Tee> tees = course_tees(courses_, course);
    for (const std::string_view wanted : {std::string_view(*name), trimmed(*name)})
      for (std::size_t at = 0; at < tees.size(); ++at)
        if (!tees[at].name.empty() && same_course_name(tees[at].name, wanted))
          return static_cast<int>(at) + 1;
    std::string names;
    for (const Tee& tee : tees)
      if (!tee.name.empty()) names += (names.empty() ? "" : ", ") + cp437_to_utf8(tee.name);
    problems.push_back(not_allowed(RoundFieldId::Tee, trimmed(text)) + " (" +
                       (names.empty() ? std::string("it has none") : names) + ")");
    return std::nullopt;
  }

  // The course a cell names: as written (blanks before the name are part of it, as
  // zelko.toml allows them), else without the blanks around it; 0 for none of them, with
  // the problem added when the name cannot be stored as it is either.
  int course_of(std::string_view text, std::vector<std::string>& problems) const {
    const std::optional<std::string> name = cp437_exactly(text);
    if (!name) {
      problems.push_back("course " + shown_text(text) + " " + why_not_cp437(text));
      return 0;
    }
    int course = find_course(courses_, *name);
    if (course == 0) course = find_course(courses_, trimmed(*name));
    if (course == 0 && !unmatched_course_name(text))
      problems.push_back(not_allowed(RoundFieldId::Course, trimmed(text)));
    return course;
  }

  // A name no configured course has, kept as it is (a course taken out of zelko.toml keeps
  // its rounds, as check says): code page 437, not empty, at most the record's 20 bytes.
  static std::optional<std::string> unmatched_course_name(std::string_view text) {
    const std::optional<std::string> name = cp437_exactly(text);
    if (!name) return std::nullopt;
    const std::string_view kept = without_trailing_blanks(*name);
    if (trimmed(kept).empty() || kept.size() > RoundRecord::kNameLength) return std::nullopt;
    return std::string(kept);
  }

  std::string year_of(std::string_view text, const std::string& date,
                      std::vector<std::string>& problems) const {
    if (!text.empty()) {
      if (is_four_digit_year(text)) return std::string(text);
      problems.push_back(not_allowed(RoundFieldId::Year, text));
      return {};
    }
    if (!default_year_.empty()) return default_year_;
    return date.empty() ? std::string{} : date.substr(6);
  }

  // Which nines the row holds: a nine whose nine cells are all empty was not played. Some
  // cells of a nine empty, or both nines empty, is an error (nothing then).
  template <class Field>
  std::optional<HolesPlayed> holes_of(const Field& field,
                                      std::vector<std::string>& problems) const {
    std::array<bool, 2> played{};
    for (int nine = 0; nine < 2; ++nine) {
      const int first = 9 * nine + 1;
      std::vector<std::string> empty;
      for (int hole = first; hole < first + 9; ++hole)
        if (trimmed(field(columns_.holes[static_cast<std::size_t>(hole - 1)])).empty())
          empty.push_back(hole_column(hole));
      played[static_cast<std::size_t>(nine)] = empty.size() < 9;
      if (empty.empty() || empty.size() == 9) continue;
      std::string names;
      for (const std::string& name : empty) names += (names.empty() ? "" : ", ") + name;
      problems.push_back("holes " + std::to_string(first) + " to " + std::to_string(first + 8) +
                         ": " + names + (empty.size() == 1 ? " is" : " are") +
                         " empty; a nine not played has all nine cells empty");
      return std::nullopt;
    }
    if (!played[0] && !played[1]) {
      problems.emplace_back("every hole score is empty: a round has at least one nine played");
      return std::nullopt;
    }
    return played[0] && played[1] ? HolesPlayed::Eighteen
                                  : (played[0] ? HolesPlayed::FrontNine : HolesPlayed::BackNine);
  }

  // The `holes` column, when given, says what the hole cells say.
  static void check_holes_column(std::string_view text, HolesPlayed played,
                                 std::vector<std::string>& problems) {
    text = trimmed(text);
    if (text.empty()) return;
    const std::optional<HolesPlayed> named = holes_played_named(lower_case(text));
    if (!named) {
      problems.push_back(not_allowed(RoundFieldId::Holes, text));
    } else if (*named != played) {
      problems.push_back(csv_header(RoundFieldId::Holes) + " " + shown_text(text) +
                         " is not what the hole scores hold, " +
                         std::string(holes_played_name(played)));
    }
  }

  void check_totals(const CsvRecord& row, RoundRecord& record,
                    std::vector<std::string>& problems) const {
    const RoundTotals sums = hole_totals(record.holes);
    check_total(row, columns_.front, "front", sums.front, "holes 1 to 9", problems);
    check_total(row, columns_.back, "back", sums.back, "holes 10 to 18", problems);
    check_total(row, columns_.total, "total", sums.total, "the 18 holes", problems);
    store_hole_totals(record);
  }

  static void check_total(const CsvRecord& row, std::optional<std::size_t> column, const char* name,
                          int sum, const char* holes, std::vector<std::string>& problems) {
    if (!column) return;
    const std::string_view text = trimmed(row.fields[*column]);
    if (text.empty()) return;
    const std::optional<int> value = whole_number(text);
    if (value == sum) return;
    problems.push_back(std::string(name) + " " + shown_text(text) + " is not the sum of " + holes +
                       ", " + std::to_string(sum));
  }

  static bool deleted(std::string_view text, std::vector<std::string>& problems) {
    const std::string value = lower_case(trimmed(text));
    if (value == "yes" || value == "true") return true;
    if (value.empty() || value == "no" || value == "false") return false;
    problems.push_back(not_allowed(RoundFieldId::Deleted, text));
    return false;
  }

  const RoundColumns& columns_;
  const CourseTable& courses_;
  std::string default_year_;
};

}  // namespace

// "2 rounds at "Pine Valley", which no configured course matches; imported as they are",
// a course at a time in the order first met, naming a course that differs only by blanks,
// punctuation or case.
std::vector<std::string> unmatched_course_notes(const std::vector<ImportedRound>& rounds,
                                                const CourseTable& courses) {
  std::vector<std::pair<std::string, long>> unmatched;
  for (const ImportedRound& round : rounds) {
    if (!round.unmatched_course) continue;
    const auto same = std::find_if(unmatched.begin(), unmatched.end(), [&](const auto& course) {
      return same_course_name(course.first, *round.unmatched_course);
    });
    if (same != unmatched.end())
      ++same->second;
    else
      unmatched.emplace_back(*round.unmatched_course, 1);
  }
  std::vector<std::string> notes;
  for (const auto& [name, count] : unmatched) {
    std::string note = count_text(count, "round") + " at \"" + cp437_to_utf8(name) +
                       "\", which no configured course matches; imported as " +
                       (count == 1 ? "it is" : "they are");
    if (const int similar = similar_course(courses, name); similar > 0)
      note += "; did you mean \"" + cp437_to_utf8(without_trailing_blanks(courses.name(similar))) +
              "\"?";
    notes.push_back(std::move(note));
  }
  return notes;
}

std::string round_identity(const RoundRecord& record, const CourseTable& courses) {
  std::string key(record.date_played.begin(), record.date_played.end());
  const int course = course_of_round(courses, record.course_text());
  if (course > 0) {
    key += '\x01';
    key += static_cast<char>(course);
  } else {
    key += '\x02';
    key.append(record.course_name.begin(), record.course_name.end());
  }
  for (const std::int16_t score : record.holes) {
    key += static_cast<char>(score & 0xFF);
    key += static_cast<char>((score >> 8) & 0xFF);
  }
  return key;
}

ImportCheck check_import(std::string_view csv, std::string_view file, const CourseTable& courses,
                         const std::string& default_year) {
  ImportCheck result;
  std::vector<std::pair<long, std::string>> errors;
  const auto error = [&](long line, const std::string& message) {
    errors.emplace_back(line, std::string(file) + ":" + std::to_string(line) + ": " + message);
  };

  const CsvText text = parse_csv(csv);
  for (const CsvError& csv_error : text.errors) error(csv_error.line, csv_error.message);
  if (text.records.empty()) {
    if (text.errors.empty()) error(1, "no header row");
  } else {
    const CsvRecord& header = text.records.front();
    const Columns columns(header.fields);
    const RoundColumns round_columns(columns);
    for (const std::string& name : columns.duplicates())
      error(header.line, "column " + shown_text(name) + " comes twice in the header");
    const std::vector<std::string> missing = round_columns.missing();
    if (!missing.empty()) {
      std::string names;
      for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
      error(header.line, "the header has no column " + names);
    }
    if (columns.duplicates().empty() && missing.empty()) {
      const RowChecker checker(round_columns, courses, default_year);
      std::vector<std::string> problems;
      for (std::size_t i = 1; i < text.records.size(); ++i) {
        const CsvRecord& row = text.records[i];
        if (row.fields.size() != header.fields.size()) {
          error(row.line, count_text(static_cast<long long>(row.fields.size()), "field") +
                              " where the header has " + std::to_string(header.fields.size()));
          continue;
        }
        problems.clear();
        std::optional<ImportedRound> round = checker.check(row, problems);
        for (const std::string& problem : problems) error(row.line, problem);
        if (round) result.rounds.push_back(std::move(*round));
      }
    }
  }
  std::stable_sort(errors.begin(), errors.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [line, message] : errors) result.errors.push_back(std::move(message));
  result.notes = unmatched_course_notes(result.rounds, courses);
  return result;
}

}  // namespace zelko
