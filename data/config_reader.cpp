// Reading zelko.toml: the one place that speaks toml++. Every value is checked against
// what the score keeper can show, print and store; all errors of a file are gathered so
// that the golfer sees them at once.

// toml++ checks its parser's preconditions with assert() and, in a clang build with NDEBUG,
// tells the compiler to assume them (__builtin_assume). Some malformed files break them
// (`golfer=[}`, a table header that starts with a character no key can start with): a debug
// build aborts, an optimised clang build has undefined behaviour. Left unchecked, as in an
// optimised gcc build, each of those paths ends in the parser's own syntax error, so the
// checks are left out in every build.
#pragma push_macro("NDEBUG")
#undef NDEBUG
#define TOML_ASSERT(expr) static_cast<void>(0)
#include <toml++/toml.h>
#pragma pop_macro("NDEBUG")

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/config.h"
#include "data/cp437.h"

namespace zelko {
namespace {

// ---- characters that toml++ cannot judge ---------------------------------------------
// toml++ 3.3 reaches a branch it marks unreachable (undefined behaviour) when it asks
// whether a character from U+00A1 to U+0499, U+2C5E to U+3057 (but U+3000) or U+FB26 to
// U+FEFE is a blank; it asks that of every character of a key and of some characters of multi-line
// texts. Before parsing, each such character is moved to the private-use plane 15
// (U+F0000 + its code), where toml++ treats it exactly as the original in every place (not
// a blank, not a control, allowed in texts and comments, one column wide); every text read
// from the parsed file is moved back.
constexpr char32_t kShift = 0xF0000;

bool toml_cannot_judge(char32_t ch) {
  return (ch >= 0xA1 && ch <= 0x499) || (ch >= 0x2C5E && ch <= 0x3057 && ch != 0x3000) ||
         (ch >= 0xFB26 && ch <= 0xFEFE);
}

bool is_shifted(char32_t ch) {
  return ch >= kShift && toml_cannot_judge(ch - kShift);
}

constexpr char32_t kNoBreakSpace = 0xA0;

// C0 and C1 control characters and DEL.
bool is_control(char32_t ch) {
  return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
}

// `text` with each character that `pick` chooses replaced by `replacement(character)`;
// bytes that are not well-formed UTF-8 are kept for toml++ to report.
template <class Pick, class Replace>
std::string replaced_characters(std::string_view text, Pick pick, Replace replacement) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t ch = 0;
    std::size_t used = utf8_decode(text, ch, Utf8Check::Strict);
    if (used == 0) {
      used = 1;
      out += text.front();
    } else if (pick(ch)) {
      out += utf8_encode(replacement(ch));
    } else {
      out.append(text.substr(0, used));
    }
    text.remove_prefix(used);
  }
  return out;
}

std::string shifted_for_toml(std::string_view text) {
  return replaced_characters(text, toml_cannot_judge, [](char32_t ch) { return ch + kShift; });
}

// A text from the parsed file with its characters as the golfer wrote them.
std::string unshifted(std::string_view text) {
  return replaced_characters(text, is_shifted, [](char32_t ch) { return ch - kShift; });
}

// A message as one line that a terminal shows as it stands: control characters (a line
// end, an escape that would start a terminal command, the C1 controls) written as \uXXXX.
std::string printable(std::string_view message) {
  std::string out;
  while (!message.empty()) {
    char32_t ch = 0;
    std::size_t used = utf8_decode(message, ch, Utf8Check::Strict);
    if (used == 0) {
      used = 1;
      ch = 0xFFFD;
    }
    if (is_control(ch) || ch == 0xFFFD) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(ch));
      out += escape;
    } else {
      out.append(message.substr(0, used));
    }
    message.remove_prefix(used);
  }
  return out;
}

struct ConfigProblem {
  long line;
  long column;
  std::string message;
};

// The most errors shown of one file: a screenful, then one line that counts the rest.
constexpr std::size_t kShownProblems = 20;

class Problems {
 public:
  void add(long line, long column, std::string message) {
    list_.push_back({line, column, std::move(message)});
  }
  void add(const toml::source_region& where, std::string message) {
    list_.push_back({static_cast<long>(where.begin.line), static_cast<long>(where.begin.column),
                     std::move(message)});
  }
  bool empty() const { return list_.empty(); }

