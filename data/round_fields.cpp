#include "data/round_fields.h"

#include "data/cp437.h"
#include "data/round_text.h"

namespace zelko {
namespace {

bool nine_left_out(HolesPlayed played, int hole) {
  return is_nine_hole_round(played) && !hole_in_play(played, hole);
}

FieldValue count_value(HoleCount count) {
  if (!count) return std::monostate{};
  return static_cast<long long>(*count);
}

FieldValue detail_value(const EntryDetails& details, RoundFieldId id, int hole) {
  if (id == RoundFieldId::Tee) {
    if (details.tee.empty()) return std::monostate{};
    return details.tee;
  }
  if (hole < 1 || hole > kHoles) return std::monostate{};
  const HoleDetails& recorded = details.recorded.hole(hole);
  switch (id) {
    case RoundFieldId::Putts:
      return count_value(recorded.putts);
    case RoundFieldId::Fairway:
      if (!recorded.fairway) return std::monostate{};
      return std::string(fairway_name(*recorded.fairway));
    case RoundFieldId::Penalties:
      return count_value(recorded.penalties);
    case RoundFieldId::Bunkers:
      return count_value(recorded.bunkers);
    default:
      return std::monostate{};
  }
}

}  // namespace

RoundEntry round_entry(std::string_view year, long round, const RoundRecord& record,
                       std::optional<bool> deleted) {
  RoundEntry entry;
  entry.year = year;
  entry.round = round;
  entry.date = date_utf8(record);
  entry.course = course_utf8(record);
  entry.holes = record.holes;
  entry.front = record.front_total;
  entry.back = record.back_total;
  entry.total = record.total;
  entry.deleted = deleted;
  return entry;
}

EntryDetails entry_details(const CourseTable& courses, const RoundRecord& record,
                           const std::optional<RoundDetails>& details) {
  EntryDetails entry;
  if (!details) return entry;
  entry.recorded = *details;
  const int course = course_of_round(courses, record.course_text());
  if (course > 0 && details->tee) {
    const std::vector<Tee> tees = course_tees(courses, course);
    if (*details->tee >= 1 && *details->tee <= static_cast<int>(tees.size()))
      entry.tee = cp437_to_utf8(tees[static_cast<std::size_t>(*details->tee - 1)].name);
  }
  return entry;
}

bool is_detail_field(RoundFieldId id) {
  switch (id) {
    case RoundFieldId::Tee:
    case RoundFieldId::Putts:
    case RoundFieldId::Fairway:
    case RoundFieldId::Penalties:
    case RoundFieldId::Bunkers:
      return true;
    default:
      return false;
  }
}

const RoundField& round_field(RoundFieldId id) {
  for (const RoundField& field : kRoundFields)
    if (field.id == id) return field;
  return kRoundFields.front();
}

std::string csv_header(const RoundField& field, int hole) {
  std::string header(field.csv_header);
  if (field.per_hole) header += std::to_string(hole);
  return header;
}

std::string csv_header(RoundFieldId id, int hole) {
  return csv_header(round_field(id), hole);
}

bool has_field(const RoundEntry& entry, RoundFieldId id) {
  if (id == RoundFieldId::Deleted) return entry.deleted.has_value();
  if (is_detail_field(id)) return entry.details.has_value();
  return true;
}

FieldValue field_value(const RoundEntry& entry, RoundFieldId id, int hole) {
  switch (id) {
    case RoundFieldId::Year:
      return entry.year;
    case RoundFieldId::Round:
      return static_cast<long long>(entry.round);
    case RoundFieldId::Date:
      return entry.date;
    case RoundFieldId::Course:
      return entry.course;
    case RoundFieldId::Scores:
      if (hole < 1 || hole > kHoles || nine_left_out(entry.played(), hole)) return std::monostate{};
      return static_cast<long long>(entry.holes[static_cast<std::size_t>(hole - 1)]);
    case RoundFieldId::Front:
      if (entry.played() == HolesPlayed::BackNine) return std::monostate{};
      return static_cast<long long>(entry.front);
    case RoundFieldId::Back:
      if (entry.played() == HolesPlayed::FrontNine) return std::monostate{};
      return static_cast<long long>(entry.back);
    case RoundFieldId::Total:
      return static_cast<long long>(entry.total);
    case RoundFieldId::Deleted:
      if (!entry.deleted) return std::monostate{};
      return *entry.deleted;
    case RoundFieldId::Holes:
      return std::string(holes_played_name(entry.played()));
    case RoundFieldId::Tee:
    case RoundFieldId::Putts:
    case RoundFieldId::Fairway:
    case RoundFieldId::Penalties:
    case RoundFieldId::Bunkers:
      if (!entry.details) return std::monostate{};
      return detail_value(*entry.details, id, hole);
  }
  return std::monostate{};
}

}  // namespace zelko
