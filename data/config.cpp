#include "data/config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "base/unique_fd.h"
#include "data/cp437.h"

namespace zelko {
namespace {

std::string joined_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

[[noreturn]] void refuse_unreadable(std::string_view reason) {
  throw ConfigError({config_error_line(1, 1, "cannot be read: " + std::string(reason))});
}

// The file's bytes, or nullopt when the folder has no zelko.toml. A FIFO or device is
// refused rather than read, so that start-up never waits on it.
std::optional<std::string> read_config_bytes(const std::filesystem::path& path) {
  const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.is_open()) {
    const int error = errno;
    struct stat link {};
    if (error == ENOENT && ::lstat(path.c_str(), &link) != 0) return std::nullopt;
    refuse_unreadable(std::strerror(error));
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    const bool directory = S_ISDIR(info.st_mode);
    refuse_unreadable(directory ? std::strerror(EISDIR) : "not a regular file");
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      refuse_unreadable(std::strerror(error));
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

// A TOML basic string holding `utf8`.
std::string quoted(std::string_view utf8) {
  std::string out = "\"";
  for (const char ch : utf8) {
    const auto code = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (code < 0x20 || code == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", code);
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

template <std::size_t N>
std::string number_list(const std::array<int, N>& values) {
  std::string out = "[";
  for (std::size_t at = 0; at < N; ++at) {
    if (at > 0) out += at == 9 ? ",  " : ", ";
    out += std::to_string(values[at]);
  }
  return out + "]";
}

std::string rating_text(double rating) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", rating);
  return text;
}

void write_course(std::ostringstream& out, const CourseDefinition& course) {
  out << "\n[[course]]\n";
  out << "name = " << quoted(cp437_to_utf8(course.name)) << '\n';
  out << "par = " << number_list(course.par) << '\n';
  out << "yards = " << number_list(course.yards) << '\n';
  if (course.stroke_index) out << "stroke_index = " << number_list(*course.stroke_index) << '\n';
  if (course.rating) out << "rating = " << rating_text(*course.rating) << '\n';
  if (course.slope) out << "slope = " << *course.slope << '\n';
  for (const TeeDefinition& tee : course.tees) {
    out << "\n[[course.tee]]\n";
    out << "name = " << quoted(cp437_to_utf8(tee.name)) << '\n';
    out << "rating = " << rating_text(tee.rating) << '\n';
    out << "slope = " << tee.slope << '\n';
    if (tee.yards) out << "yards = " << number_list(*tee.yards) << '\n';
    if (tee.front_nine)
      out << "front_rating = " << rating_text(tee.front_nine->rating)
          << "\nfront_slope = " << tee.front_nine->slope << '\n';
    if (tee.back_nine)
      out << "back_rating = " << rating_text(tee.back_nine->rating)
          << "\nback_slope = " << tee.back_nine->slope << '\n';
  }
}

std::string details_list(const std::vector<Detail>& details) {
  std::string out = "[";
  for (const Detail detail : details) {
    if (out.size() > 1) out += ", ";
    out += quoted(detail_name(detail));
  }
  return out + "]";
}

}  // namespace

PrinterChoice printer_choice(std::string_view printer) {
  constexpr std::string_view kPdf = "pdf";
  constexpr std::string_view kCommand = "command:";
  if (printer == kPdf) return {PrinterKind::PdfFiles, {}};
  if (!printer.starts_with(kCommand)) return {PrinterKind::LinePrinter, std::string(printer)};
  std::string_view command = printer.substr(kCommand.size());
  const auto first = command.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {PrinterKind::Command, {}};
  command = command.substr(first, command.find_last_not_of(" \t") - first + 1);
  return {PrinterKind::Command, std::string(command)};
}

const char* paper_name(Paper paper) {
  return paper == Paper::A4 ? "a4" : "letter";
}

ConfigError::ConfigError(std::vector<std::string> lines)
    : std::runtime_error(joined_lines(lines)), lines_(std::move(lines)) {}

std::string config_error_line(long line, long column, std::string_view message) {
  return std::string(kConfigFileName) + ":" + std::to_string(line) + ":" + std::to_string(column) +
         ": " + std::string(message);
}

Config load_config(const std::filesystem::path& folder) {
  const std::optional<std::string> bytes = read_config_bytes(folder / kConfigFileName);
  if (!bytes) return Config{};
  return parse_config(*bytes);
}

std::string config_toml(const Config& config) {
  std::ostringstream out;
  out << "# zelko.toml: the golfer, printer, hole details and courses of this data folder.\n";
  out << "golfer = " << quoted(cp437_to_utf8(config.golfer)) << "  # 1 to 20 characters\n";
  out << "paper = " << quoted(paper_name(config.paper)) << "  # \"letter\" or \"a4\"\n";
  out << "printer = " << quoted(config.printer) << "  # where printouts go\n";
  out << "# what the keeper asks after the strokes, in this order: any of \"putts\",\n"
         "# \"fairways\", \"penalties\", \"bunkers\"\n";
  out << "details = " << details_list(config.details) << '\n';
  // Written only when chosen, so the file of a folder that never chose one stays as it was.
  if (config.baseline != kDefaultBaseline)
    out << "baseline = " << quoted(config.baseline)
        << "  # strokes gained putting against \"tour\", \"scratch\", \"ninety\" or a table\n";
  out << "\n# 1 to 99 courses in menu order, names unique; par 3 to 6 and yards 1 to 999 for\n"
         "# each of the 18 holes; optional: stroke_index (each of 1 to 18 once), rating\n"
         "# (40.0 to 90.0, one decimal), slope (55 to 155), and 1 to 5 [[course.tee]]\n"
         "# tables, each with a name unique within the course, rating, slope and optionally\n"
         "# yards (default the course's).\n";
  for (int course = 1; course <= config.courses.course_count(); ++course)
    write_course(out, course_definition(config.courses, course));
  return out.str();
}

}  // namespace zelko