  [[noreturn]] void raise() {
    std::stable_sort(list_.begin(), list_.end(), [](const auto& a, const auto& b) {
      return std::tie(a.line, a.column) < std::tie(b.line, b.column);
    });
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < list_.size() && at < kShownProblems; ++at)
      lines.push_back(
          config_error_line(list_[at].line, list_[at].column, printable(list_[at].message)));
    if (list_.size() > kShownProblems) {
      const ConfigProblem& next = list_[kShownProblems];
      const std::size_t more = list_.size() - kShownProblems;
      lines.push_back(config_error_line(next.line, next.column,
                                        "and " + std::to_string(more) +
                                            (more == 1 ? " more error" : " more errors") +
                                            ", the first of them here"));
    }
    throw ConfigError(std::move(lines));
  }

 private:
  std::vector<ConfigProblem> list_;
};

const char* kind_of(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::string:
      return "a text";
    case toml::node_type::integer:
      return "a whole number";
    case toml::node_type::floating_point:
      return "a number with a decimal point";
    case toml::node_type::boolean:
      return "true or false";
    case toml::node_type::date:
    case toml::node_type::time:
    case toml::node_type::date_time:
      return "a date or time";
    case toml::node_type::array:
      return node.as_array()->empty() ? "an empty list" : "a list";
    case toml::node_type::table:
      return "a table";
    case toml::node_type::none:
      break;
  }
  return "nothing";
}

// What a value is, for "found ..." in a message: the value itself where it is short.
std::string found(const toml::node& node) {
  if (const auto* integer = node.as_integer()) return std::to_string(integer->get());
  if (const auto* real = node.as_floating_point()) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", real->get());
    // 4.0 reads "4.0", not "4": the point is what makes it no whole number
    if (std::isfinite(real->get()) &&
        std::string_view(text).find_first_of(".e") == std::string_view::npos)
      return std::string(text) + ".0";
    return text;
  }
  return kind_of(node);
}

std::string unicode_label(char32_t ch) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
  return code;
}

// A name in code page 437, or nullopt after reporting why it cannot be one.
std::optional<std::string> cp437_name(const toml::node& node, std::string_view key,
                                      Problems& problems) {
  const auto* text = node.as_string();
  if (text == nullptr) {
    problems.add(node.source(), std::string(key) +
                                    " must be a text in quotes (1 to 20 characters), found " +
                                    kind_of(node));
    return std::nullopt;
  }
  const std::string golfer_text = unshifted(text->get());
  std::string_view utf8 = golfer_text;
  std::string codes;
  bool usable = true;
  while (!utf8.empty()) {
    char32_t ch = 0;
    std::size_t used = utf8_decode(utf8, ch);
    if (used == 0) used = utf8.size();
    utf8.remove_prefix(used);
    if (ch == kNoBreakSpace) ch = U' ';  // looks like a blank, so it is one
    const int code = unicode_to_cp437(ch);
    const std::string shown = "\"" + utf8_encode(ch) + "\" (" + unicode_label(ch) + ")";
    if (is_control(ch)) {
      problems.add(node.source(), std::string(key) + ": the control character " +
                                      unicode_label(ch) + " is not allowed in a name");
      usable = false;
    } else if (code < 0) {
      problems.add(node.source(), std::string(key) + ": " + shown +
                                      " is not in the 8-bit character set of the data files "
                                      "(code page 437)");
      usable = false;
    } else if (code < 0x20 || code == 0x7F) {
      problems.add(node.source(), std::string(key) + ": " + shown +
                                      " is not allowed in a name: its 8-bit code " +
                                      std::to_string(code) + " is a printer control code");
      usable = false;
    } else {
      codes += static_cast<char>(code);
    }
  }
  if (!usable) return std::nullopt;
  if (codes.empty() || codes.size() > kCourseNameLength) {
    problems.add(node.source(), std::string(key) + " must be 1 to 20 characters, found " +
                                    std::to_string(codes.size()));
    return std::nullopt;
  }
  if (codes.find_first_not_of(' ') == std::string::npos) {
    problems.add(node.source(), std::string(key) + " must not be blank (1 to 20 characters)");
    return std::nullopt;
  }
  return codes;
}

