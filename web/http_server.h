#pragma once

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
  std::size_t threads = 8;            // requests answered at once
  // Headers every answer carries, the library's own error answers too.
  std::vector<Field> every_answer;
  // The answer for a request the library refuses itself (a status of 400 and up); only its
  // body and content type are used.
  std::function<Response(int status)> refusal;
};

// The address cannot be listened on.
class ServeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An HTTP/1.1 server of one process: a small pool of threads, each answering the requests of
// one connection at a time through the handler. The listening socket is not inherited by
// programs started meanwhile.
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
