#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "data/round_holes.h"
#include "data/round_record.h"

namespace zelko {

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
  std::optional<bool> deleted;  // shown only where deleted rounds are

  HolesPlayed played() const { return holes_played(holes); }
};

// A record of a year file as an entry (its stored totals, its texts from the code page).
RoundEntry round_entry(std::string_view year, long round, const RoundRecord& record,
                       std::optional<bool> deleted = std::nullopt);

// The fields of a round, one row each, in the order of the CSV columns and the JSON keys.
// Every form of a round (the export's CSV and JSON, the rounds in the reports' JSON) and the
// import's columns are read from this one table, so a new field is one more row.
enum class RoundFieldId { Year, Round, Date, Course, Scores, Front, Back, Total, Deleted, Holes };

struct RoundField {
  RoundFieldId id;
  std::string_view name;        // as a message names it
  std::string_view csv_header;  // per hole: the start of its 18 headers ("hole_": hole_1 ...)
  std::string_view json_key;    // per hole: a JSON array of 18
  bool per_hole;
  bool in_summary;  // part of the short form that the reports give a round
};

inline constexpr std::array<RoundField, 10> kRoundFields{{
    {RoundFieldId::Year, "year", "year", "year", false, true},
    {RoundFieldId::Round, "round", "round", "round", false, true},
    {RoundFieldId::Date, "date", "date", "date", false, true},
    {RoundFieldId::Course, "course", "course", "course", false, true},
    {RoundFieldId::Scores, "hole score", "hole_", "scores", true, false},
    {RoundFieldId::Front, "front-nine total", "front", "front", false, false},
    {RoundFieldId::Back, "back-nine total", "back", "back", false, false},
    {RoundFieldId::Total, "total score", "total", "total", false, true},
    {RoundFieldId::Deleted, "deleted", "deleted", "deleted", false, false},
    {RoundFieldId::Holes, "holes played", "holes", "holes", false, true},
}};

const RoundField& round_field(RoundFieldId id);

// The CSV header of a field; `hole` (1 to 18) for a per-hole one: "hole_7".
std::string csv_header(const RoundField& field, int hole = 0);
std::string csv_header(RoundFieldId id, int hole = 0);

// One value of a round: none (an empty cell, JSON null), a number, yes or no, or a text.
using FieldValue = std::variant<std::monostate, long long, bool, std::string>;

// The value of a field (hole 1 to 18 for a per-hole one). The nine a nine-hole round did
// not play has no hole scores and no total.
FieldValue field_value(const RoundEntry& entry, RoundFieldId id, int hole = 0);

// Whether the entry has the field: `deleted` only where deleted rounds are shown.
bool has_field(const RoundEntry& entry, RoundFieldId id);

// The one JSON form of a round: every field it has, or (Summary) those of the short form;
// as a value, and written straight as compact text (as the value's dump gives it) for the
// export of many rounds.
enum class RoundForm { Full, Summary };
nlohmann::ordered_json round_json(const RoundEntry& entry, RoundForm form);
void append_round_json(std::string& text, const RoundEntry& entry, RoundForm form);

}  // namespace zelko
