#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// HTTP requests and answers as plain values, so that the dashboard knows nothing of the
// HTTP library (web/http_server.cpp is the one file that does).
namespace zelko::web {

using Field = std::pair<std::string, std::string>;

// The most bytes the body of a request that writes may hold; a larger one is refused (413).
inline constexpr std::size_t kMostBodyBytes = std::size_t{16} * 1024;

struct Request {
  std::string method;            // "GET", "HEAD", ...
  std::string path;              // decoded, without the query
  std::vector<Field> query;      // decoded
  std::vector<Field> headers;    // names as sent
  std::size_t header_bytes = 0;  // the size of the request line and the headers, as parsed
  std::string body;              // a POST's, at most kMostBodyBytes; empty for the others

  // The first header of that name (compared without case), or empty.
  std::string header(std::string_view name) const;
  // The first query parameter of that name, if any.
  const std::string* parameter(std::string_view name) const;
};

struct Response {
  int status = 200;
  std::string content_type;  // with its charset
  std::string body;          // not sent for HEAD
  // Instead of `body`: a text shared with whoever keeps it (a kept page), so that answering
  // it copies nothing however large it is. Answers that share one text (the same one, from
  // the same keeper) are the same answer: the same status, content type and headers, so
  // that the server may keep the bytes it sends before the text.
  std::shared_ptr<const std::string> shared_body;
  std::vector<Field> headers;

  // The text sent: the shared one where there is one, else `body`.
  std::string_view text() const;

  void set_header(std::string name, std::string value);
  // The first header of that name (compared without case), or empty.
  std::string header(std::string_view name) const;
};

using Handler = std::function<Response(const Request&)>;
// An answer that is ready (kept), or nullopt when the request is for the Handler.
using ReadyHandler = std::function<std::optional<Response>(const Request&)>;

// The fields of an application/x-www-form-urlencoded body ("a=1&b=x+y%21"), decoded; a
// malformed escape is kept as it stands.
std::vector<Field> form_fields(std::string_view body);

// The first field of that name, or nullptr.
const std::string* field_named(const std::vector<Field>& fields, std::string_view name);

// Whether two ASCII texts are equal without regard to case.
bool same_ascii_text(std::string_view a, std::string_view b);

}  // namespace zelko::web
