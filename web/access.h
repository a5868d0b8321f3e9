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

}  // namespace zelko::web
