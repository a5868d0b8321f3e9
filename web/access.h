#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "web/http.h"

// Who may see the dashboard: the Host a request names, and the secret token that a server
// listening beyond this machine asks for.
namespace zelko::web {

// The query parameter that brings the token on the first visit, and the cookie that keeps it.
inline constexpr std::string_view kTokenParameter = "token";
inline constexpr std::string_view kTokenCookie = "zelko_token";

// A new secret: 192 random bits from the system (getrandom), as 32 URL-safe characters
// (base64url without padding).
std::string make_token();

// Whether two secrets are equal, in a time that does not depend on where they differ.
bool same_secret(std::string_view a, std::string_view b);

// The value of a cookie of a Cookie header ("a=1; b=2"), if it is there.
std::optional<std::string> cookie_value(std::string_view header, std::string_view name);

// The Set-Cookie value that keeps the token for the site's pages.
std::string token_cookie(std::string_view token);

// Whether a Host header names one of the served addresses ("127.0.0.1:8080", "[::1]:8080");
// compared without case. A request through a name that only points here (DNS rebinding)
// names another host.
bool names_served_host(std::string_view host, const std::vector<std::string>& served);

enum class Admission {
  Admitted,
  WrongHost,     // 421
  NoToken,       // 403
  TokenInQuery,  // the right token as a parameter: answered with the cookie and a
                 // redirection to the same page without it
};

// The access rule: the Host first, then (when a token is set) the token in the cookie or in
// the query.
Admission admission(const Request& request, const std::vector<std::string>& served,
                    const std::optional<std::string>& token);

// A request that writes carries the server's anti-forgery token, which only its own pages
// hold, in this form field or this header.
inline constexpr std::string_view kFormTokenField = "form_token";
inline constexpr std::string_view kFormTokenHeader = "X-Zelko-Form-Token";
// The one content type of a request that writes.
inline constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

enum class WriteAdmission {
  Admitted,
  TooLarge,          // 413: a body beyond kMostBodyBytes
  WrongContentType,  // 415
  ForeignOrigin,     // 403: an Origin or Referer of another site
  NoFormToken,       // 403: the anti-forgery token missing or wrong
};

// The rule for a POST, after admission: its size, its content type, where it comes from (an
// Origin, else a Referer, when given, must be the served address) and the anti-forgery token
// in `fields` (the decoded body) or the header, compared in constant time.
WriteAdmission write_admission(const Request& request, const std::vector<Field>& fields,
                               const std::vector<std::string>& served, std::string_view form_token);

}  // namespace zelko::web
