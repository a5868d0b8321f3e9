#include "web/dashboard.h"

#include <algorithm>
#include <new>
#include <nlohmann/json.hpp>
#include <variant>

#include "base/failure.h"
#include "data/config.h"
#include "data/cp437.h"
#include "data/data_file_error.h"
#include "report/course_report.h"
#include "report/handicap_report.h"
#include "report/progress.h"
#include "report/rounds_report.h"
#include "report/scorecard_report.h"
#include "report/season_net.h"
#include "report/season_report.h"
#include "web/access.h"
#include "web/entry_script.h"
#include "web/fault_status.h"
#include "web/figures.h"
#include "web/file_stamp.h"
#include "web/filter.h"
#include "web/html.h"
#include "web/http_error.h"
#include "web/page_parts.h"
#include "web/pages.h"
#include "web/round_change.h"
#include "web/round_entry.h"
#include "web/stylesheet.h"

namespace zelko::web {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kJson = "application/json; charset=utf-8";

// A number of one to `digits` digits.
std::optional<long> number_in(std::string_view text, std::size_t digits) {
  if (text.empty() || text.size() > digits ||
      text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  return std::stol(std::string(text));
}

// What a path's pattern picked out: a scorecard's year and round, a course's number.
struct Route {
  std::string year;
  long number = 0;
};

// Whether the path has the pattern's shape, its parts filled in when it does. A pattern is
// literal but for whole segments "{year}" (four digits), "{round}" (one to five digits) and
// "{course}" (one or two).
std::optional<Route> match(std::string_view pattern, std::string_view path) {
  Route route;
  while (!pattern.empty() || !path.empty()) {
    if (pattern.empty() || path.empty() || pattern.front() != '/' || path.front() != '/')
      return std::nullopt;
    pattern.remove_prefix(1);
    path.remove_prefix(1);
    const std::string_view part = pattern.substr(0, pattern.find('/'));
    const std::string_view given = path.substr(0, path.find('/'));
    pattern.remove_prefix(part.size());
    path.remove_prefix(given.size());
    if (part == "{year}") {
      if (given.size() != 4 || !number_in(given, 4)) return std::nullopt;
      route.year = std::string(given);
    } else if (part == "{round}" || part == "{course}") {
      const std::optional<long> number = number_in(given, part == "{round}" ? 5 : 2);
      if (!number) return std::nullopt;
      route.number = *number;
    } else if (part != given) {
      return std::nullopt;
    }
  }
  return route;
}

Response page_answer(int status, const char* content_type, std::string body) {
  Response response;
  response.status = status;
  response.content_type = content_type;
  response.body = std::move(body);
  response.set_header("Cache-Control", status == 200 ? "no-cache" : "no-store");
  return response;
}

// An answer no cache keeps: a write's, or a page holding the anti-forgery token.
Response no_store(Response response) {
  std::erase_if(response.headers,
                [](const Field& field) { return same_ascii_text(field.first, "Cache-Control"); });
  response.set_header("Cache-Control", "no-store");
  return response;
}

Response bare_answer(int status, std::string_view title, std::string_view text) {
  return page_answer(status, kHtml, bare_page(title, text).str());
}

Response stamped(Response response, const FileStamp& stamp) {
  response.set_header("ETag", stamp.etag);
  if (!stamp.last_modified.empty()) response.set_header("Last-Modified", stamp.last_modified);
  return response;
}

Response not_modified(const FileStamp& stamp) {
  Response response;
  response.status = 304;
  response.set_header("Cache-Control", "no-cache");
  return stamped(std::move(response), stamp);
}

// A page as this request asks for it: not modified when the request names its tag. A page
// that is not there (an error) answers so whatever tag the request holds. The answer shares
// the kept page's text rather than copying it.
Response as_asked(const std::shared_ptr<const KeptAnswer>& kept, const Request& request) {
  const Response& page = kept->response;
  if (page.status == 200) {
    const std::string etag = page.header("ETag");
    if (names_tag(request.header("If-None-Match"), etag))
      return not_modified({etag, page.header("Last-Modified")});
  }
  Response shared;
  shared.status = page.status;
  shared.content_type = page.content_type;
  shared.headers = page.headers;
  shared.shared_body = std::shared_ptr<const std::string>(kept, &page.body);
  return shared;
}

// The tag's version: the program's, and the page's path with its query, so that two pages
// made from the same files (two rounds of a year, two pages of the rounds) differ.
std::string stamp_version(const Request& request) {
  return "zelko " ZELKO_VERSION " " + request.path + query_string(request.query);
}

// What an answer has found out so far: enough for the frame of its error page.
struct Context {
  std::optional<Config> config;
  std::optional<FilterChoices> choices;
  Filter filter;
  std::string path;
};

Frame frame_of(const Context& context, std::string title) {
  Frame frame;
  frame.title = std::move(title);
  frame.path = context.path;
  frame.filter = context.filter;
  if (context.config) frame.golfer = context.config->golfer;
  frame.choices = context.choices;
  return frame;
}

FilterChoices choices_of(const fs::path& folder, const Config& config) {
  FilterChoices choices;
  choices.years = years_in_folder(folder);
  try {
    choices.year_in_use = year_in_use(folder);
  } catch (const DataFileError&) {
    // Without a year in YEAR.CFG the bar offers the year files; a page of that year
    // shows the message.
  }
  for (int number = 1; number <= config.courses.course_count(); ++number)
    choices.courses.emplace_back(without_trailing_blanks(config.courses.name(number)));
  return choices;
}

std::string course_name(const Config& config, int course) {
  return cp437_to_utf8(without_trailing_blanks(config.courses.name(course)));
}

// "Season 1990", "Rounds of every year, Maple Hollow": the title of a page of the filter.
std::string choice_title(const std::string& what, const Filter& filter,
                         const std::vector<std::string>& years, const Config& config) {
  std::string text = what + (filter.every_year() ? " of every year" : " " + years_text(years));
  if (filter.course != 0) text += ", " + course_name(config, filter.course);
  return text;
}

std::size_t page_number(const Request& request) {
  const std::string* page = request.parameter("page");
  const std::optional<long> number = page ? number_in(*page, 6) : std::nullopt;
  return number && *number > 0 ? static_cast<std::size_t>(*number) : 1;
}

// What a page's builder is given. A course page sets the filter's course to its own.
struct PageInput {
  const DashboardSettings& settings;
  const report::LoadedFolder& folder;  // read only as far as the page needs
  const Config& config;
  const Request& request;
  const Route& route;
  Context& context;

  std::vector<std::string> chosen_years() const {
    return zelko::chosen_years(folder.path(), year_choice(context.filter));
  }
  std::optional<int> chosen_course() const {
    if (context.filter.course == 0) return std::nullopt;
    return context.filter.course;
  }
};

// A page's body, or the answer that stands in its place (a redirect).
using Built = std::variant<std::string, Response>;

// A course page of a course the folder does not have is not there.
void at_course(const PageInput& input) {
  const int course = static_cast<int>(input.route.number);
  if (!input.config.courses.has_course(course))
    throw HttpError(404, "There is no course " + std::to_string(course) +
                             "; the courses are numbered 1 to " +
                             std::to_string(input.config.courses.course_count()) + ".");
  input.context.filter.course = course;
}

// The filter bar of a course page chose another course: that course's page, or the season
// of every course.
Response course_choice(Filter filter, const std::string& chosen) {
  filter.course = 0;
  Response response;
  response.status = 303;
  const std::string query = query_string(filter_fields(filter));
  response.set_header("Location", chosen.empty() ? "/" + query : "/course/" + chosen + query);
  response.set_header("Cache-Control", "no-store");
  return response;
}

// Each season of the folder in figures, at the filter's course; the index at each season's
// end and the net scores from the estimate of every year. A year file that cannot be read is
// left out here (a page of that year says why).
std::vector<report::YearFigures> years_figures(const PageInput& input,
                                               const EveryYearEstimate& every_year) {
  std::vector<report::YearFigures> years;
  for (const std::string& year : input.folder.years()) {
    try {
      years.push_back(report::year_figures(
          report::build_season_report(input.folder, {year}, input.chosen_course()),
          every_year.handicap()));
    } catch (const DataFileError&) {
      continue;
    }
  }
  return years;
}

Built season_html(const PageInput& input) {
  const std::vector<std::string> years = input.chosen_years();
  const EveryYearEstimate every_year = every_year_estimate(input.folder);
  const SeasonWithIndex figures =
      season_with_index(input.folder, years, input.chosen_course(), every_year);
  return season_page(frame_of(input.context,
                              choice_title("Season", input.context.filter, years, input.config)),
                     figures.season, {figures.index_tenths, figures.index_problem},
                     figures.handicap, years_figures(input, every_year))
      .str();
}

// zelko stats over each year of the folder in turn, side by side.
Built years_json(const PageInput& input) {
  return report::json_text([&](const report::JsonSink& sink) {
    report::to_json(years_figures(input, every_year_estimate(input.folder)), sink);
  });
}

// The order the rounds list is asked for: ?sort=COLUMN&order=up|down; the newest first
// when not asked, or asked for a column there is not.
RoundsOrder rounds_order(const Request& request) {
  RoundsOrder order;
  const std::string* sort = request.parameter("sort");
  const std::optional<report::RoundColumn> column =
      sort ? report::round_column_named(*sort) : std::nullopt;
  if (!column) return order;
  order.column = *column;
  const std::string* direction = request.parameter("order");
  order.descending = direction ? *direction == "down" : *column == report::RoundColumn::Date;
  return order;
}

// The rounds with their differentials, which the estimate of every year gives.
Built rounds_html(const PageInput& input) {
  const std::vector<std::string> years = input.chosen_years();
  const report::SeasonReport season =
      report::build_season_report(input.folder, years, input.chosen_course());
  const EveryYearEstimate every_year = every_year_estimate(input.folder);
  std::vector<report::RoundLine> lines = report::round_lines(season, every_year.estimate());
  const RoundsOrder order = rounds_order(input.request);
  report::sort_round_lines(lines, order.column, order.descending);
  return rounds_page(frame_of(input.context,
                              choice_title("Rounds", input.context.filter, years, input.config)),
                     lines, order, page_number(input.request))
      .str();
}

// The round the path names, or the golfer's words for why there is none: a record beyond
// the year file's, or one that never held a round, is no round of that year.
report::ScorecardReport scorecard_of(const PageInput& input) {
  const Route& route = input.route;
  try {
    return report::build_scorecard(input.folder, route.year, route.number);
  } catch (const DataFileError& error) {
    if (error.fault() != FileFault::NoSuchRecord) throw;
    const auto rounds = static_cast<long long>(input.folder.year(route.year).records.size());
    throw HttpError(404, "There is no round " + std::to_string(route.number) + " in " + route.year +
                             "; the year has " + count_text(rounds, "round") + ".");
  }
}

Built scorecard_html(const PageInput& input) {
  const Route& route = input.route;
  const report::ScorecardReport card = scorecard_of(input);
  Frame frame =
      frame_of(input.context, "Round " + std::to_string(route.number) + " of " + route.year);
  frame.filter_action = "/rounds";  // one round obeys no filter: the list does
  // The index in force on the round's day is the estimate's of every year.
  const EveryYearEstimate every_year = every_year_estimate(input.folder);
  std::optional<stats::NetResult> net;
  if (const report::HandicapReport* handicap = every_year.handicap())
    net = report::net_of_round(*handicap, std::stoi(route.year), static_cast<int>(route.number));
  return scorecard_page(frame, card, net).str();
}

Built handicap_html(const PageInput& input) {
  Frame frame = frame_of(input.context, "Handicap");
  frame.filter_action = "/";  // the estimate is of every year and course; the season is not
  return handicap_page(frame, report::build_handicap_report(input.folder)).str();
}

Built course_html(const PageInput& input) {
  at_course(input);
  if (const std::string* chosen = input.request.parameter("course"))
    return course_choice(input.context.filter, *chosen);
  const Filter& filter = input.context.filter;
  const std::vector<std::string> years = input.chosen_years();
  const std::string title = course_name(input.config, filter.course) + ", " +
                            (filter.every_year() ? "every year" : years_text(years));
  const report::CourseReport course =
      report::build_course_report(input.folder, years, filter.course);
  const EveryYearEstimate every_year = every_year_estimate(input.folder);
  return course_page(frame_of(input.context, title), course,
                     report::course_figures(input.folder, course, every_year.handicap(),
                                            every_year.problem))
      .str();
}

// The page holds the anti-forgery token of this run of the server: it is never kept, so
// that no cache or tag hands an old one back.
Response entry_answer(int status, const Frame& frame, const Config& config, const EntryForm& form,
                      const DashboardSettings& settings) {
  return no_store(
      page_answer(status, kHtml, entry_page(frame, config, form, settings.form_token).str()));
}

Response read_only_answer() {
  Response response = no_store(bare_answer(
      405, "Read-only", "This server is read-only: zelko serve --read-only enters no rounds."));
  response.set_header("Allow", "GET, HEAD");
  return response;
}

Frame entry_frame(Context& context) {
  context.path = "/enter";
  context.choices.reset();  // the form is its own choice of course
  return frame_of(context, "Enter a round");
}

// The round a request names in its parameters `year` and `round`, if it names one.
std::optional<Route> stored_round_of(const std::vector<Field>& fields) {
  const std::string* year = field_named(fields, "year");
  const std::string* round = field_named(fields, "round");
  if (year == nullptr && round == nullptr) return std::nullopt;
  const std::optional<long> number = round ? number_in(*round, 5) : std::nullopt;
  if (year == nullptr || year->size() != 4 || !number_in(*year, 4) || !number)
    throw HttpError(400, "a round is named by its year (four digits) and its number");
  return Route{*year, *number};
}

Built enter_html(const PageInput& input) {
  if (input.settings.read_only) return read_only_answer();
  const std::optional<Route> stored = stored_round_of(input.request.query);
  const EntryForm form = stored ? stored_entry_form(input.folder, stored->year, stored->number)
                                : new_entry_form(input.folder.path(), input.config.courses);
  return entry_answer(200, entry_frame(input.context), input.config, form, input.settings);
}

Built change_question(const PageInput& input, bool undelete) {
  if (input.settings.read_only) return read_only_answer();
  const Route& route = input.route;
  Frame frame = frame_of(input.context, undelete ? "Undelete a round" : "Delete a round");
  frame.choices.reset();
  return no_store(page_answer(200, kHtml,
                              change_question_page(frame, input.folder, route.year, route.number,
                                                   undelete, input.settings.form_token)
                                  .str()));
}

Built delete_html(const PageInput& input) {
  return change_question(input, false);
}

Built undelete_html(const PageInput& input) {
  return change_question(input, true);
}

// The documents of zelko stats --json, zelko handicap --json and zelko export --format json,
// for the filter's years and course, and those of a scorecard and a course.
Built stats_json(const PageInput& input) {
  return report::season_json(
      input.folder,
      report::build_season_report(input.folder, input.chosen_years(), input.chosen_course()),
      false);
}

Built handicap_json(const PageInput& input) {
  return report::to_json(report::build_handicap_report(input.folder));
}

Built rounds_json(const PageInput& input) {
  return report::to_json(report::build_rounds_report(
      input.folder, input.chosen_years(), {.course = input.chosen_course(), .net = true}));
}

Built scorecard_json(const PageInput& input) {
  return report::to_json(scorecard_of(input));
}

// A course's document with, after its own members, its net scores where it has them.
Built course_json(const PageInput& input) {
  at_course(input);
  const report::CourseReport course =
      report::build_course_report(input.folder, input.chosen_years(), input.context.filter.course);
  const EveryYearEstimate every_year = every_year_estimate(input.folder);
  const report::HandicapFigures figures =
      report::course_figures(input.folder, course, every_year.handicap(), every_year.problem);
  nlohmann::ordered_json more = nlohmann::ordered_json::object();
  if (figures.net) {
    more["net_scores"] = report::net_json(*figures.net, {});
    more["net_scores"].erase("courses");  // one course's document has no others
  }
  if (figures.net_problem) more["net_scores"] = {{"problem", *figures.net_problem}};
  return report::json_text(
      [&](const report::JsonSink& sink) { report::to_json(course, sink, more); });
}

// One page of the dashboard: the path's pattern (see match), what it answers with, and
// either its builder with what it reads or, for a document that never changes, that
// document.
struct PageRow {
  std::string_view pattern;
  const char* content_type = kHtml;
  Built (*build)(const PageInput&) = nullptr;
  std::string_view (*fixed)() = nullptr;
};

const PageRow kPages[] = {
    {.pattern = "/", .build = season_html},
    {.pattern = "/rounds", .build = rounds_html},
    {.pattern = "/round/{year}/{round}", .build = scorecard_html},
    {.pattern = "/handicap", .build = handicap_html},
    {.pattern = "/course/{course}", .build = course_html},
    {.pattern = "/enter", .build = enter_html},
    {.pattern = "/round/{year}/{round}/delete", .build = delete_html},
    {.pattern = "/round/{year}/{round}/undelete", .build = undelete_html},
    {.pattern = "/api/stats", .content_type = kJson, .build = stats_json},
    {.pattern = "/api/years", .content_type = kJson, .build = years_json},
    {.pattern = "/api/handicap", .content_type = kJson, .build = handicap_json},
    {.pattern = "/api/rounds", .content_type = kJson, .build = rounds_json},
    {.pattern = "/api/round/{year}/{round}", .content_type = kJson, .build = scorecard_json},
    {.pattern = "/api/course/{course}", .content_type = kJson, .build = course_json},
    {.pattern = "/style.css", .content_type = "text/css; charset=utf-8", .fixed = stylesheet},
    {.pattern = "/enter.js",
     .content_type = "text/javascript; charset=utf-8",
     .fixed = entry_script},
    {.pattern = "/favicon.svg", .content_type = "image/svg+xml", .fixed = icon_svg},
    {.pattern = "/favicon.ico", .content_type = "image/svg+xml", .fixed = icon_svg},
};

struct Found {
  const PageRow* row;
  Route route;
};

std::optional<Found> page_of(std::string_view path) {
  for (const PageRow& row : kPages)
    if (std::optional<Route> route = match(row.pattern, path)) return Found{&row, *route};
  return std::nullopt;
}

bool is_json(const PageRow& row) {
  return std::string_view(row.content_type) == kJson;
}

Response fixed_answer(const PageRow& row, const Request& request) {
  const std::string_view body = row.fixed();
  const FileStamp stamp = stamp_of({}, stamp_version(request) + std::string(body));
  if (names_tag(request.header("If-None-Match"), stamp.etag)) return not_modified(stamp);
  return stamped(page_answer(200, row.content_type, std::string(body)), {stamp.etag, {}});
}

class Answerer {
 public:
  Answerer(const DashboardSettings& settings, const FolderWatch& watch, const Request& request)
      : settings_(settings), watch_(watch), request_(request) {}

  MadeAnswer answer(const Found& found) {
    context_.path = request_.path;
    const PageRow& row = *found.row;
    try {
      return page(row, found.route);
    } catch (const HttpError& error) {
      return problem(row, error.status(), "This page cannot be shown:", {error.what()});
    } catch (const ConfigError& error) {
      context_.config.reset();
      context_.choices.reset();
      return problem(row, 500, "The folder's zelko.toml cannot be used:", error.lines());
    } catch (const DataFileError& error) {
      const FaultStatusRow& answer = fault_status_of(error);
      return problem(row, answer.status, answer.heading, {fault_message(error)});
    } catch (const Failure& failure) {
      return problem(row, 500, "The data cannot be read:", {failure.what()});
    } catch (const std::bad_alloc&) {
      return problem(row, 503, "This page cannot be shown:", {"out of memory"});
    } catch (const std::exception& error) {
      return problem(row, 500, "This page cannot be shown:",
                     {std::string("unexpected failure: ") + error.what()});
    }
  }

 private:
  const fs::path& folder() const { return settings_.folder; }

  // The whole page, whatever tag the request names: the tag is compared by the caller. A
  // page is kept when every file the loader opened for it had settled before the request
  // came, so that any later change to one of them shows in the stamp.
  MadeAnswer page(const PageRow& row, const Route& route) {
    const Moment asked = moment_now();
    const report::LoadedFolder loaded = report::load_folder(folder());
    const Config& config = context_.config.emplace(loaded.config());
    context_.choices.emplace(choices_of(folder(), config));
    context_.filter = filter_of(request_, config.courses.course_count());
    Built built = row.build({settings_, loaded, config, request_, route, context_});
    if (Response* instead = std::get_if<Response>(&built)) return unkept(std::move(*instead));
    // The stamp of the files the loader opened for this page, each as it was before it was
    // read, so that a page is never older than its stamp says.
    const FileStamp stamp = stamp_of_opened(loaded.opened(), stamp_version(request_));
    auto kept = std::make_shared<KeptAnswer>();
    kept->response =
        stamped(page_answer(200, row.content_type, std::move(std::get<std::string>(built))), stamp);
    kept->stamp = stamp.etag;
    kept->sources = loaded.opened();
    kept->watched = watch_.watch(kept->sources);
    return {std::move(kept), settled_before(loaded.opened(), asked)};
  }

  static MadeAnswer unkept(Response response) {
    auto answer = std::make_shared<KeptAnswer>();
    answer->response = std::move(response);
    return {std::move(answer), false};
  }

  MadeAnswer problem(const PageRow& row, int status, const std::string& lead,
                     const std::vector<std::string>& messages) const {
    if (is_json(row)) {
      nlohmann::ordered_json json;
      json["status"] = status;
      json["error"] = messages;
      return unkept(page_answer(status, kJson, report::json_dump(json, 2) + "\n"));
    }
    return unkept(page_answer(
        status, kHtml,
        problem_page(frame_of(context_, "Cannot show this page"), lead, messages).str()));
  }

  const DashboardSettings& settings_;
  const FolderWatch& watch_;
  const Request& request_;
  Context context_;
};

Response not_found(const DashboardSettings& settings, const Request& request) {
  Context context;
  context.path = "/";
  try {
    context.config = load_config(settings.folder);
    context.choices = choices_of(settings.folder, *context.config);
  } catch (const std::exception&) {
    // The page of an unknown path only needs a way home.
    context.config.reset();
    context.choices.reset();
  }
  Frame frame = frame_of(context, "No such page");
  const Html content = "<p>"_html + Html("There is no page " + request.path + " here.") +
                       "</p>\n<p><a href=\"/\">Back to the season</a></p>\n"_html;
  return page_answer(404, kHtml, html_page(frame, content).str());
}

// Whether a file is as it was seen: what its stamp is taken of (see stamp_of_opened) is the
// same, so its stamp would be too.
bool as_seen(const report::FileSeen& then) {
  const report::FileSeen now = report::file_seen(then.path);
  return now.present == then.present && now.size == then.size && now.inode == then.inode &&
         now.modified_seconds == then.modified_seconds &&
         now.modified_nanoseconds == then.modified_nanoseconds;
}

// Whether a kept page's stamp still holds. Its files are looked at again (a call to stat
// each, none of them read) unless the watch has told of no change since they were last
// found as they were: either way a change by any program shows in the next answer.
AnswerCache::StillHolds stamp_holds(const FolderWatch& watch) {
  return [&watch](const KeptAnswer& page) {
    // Taken before the files are looked at: a change after it moves the count on.
    const std::optional<std::uint64_t> quiet = watch.quiet();
    if (quiet && page.watched && page.checked.load() == *quiet) return true;
    if (!std::all_of(page.sources.begin(), page.sources.end(), as_seen)) return false;
    if (quiet && page.watched) page.checked.store(*quiet);
    return true;
  };
}

// A page kept under its path and query while the stamp of its files holds. Only whole pages
// are kept (never an error, a redirect or a 304).
std::shared_ptr<const KeptAnswer> kept_page(const DashboardSettings& settings,
                                            const FolderWatch& watch, AnswerCache& kept,
                                            const Found& found, const Request& request) {
  const std::string version = stamp_version(request);
  return kept.answer(version, stamp_holds(watch),
                     [&] { return Answerer(settings, watch, request).answer(found); });
}

// The same page without the token in its address, the token kept in a cookie.
Response token_taken(const Request& request) {
  std::vector<Field> query;
  for (const Field& field : request.query)
    if (field.first != kTokenParameter) query.push_back(field);
  const bool plain_path =
      request.path.find_first_not_of(
          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/._-") ==
      std::string::npos;
  Response response;
  response.status = 303;
  response.set_header("Location", (plain_path ? request.path : "/") + query_string(query));
  response.set_header("Set-Cookie", token_cookie(*request.parameter(kTokenParameter)));
  response.set_header("Cache-Control", "no-store");
  return response;
}

// A method the path does not take: every page is read-only but the entry form's, which
// takes a POST.
Response not_written_here(bool takes_post) {
  Response response = bare_answer(405, "Method not allowed", "This site is read-only.");
  response.set_header("Allow", takes_post ? "GET, HEAD, POST" : "GET, HEAD");
  return response;
}

Response write_refusal(WriteAdmission refusal) {
  switch (refusal) {
    case WriteAdmission::TooLarge:
      return bare_answer(413, "Request too large", "A round is sent in at most 16 KB.");
    case WriteAdmission::WrongContentType:
      return bare_answer(415, "Unsupported form",
                         "A round is sent as a form (application/x-www-form-urlencoded).");
    case WriteAdmission::ForeignOrigin:
      return bare_answer(403, "Another site", "This server takes rounds only from its own pages.");
    case WriteAdmission::NoFormToken:
    case WriteAdmission::Admitted:
      break;
  }
  return bare_answer(403, "Form expired",
                     "This form is not from this run of zelko serve: open the entry page again.");
}

std::string against_par_text(int against) {
  if (against == 0) return "level par";
  return (against > 0 ? "+" : "") + std::to_string(against) + " against par";
}

// What a change of a stored round says: the round as it is now, and the way back.
Response change_answer(Context& context, const DashboardSettings& settings, const Route& stored,
                       const ImportedRound& round, const Config& config) {
  const ChangedRound changed =
      change_entry(settings.folder, stored.year, stored.number, round, config.courses);
  const std::string name = "Round " + std::to_string(stored.number) + " of " + stored.year + ": " +
                           std::to_string(changed.round.total) + ", " +
                           against_par_text(changed.round.against_par);
  const std::string what =
      changed.change == 0
          ? name + ". It was already so: nothing changed."
          : name + ". Changed; the year's history keeps it as it was: zelko history --year " +
                stored.year + " " + std::to_string(stored.number) +
                " lists the change, zelko restore " + stored.year + " " +
                std::to_string(stored.number) + " " + std::to_string(changed.change) +
                " brings it back.";
  return no_store(page_answer(
      200, kHtml,
      changed_page(frame_of(context, "Round changed"), what, stored.year, stored.number).str()));
}

// A POST of a deletion or an undeletion, asked first by its page.
Response deletion_save(const DashboardSettings& settings, const Route& route, bool undelete) {
  Context context;
  try {
    const Config& config = context.config.emplace(load_config(settings.folder));
    const long change =
        delete_or_undelete(settings.folder, route.year, route.number, undelete, config.courses);
    const std::string round = "Round " + std::to_string(route.number) + " of " + route.year;
    const std::string what =
        undelete
            ? round + " is back (change " + std::to_string(change) + " of the year's history)."
            : round + " is deleted (change " + std::to_string(change) +
                  " of the year's history). Its page offers Undelete, and zelko undelete " +
                  std::to_string(route.number) + " --year " + route.year + " brings it back too.";
    return no_store(
        page_answer(200, kHtml,
                    changed_page(frame_of(context, undelete ? "Round undeleted" : "Round deleted"),
                                 what, route.year, route.number)
                        .str()));
  } catch (const HttpError& error) {
    return no_store(page_answer(
        error.status(), kHtml,
        problem_page(frame_of(context, "Nothing changed"), "Nothing changed:", {error.what()})
            .str()));
  } catch (const DataFileError& error) {
    const bool locked = error.fault() == FileFault::Locked;
    const std::string why = locked ? "the keeper is open on " + year_file_name(route.year) +
                                         "; leave its round entry, then try again"
                                   : error.what();
    return no_store(page_answer(
        locked ? 503 : fault_status_of(error).status, kHtml,
        problem_page(frame_of(context, "Nothing changed"), "Nothing changed:", {why}).str()));
  } catch (const std::exception& error) {
    return no_store(page_answer(
        500, kHtml,
        problem_page(frame_of(context, "Nothing changed"), "Nothing changed:", {error.what()})
            .str()));
  }
}

// A POST of the entry form: the round checked, then saved; every answer but the saved one
// shows the form again with the values sent, so that nothing typed is lost.
Response entry_save(const DashboardSettings& settings, const std::vector<Field>& fields) {
  Context context;
  try {
    const Config& config = context.config.emplace(load_config(settings.folder));
    const Frame frame = entry_frame(context);
    EntryForm form{fields, {}, {}};
    const EntryCheck check = check_entry(fields, config.courses);
    if (!check.round) {
      form.problems = check.problems;
      return entry_answer(422, frame, config, form, settings);
    }
    try {
      if (const std::optional<Route> stored = stored_round_of(fields))
        return change_answer(context, settings, *stored, *check.round, config);
      const SavedRound saved = save_entry(settings.folder, *check.round, config.courses);
      return no_store(page_answer(saved.already_saved ? 200 : 201, kHtml,
                                  saved_page(frame_of(context, "Round saved"), saved).str()));
    } catch (const DataFileError& error) {
      const bool locked = error.fault() == FileFault::Locked;
      form.notice = locked ? "The keeper is open on " + year_file_name(check.round->year) +
                                 ": the round was not saved. Leave the keeper's round entry, "
                                 "then save again."
                           : std::string("The round was not saved: ") + error.what();
      return entry_answer(locked ? 503 : fault_status_of(error).status, frame, config, form,
                          settings);
    } catch (const HttpError& error) {
      form.problems = {error.what()};
      return entry_answer(error.status(), frame, config, form, settings);
    }
  } catch (const ConfigError& error) {
    const std::vector<std::string>& lines = error.lines();
    return no_store(page_answer(500, kHtml,
                                problem_page(frame_of(context, "Cannot save"),
                                             "The folder's zelko.toml cannot be used:", lines)
                                    .str()));
  } catch (const std::exception& error) {
    return no_store(page_answer(
        500, kHtml,
        problem_page(frame_of(context, "Cannot save"), "The round was not saved:", {error.what()})
            .str()));
  }
}

}  // namespace

Dashboard::Dashboard(DashboardSettings settings)
    : settings_(std::move(settings)), watch_(settings_.folder), kept_(settings_.kept) {
  if (settings_.form_token.empty()) settings_.form_token = make_token();
}

Response Dashboard::write_answer(const Request& request) const {
  if (settings_.read_only) return read_only_answer();
  const std::optional<Route> deletion = match("/round/{year}/{round}/delete", request.path);
  const std::optional<Route> undeletion = match("/round/{year}/{round}/undelete", request.path);
  if (request.path != "/enter" && !deletion && !undeletion)
    return no_store(not_written_here(false));
  const std::vector<Field> fields = form_fields(request.body);
  const WriteAdmission admitted =
      write_admission(request, fields, settings_.served_hosts, settings_.form_token);
  if (admitted != WriteAdmission::Admitted) return no_store(write_refusal(admitted));
  if (deletion) return deletion_save(settings_, *deletion, false);
  if (undeletion) return deletion_save(settings_, *undeletion, true);
  return entry_save(settings_, fields);
}

std::vector<Field> Dashboard::every_answer_headers() {
  return {{"Content-Security-Policy", "default-src 'self'"},
          {"X-Content-Type-Options", "nosniff"},
          {"Referrer-Policy", "no-referrer"}};
}

Response Dashboard::refusal(int status) {
  const std::string title = status == 431 ? "Request too large" : "Bad request";
  return bare_answer(
      status, title,
      "This request cannot be answered (HTTP status " + std::to_string(status) + ").");
}

std::optional<Response> Dashboard::kept_answer(const Request& request) const {
  try {
    if ((request.method != "GET" && request.method != "HEAD") ||
        admission(request, settings_.served_hosts, settings_.token) != Admission::Admitted)
      return std::nullopt;
    const std::optional<Found> found = page_of(request.path);
    if (!found || found->row->fixed) return std::nullopt;
    const std::string version = stamp_version(request);
    const std::shared_ptr<const KeptAnswer> page = kept_.kept(version, stamp_holds(watch_));
    if (!page) return std::nullopt;
    return as_asked(page, request);
  } catch (...) {
    // answer() says what went wrong.
    return std::nullopt;
  }
}

Response Dashboard::answer(const Request& request) const {
  try {
    switch (admission(request, settings_.served_hosts, settings_.token)) {
      case Admission::WrongHost:
        return bare_answer(421, "Wrong address",
                           "This server answers only to the address zelko serve printed.");
      case Admission::NoToken:
        return bare_answer(403, "Token needed",
                           "Open the address zelko serve printed, with its token.");
      case Admission::TokenInQuery:
        return token_taken(request);
      case Admission::Admitted:
        break;
    }
    if (request.method == "POST") return write_answer(request);
    if (request.method != "GET" && request.method != "HEAD")
      return not_written_here(!settings_.read_only &&
                              (request.path == "/enter" || request.path.ends_with("delete")));
    const std::optional<Found> found = page_of(request.path);
    if (!found) return not_found(settings_, request);
    if (found->row->fixed) return fixed_answer(*found->row, request);
    return as_asked(kept_page(settings_, watch_, kept_, *found, request), request);
  } catch (...) {
    // Nothing below throws but an allocation: the least answer there is.
    Response response;
    response.status = 503;
    return response;
  }
}

}  // namespace zelko::web