// A whole number from low to high, or nullopt after reporting it.
std::optional<int> whole_number(const toml::node& node, const std::string& what, int low, int high,
                                Problems& problems) {
  const auto* integer = node.as_integer();
  if (integer == nullptr || integer->get() < low || integer->get() > high) {
    const std::string seen =
        node.is_floating_point() ? found(node) + ", a number with a decimal point" : found(node);
    problems.add(node.source(), what + " must be a whole number " + std::to_string(low) + " to " +
                                    std::to_string(high) + ", found " + seen);
    return std::nullopt;
  }
  return static_cast<int>(integer->get());
}

// The 18 values of a hole list, each checked; nullopt when any is wrong.
std::optional<std::array<int, kHoles>> hole_list(const toml::node& node, std::string_view key,
                                                 int low, int high, Problems& problems) {
  const auto* list = node.as_array();
  if (list == nullptr || list->size() != static_cast<std::size_t>(kHoles)) {
    problems.add(node.source(), std::string(key) + " must list 18 holes, found " +
                                    (list ? std::to_string(list->size()) +
                                                (list->size() == 1 ? " value" : " values")
                                          : std::string(kind_of(node))));
    return std::nullopt;
  }
  std::array<int, kHoles> values{};
  bool usable = true;
  for (std::size_t at = 0; at < values.size(); ++at) {
    const std::string what = std::string(key) + " of hole " + std::to_string(at + 1);
    const std::optional<int> value = whole_number(*list->get(at), what, low, high, problems);
    if (value)
      values[at] = *value;
    else
      usable = false;
  }
  if (!usable) return std::nullopt;
  return values;
}

std::optional<StrokeIndex> stroke_index(const toml::node& node, Problems& problems) {
  std::optional<StrokeIndex> index = hole_list(node, "stroke_index", 1, kHoles, problems);
  if (!index) return std::nullopt;
  std::array<int, kHoles + 1> hole_of{};  // stroke index -> first hole that has it
  bool usable = true;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int value = (*index)[static_cast<std::size_t>(hole - 1)];
    int& first = hole_of[static_cast<std::size_t>(value)];
    if (first != 0) {
      problems.add(node.as_array()->get(static_cast<std::size_t>(hole - 1))->source(),
                   "stroke_index of hole " + std::to_string(hole) + ": " + std::to_string(value) +
                       " is given twice (also hole " + std::to_string(first) +
                       "); each of 1 to 18 once");
      usable = false;
    } else {
      first = hole;
    }
  }
  if (!usable) return std::nullopt;
  return index;
}

// A course rating of `key`: a number `low` to `high` with one decimal (18 holes 40.0 to 90.0).
std::optional<double> rating(const toml::node& node, Problems& problems,
                             std::string_view key = "rating", double low = 40.0,
                             double high = 90.0) {
  const std::optional<double> value = node.is_number() ? node.value<double>() : std::nullopt;
  const bool in_range = value && *value >= low && *value <= high;
  if (!in_range || std::abs(*value * 10 - std::round(*value * 10)) > 1e-6) {
    char range[48];
    std::snprintf(range, sizeof range, " must be a number %.1f to %.1f", low, high);
    problems.add(node.source(),
                 std::string(key) + range + " with one decimal, found " + found(node));
    return std::nullopt;
  }
  return std::round(*value * 10) / 10;
}

void unknown_key(const toml::key& key, std::string_view where, std::string_view allowed,
                 Problems& problems) {
  problems.add(key.source(), "unknown key \"" + unshifted(key.str()) + "\"" + std::string(where) +
                                 "; allowed: " + std::string(allowed));
}

// Reports each required key that a table lacks, as "<owner> has no <what>"; whether none is
// missing.
bool has_required(const toml::table& table, const std::string& owner,
                  std::initializer_list<std::pair<const char*, const char*>> keys,
                  Problems& problems) {
  bool complete = true;
  for (const auto& [key, what] : keys) {
    if (table.contains(key)) continue;
    problems.add(table.source(), owner + " has no " + key + " (" + what + ")");
    complete = false;
  }
  return complete;
}

constexpr double kNineRatingLow = 20.0;
constexpr double kNineRatingHigh = 45.0;

