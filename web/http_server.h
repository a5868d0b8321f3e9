#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "web/http.h"

namespace zelko::web {

// Bounds on what a request may bring: beyond them it is answered 431 (the HTTP library
// itself refuses a request line or a header line of more than 8 KiB, with 414 or 400).
constexpr std::size_t kMostHeaderFields = 64;
constexpr std::size_t kMostHeaderBytes = std::size_t{16} * 1024;

struct ServerSettings {
  std::string address = "127.0.0.1";  // an IP address
  int port = 8080;                    // 0: a free one
  // Connections served at once, each by a thread of its own while it is open; the others
  // wait their turn in a queue.
  std::size_t threads = 8;
  // Connections one client address may hold open at once; beyond them a connection is
  // closed unanswered, so that one client cannot take every thread.
  std::size_t connections_per_address = 4;
  // Requests the handler answers at once; 0: one a processor.
  std::size_t answers_at_once = 0;
  // Asked first for a plain GET or HEAD (a path without a query, no body, no Range, no
  // compression asked for): an answer it has ready is sent without a turn at the handler,
  // as it takes no making. Each answer of a shared text has its bytes before the text kept,
  // so that the next answer of that text is one write of the kept bytes and the text.
  ReadyHandler ready;
  // The time a request's line and headers have to arrive in, from its first byte.
  std::chrono::milliseconds header_time{10'000};
  // The time a kept-alive connection may wait for its next request.
  std::chrono::milliseconds idle_time{5'000};
  // Headers every answer carries, the library's own error answers too.
  std::vector<Field> every_answer;
  // The answer for a request the library refuses itself (a status of 400 and up); only its
  // body and content type are used.
  std::function<Response(int status)> refusal;
};

// The address cannot be listened on.
class ServeError : public std::runtime_error {
 public:
  enum class Cause {
    PortInUse,       // another program listens there
    AddressNotHere,  // no interface of this machine has the address
    Other,
  };
  ServeError(Cause cause, const std::string& message)
      : std::runtime_error(message), cause_(cause) {}
  Cause cause() const { return cause_; }

 private:
  Cause cause_;
};

// An HTTP/1.1 server of one process: a pool of threads, each answering the requests of one
// connection at a time through the handler, in the order they came (pipelined ones too). A
// Range header is ignored: every answer is whole. A request with two Host headers is
// refused (400). The listening socket is not inherited by programs started meanwhile.
class HttpServer {
 public:
  HttpServer(ServerSettings settings, Handler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Takes the address and returns the port (the one chosen, for port 0); throws ServeError.
  int bind();
  // Answers requests until stop(); returns once the requests in flight have been answered.
  void run();
  // Stops taking connections; from any thread, before or while run() runs.
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zelko::web
