// The terminal backend: shows the 80x25 grid through ncursesw and reads the keyboard.
#include "terminal/terminal_console.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>  // tigetstr, tiparm
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/cp437.h"
#include "terminal/colour_pairs.h"
#include "terminal/line_drawing.h"
#include "terminal/terminal_keys.h"
#include "terminal/window_message.h"

namespace zelko {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Reads of the terminal (256 bytes each) taken at most before the keys go to the program.
constexpr int kMostReadsAtOnce = 16;
// Keys kept waiting at most; later ones are dropped until the program has taken some.
constexpr std::size_t kLongestTypeAhead = 1024;

// --- Signals -----------------------------------------------------------------------------
// Everything the signal handlers touch is here, at namespace level, and only async-safe
// calls are made from them.

volatile std::sig_atomic_t g_window_changed = 0;
int g_wake_pipe[2] = {-1, -1};

termios g_saved_termios{};
bool g_have_saved_termios = false;

// What the terminal needs to hear to be usable again when the program dies abruptly:
// plain attributes, default colours, a visible cursor, the cursor on the last line.
std::array<char, 256> g_emergency_reset{};
std::size_t g_emergency_reset_length = 0;

// Ctrl-\ (SIGQUIT) ends the program as Ctrl-C does, leaving no core file behind.
constexpr std::array<int, 4> kStopSignals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

std::array<struct sigaction, kStopSignals.size()> g_previous_stop{};
std::array<struct sigaction, kFatalSignals.size()> g_previous_fatal{};
struct sigaction g_previous_window_change {};

void wake_waiter() {
  const int saved_errno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = write(g_wake_pipe[1], &byte, 1);
  errno = saved_errno;
}

extern "C" void on_stop_signal(int signal_number) {
  request_stop(signal_number);
  wake_waiter();
}

extern "C" void on_window_change(int) {
  g_window_changed = 1;
  wake_waiter();
}

void emergency_reset_terminal() {
  if (g_emergency_reset_length > 0) {
    [[maybe_unused]] const ssize_t ignored =
        write(STDOUT_FILENO, g_emergency_reset.data(), g_emergency_reset_length);
  }
  if (g_have_saved_termios) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
}

// Gives the terminal back, then lets the signal do what it would have done without us.
extern "C" void on_fatal_signal(int signal_number) {
  emergency_reset_terminal();
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    if (kFatalSignals[i] == signal_number) sigaction(signal_number, &g_previous_fatal[i], nullptr);
  }
  raise(signal_number);  // delivered once this handler returns
}

void install_handler(int signal_number, void (*handler)(int), int flags,
                     struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal_number, &action, &previous);
}

void install_signal_handlers() {
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
    install_handler(kStopSignals[i], on_stop_signal, 0, g_previous_stop[i]);
  }
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    install_handler(kFatalSignals[i], on_fatal_signal, 0, g_previous_fatal[i]);
  }
  install_handler(SIGWINCH, on_window_change, SA_RESTART, g_previous_window_change);
}

void remove_signal_handlers() {
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
    sigaction(kStopSignals[i], &g_previous_stop[i], nullptr);
  }
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], &g_previous_fatal[i], nullptr);
  }
  sigaction(SIGWINCH, &g_previous_window_change, nullptr);
}

void open_wake_pipe() {
  if (g_wake_pipe[0] >= 0) return;
  if (pipe2(g_wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
  }
}

void empty_wake_pipe() {
  char bytes[64];
  while (read(g_wake_pipe[0], bytes, sizeof bytes) > 0) {
  }
}

// --- Locale and glyphs -------------------------------------------------------------------

bool locale_is_utf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

bool locale_is_plain_c() {
  const char* name = std::setlocale(LC_CTYPE, nullptr);
  return name != nullptr && (std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0);
}

// The character type of the terminal, and so how the screen's characters reach it; only
// LC_CTYPE is taken from the environment, so numbers keep their C form everywhere else.
// A UTF-8 locale shows every character as itself. The plain C locale says nothing about
// the terminal, so a UTF-8 character type is taken when the system has one. Any other
// locale names the terminal's own character set: its characters are shown as they are
// and the box, shade and block characters through the terminal's line-drawing set.
// Returns whether the character type is UTF-8.
bool choose_character_type() {
  std::setlocale(LC_CTYPE, "");
  if (locale_is_utf8()) return true;
  if (!locale_is_plain_c()) return false;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr && locale_is_utf8()) return true;
  }
  std::setlocale(LC_CTYPE, "C");
  return false;
}