// The nine a front_ or back_ key of a tee sets, made when the first of its keys is read.
NineRating& nine_of(TeeDefinition& tee, std::string_view key) {
  std::optional<NineRating>& nine = key.starts_with("front") ? tee.front_nine : tee.back_nine;
  if (!nine) nine.emplace();
  return *nine;
}

// A nine's rating and slope come together: one without the other is reported.
bool nine_rating_paired(const toml::table& table, const std::string& nine, Problems& problems) {
  const std::string rating_key = nine + "_rating";
  const std::string slope_key = nine + "_slope";
  if (table.contains(rating_key) == table.contains(slope_key)) return true;
  const std::string& given = table.contains(rating_key) ? rating_key : slope_key;
  const std::string& wanted = table.contains(rating_key) ? slope_key : rating_key;
  problems.add(table.get(given)->source(),
               given + " needs " + wanted + " too: a nine's rating and slope come together");
  return false;
}

// One [[course.tee]] table of a course; nullopt after reporting what is wrong with it.
std::optional<TeeDefinition> tee(const toml::table& table, const std::string& owner,
                                 Problems& problems) {
  TeeDefinition definition;
  bool usable = true;
  for (const auto& [key, node] : table) {
    const std::string_view name = key.str();
    if (name == "name") {
      const std::optional<std::string> text = cp437_name(node, "name", problems);
      definition.name = text.value_or("");
      usable = usable && text.has_value();
    } else if (name == "rating") {
      const std::optional<double> value = rating(node, problems);
      definition.rating = value.value_or(0);
      usable = usable && value.has_value();
    } else if (name == "slope") {
      const std::optional<int> value = whole_number(node, "slope", 55, 155, problems);
      definition.slope = value.value_or(0);
      usable = usable && value.has_value();
    } else if (name == "yards") {
      definition.yards = hole_list(node, "yards", 1, 999, problems);
      usable = usable && definition.yards.has_value();
    } else if (name == "front_rating" || name == "back_rating") {
      NineRating& nine = nine_of(definition, name);
      const std::optional<double> value =
          rating(node, problems, name, kNineRatingLow, kNineRatingHigh);
      nine.rating = value.value_or(0);
      usable = usable && value.has_value();
    } else if (name == "front_slope" || name == "back_slope") {
      NineRating& nine = nine_of(definition, name);
      const std::optional<int> value = whole_number(node, std::string(name), 55, 155, problems);
      nine.slope = value.value_or(0);
      usable = usable && value.has_value();
    } else {
      unknown_key(key, " in [[course.tee]]",
                  "name, rating, slope, yards, front_rating, front_slope, back_rating, "
                  "back_slope",
                  problems);
      usable = false;
    }
  }
  const bool complete = has_required(table, owner,
                                     {{"name", "1 to 20 characters"},
                                      {"rating", "a number 40.0 to 90.0 with one decimal"},
                                      {"slope", "a whole number 55 to 155"}},
                                     problems);
  const bool nines_paired =
      nine_rating_paired(table, "front", problems) && nine_rating_paired(table, "back", problems);
  if (!usable || !complete || !nines_paired) return std::nullopt;
  return definition;
}

// The [[course.tee]] tables of course `number`, 1 to kMostTees of them with names that
// differ; nullopt after reporting what is wrong.
std::optional<std::vector<TeeDefinition>> tees(const toml::node& node, int number,
                                               Problems& problems) {
  const auto* list = node.as_array();
  if (list == nullptr || !list->is_array_of_tables() || list->empty() ||
      list->size() > static_cast<std::size_t>(kMostTees)) {
    const std::string what = list && list->is_array_of_tables()
                                 ? std::to_string(list->size()) + " tees"
                                 : std::string(kind_of(node));
    problems.add(node.source(), "tee must be 1 to 5 [[course.tee]] tables, found " + what);
    return std::nullopt;
  }
  std::vector<TeeDefinition> definitions;
  bool usable = true;
  for (std::size_t at = 0; at < list->size(); ++at) {
    const toml::table& table = *list->get(at)->as_table();
    const std::string owner = "course " + std::to_string(number) + " tee " + std::to_string(at + 1);
    std::optional<TeeDefinition> definition = tee(table, owner, problems);
    if (!definition) {
      usable = false;
      definitions.emplace_back();  // keeps the tee numbers of later tees
      continue;
    }
    for (std::size_t earlier = 0; earlier < definitions.size(); ++earlier) {
      if (definitions[earlier].name.empty() ||
          !same_course_name(definitions[earlier].name, definition->name))
        continue;
      problems.add(table.get("name")->source(),
                   "tee name \"" + cp437_to_utf8(definition->name) + "\" of course " +
                       std::to_string(number) + " is given twice (also tee " +
                       std::to_string(earlier + 1) +
                       "); names must differ, compared without case and trailing blanks");
      usable = false;
      break;
    }
    definitions.push_back(std::move(*definition));
  }
  if (!usable) return std::nullopt;
  return definitions;
}

