#include "report/json_out.h"

#include <nlohmann/json.hpp>

namespace zelko::report {

std::string json_dump(const nlohmann::ordered_json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonOut::begin(const nlohmann::ordered_json& members) {
  std::string text = json_dump(members, 2);
  text.erase(text.rfind('}'));  // the object stays open for its arrays
  while (!text.empty() && text.back() == '\n') text.pop_back();
  sink_(text);
}

void JsonOut::array(std::string_view key, std::size_t count,
                    const std::function<nlohmann::ordered_json(std::size_t)>& element) {
  sink_(",\n  " + nlohmann::json(std::string(key)).dump() + ": [");
  for (std::size_t i = 0; i < count; ++i) {
    sink_(i ? ",\n    " : "\n    ");
    sink_(json_dump(element(i)));
  }
  sink_(count ? "\n  ]" : "]");
}

void JsonOut::end() {
  sink_("\n}\n");
}

std::string json_text(const std::function<void(const JsonSink&)>& write) {
  std::string text;
  write([&text](std::string_view piece) { text += piece; });
  return text;
}

}  // namespace zelko::report