// Whether the locale's character set holds the character.
bool locale_can_show(wchar_t ch) {
  std::mbstate_t state{};
  std::array<char, MB_LEN_MAX> bytes{};
  return std::wcrtomb(bytes.data(), ch, &state) != static_cast<std::size_t>(-1);
}

// How the screen shows each code page 437 code: its character (one column wide, never a
// control code), or the terminal's line-drawing character that stands in for it.
struct Glyphs {
  std::array<wchar_t, 256> characters{};
  std::array<LineDrawing, 256> line_drawings{};
};

Glyphs make_glyph_table(bool utf8) {
  Glyphs glyphs;
  for (int code = 0; code < 256; ++code) {
    const char32_t unicode = cp437_to_unicode(static_cast<std::uint8_t>(code));
    const auto glyph = static_cast<wchar_t>(unicode);
    const auto at = static_cast<std::size_t>(code);
    const bool one_column = glyph >= L' ' && wcwidth(glyph) == 1;
    glyphs.characters[at] = one_column ? glyph : L'?';
    if (!utf8 && !(one_column && locale_can_show(glyph))) {
      glyphs.characters[at] = L'?';
      glyphs.line_drawings[at] = line_drawing_for(unicode);
    }
  }
  return glyphs;
}

// The character of each byte 128 to 255 in a locale of one byte a character.
KeyDecoder::UpperHalf locale_upper_half() {
  KeyDecoder::UpperHalf upper_half{};
  for (int byte = 0x80; byte <= 0xff; ++byte) {
    const wint_t ch = btowc(byte);
    upper_half[static_cast<std::size_t>(byte - 0x80)] = ch == WEOF ? 0 : static_cast<char32_t>(ch);
  }
  return upper_half;
}

// The terminal's line-drawing character, as ncurses offers it for the locale. Double lines
// are drawn single: terminals' line-drawing sets have no double ones (ncurses would fall
// back to + - |).
const cchar_t* line_drawing_character(LineDrawing drawing) {
  switch (drawing) {
    case LineDrawing::kDoubleUpperLeft:
    case LineDrawing::kUpperLeft:
      return WACS_ULCORNER;
    case LineDrawing::kDoubleUpperRight:
    case LineDrawing::kUpperRight:
      return WACS_URCORNER;
    case LineDrawing::kDoubleLowerLeft:
    case LineDrawing::kLowerLeft:
      return WACS_LLCORNER;
    case LineDrawing::kDoubleLowerRight:
    case LineDrawing::kLowerRight:
      return WACS_LRCORNER;
    case LineDrawing::kDoubleHorizontal:
    case LineDrawing::kHorizontal:
      return WACS_HLINE;
    case LineDrawing::kDoubleVertical:
    case LineDrawing::kVertical:
      return WACS_VLINE;
    case LineDrawing::kShade:
      return WACS_CKBOARD;
    case LineDrawing::kBlock:
      return WACS_BLOCK;
    case LineDrawing::kNone:
      break;
  }
  return nullptr;
}

// Whether tigetstr gave a capability's text: it answers (char*)-1 for a name that is no
// string capability and a null pointer for one the terminal lacks.
bool is_capability_text(const char* text) {
  return text != nullptr &&
         text != reinterpret_cast<const char*>(-1);  // NOLINT(performance-no-int-to-ptr)
}

// The terminfo text of a capability, or empty when the terminal has none.
std::string capability(const char* name) {
  const char* text = tigetstr(name);
  if (!is_capability_text(text)) return {};
  return text;
}

}  // namespace

// --- The console's state -----------------------------------------------------------------

struct TerminalConsole::State {
  SCREEN* terminal = nullptr;
  bool active = false;
  ColourMode colour_mode = ColourMode::kMonochrome;
  Glyphs glyphs;

  ScreenGrid wanted;  // the grid the program last presented
  CursorState wanted_cursor;
  bool have_wanted = false;
  ScreenGrid shown;  // what the terminal shows, when shown_valid
  bool shown_valid = false;
  bool showing_too_small = false;
  int cursor_visibility = -1;  // the last curs_set value

  std::deque<Key> typed_ahead;
  KeyDecoder decoder;
  // While the decoder holds the start of a sequence: when the rest counts as not coming.
  std::optional<SteadyClock::time_point> held_bytes_expire;

  void start();
  void restore();

