#include "cli/round_json_rows.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/csv.h"
#include "data/round_fields.h"

namespace zelko::cli {

namespace {

// A JSON value as the CSV cell export would have written for it.
std::optional<std::string> cell_of_json(const nlohmann::json& value) {
  if (value.is_null()) return std::string{};
  if (value.is_boolean()) return std::string(value.get<bool>() ? "yes" : "no");
  if (value.is_string()) return csv_field(guard_formula(value.get<std::string>()));
  if (value.is_number()) return value.dump();
  return std::nullopt;
}

// The value of a field in a round's object: its key, in its group when it has one; null
// when missing.
const nlohmann::json& field_json(const nlohmann::json& round, const RoundField& field) {
  static const nlohmann::json kNull;
  const nlohmann::json* object = &round;
  if (!field.json_group.empty()) {
    const auto group = round.find(std::string(field.json_group));
    if (group == round.end() || !group->is_object()) return kNull;
    object = &*group;
  }
  const auto value = object->find(std::string(field.json_key));
  return value == object->end() ? kNull : *value;
}

}  // namespace

bool looks_like_json(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

std::optional<std::string> csv_of_round_json(std::string_view json, std::string& problem) {
  const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
  if (document.is_discarded()) {
    problem = "it is not JSON";
    return std::nullopt;
  }
  const nlohmann::json* rounds = &document;
  if (document.is_object()) {
    const auto list = document.find("rounds");
    if (list == document.end()) {
      problem = "it has no \"rounds\" list";
      return std::nullopt;
    }
    rounds = &*list;
  }
  if (!rounds->is_array()) {
    problem = "its \"rounds\" is not a list";
    return std::nullopt;
  }
  std::string text;
  for (const RoundField& field : kRoundFields)
    for (int hole = 1; hole <= (field.per_hole ? kHoles : 1); ++hole)
      text += (text.empty() ? "" : ",") + csv_header(field, hole);
  text += "\r\n";
  std::size_t number = 0;
  for (const nlohmann::json& round : *rounds) {
    ++number;
    if (!round.is_object()) {
      problem = "round " + std::to_string(number) + " is not an object";
      return std::nullopt;
    }
    bool first = true;
    for (const RoundField& field : kRoundFields) {
      const nlohmann::json& value = field_json(round, field);
      for (int hole = 1; hole <= (field.per_hole ? kHoles : 1); ++hole) {
        const nlohmann::json& cell_value =
            !field.per_hole ? value
            : value.is_array() && value.size() == static_cast<std::size_t>(kHoles)
                ? value[static_cast<std::size_t>(hole - 1)]
                : value;
        const std::optional<std::string> cell = cell_of_json(cell_value);
        if (!cell) {
          problem = "round " + std::to_string(number) + " has " + std::string(field.json_key) +
                    " that is neither a text, a number, true, false nor null";
          return std::nullopt;
        }
        text += (first ? "" : ",") + *cell;
        first = false;
      }
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace zelko::cli
