#include "web/access.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "data/round_record.h"

namespace zelko::web {
namespace {

constexpr std::size_t kTokenBytes = 24;

std::string base64url(const unsigned char* bytes, std::size_t size) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string text;
  unsigned bits = 0;
  int held = 0;
  for (std::size_t i = 0; i < size; ++i) {
    bits = (bits << 8) | bytes[i];
    held += 8;
    while (held >= 6) {
      held -= 6;
      text += kAlphabet[(bits >> held) & 0x3F];
    }
  }
  if (held > 0) text += kAlphabet[(bits << (6 - held)) & 0x3F];
  return text;
}

// Whether an Origin ("http://127.0.0.1:8080") or a Referer ("http://127.0.0.1:8080/enter")
// names one of the served addresses.
bool from_served_site(std::string_view address, const std::vector<std::string>& served) {
  constexpr std::string_view kScheme = "http://";
  if (address.size() < kScheme.size() ||
      !same_ascii_text(address.substr(0, kScheme.size()), kScheme))
    return false;
  address.remove_prefix(kScheme.size());
  return names_served_host(address.substr(0, address.find('/')), served);
}

bool is_form_content(std::string_view content_type) {
  return same_ascii_text(trimmed(content_type.substr(0, content_type.find(';')), " \t"),
                         kFormContentType);
}

}  // namespace

std::string make_token() {
  std::array<unsigned char, kTokenBytes> bytes{};
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::getrandom(bytes.data() + got, bytes.size() - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error(std::string("no random bytes: ") + std::strerror(errno));
    got += static_cast<std::size_t>(n);
  }
  return base64url(bytes.data(), bytes.size());
}

bool same_secret(std::string_view a, std::string_view b) {
  // The length of the token is no secret; its characters are.
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

std::optional<std::string> cookie_value(std::string_view header, std::string_view name) {
  while (!header.empty()) {
    const std::size_t end = header.find(';');
    const std::string_view pair = trimmed(header.substr(0, end), " \t");
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos && trimmed(pair.substr(0, equals), " \t") == name)
      return std::string(trimmed(pair.substr(equals + 1), " \t"));
    if (end == std::string_view::npos) break;
    header.remove_prefix(end + 1);
  }
  return std::nullopt;
}

std::string token_cookie(std::string_view token) {
  return std::string(kTokenCookie) + "=" + std::string(token) +
         "; Path=/; HttpOnly; SameSite=Strict";
}

bool names_served_host(std::string_view host, const std::vector<std::string>& served) {
  for (const std::string& name : served)
    if (same_ascii_text(host, name)) return true;
  return false;
}

Admission admission(const Request& request, const std::vector<std::string>& served,
                    const std::optional<std::string>& token) {
  if (!names_served_host(request.header("Host"), served)) return Admission::WrongHost;
  if (!token) return Admission::Admitted;
  const std::string cookies = request.header("Cookie");
  if (const std::optional<std::string> kept = cookie_value(cookies, kTokenCookie))
    if (same_secret(*kept, *token)) return Admission::Admitted;
  if (const std::string* given = request.parameter(kTokenParameter))
    if (same_secret(*given, *token)) return Admission::TokenInQuery;
  return Admission::NoToken;
}

WriteAdmission write_admission(const Request& request, const std::vector<Field>& fields,
                               const std::vector<std::string>& served,
                               std::string_view form_token) {
  if (request.body.size() > kMostBodyBytes) return WriteAdmission::TooLarge;
  if (!is_form_content(request.header("Content-Type"))) return WriteAdmission::WrongContentType;
  const std::string origin = request.header("Origin");
  const std::string referer = request.header("Referer");
  if (!origin.empty() ? !from_served_site(origin, served)
                      : !referer.empty() && !from_served_site(referer, served))
    return WriteAdmission::ForeignOrigin;
  const std::string in_header = request.header(kFormTokenHeader);
  const std::string* in_form = field_named(fields, kFormTokenField);
  const std::string& given = in_form != nullptr ? *in_form : in_header;
  if (form_token.empty() || !same_secret(given, form_token)) return WriteAdmission::NoFormToken;
  return WriteAdmission::Admitted;
}

}  // namespace zelko::web
