#include "web/http.h"

#include <algorithm>

namespace zelko::web {
namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string first_of(const std::vector<Field>& fields, std::string_view name) {
  const auto found = std::find_if(fields.begin(), fields.end(), [&](const Field& field) {
    return same_ascii_text(field.first, name);
  });
  return found == fields.end() ? std::string{} : found->second;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string form_decoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const int high = c == '%' && i + 1 < text.size() ? hex_digit(text[i + 1]) : -1;
    const int low = high >= 0 && i + 2 < text.size() ? hex_digit(text[i + 2]) : -1;
    if (c == '+') {
      decoded += ' ';
    } else if (high >= 0 && low >= 0) {
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      decoded += c;
    }
  }
  return decoded;
}

}  // namespace

std::vector<Field> form_fields(std::string_view body) {
  std::vector<Field> fields;
  while (!body.empty()) {
    const std::string_view pair = body.substr(0, body.find('&'));
    body.remove_prefix(std::min(body.size(), pair.size() + 1));
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    const std::string_view name = pair.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1);
    fields.emplace_back(form_decoded(name), form_decoded(value));
  }
  return fields;
}

const std::string* field_named(const std::vector<Field>& fields, std::string_view name) {
  for (const Field& field : fields)
    if (field.first == name) return &field.second;
  return nullptr;
}

bool same_ascii_text(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
}

std::string Request::header(std::string_view name) const {
  return first_of(headers, name);
}

const std::string* Request::parameter(std::string_view name) const {
  return field_named(query, name);
}

void Response::set_header(std::string name, std::string value) {
  headers.emplace_back(std::move(name), std::move(value));
}

std::string_view Response::text() const {
  if (shared_body) return *shared_body;
  return body;
}

std::string Response::header(std::string_view name) const {
  return first_of(headers, name);
}

}  // namespace zelko::web
