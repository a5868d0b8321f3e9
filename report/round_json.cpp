#include "report/round_json.h"

#include <nlohmann/json.hpp>
#include <type_traits>

namespace zelko::report {
namespace {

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

bool in_form(const RoundEntry& entry, const RoundField& field, RoundForm form) {
  return (form == RoundForm::Full || field.in_summary) && has_field(entry, field.id);
}

}  // namespace

nlohmann::ordered_json round_json(const RoundEntry& entry, RoundForm form) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const RoundField& field : kRoundFields) {
    if (!in_form(entry, field, form)) continue;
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
