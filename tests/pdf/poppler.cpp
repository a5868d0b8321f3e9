#include "tests/pdf/poppler.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <stdexcept>

#include "tests/terminal/tmux_session.h"

namespace zelko::testing {
namespace {

std::string unescape_xml(std::string text) {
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
  std::string command = tool;
  for (const std::string& argument : arguments) command += " " + shell_quote(argument);
  command += " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + tool);
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  if (::pclose(pipe) != 0) throw std::runtime_error(tool + " failed: " + command);
  return out;
}

std::string pdfinfo_field(const std::filesystem::path& pdf, const std::string& field) {
  const std::string info = poppler("pdfinfo", {pdf.string()});
  const std::regex pattern("(^|\n)" + field + ": *([^\n]*)");
  std::smatch match;
  if (!std::regex_search(info, match, pattern)) return {};
  std::string value = match[2];
  value.erase(value.find_last_not_of(' ') + 1);
  return value;
}

std::vector<std::string> printed_lines(const std::filesystem::path& pdf, int page, PaperSize paper,
                                       int page_length) {
  const std::string xml =
      poppler("pdftohtml", {"-xml", "-i", "-stdout", "-zoom", "1", "-f", std::to_string(page), "-l",
                            std::to_string(page), pdf.string()});
  const double left = (paper.width - 80 * 7.2) / 2;
  const double top = (paper.height - page_length * 12.0) / 2;
  std::map<int, LineSeen> lines;
  const std::regex text_element("<text top=\"([0-9.-]+)\" left=\"([0-9.-]+)\"[^>]*>(.*)</text>");
  for (std::sregex_iterator it(xml.begin(), xml.end(), text_element), end; it != end; ++it) {
    const int line = static_cast<int>(std::floor((std::stod((*it)[1]) - top) / 12.0)) + 1;
    const int column = static_cast<int>(std::lround((std::stod((*it)[2]) - left) / 7.2)) + 1;
    std::string content = (*it)[3];
    const bool bold = content.find("<b>") != std::string::npos;
    content = unescape_xml(std::regex_replace(content, std::regex("<[^>]*>"), ""));
    LineSeen& seen = lines[line];
    if (seen.text.empty()) seen.first_column = column;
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
