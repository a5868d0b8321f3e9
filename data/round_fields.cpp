#include "data/round_fields.h"

#include <algorithm>
#include <cmath>

#include "data/cp437.h"
#include "data/played_tee.h"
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
  switch (id) {
    case RoundFieldId::Tee:
      if (details.tee.empty()) return std::monostate{};
      return details.tee;
    case RoundFieldId::TeeRating:
      if (!details.tee_rating) return std::monostate{};
      return Tenths{static_cast<int>(std::lround(*details.tee_rating * 10))};
    case RoundFieldId::TeeSlope:
      if (!details.tee_slope) return std::monostate{};
      return static_cast<long long>(*details.tee_slope);
    case RoundFieldId::Pcc:
      if (!details.recorded.pcc_tenths) return std::monostate{};
      return Tenths{*details.recorded.pcc_tenths};
    default:
      break;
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
    case RoundFieldId::FirstPutt:
      return count_value(recorded.first_putt);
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
  if (const std::optional<Tee> tee = tee_of_round(courses, record, *details)) {
    entry.tee = cp437_to_utf8(tee->name);
    entry.tee_rating = tee->rating;
    entry.tee_slope = tee->slope;
  }
  return entry;
}

bool is_detail_field(RoundFieldId id) {
  switch (id) {
    case RoundFieldId::Tee:
    case RoundFieldId::TeeRating:
    case RoundFieldId::TeeSlope:
    case RoundFieldId::Pcc:
    case RoundFieldId::Putts:
    case RoundFieldId::Fairway:
    case RoundFieldId::Penalties:
    case RoundFieldId::Bunkers:
    case RoundFieldId::FirstPutt:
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

bool is_sparse_field(RoundFieldId id) {
  return id == RoundFieldId::Pcc || id == RoundFieldId::FirstPutt;
}

bool records_field(const RoundEntry& entry, RoundFieldId id) {
  return entry.details && records_field(entry.details->recorded, id);
}

bool records_field(const RoundDetails& recorded, RoundFieldId id) {
  if (id == RoundFieldId::Pcc) return recorded.pcc_tenths.has_value();
  if (id == RoundFieldId::FirstPutt)
    return std::any_of(recorded.holes.begin(), recorded.holes.end(),
                       [](const HoleDetails& hole) { return hole.first_putt.has_value(); });
  return false;
}

std::string tenths_text(Tenths value, bool sign) {
  const int magnitude = value.tenths < 0 ? -value.tenths : value.tenths;
  const char* prefix = value.tenths < 0 ? "-" : (sign ? "+" : "");
  return prefix + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

bool has_field(const RoundEntry& entry, RoundFieldId id) {
  if (id == RoundFieldId::Deleted) return entry.deleted.has_value();
  if (is_sparse_field(id)) return records_field(entry, id);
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
    case RoundFieldId::TeeRating:
    case RoundFieldId::TeeSlope:
    case RoundFieldId::Pcc:
    case RoundFieldId::Putts:
    case RoundFieldId::Fairway:
    case RoundFieldId::Penalties:
    case RoundFieldId::Bunkers:
    case RoundFieldId::FirstPutt:
      if (!entry.details) return std::monostate{};
      return detail_value(*entry.details, id, hole);
  }
  return std::monostate{};
}

}  // namespace zelko
