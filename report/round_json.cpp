/*
 * Writes a round as JSON in two ways, as a value tree and as text appended to a string. Both walk
 * the table of fields in order, apply the same filter and nest grouped fields one object deep, so
 * a change to one writer must be made in the other too to keep their output equal.
 */
#include "report/round_json.h"

#include <array>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "report/json_out.h"

namespace zelko::report {
namespace {

nlohmann::ordered_json json_of(const FieldValue& value) {
  return std::visit(
      [](const auto& held) -> nlohmann::ordered_json {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>)
          return nullptr;
        else if constexpr (std::is_same_v<Held, Tenths>)
          return held.tenths / 10.0;
        else
          return held;
      },
      value);
}

// The short form narrows the choice, but in both forms a field that has_field denies is left out,
// not written as null.
bool in_form(const RoundEntry& entry, const RoundField& field, RoundForm form) {
  return (form == RoundForm::Full || field.in_summary) && has_field(entry, field.id);
}

// Each field's key, and the group's, as JSON text: written once.
struct DumpedKeys {
  std::array<std::string, kRoundFields.size()> keys;
  std::array<std::string, kRoundFields.size()> groups;
};

const DumpedKeys& dumped_keys() {
  static const DumpedKeys kDumped = [] {
    DumpedKeys dumped;
    for (std::size_t i = 0; i < kRoundFields.size(); ++i) {
      dumped.keys[i] = json_dump(std::string(kRoundFields[i].json_key));
      dumped.groups[i] = json_dump(std::string(kRoundFields[i].json_group));
    }
    return dumped;
  }();
  return kDumped;
}

// A type added to FieldValue needs its own branch here, or it is written as null.
void append_value(std::string& text, const FieldValue& value) {
  if (const auto* number = std::get_if<long long>(&value))
    text += std::to_string(*number);
  else if (const auto* flag = std::get_if<bool>(&value))
    text += *flag ? "true" : "false";
  else if (const auto* words = std::get_if<std::string>(&value))
    text += json_dump(*words);
  else if (const auto* tenths = std::get_if<Tenths>(&value))
    text += tenths_text(*tenths);
  else
    text += "null";
}

}  // namespace

void append_round_json(std::string& text, const RoundEntry& entry, RoundForm form) {
  const DumpedKeys& dumped = dumped_keys();
  // The character due before the next key: '{' while the current object has none, ',' afterwards.
  // A plain key a and then k in group g come out as {"a":1,"g":{"k":2}}.
  char separator = '{';
  std::string_view group;  // the object the last key went into
  for (std::size_t i = 0; i < kRoundFields.size(); ++i) {
    const RoundField& field = kRoundFields[i];
    if (!in_form(entry, field, form)) continue;
    // Fields of one group must stand together in the table: a group met again after another would
    // be opened twice under the same key.
    if (field.json_group != group) {
      if (!group.empty()) text += '}';
      group = field.json_group;
      if (!group.empty()) {
        text += separator;
        text += dumped.groups[i];
        text += ':';
        separator = '{';
      }
    }
    text += separator;
    separator = ',';
    text += dumped.keys[i];
    text += ':';
    if (!field.per_hole) {
      append_value(text, field_value(entry, field.id));
      continue;
    }
    for (int hole = 1; hole <= kHoles; ++hole) {
      text += hole == 1 ? '[' : ',';
      append_value(text, field_value(entry, field.id, hole));
    }
    text += ']';
  }
  if (!group.empty()) text += '}';
  // Still '{' only when no field was written, so there is no open object to close.
  text += separator == '{' ? "{}" : "}";
}

nlohmann::ordered_json round_json(const RoundEntry& entry, RoundForm form) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const RoundField& field : kRoundFields) {
    if (!in_form(entry, field, form)) continue;
    // Fetched anew for each field, as adding a key to the outer object can move its members. A
    // group is created by its first field.
    nlohmann::ordered_json& object =
        field.json_group.empty() ? json : json[std::string(field.json_group)];
    const std::string key(field.json_key);
    if (!field.per_hole) {
      object[key] = json_of(field_value(entry, field.id));
      continue;
    }
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (int hole = 1; hole <= kHoles; ++hole)
      values.push_back(json_of(field_value(entry, field.id, hole)));
    object[key] = values;
  }
  return json;
}

}  // namespace zelko::report
