#include "web/access.h"

#include <gtest/gtest.h>

#include "web/addresses.h"

namespace zelko::web {
namespace {

TEST(Token, IsThirtyTwoUrlSafeCharactersAndNewEachTime) {
  const std::string token = make_token();
  EXPECT_EQ(token.size(), 32u);  // 192 bits, 6 to a character
  EXPECT_EQ(
      token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
      std::string::npos)
      << token;
  EXPECT_NE(make_token(), token);
}

TEST(Token, SecretsCompareWhole) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"abcdef", "abcdef", true},
      {"abcdef", "abcdeg", false},
      {"abcdef", "bbcdef", false},
      {"abcdef", "abcde", false},
      {"", "", true},
      {"abc", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(same_secret(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(Token, CookieValuesAreFoundByName) {
  const struct {
    const char* header;
    std::optional<std::string> value;
  } cases[] = {
      {"zelko_token=abc", "abc"},         {"theme=dark; zelko_token=abc; lang=en", "abc"},
      {"  zelko_token = abc ", "abc"},    {"my_zelko_token=abc", std::nullopt},
      {"zelko_tokenx=abc", std::nullopt}, {"", std::nullopt},
      {"zelko_token", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(cookie_value(c.header, kTokenCookie), c.value) << c.header;
}

TEST(Token, TheCookieIsHttpOnlyAndStrict) {
  EXPECT_EQ(token_cookie("abc"), "zelko_token=abc; Path=/; HttpOnly; SameSite=Strict");
}

Request request_to(std::string host, std::vector<Field> query = {}, std::string cookie = {}) {
  Request request;
  request.method = "GET";
  request.path = "/";
  request.headers.emplace_back("Host", std::move(host));
  if (!cookie.empty()) request.headers.emplace_back("Cookie", std::move(cookie));
  request.query = std::move(query);
  return request;
}

TEST(Admission, TheHostFirstThenTheToken) {
  const std::vector<std::string> served = {"192.168.1.20:8080"};
  const std::optional<std::string> token = "s3cret";
  const struct {
    Request request;
    std::optional<std::string> token;
    Admission admission;
  } cases[] = {
      {request_to("192.168.1.20:8080"), std::nullopt, Admission::Admitted},
      {request_to("192.168.1.20:8080"), token, Admission::NoToken},
      {request_to("192.168.1.20:8080", {{"token", "s3cret"}}), token, Admission::TokenInQuery},
      {request_to("192.168.1.20:8080", {{"token", "s3creT"}}), token, Admission::NoToken},
      {request_to("192.168.1.20:8080", {}, "zelko_token=s3cret"), token, Admission::Admitted},
      {request_to("192.168.1.20:8080", {}, "zelko_token=wrong"), token, Admission::NoToken},
      {request_to("rebound.example:8080", {}, "zelko_token=s3cret"), token, Admission::WrongHost},
      {request_to("192.168.1.20:8081"), std::nullopt, Admission::WrongHost},
      {request_to(""), std::nullopt, Admission::WrongHost},
  };
  for (const auto& c : cases)
    EXPECT_EQ(admission(c.request, served, c.token), c.admission)
        << c.request.header("Host") << " " << c.request.header("Cookie");
}

TEST(Addresses, TheHostsThatNameTheServer) {
  EXPECT_EQ(served_hosts("127.0.0.1", 8080),
            (std::vector<std::string>{"127.0.0.1:8080", "localhost:8080"}));
  EXPECT_EQ(served_hosts("::1", 8080), (std::vector<std::string>{"[::1]:8080", "localhost:8080"}));
  EXPECT_EQ(served_hosts("192.168.1.20", 80),
            (std::vector<std::string>{"192.168.1.20:80", "192.168.1.20"}));
  // The any-address: the machine's own addresses, which always include the loopback one.
  const std::vector<std::string> any = served_hosts("0.0.0.0", 8080);
  EXPECT_NE(std::find(any.begin(), any.end(), "127.0.0.1:8080"), any.end());
}

TEST(Addresses, TheAddressToOpen) {
  EXPECT_EQ(address_to_open("127.0.0.1", 8080, std::nullopt), "http://127.0.0.1:8080/");
  EXPECT_EQ(address_to_open("192.168.1.20", 8080, "abc"), "http://192.168.1.20:8080/?token=abc");
  EXPECT_EQ(address_to_open("::1", 9000, std::nullopt), "http://[::1]:9000/");
  EXPECT_TRUE(is_ip_address("0.0.0.0"));
  EXPECT_TRUE(is_ip_address("fe80::1"));
  EXPECT_FALSE(is_ip_address("localhost"));
  EXPECT_FALSE(is_ip_address("192.168.1.300"));
}

}  // namespace
}  // namespace zelko::web
