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

}  // namespace

bool same_ascii_text(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
}

std::string Request::header(std::string_view name) const {
  return first_of(headers, name);
}

const std::string* Request::parameter(std::string_view name) const {
  for (const Field& field : query)
    if (field.first == name) return &field.second;
  return nullptr;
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
