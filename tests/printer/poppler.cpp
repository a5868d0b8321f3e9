/*
 * Runs poppler-utils programs as child processes and turns their text output into values that
 * tests can compare. `poppler` starts the tool and collects what it prints; the other functions
 * declared in the header call it and pick the output apart with regular expressions.
 * `printed_lines` goes furthest: it maps positions in points back to lines and columns and merges
 * the fragments of one line in a `LineSeen`. A tool that cannot start or exits with an error
 * throws, and the readers let that exception pass.
 */
#include "tests/printer/poppler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <stdexcept>

namespace zelko::testing {
namespace {

std::string unescape_xml(std::string text) {
  // The ampersand comes last: replaced first, it would turn "&amp;lt;" into "&lt;" and then into
  // "<", though the text shown is "&lt;".
  static const std::vector<std::pair<std::string, std::string>> entities = {
      {"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
      {"&#39;", "'"}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, ch] : entities)
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, entity.size(), ch);
  return text;
}

struct LineSeen {
  std::string text;
  int first_column = 0;
  int bold = 0;
  int normal = 0;
};

}  // namespace

std::string poppler(const std::string& tool, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{tool};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // These pointers lead into the strings of `words`, which must stay unchanged until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("no pipe for " + tool);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int error = ::posix_spawnp(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  char buffer[4096];
  // Reads to the end before waiting: a tool that fills the pipe would otherwise block while this
  // process waits for it. The end is seen only because the parent has closed its own write end.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  if (error == 0) ::waitpid(pid, &status, 0);
  // A failed spawn leaves `status` at 0, which reads as a normal exit, so `error` is tested too.
  if (error != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(tool + " failed");
  return text;
}

std::string pdfinfo_field(const std::filesystem::path& pdf, const std::string& field) {
  const std::string info = poppler("pdfinfo", {pdf.string()});
  const std::regex pattern("(^|\n)" + field + ": *([^\n]*)");
  std::smatch match;
  if (!std::regex_search(info, match, pattern)) return {};
  std::string value = match[2];
  // For an empty value find_last_not_of gives npos, and npos + 1 wraps to 0, a valid place to
  // erase from.
  value.erase(value.find_last_not_of(' ') + 1);
  return value;
}

std::vector<PdfWord> pdf_words(const std::filesystem::path& pdf) {
  const std::string xml = poppler("pdftotext", {"-bbox", pdf.string(), "-"});
  const std::regex word_element(
      "<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" "
      "yMax=\"([0-9.-]+)\">([^<]*)</word>");
  std::vector<PdfWord> words;
  for (std::sregex_iterator it(xml.begin(), xml.end(), word_element), end; it != end; ++it)
    words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                     std::stod((*it)[4]), unescape_xml((*it)[5])});
  return words;
}

std::vector<std::string> printed_lines(const std::filesystem::path& pdf, int page, PaperSize paper,
                                       int page_length) {
  const std::string xml =
      poppler("pdftohtml", {"-xml", "-i", "-stdout", "-zoom", "1", "-f", std::to_string(page), "-l",
                            std::to_string(page), pdf.string()});
  // 10 characters an inch, narrowed where 8 inches and two margins of a quarter inch are
  // wider than the sheet
  const double column_width = std::min(7.2, (paper.width - 36) / 80);
  const double left = (paper.width - 80 * column_width) / 2;
  const double top = (paper.height - page_length * 12.0) / 2;
  std::map<int, LineSeen> lines;
  const std::regex text_element("<text top=\"([0-9.-]+)\" left=\"([0-9.-]+)\"[^>]*>(.*)</text>");
  for (std::sregex_iterator it(xml.begin(), xml.end(), text_element), end; it != end; ++it) {
    const int line = static_cast<int>(std::floor((std::stod((*it)[1]) - top) / 12.0)) + 1;
    const int column =
        static_cast<int>(std::lround((std::stod((*it)[2]) - left) / column_width)) + 1;
    std::string content = (*it)[3];
    const bool bold = content.find("<b>") != std::string::npos;
    // Tags go before entities are decoded, so an escaped "<" in the text is not stripped as a tag.
    content = unescape_xml(std::regex_replace(content, std::regex("<[^>]*>"), ""));
    LineSeen& seen = lines[line];
    if (seen.text.empty()) seen.first_column = column;
    // A fragment left of those seen so far shifts them: after "B" at column 10, "A" at column 5
    // puts five blanks in front and starts the line at 5.
    if (column < seen.first_column) {
      seen.text.insert(0, static_cast<std::size_t>(seen.first_column - column), ' ');
      seen.first_column = column;
    }
    const std::size_t at = static_cast<std::size_t>(column - seen.first_column);
    if (seen.text.size() < at) seen.text.resize(at, ' ');
    seen.text.replace(at, std::min(content.size(), seen.text.size() - at), content);
    ++(bold ? seen.bold : seen.normal);
  }
  std::vector<std::string> out;
  for (const auto& [line, seen] : lines) {
    char head[16];
    const char strike = seen.bold == 0 ? 'N' : seen.normal == 0 ? 'B' : '?';
    std::snprintf(head, sizeof head, "%02d %02d %c ", line, seen.first_column, strike);
    out.push_back(head + seen.text);
  }
  return out;
}

}  // namespace zelko::testing
