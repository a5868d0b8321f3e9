#include "data/round_text.h"

#include <algorithm>

#include "data/cp437.h"

namespace zelko {
namespace {

bool plain_ascii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

std::string field_utf8(const std::string& field) {
  const std::string text = plain_ascii(field) ? field : cp437_to_utf8(field);
  return std::string(without_trailing_blanks(text));
}

}  // namespace

std::string course_utf8(const RoundRecord& record) {
  return field_utf8(record.course_text());
}

std::string date_utf8(const RoundRecord& record) {
  return field_utf8(record.date_text());
}

bool held_a_round(const RoundRecord& record) {
  return std::any_of(record.course_name.begin(), record.course_name.end(),
                     [](char c) { return c != ' ' && c != '\0'; });
}

std::string count_text(long long count, std::string_view one, std::string_view many) {
  std::string text = std::to_string(count) + " ";
  if (count == 1) return text.append(one);
  if (!many.empty()) return text.append(many);
  return text.append(one) + "s";
}

}  // namespace zelko