  void show(const ScreenGrid& grid, const CursorState& cursor);
  void redraw_whole_screen();
  bool window_too_small() const { return LINES < kRows || COLS < kColumns; }
  void show_too_small_message();
  void draw_cell(int row, int col, const Cell& cell);
  void place_cursor(const CursorState& cursor);
  void set_cursor_visibility(int visibility);
  void set_up_colours();
  void build_emergency_reset();
  void draw_on_the_normal_screen();

  void refuse_terminal_without_cursor_placement();
  void turn_off_flow_control();

  void wait_for_input(std::optional<SteadyClock::time_point> deadline);
  void take_pending_input();
  bool read_terminal_bytes(std::vector<Key>& keys);
  void follow_window_size();
  void throw_if_stopped() const;
};

namespace {

TerminalConsole::State* g_live_console = nullptr;
std::terminate_handler g_previous_terminate = nullptr;

[[noreturn]] void restore_then_terminate() {
  if (g_live_console != nullptr) g_live_console->restore();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

void restore_at_exit() {
  if (g_live_console != nullptr) g_live_console->restore();
}

}  // namespace

void TerminalConsole::State::start() {
  if (g_live_console != nullptr) throw std::logic_error("the terminal is already in use");
  const bool utf8 = choose_character_type();
  glyphs = make_glyph_table(utf8);
  if (!utf8) decoder.use_single_byte_characters(locale_upper_half());
  open_wake_pipe();
  g_have_saved_termios = tcgetattr(STDIN_FILENO, &g_saved_termios) == 0;

  terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) throw std::runtime_error("cannot use this terminal (is TERM set?)");
  set_term(terminal);
  refuse_terminal_without_cursor_placement();
  active = true;
  g_live_console = this;

  draw_on_the_normal_screen();

  cbreak();  // keeps Ctrl-C a signal
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);  // the keypad transmit mode; the keys themselves go to KeyDecoder
  nodelay(stdscr, TRUE);
  typeahead(-1);  // always finish an update, keys pending or not
  turn_off_flow_control();
  set_up_colours();
  set_cursor_visibility(0);
  build_emergency_reset();

  install_signal_handlers();
  static bool exit_hook_registered = false;
  if (!exit_hook_registered) exit_hook_registered = std::atexit(restore_at_exit) == 0;
  g_previous_terminate = std::set_terminate(restore_then_terminate);
}

void TerminalConsole::State::restore() {
  if (!active) return;
  active = false;
  remove_signal_handlers();
  std::set_terminate(g_previous_terminate);
  curs_set(1);
  endwin();
  if (g_live_console == this) g_live_console = nullptr;
}

// A terminal that cannot place the cursor (TERM=dumb) would show every screen as a jumble.
void TerminalConsole::State::refuse_terminal_without_cursor_placement() {
  if (!capability("cup").empty()) return;
  endwin();
  delscreen(terminal);
  terminal = nullptr;
  const char* name = std::getenv("TERM");
  throw std::runtime_error(std::string("cannot use this terminal (TERM=") +
                           (name != nullptr ? name : "") + " cannot place the cursor)");
}

// Ctrl-S and Ctrl-Q are keys while the program runs, not a stop and a go for its output
// (which would freeze the screen until Ctrl-Q). The modes of the shell come back on exit.
void TerminalConsole::State::turn_off_flow_control() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0) def_prog_mode();
}

// The screens are drawn on the terminal's normal screen, not the alternate one, so the
// last screen (the goodbye line) stays when the program has ended. ncurses has already
// queued the switch to the alternate screen: send it, switch back at once, and empty both
// capabilities so that neither the end nor a resume after Ctrl-Z switches again.
void TerminalConsole::State::draw_on_the_normal_screen() {
  char* enter_alternate = tigetstr("smcup");
  char* leave_alternate = tigetstr("rmcup");
  if (!is_capability_text(leave_alternate)) return;
  doupdate();
  const std::string leave = leave_alternate;
  [[maybe_unused]] const ssize_t ignored = write(STDOUT_FILENO, leave.data(), leave.size());
  leave_alternate[0] = '\0';
  if (is_capability_text(enter_alternate)) enter_alternate[0] = '\0';
  clearok(curscr, TRUE);
}

void TerminalConsole::State::build_emergency_reset() {
  std::string reset = capability("sgr0") + capability("op") + capability("cnorm");
  const std::string move = capability("cup");
  if (!move.empty()) reset += tiparm(move.c_str(), LINES - 1, 0);
  reset += "\r\n";
  g_emergency_reset_length = std::min(reset.size(), g_emergency_reset.size());
  std::memcpy(g_emergency_reset.data(), reset.data(), g_emergency_reset_length);
}

