#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "web/dashboard.h"
#include "web/http_server.h"

namespace zelko::web {

struct ServeSettings {
  std::filesystem::path folder;
  std::string address = "127.0.0.1";
  int port = 8080;                          // 0: a free one
  bool with_token = false;                  // ask every request for a new secret token
  bool read_only = false;                   // no round entry: every POST answers 405
  std::size_t threads = 0;                  // connections served at once; 0: kThreads
  std::size_t connections_per_address = 0;  // held by one client at once; 0: kConnectionsPerAddress
};

// The dashboard of a folder served over HTTP: bound at construction (a ServeError when the
// address cannot be had), answering from run() until stop().
class DashboardServer {
 public:
  // Each open connection holds a thread, mostly waiting on its socket, so the pool is sized
  // by connections rather than processors (the answers themselves are made a processor's
  // worth at a time). One client may hold 256 connections (a browser's few, a benchmark's
  // many) and a fourth more, for those of its connections being closed while it opens the
  // next ones; threads are left beyond them for every other client, so that one client at
  // its bound, or holding connections open without asking, stalls no one else.
  static constexpr std::size_t kConnectionsPerAddress = 320;
  static constexpr std::size_t kThreads = kConnectionsPerAddress + 64;

  explicit DashboardServer(ServeSettings settings);

  int port() const { return port_; }
  const std::optional<std::string>& token() const { return token_; }
  // The address to open in a browser, with the token when there is one.
  std::string address_to_open() const;

  void run() { server_.run(); }
  void stop() { server_.stop(); }

 private:
  ServeSettings settings_;
  std::optional<std::string> token_;
  std::unique_ptr<Dashboard> dashboard_;
  HttpServer server_;
  int port_ = 0;
};

}  // namespace zelko::web
