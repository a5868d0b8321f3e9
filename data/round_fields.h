#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "data/course_table.h"
#include "data/round_details.h"
#include "data/round_holes.h"
#include "data/round_record.h"

namespace zelko {

// The tee and hole details of a round as the export shows them.
struct EntryDetails {
  std::string tee;  // the tee's name as stored with the round or configured (UTF-8); empty: none
  RoundDetails recorded;                  // all not recorded for a round without details
  std::optional<double> tee_rating = {};  // the rating and slope the round was played at
  std::optional<int> tee_slope = {};
};

// A round as the export, the statistics and the handicap estimate show it: texts as UTF-8
// without their padding blanks.
struct RoundEntry {
  std::string year;  // "1990": the year file it comes from
  long round = 0;    // its record number (a deleted round no longer carries it)
  std::string date;
  std::string course;
  HoleScores holes{};
  int front = 0;
  int back = 0;
  int total = 0;
  std::optional<bool> deleted;          // shown only where deleted rounds are
  std::optional<EntryDetails> details;  // shown only where the details are

  HolesPlayed played() const { return holes_played(holes); }
};

// A record of a year file as an entry (its stored totals, its texts from the code page).
RoundEntry round_entry(std::string_view year, long round, const RoundRecord& record,
                       std::optional<bool> deleted = std::nullopt);

// The fields of a round, one row each, in the order of the CSV columns and the JSON keys.
// Every form of a round (the export's CSV and JSON, the rounds in the reports' JSON) and the
// import's columns are read from this one table, so a new field is one more row.
enum class RoundFieldId {
  Year,
  Round,
  Date,
  Course,
  Scores,
  Front,
  Back,
  Total,
  Deleted,
  Holes,
  Tee,
  TeeRating,
  TeeSlope,
  Pcc,
  Putts,
  Fairway,
  Penalties,
  Bunkers,
  FirstPutt,
};

struct RoundField {
  RoundFieldId id;
  std::string_view name;        // as a message names it
  std::string_view csv_header;  // per hole: the start of its 18 headers ("hole_": hole_1 ...)
  std::string_view json_key;    // per hole: a JSON array of 18
  std::string_view json_group;  // the JSON object the key is in ("details"); empty: the round's
  std::string_view allowed;     // the values a cell may hold, as an error message says them
  bool per_hole;
  bool in_summary;  // part of the short form that the reports give a round
};

inline constexpr std::string_view kDetailsGroup = "details";

inline constexpr std::array<RoundField, 19> kRoundFields{{
    {RoundFieldId::Year, "year", "year", "year", {}, "a year of four digits", false, true},
    {RoundFieldId::Round, "round", "round", "round", {}, "a record number", false, true},
    {RoundFieldId::Date,
     "date",
     "date",
     "date",
     {},
     "a date as mm-dd-yyyy or yyyy-mm-dd",
     false,
     true},
    {RoundFieldId::Course,
     "course",
     "course",
     "course",
     {},
     "one of the configured courses",
     false,
     true},
    {RoundFieldId::Scores,
     "hole score",
     "hole_",
     "scores",
     {},
     "a whole number from 1 to 99",
     true,
     false},
    {RoundFieldId::Front,
     "front-nine total",
     "front",
     "front",
     {},
     "the sum of holes 1 to 9",
     false,
     false},
    {RoundFieldId::Back,
     "back-nine total",
     "back",
     "back",
     {},
     "the sum of holes 10 to 18",
     false,
     false},
    {RoundFieldId::Total,
     "total score",
     "total",
     "total",
     {},
     "the sum of the 18 holes",
     false,
     true},
    {RoundFieldId::Deleted, "deleted", "deleted", "deleted", {}, "yes or no", false, false},
    {RoundFieldId::Holes, "holes played", "holes", "holes", {}, "18, front or back", false, true},
    {RoundFieldId::Tee,
     "tee",
     "tee",
     "tee",
     {},
     "one of the course's configured tees",
     false,
     false},
    {RoundFieldId::TeeRating,
     "tee rating",
     "tee_rating",
     "tee_rating",
     {},
     "a course rating from 40.0 to 90.0",
     false,
     false},
    {RoundFieldId::TeeSlope,
     "tee slope",
     "tee_slope",
     "tee_slope",
     {},
     "a slope from 55 to 155",
     false,
     false},
    {RoundFieldId::Pcc,
     "playing conditions calculation",
     "pcc",
     "pcc",
     {},
     "-1.0 to +3.0 in tenths",
     false,
     false},
    {RoundFieldId::Putts, "putts", "putts_", "putts", kDetailsGroup, "a whole number from 0 to 9",
     true, false},
    {RoundFieldId::Fairway, "fairway", "fairway_", "fairways", kDetailsGroup, "hit, left or right",
     true, false},
    {RoundFieldId::Penalties, "penalty strokes", "penalties_", "penalties", kDetailsGroup,
     "a whole number from 0 to 9", true, false},
    {RoundFieldId::Bunkers, "bunker shots", "bunkers_", "bunkers", kDetailsGroup,
     "a whole number from 0 to 9", true, false},
    {RoundFieldId::FirstPutt, "first putt", "first_putt_", "first_putts", kDetailsGroup,
     "a whole number of feet from 0 to 99", true, false},
}};

// Whether a field is one of the tee and hole details, shown only where the details are.
bool is_detail_field(RoundFieldId id);
// Whether a detail field is shown only where some round records it (the first putts and the
// playing conditions, which few golfers record).
bool is_sparse_field(RoundFieldId id);
// Whether the round records a value of that sparse field.
bool records_field(const RoundEntry& entry, RoundFieldId id);
bool records_field(const RoundDetails& recorded, RoundFieldId id);

const RoundField& round_field(RoundFieldId id);

// The CSV header of a field; `hole` (1 to 18) for a per-hole one: "hole_7".
std::string csv_header(const RoundField& field, int hole = 0);
std::string csv_header(RoundFieldId id, int hole = 0);

// A number of one decimal (a rating, the playing conditions), written as such: 71.0, -0.5.
struct Tenths {
  int tenths = 0;
  bool operator==(const Tenths&) const = default;
};
// "71.2", "-0.5", "+1.0" with a sign when `sign` (the playing conditions).
std::string tenths_text(Tenths value, bool sign = false);

// One value of a round: none (an empty cell, JSON null), a number, yes or no, or a text.
using FieldValue = std::variant<std::monostate, long long, bool, std::string, Tenths>;

// The value of a field (hole 1 to 18 for a per-hole one). The nine a nine-hole round did
// not play has no hole scores and no total.
FieldValue field_value(const RoundEntry& entry, RoundFieldId id, int hole = 0);

// The tee and details of a round for its entry: the tee's name, rating and slope as stored
// with the round (or, for a round saved by number, from the course it was played at; empty
// when the course or the tee is not configured), the details as found (none: all not
// recorded).
EntryDetails entry_details(const CourseTable& courses, const RoundRecord& record,
                           const std::optional<RoundDetails>& details);

// Whether the entry has the field: `deleted` only where deleted rounds are shown, the tee
// and hole details only where the details are.
bool has_field(const RoundEntry& entry, RoundFieldId id);

}  // namespace zelko
