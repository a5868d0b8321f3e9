// zelko serve: the golfer's own web dashboard of the folder, in a browser on this machine or,
// with --listen, on the home network. It reads the folder at every request; only the round
// entry writes (none with --read-only).
#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <ctime>
#include <optional>
#include <thread>

#include "cli/commands.h"
#include "cli/help_text.h"
#include "web/addresses.h"
#include "web/dashboard_server.h"
#include "web/desktop_browser.h"
#include "web/qr_code.h"

namespace zelko::cli {
namespace {

namespace fs = std::filesystem;

struct ServeOptions {
  int port = 8080;
  std::string listen;
  bool open = false;
  bool read_only = false;
};

// Ctrl-C, SIGTERM and SIGHUP are blocked in every thread of the server and waited for here,
// so that the server stops between requests. They stay blocked until the program ends.
class StopSignals {
 public:
  StopSignals() {
    sigemptyset(&signals_);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals_, signal);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
  }
  // Until a stop signal comes or `ended` is set.
  void wait(const std::atomic<bool>& ended) const {
    const timespec interval{0, 200'000'000};
    while (!ended.load()) {
      if (sigtimedwait(&signals_, nullptr, &interval) >= 0) return;
    }
  }

 private:
  sigset_t signals_{};
};

// The terminal's size, when standard output is one.
std::optional<winsize> terminal_size() {
  winsize size{};
  if (::isatty(STDOUT_FILENO) != 1 || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0)
    return std::nullopt;
  return size;
}

// The address as a QR code for a phone's camera, when it fits the terminal.
void show_qr_code(const CommandContext& context, const std::string& address) {
  const std::optional<winsize> size = terminal_size();
  if (!size) return;
  const std::vector<std::string> lines = web::qr_lines(address);
  if (lines.empty()) return;
  const std::size_t width = lines.size() * 2;  // a code is square: two module rows a line
  if (width > size->ws_col || lines.size() + 4 > size->ws_row) return;
  for (const std::string& line : lines) context.out << line << '\n';
  context.out.flush();
}

constexpr const char* kPortHint = "give a number from 1 to 65535, or 0 for a free one";
constexpr const char* kAddressHint =
    "give one of this machine's, such as 192.168.1.20, or 0.0.0.0 for all of them";

// What is wrong with a port as typed, or nothing: digits only, up to 65535.
std::string port_problem(const std::string& typed) {
  if (typed.empty() || typed.find_first_not_of("0123456789") != std::string::npos)
    return "\"" + typed + "\" is not a port number; " + kPortHint;
  if (typed.size() > 5 || std::stoi(typed) > 65535)
    return typed + " is beyond the highest port, 65535; " + kPortHint;
  return {};
}

// An empty --listen is refused rather than taken for the default of serving this machine
// alone, without a token.
std::string listen_problem(const std::string& typed) {
  return typed.empty() ? std::string("no address given; ") + kAddressHint : std::string();
}

// What the golfer can do when the address cannot be listened on.
std::string serve_error_hint(const web::ServeError& error, const ServeOptions& options) {
  switch (error.cause()) {
    case web::ServeError::Cause::PortInUse:
      return "; another program uses the port: choose another --port, or --port 0 for a free "
             "one";
    case web::ServeError::Cause::AddressNotHere:
      return "; " + options.listen + " is not an address of this machine: " + kAddressHint;
    case web::ServeError::Cause::Other:
      break;
  }
  return {};
}

Outcome run_serve(const ServeOptions& options, const CommandContext& context) {
  if (!options.listen.empty() && !web::is_ip_address(options.listen))
    throw CommandError(Outcome::UsageError,
                       "--listen " + options.listen + ": not an IP address; " + kAddressHint);
  web::ServeSettings settings;
  settings.folder = context.folder;
  if (!options.listen.empty()) settings.address = options.listen;
  settings.port = options.port;
  settings.with_token = !options.listen.empty();
  settings.read_only = options.read_only;

  const StopSignals signals;  // before the server's threads, which inherit the blocking
  std::optional<web::DashboardServer> server;
  try {
    server.emplace(settings);
  } catch (const web::ServeError& error) {
    throw CommandError(Outcome::IoError, error.what() + serve_error_hint(error, options));
  }
  const std::string address = server->address_to_open();
  context.out << address << '\n';
  context.out.flush();
  if (server->token()) show_qr_code(context, address);
  context.err << "zelko serve: the dashboard of "
              << fs::absolute(context.folder).lexically_normal().string()
              << (options.read_only ? ", read-only (no round entry)," : "") << " until Ctrl-C\n";
  if (options.open)
    if (const std::string why = web::open_in_browser(address); !why.empty())
      context.err << "zelko serve: " << why << "; open the address above in a browser\n";

  std::atomic<bool> ended{false};
  std::thread serving([&] {
    server->run();
    ended = true;
  });
  signals.wait(ended);
  server->stop();
  serving.join();
  context.err << "zelko serve: stopped\n";
  return Outcome::Done;
}

void add_serve_options(CLI::App& command, ServeOptions& options) {
  command.add_option("--port", options.port, "the port (default 8080; 0: a free one)")
      ->check(CLI::Validator(port_problem, ""))
      ->type_name("N");
  command
      .add_option("--listen", options.listen,
                  "serve on this address of the machine (0.0.0.0: every one) for other devices "
                  "on the network, with a secret token in the address")
      ->check(CLI::Validator(listen_problem, ""))
      ->type_name("ADDR");
  command.add_flag("--read-only", options.read_only,
                   "serve the dashboard without its round entry: every POST is refused");
  command.add_flag("--open", options.open, "open the address in the desktop's browser (xdg-open)");
  add_examples(command,
               {{"zelko serve --open", "the dashboard in the desktop's browser"},
                {"zelko serve --listen 0.0.0.0",
                 "on a phone on the home network: open the address printed, or scan its QR code"}});
}

}  // namespace

CommandEntry serve_command() {
  return command_with_options("serve",
                              "the season, rounds, scorecards and handicap as a web dashboard",
                              add_serve_options, run_serve);
}

}  // namespace zelko::cli