// One [[course]] table; nullopt after reporting what is wrong with it.
std::optional<CourseDefinition> course(const toml::table& table, int number, Problems& problems) {
  CourseDefinition definition;
  bool usable = true;
  bool has_name = false, has_par = false, has_yards = false;
  for (const auto& [key, node] : table) {
    const std::string_view name = key.str();
    if (name == "name") {
      has_name = true;
      if (auto text = cp437_name(node, "name", problems))
        definition.name = *text;
      else
        usable = false;
    } else if (name == "par") {
      has_par = true;
      if (auto values = hole_list(node, "par", 3, 6, problems))
        definition.par = *values;
      else
        usable = false;
    } else if (name == "yards") {
      has_yards = true;
      if (auto values = hole_list(node, "yards", 1, 999, problems))
        definition.yards = *values;
      else
        usable = false;
    } else if (name == "stroke_index") {
      definition.stroke_index = stroke_index(node, problems);
      usable = usable && definition.stroke_index.has_value();
    } else if (name == "rating") {
      definition.rating = rating(node, problems);
      usable = usable && definition.rating.has_value();
    } else if (name == "slope") {
      definition.slope = whole_number(node, "slope", 55, 155, problems);
      usable = usable && definition.slope.has_value();
    } else if (name == "tee") {
      std::optional<std::vector<TeeDefinition>> tee_list = tees(node, number, problems);
      definition.tees = tee_list.value_or(std::vector<TeeDefinition>{});
      usable = usable && tee_list.has_value();
    } else {
      unknown_key(key, " in [[course]]", "name, par, yards, stroke_index, rating, slope, tee",
                  problems);
      usable = false;
    }
  }
  const auto require = [&](bool present, const char* what) {
    if (present) return;
    problems.add(table.source(), "course " + std::to_string(number) + " has no " + what);
    usable = false;
  };
  require(has_name, "name (1 to 20 characters)");
  require(has_par, "par (18 whole numbers 3 to 6)");
  require(has_yards, "yards (18 whole numbers 1 to 999)");
  if (!usable) return std::nullopt;
  return definition;
}

std::vector<CourseDefinition> courses(const toml::node& node, Problems& problems) {
  const auto* list = node.as_array();
  if (list == nullptr || !list->is_array_of_tables() || list->empty() ||
      list->size() > static_cast<std::size_t>(kMostCourses)) {
    const std::string what = list && list->is_array_of_tables()
                                 ? std::to_string(list->size()) + " courses"
                                 : std::string(kind_of(node));
    problems.add(node.source(), "course must be 1 to " + std::to_string(kMostCourses) +
                                    " [[course]] tables, found " + what);
    return {};
  }
  std::vector<CourseDefinition> definitions;
  std::vector<std::size_t> numbers;  // the course number of each definition
  bool usable = true;
  for (std::size_t at = 0; at < list->size(); ++at) {
    const toml::table& table = *list->get(at)->as_table();
    const std::optional<CourseDefinition> definition =
        course(table, static_cast<int>(at + 1), problems);
    if (!definition) {
      usable = false;
      continue;
    }
    for (std::size_t earlier = 0; earlier < definitions.size(); ++earlier) {
      if (!same_course_name(definitions[earlier].name, definition->name)) continue;
      problems.add(table.get("name")->source(),
                   "course name \"" + cp437_to_utf8(definition->name) +
                       "\" is given twice (also course " + std::to_string(numbers[earlier] + 1) +
                       "); names must differ, compared without case and trailing blanks");
      usable = false;
      break;
    }
    definitions.push_back(*definition);
    numbers.push_back(at);
  }
  if (!usable) return {};
  return definitions;
}

