#include "report/json_out.h"

#include <nlohmann/json.hpp>

namespace zelko::report {

std::string json_dump(const nlohmann::ordered_json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonOut::begin(const nlohmann::ordered_json& members) {
  if (layout_ == Layout::Lines) {
    std::string text;
    for (const auto& [key, value] : members.items())
      text += (text.empty() ? "{" : ", ") + json_dump(key) + ": " + json_dump(value);
    add(text);
    return;
  }
  std::string text = json_dump(members, 2);
  text.erase(text.rfind('}'));  // the object stays open for its arrays
  while (!text.empty() && text.back() == '\n') text.pop_back();
  add(text);
}

void JsonOut::add(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() < kPiece) return;
  sink_(buffer_);
  buffer_.clear();
}

void JsonOut::array(std::string_view key, std::size_t count,
                    const std::function<nlohmann::ordered_json(std::size_t)>& element) {
  text_array(key, count, [&](std::size_t i, std::string& text) { text += json_dump(element(i)); });
}

void JsonOut::text_array(std::string_view key, std::size_t count,
                         const std::function<void(std::size_t, std::string&)>& element) {
  open_array(key);
  for (std::size_t i = 0; i < count; ++i)
    text_element([&](std::string& text) { element(i, text); });
  close_array();
}

void JsonOut::open_array(std::string_view key) {
  add((layout_ == Layout::Lines ? ", " : ",\n  ") + json_dump(std::string(key)) + ": [");
  array_elements_ = 0;
}

void JsonOut::text_element(const std::function<void(std::string&)>& element) {
  const bool lines = layout_ == Layout::Lines;
  if (array_elements_++ == 0)
    element_ = lines ? "\n  " : "\n    ";
  else
    element_ = lines ? ",\n  " : ",\n    ";
  element(element_);
  add(element_);
}

void JsonOut::close_array() {
  if (layout_ == Layout::Lines)
    add("\n]");
  else
    add(array_elements_ ? "\n  ]" : "]");
}

void JsonOut::end() {
  buffer_ += layout_ == Layout::Lines ? "}\n" : "\n}\n";
  sink_(buffer_);
  buffer_.clear();
}

std::string json_text(const std::function<void(const JsonSink&)>& write) {
  std::string text;
  write([&text](std::string_view piece) { text += piece; });
  return text;
}

}  // namespace zelko::report
