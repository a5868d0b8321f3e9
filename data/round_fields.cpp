#include "data/round_fields.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "data/round_text.h"

namespace zelko {
namespace {

bool nine_left_out(HolesPlayed played, int hole) {
  return is_nine_hole_round(played) && !hole_in_play(played, hole);
}

nlohmann::ordered_json json_of(const FieldValue& value) {
  return std::visit(
      [](const auto& held) -> nlohmann::ordered_json {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>)
          return nullptr;
        else
          return held;
      },
      value);
}

// A JSON string of UTF-8 text, escaped as nlohmann::json writes it.
void append_json_string(std::string& text, std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  text += '"';
  for (const char ch : value) {
    const auto code = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"':
        text += "\\\"";
        break;
      case '\\':
        text += "\\\\";
        break;
      case '\b':
        text += "\\b";
        break;
      case '\f':
        text += "\\f";
        break;
      case '\n':
        text += "\\n";
        break;
      case '\r':
        text += "\\r";
        break;
      case '\t':
        text += "\\t";
        break;
      default:
        if (code < 0x20) {
          text += "\\u00";
          text += kHex[code >> 4];
          text += kHex[code & 0xF];
        } else {
          text += ch;
        }
    }
  }
  text += '"';
}

void append_json_value(std::string& text, const FieldValue& value) {
  if (const auto* number = std::get_if<long long>(&value))
    text += std::to_string(*number);
  else if (const auto* flag = std::get_if<bool>(&value))
    text += *flag ? "true" : "false";
  else if (const auto* words = std::get_if<std::string>(&value))
    append_json_string(text, *words);
  else
    text += "null";
}

bool in_form(const RoundEntry& entry, const RoundField& field, RoundForm form) {
  return (form == RoundForm::Full || field.in_summary) && has_field(entry, field.id);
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
  return id != RoundFieldId::Deleted || entry.deleted.has_value();
}

FieldValue field_value(const RoundEntry& entry, RoundFieldId id, int hole) {
  const HolesPlayed played = entry.played();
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
      if (hole < 1 || hole > kHoles || nine_left_out(played, hole)) return std::monostate{};
      return static_cast<long long>(entry.holes[static_cast<std::size_t>(hole - 1)]);
    case RoundFieldId::Front:
      if (played == HolesPlayed::BackNine) return std::monostate{};
      return static_cast<long long>(entry.front);
    case RoundFieldId::Back:
      if (played == HolesPlayed::FrontNine) return std::monostate{};
      return static_cast<long long>(entry.back);
    case RoundFieldId::Total:
      return static_cast<long long>(entry.total);
    case RoundFieldId::Deleted:
      if (!entry.deleted) return std::monostate{};
      return *entry.deleted;
    case RoundFieldId::Holes:
      return std::string(holes_played_name(played));
  }
  return std::monostate{};
}

nlohmann::ordered_json round_json(const RoundEntry& entry, RoundForm form) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const RoundField& field : kRoundFields) {
    if (!in_form(entry, field, form)) continue;
    const std::string key(field.json_key);
    if (!field.per_hole) {
      json[key] = json_of(field_value(entry, field.id));
      continue;
    }
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (int hole = 1; hole <= kHoles; ++hole)
      values.push_back(json_of(field_value(entry, field.id, hole)));
    json[key] = values;
  }
  return json;
}

void append_round_json(std::string& text, const RoundEntry& entry, RoundForm form) {
  char separator = '{';
  for (const RoundField& field : kRoundFields) {
    if (!in_form(entry, field, form)) continue;
    text += separator;
    separator = ',';
    append_json_string(text, field.json_key);
    text += ':';
    if (!field.per_hole) {
      append_json_value(text, field_value(entry, field.id));
      continue;
    }
    for (int hole = 1; hole <= kHoles; ++hole) {
      text += hole == 1 ? '[' : ',';
      append_json_value(text, field_value(entry, field.id, hole));
    }
    text += ']';
  }
  text += separator == '{' ? "{}" : "}";
}

}  // namespace zelko
