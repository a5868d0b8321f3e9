#include "web/dashboard_server.h"

#include "web/access.h"
#include "web/addresses.h"

namespace zelko::web {
namespace {

std::size_t or_default(std::size_t wanted, std::size_t otherwise) {
  return wanted > 0 ? wanted : otherwise;
}

ServerSettings server_settings(const ServeSettings& settings) {
  ServerSettings server;
  server.address = settings.address;
  server.port = settings.port;
  server.threads = or_default(settings.threads, DashboardServer::kThreads);
  server.connections_per_address =
      or_default(settings.connections_per_address, DashboardServer::kConnectionsPerAddress);
  server.every_answer = Dashboard::every_answer_headers();
  server.refusal = &Dashboard::refusal;
  return server;
}

}  // namespace

DashboardServer::DashboardServer(ServeSettings settings)
    : settings_(std::move(settings)),
      server_(server_settings(settings_), [this](const Request& request) {
        return dashboard_ ? dashboard_->answer(request) : Dashboard::refusal(503);
      }) {
  if (settings_.with_token) token_ = make_token();
  port_ = server_.bind();
  DashboardSettings dashboard;
  dashboard.folder = settings_.folder;
  dashboard.served_hosts = served_hosts(settings_.address, port_);
  dashboard.token = token_;
  dashboard.read_only = settings_.read_only;
  dashboard_ = std::make_unique<Dashboard>(std::move(dashboard));
}

std::string DashboardServer::address_to_open() const {
  return web::address_to_open(settings_.address, port_, token_);
}

}  // namespace zelko::web