// --- Colours -----------------------------------------------------------------------------

void TerminalConsole::State::set_up_colours() {
  colour_mode = ColourMode::kMonochrome;
  if (!has_colors() || start_color() == ERR) return;
  colour_mode = colour_mode_for(COLORS, COLOR_PAIRS);
  if (colour_mode == ColourMode::kMonochrome) return;
  // Every cell of the grid names its pair; leaving pair 0 as the terminal's own colours
  // keeps the reset that ends each update short (and the size message in plain colours).
  if (colour_mode != ColourMode::kEightShared) use_default_colors();
  for (int fg = 0; fg < foregrounds_with_pairs(colour_mode); ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      const CellColours colours = cell_colours(colour_mode, fg, bg);
      if (colours.pair == 0) continue;  // the terminal's default pair, already grey on black
      init_pair(colours.pair, colours.foreground, colours.background);
    }
  }
}

// --- Output ------------------------------------------------------------------------------

void TerminalConsole::State::show(const ScreenGrid& grid, const CursorState& cursor) {
  wanted = grid;
  wanted_cursor = cursor;
  have_wanted = true;
  if (!active) return;
  if (window_too_small()) {
    show_too_small_message();
    return;
  }
  if (showing_too_small || !shown_valid) {
    showing_too_small = false;
    shown_valid = false;
    werase(stdscr);
  }
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      const Cell& cell = grid.at(row, col);
      if (!shown_valid || !(cell == shown.at(row, col))) draw_cell(row, col, cell);
    }
  }
  shown = grid;
  shown_valid = true;
  place_cursor(cursor);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalConsole::State::draw_cell(int row, int col, const Cell& cell) {
  const wchar_t text[2] = {glyphs.characters[cell.code], L'\0'};
  cchar_t character;
  const CellColours colours = cell_colours(colour_mode, cell.fg, cell.bg);
  attr_t attributes = A_NORMAL;
  if (cell.blink) attributes |= A_BLINK;
  if (colours.bold) attributes |= A_BOLD;
  if (colours.reverse) attributes |= A_REVERSE;
  setcchar(&character, text, attributes, colours.pair, nullptr);
  if (const cchar_t* drawn = line_drawing_character(glyphs.line_drawings[cell.code])) {
    std::array<wchar_t, CCHARW_MAX> drawn_text{};
    attr_t drawn_attributes = A_NORMAL;
    short drawn_pair = 0;
    getcchar(drawn, drawn_text.data(), &drawn_attributes, &drawn_pair, nullptr);
    setcchar(&character, drawn_text.data(), drawn_attributes | attributes, colours.pair, nullptr);
  }
  // The n-form neither moves the cursor nor wraps, so the last cell of the screen is safe.
  mvwadd_wchnstr(stdscr, row - 1, col - 1, &character, 1);
}

void TerminalConsole::State::place_cursor(const CursorState& cursor) {
  if (cursor.visible) {
    leaveok(stdscr, FALSE);
    wmove(stdscr, cursor.row - 1, cursor.col - 1);
    set_cursor_visibility(1);
  } else {
    leaveok(stdscr, TRUE);  // no cursor movement sent for a hidden cursor
    set_cursor_visibility(0);
  }
}

void TerminalConsole::State::set_cursor_visibility(int visibility) {
  if (visibility == cursor_visibility) return;
  curs_set(visibility);
  cursor_visibility = visibility;
}