void read_paper(const toml::node& node, Config& config, Problems& problems) {
  const auto* text = node.as_string();
  if (text && (text->get() == "letter" || text->get() == "a4")) {
    config.paper = text->get() == "a4" ? Paper::A4 : Paper::Letter;
    return;
  }
  problems.add(node.source(), "paper must be \"letter\" or \"a4\", found " +
                                  (text ? "\"" + unshifted(text->get()) + "\"" : kind_of(node)));
}

// Whether a well-formed UTF-8 text holds a control character (C0, DEL or C1).
bool contains_control(std::string_view utf8) {
  while (!utf8.empty()) {
    char32_t ch = 0;
    const std::size_t used = utf8_decode(utf8, ch, Utf8Check::Strict);
    if (used == 0 || is_control(ch)) return true;
    utf8.remove_prefix(used);
  }
  return false;
}

// The printer setting that a line printer path seems to misspell ("PDF", " pdf",
// "Command: lp"), or "" when it looks meant.
std::string meant_printer(std::string_view path) {
  std::string plain;
  for (const char ch : path)
    if (ch != ' ' && ch != '\t')
      plain += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (plain == "pdf") return "pdf";
  if (!plain.starts_with("command:")) return {};
  const std::string_view command = path.substr(path.find(':') + 1);
  return "command: " + printer_choice("command:" + std::string(command)).where;
}

void read_printer(const toml::node& node, Config& config, Problems& problems) {
  const auto* text = node.as_string();
  const std::string printer = text ? unshifted(text->get()) : std::string();
  if (text == nullptr || printer.empty() || contains_control(printer)) {
    problems.add(node.source(),
                 "printer must be a non-empty text without control characters, found " +
                     (text ? std::string(printer.empty() ? "an empty text" : "control characters")
                           : std::string(kind_of(node))));
    return;
  }
  const PrinterChoice choice = printer_choice(printer);
  if (choice.kind == PrinterKind::Command && choice.where.empty()) {
    problems.add(node.source(),
                 "printer \"" + printer +
                     "\" names no command: write the shell command after the colon, for example "
                     "\"command: lp\"");
    return;
  }
  const std::string meant =
      choice.kind == PrinterKind::LinePrinter ? meant_printer(printer) : std::string();
  if (!meant.empty()) {
    problems.add(node.source(), "printer \"" + printer +
                                    "\" would be a file of that name; did you mean \"" + meant +
                                    "\"? (for the file, write \"./" + printer + "\")");
    return;
  }
  config.printer = printer;
}

// details = [...]: each of the four details at most once, in the order the keeper asks them.
void read_details(const toml::node& node, Config& config, Problems& problems) {
  constexpr const char* kAllowed = "\"putts\", \"fairways\", \"penalties\" or \"bunkers\"";
  const auto* list = node.as_array();
  if (list == nullptr) {
    problems.add(node.source(), std::string("details must be a list of ") + kAllowed +
                                    ", each at most once, found " + kind_of(node));
    return;
  }
  std::vector<Detail> details;
  bool usable = true;
  for (const toml::node& item : *list) {
    const auto* text = item.as_string();
    const std::optional<Detail> detail = text ? detail_named(text->get()) : std::nullopt;
    if (!detail) {
      problems.add(item.source(),
                   std::string("details must list ") + kAllowed + ", found " +
                       (text ? "\"" + unshifted(text->get()) + "\"" : std::string(kind_of(item))));
      usable = false;
    } else if (std::find(details.begin(), details.end(), *detail) != details.end()) {
      problems.add(item.source(), std::string("details: \"") + detail_name(*detail) +
                                      "\" is given twice; each detail at most once");
      usable = false;
    } else {
      details.push_back(*detail);
    }
  }
  if (usable) config.details = std::move(details);
}

// baseline = "tour" | "scratch" | "ninety" | "<path of a table>": a text without control
// characters. Whether a path names a readable table is for the figures that read it to say.
void read_baseline(const toml::node& node, Config& config, Problems& problems) {
  const auto* text = node.as_string();
  const std::string baseline = text ? unshifted(text->get()) : std::string();
  if (text == nullptr || baseline.empty() || contains_control(baseline)) {
    problems.add(node.source(),
                 "baseline must be \"tour\", \"scratch\", \"ninety\" or the path of a putting "
                 "table, found " +
                     (text ? std::string(baseline.empty() ? "an empty text" : "control characters")
                           : std::string(kind_of(node))));
    return;
  }
  config.baseline = baseline;
}