void TerminalConsole::State::show_too_small_message() {
  if (showing_too_small) return;
  showing_too_small = true;
  shown_valid = false;
  werase(stdscr);
  const std::vector<std::string> message = wrap_words(kTooSmallMessage, COLS);
  for (int row = 0; row < LINES && row < static_cast<int>(message.size()); ++row)
    mvwaddnstr(stdscr, row, 0, message[static_cast<std::size_t>(row)].c_str(), COLS);
  leaveok(stdscr, TRUE);
  set_cursor_visibility(0);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalConsole::State::redraw_whole_screen() {
  shown_valid = false;
  showing_too_small = false;
  clearok(curscr, TRUE);
  if (have_wanted) {
    show(wanted, wanted_cursor);
  } else if (window_too_small()) {
    show_too_small_message();
  }
}

// --- Input -------------------------------------------------------------------------------

void TerminalConsole::State::throw_if_stopped() const {
  throw_if_stop_requested();
}

void TerminalConsole::State::follow_window_size() {
  g_window_changed = 0;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  resize_term(size.ws_row, size.ws_col);
  build_emergency_reset();
  redraw_whole_screen();
}

// Reads what the terminal has sent, without waiting, and decodes it; returns false once
// nothing more is ready.
bool TerminalConsole::State::read_terminal_bytes(std::vector<Key>& keys) {
  pollfd keyboard{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&keyboard, 1, 0);
  if (ready < 0) {
    if (errno == EINTR) return true;
    throw InputEnded{"the keyboard cannot be read"};
  }
  if (ready == 0) return false;
  if ((keyboard.revents & POLLNVAL) != 0) throw InputEnded{"there is no keyboard input"};
  std::array<char, 256> bytes{};
  const ssize_t got = read(STDIN_FILENO, bytes.data(), bytes.size());
  if (got < 0) {
    if (errno == EINTR) return true;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return false;
    throw InputEnded{"the terminal has gone"};
  }
  if (got == 0) throw InputEnded{"the keyboard input has ended"};
  decoder.feed(std::string_view(bytes.data(), static_cast<std::size_t>(got)), keys);
  held_bytes_expire.reset();
  if (decoder.holds_bytes()) held_bytes_expire = SteadyClock::now() + KeyDecoder::kSequenceWait;
  return true;
}

// Moves every key the terminal has ready into the type-ahead queue, without waiting. Keys
// that come while the window is too small to show the screen are dropped: the golfer
// cannot see what they would do. An input that never stops (`yes | zelkoprg`) is read a
// few kilobytes at a time, and keys beyond a full type-ahead queue are dropped, so the
// program goes on and its memory stays bounded.
void TerminalConsole::State::take_pending_input() {
  if (g_window_changed != 0) follow_window_size();
  std::vector<Key> keys;
  for (int reads = 0; reads < kMostReadsAtOnce && read_terminal_bytes(keys); ++reads) {
  }
  if (held_bytes_expire && SteadyClock::now() >= *held_bytes_expire) {
    decoder.take_held(keys);
    held_bytes_expire.reset();
  }
  if (window_too_small()) return;
  for (const Key key : keys)
    if (typed_ahead.size() < kLongestTypeAhead) typed_ahead.push_back(key);
}

// Sleeps on the keyboard and the wake pipe until a key is queued, a stop signal came or
// the deadline passed (no deadline: until a key or a signal).
void TerminalConsole::State::wait_for_input(std::optional<SteadyClock::time_point> deadline) {
  if (!active) throw std::logic_error("the terminal was given back");
  for (;;) {
    throw_if_stopped();
    take_pending_input();
    if (!typed_ahead.empty()) return;
    const auto now = SteadyClock::now();
    if (deadline && *deadline <= now) return;
    std::optional<SteadyClock::time_point> wake = deadline;
    if (held_bytes_expire && (!wake || *held_bytes_expire < *wake)) wake = held_bytes_expire;
    int timeout_ms = -1;
    if (wake) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*wake - now);
      timeout_ms = static_cast<int>(std::max<long long>(left.count(), 0));
    }
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {g_wake_pipe[0], POLLIN, 0}};
    if (poll(watched, 2, timeout_ms) < 0 && errno != EINTR)
      throw InputEnded{"the keyboard cannot be read"};
    empty_wake_pipe();
  }
}

// --- The console -------------------------------------------------------------------------

TerminalConsole::TerminalConsole() : state_(std::make_unique<State>()) {
  state_->start();
}

TerminalConsole::~TerminalConsole() {
  restore();
  if (state_->terminal != nullptr) delscreen(state_->terminal);
}

void TerminalConsole::present(const ScreenGrid& grid, const CursorState& cursor) {
  state_->show(grid, cursor);
}

Key TerminalConsole::read_key() {
  state_->wait_for_input(std::nullopt);
  const Key key = state_->typed_ahead.front();
  state_->typed_ahead.pop_front();
  return key;
}

Key TerminalConsole::poll_key() {
  state_->throw_if_stopped();
  if (state_->active) state_->take_pending_input();
  if (state_->typed_ahead.empty()) return Key{};
  const Key key = state_->typed_ahead.front();
  state_->typed_ahead.pop_front();
  return key;
}

void TerminalConsole::wait_for_key(std::chrono::milliseconds limit) {
  state_->wait_for_input(SteadyClock::now() + limit);
}

void TerminalConsole::beep() {
  if (state_->active) ::beep();
}

void TerminalConsole::restore() {
  state_->restore();
}

}  // namespace zelko