void read_root(const toml::table& root, Config& config, Problems& problems) {
  for (const auto& [key, node] : root) {
    const std::string_view name = key.str();
    if (name == "golfer") {
      if (auto text = cp437_name(node, "golfer", problems)) config.golfer = *text;
    } else if (name == "paper") {
      read_paper(node, config, problems);
    } else if (name == "printer") {
      read_printer(node, config, problems);
    } else if (name == "details") {
      read_details(node, config, problems);
    } else if (name == "baseline") {
      read_baseline(node, config, problems);
    } else if (name == "course") {
      std::vector<CourseDefinition> definitions = courses(node, problems);
      if (!definitions.empty()) {
        config.courses = make_course_table(definitions);
        config.courses_configured = true;
      }
    } else {
      unknown_key(key, "", "golfer, paper, printer, details, baseline, course", problems);
    }
  }
}

// A place in the text as a line and a column of characters, moved forward as the text is
// read, so that naming any number of places takes one pass over the text.
class TextPlace {
 public:
  void pass(std::string_view bytes) {
    for (const char ch : bytes) {
      const auto byte = static_cast<unsigned char>(ch);
      if (byte == '\n') {
        ++line_;
        column_ = 1;
      } else if ((byte & 0xC0) != 0x80) {
        ++column_;
      }
    }
  }
  long line() const { return line_; }
  long column() const { return column_; }

 private:
  long line_ = 1;
  long column_ = 1;
};

// Characters of the plane-15 private-use range that the shift uses cannot be told apart
// from shifted ones; they are not characters a golfer's file holds.
void refuse_shift_range(std::string_view text, Problems& problems) {
  TextPlace place;
  for (std::size_t at = 0; at < text.size();) {
    char32_t ch = 0;
    const std::size_t used = utf8_decode(text.substr(at), ch, Utf8Check::Strict);
    if (used != 0 && is_shifted(ch))
      problems.add(place.line(), place.column(),
                   "the private-use character " + unicode_label(ch) + " is not allowed");
    const std::size_t step = used == 0 ? 1 : used;
    place.pass(text.substr(at, step));
    at += step;
  }
}

// ---- nesting ------------------------------------------------------------------------
// toml++ builds and frees nested tables by recursion, so a file nested hundreds of thousands
// of levels deep ([a.a.a...] or a.a.a... = 1) overflows the stack. Before parsing, the depth
// of every key is measured: the parts of the table header it stands under, its own dotted
// parts, and the lists and inline tables around it. A zelko.toml needs three levels (the
// list of [[course]] tables, a table, its key); texts and comments are passed over.
constexpr int kMostNesting = 100;

class NestingCheck {
 public:
  explicit NestingCheck(std::string_view text) : text_(text) {}

  // Reports the place where the nesting first goes deeper than kMostNesting, if it does.
  void run(Problems& problems) {
    while (at_ < text_.size() && !too_deep_) step();
    if (too_deep_)
      problems.add(too_deep_line_, too_deep_column_,
                   "tables, dotted keys and lists are nested more than " +
                       std::to_string(kMostNesting) + " levels deep here; zelko.toml needs 3");
  }

 private:
  enum class Reading { StatementStart, Header, Key, Value, RestOfLine };
  struct Open {
    char bracket;  // '[' a list, '{' an inline table
    int depth;     // the depth of the key or value it is
  };

  void step() {
    const char ch = text_[at_];
    if (ch == '#') {
      while (at_ < text_.size() && text_[at_] != '\n') advance(1);
    } else if (ch == '"' || ch == '\'') {
      if (reading_ == Reading::StatementStart) start_key(header_depth_);
      skip_text(ch);
    } else if (ch == '\n') {
      if (open_.empty()) reading_ = Reading::StatementStart;
      advance(1);
    } else if (ch == ' ' || ch == '\t' || ch == '\r') {
      advance(1);
    } else {
      take(ch);
      if (!too_deep_) advance(1);
    }
  }

  void take(char ch) {
    switch (reading_) {
      case Reading::StatementStart:
        if (ch == '[') {
          reading_ = Reading::Header;
          header_dots_ = 0;
          table_list_ = at_ + 1 < text_.size() && text_[at_ + 1] == '[';
          reach(header_level());
        } else {
          start_key(header_depth_);
          take(ch);
        }
        return;
      case Reading::Header:
        if (ch == '.') {
          ++header_dots_;
          reach(header_level());
        } else if (ch == ']') {
          header_depth_ = header_level();
          reading_ = Reading::RestOfLine;
        }
        return;
      case Reading::Key:
        if (ch == '.') {
          ++key_dots_;
          reach(key_level());
        } else if (ch == '=') {
          value_depth_ = key_level();
          reading_ = Reading::Value;
        } else if (ch == '}') {
          close();
        }
        return;
      case Reading::Value:
        take_in_value(ch);
        return;
      case Reading::RestOfLine:
        return;
    }
  }

  void take_in_value(char ch) {
    if (ch == '[') {
      open_.push_back({'[', value_depth_});
      reach(++value_depth_);
    } else if (ch == '{') {
      open_.push_back({'{', value_depth_});
      start_key(value_depth_);
    } else if (ch == ',' && !open_.empty()) {
      if (open_.back().bracket == '{')
        start_key(open_.back().depth);
      else
        value_depth_ = open_.back().depth + 1;
    } else if (ch == ']' || ch == '}') {
      close();
    }
  }

  void close() {
    if (!open_.empty()) open_.pop_back();
    reading_ = open_.empty() ? Reading::RestOfLine : Reading::Value;
    if (!open_.empty() && open_.back().bracket == '[') value_depth_ = open_.back().depth + 1;
  }

  void start_key(int base) {
    reading_ = Reading::Key;
    key_base_ = base;
    key_dots_ = 0;
    reach(key_level());
  }

  int header_level() const { return 1 + header_dots_ + (table_list_ ? 1 : 0); }
  int key_level() const { return key_base_ + 1 + key_dots_; }

  void reach(int depth) {
    if (depth <= kMostNesting || too_deep_) return;
    too_deep_ = true;
    too_deep_line_ = place_.line();
    too_deep_column_ = place_.column();
  }

  // Passes over a text in quotes ("...", '...', or either tripled over several lines).
  void skip_text(char quote) {
    const bool tripled = text_.substr(at_, 3) == std::string(3, quote);
    advance(tripled ? 3 : 1);
    while (at_ < text_.size()) {
      const char ch = text_[at_];
      if (ch == '\\' && quote == '"') {
        advance(std::min<std::size_t>(2, text_.size() - at_));
      } else if (tripled && text_.substr(at_, 3) == std::string(3, quote)) {
        advance(3);
        // up to two quotes of the text itself may stand before the closing three
        for (int extra = 0; extra < 2 && at_ < text_.size() && text_[at_] == quote; ++extra)
          advance(1);
        return;
      } else if (!tripled && (ch == quote || ch == '\n')) {
        if (ch == quote) advance(1);
        return;
      } else {
        advance(1);
      }
    }
  }

  void advance(std::size_t count) {
    place_.pass(text_.substr(at_, count));
    at_ += count;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  TextPlace place_;
  Reading reading_ = Reading::StatementStart;
  int header_depth_ = 0;  // the depth of the table that the last header opened
  int header_dots_ = 0;
  bool table_list_ = false;  // the header is [[...]]
  int key_base_ = 0;
  int key_dots_ = 0;
  int value_depth_ = 0;
  std::vector<Open> open_;
  bool too_deep_ = false;
  long too_deep_line_ = 0;
  long too_deep_column_ = 0;
};

}  // namespace

Config parse_config(std::string_view text) {
  Problems problems;
  refuse_shift_range(text, problems);
  if (problems.empty()) NestingCheck(text).run(problems);
  if (!problems.empty()) problems.raise();
  toml::table root;
  try {
    root = toml::parse(shifted_for_toml(text), kConfigFileName);
  } catch (const toml::parse_error& error) {
    problems.add(error.source(), "TOML syntax: " + unshifted(error.description()));
    problems.raise();
  }
  Config config;
  read_root(root, config, problems);
  if (!problems.empty()) problems.raise();
  return config;
}

}  // namespace zelko
