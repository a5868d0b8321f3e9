#include "web/dashboard.h"

#include <algorithm>
#include <new>
#include <nlohmann/json.hpp>

#include "data/config.h"
#include "data/cp437.h"
#include "data/data_file_error.h"
#include "data/failure.h"
#include "report/course_report.h"
#include "report/handicap_report.h"
#include "report/rounds_report.h"
#include "report/scorecard_report.h"
#include "report/season_report.h"
#include "web/access.h"
#include "web/figures.h"
#include "web/file_stamp.h"
#include "web/filter.h"
#include "web/html.h"
#include "web/http_error.h"
#include "web/page_parts.h"
#include "web/pages.h"
#include "web/stylesheet.h"

namespace zelko::web {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kJson = "application/json; charset=utf-8";

enum class Page {
  Season,
  Rounds,
  Scorecard,
  Handicap,
  Course,
  ApiStats,
  ApiHandicap,
  ApiRounds,
  ApiScorecard,
  ApiCourse,
  Style,
  Icon
};

struct Route {
  Page page = Page::Season;
  std::string year;  // of a scorecard
  long number = 0;   // a scorecard's round, a course's number
};

bool is_json(Page page) {
  return page == Page::ApiStats || page == Page::ApiHandicap || page == Page::ApiRounds ||
         page == Page::ApiScorecard || page == Page::ApiCourse;
}

bool is_course(Page page) {
  return page == Page::Course || page == Page::ApiCourse;
}

// A number of one to `digits` digits.
std::optional<long> number_in(std::string_view text, std::size_t digits) {
  if (text.empty() || text.size() > digits ||
      text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  return std::stol(std::string(text));
}

std::optional<Route> route_of(std::string_view path) {
  static const struct {
    std::string_view path;
    Page page;
  } kFixed[] = {{"/", Page::Season},
                {"/rounds", Page::Rounds},
                {"/handicap", Page::Handicap},
                {"/api/stats", Page::ApiStats},
                {"/api/handicap", Page::ApiHandicap},
                {"/api/rounds", Page::ApiRounds},
                {"/style.css", Page::Style},
                {"/favicon.svg", Page::Icon},
                {"/favicon.ico", Page::Icon}};
  for (const auto& fixed : kFixed)
    if (path == fixed.path) return Route{fixed.page, {}, 0};
  // A scorecard's and a course's document: the path of its page after "/api".
  if (path.substr(0, 5) == "/api/") {
    std::optional<Route> route = route_of(path.substr(4));
    if (!route || (route->page != Page::Scorecard && route->page != Page::Course))
      return std::nullopt;
    route->page = route->page == Page::Scorecard ? Page::ApiScorecard : Page::ApiCourse;
    return route;
  }
  if (path.substr(0, 8) == "/course/") {
    if (const std::optional<long> number = number_in(path.substr(8), 2))
      return Route{Page::Course, {}, *number};
    return std::nullopt;
  }
  if (path.substr(0, 7) == "/round/" && path.size() > 12 && path[11] == '/') {
    const std::string_view year = path.substr(7, 4);
    const std::optional<long> number = number_in(path.substr(12), 5);
    if (number_in(year, 4) && number) return Route{Page::Scorecard, std::string(year), *number};
  }
  return std::nullopt;
}

// The one place where a failure of the data folder's files becomes an HTTP status.
int status_of(const DataFileError& error) {
  switch (error.fault()) {
    case FileFault::Missing:
    case FileFault::NoSuchRecord:
      return 404;
    case FileFault::Locked:
      return 503;
    case FileFault::NotRegularFile:
    case FileFault::BadContent:
    case FileFault::RecordLimit:
    case FileFault::System:
      return 500;
  }
  return 500;
}

Response page_answer(int status, const char* content_type, std::string body) {
  Response response;
  response.status = status;
  response.content_type = content_type;
  response.body = std::move(body);
  response.set_header("Cache-Control", status == 200 ? "no-cache" : "no-store");
  return response;
}

Response bare_answer(int status, std::string_view title, std::string_view text) {
  return page_answer(status, kHtml, bare_page(title, text));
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

std::string stamp_version(Page page) {
  return std::string("zelko " ZELKO_VERSION " page ") + std::to_string(static_cast<int>(page));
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

Response static_answer(const Route& route, const Request& request) {
  const bool style = route.page == Page::Style;
  const std::string_view body = style ? stylesheet() : icon_svg();
  const FileStamp stamp = stamp_of({}, stamp_version(route.page) + std::string(body));
  if (names_tag(request.header("If-None-Match"), stamp.etag)) return not_modified(stamp);
  return stamped(
      page_answer(200, style ? "text/css; charset=utf-8" : "image/svg+xml", std::string(body)),
      {stamp.etag, {}});
}

std::size_t page_number(const Request& request) {
  const std::string* page = request.parameter("page");
  const std::optional<long> number = page ? number_in(*page, 6) : std::nullopt;
  return number && *number > 0 ? static_cast<std::size_t>(*number) : 1;
}

class Answerer {
 public:
  Answerer(const DashboardSettings& settings, const Request& request)
      : settings_(settings), request_(request) {}

  Response answer(const Route& route) {
    context_.path = request_.path;
    try {
      return page(route);
    } catch (const HttpError& error) {
      return problem(route, error.status(), "This page cannot be shown:", {error.what()});
    } catch (const ConfigError& error) {
      context_.config.reset();
      context_.choices.reset();
      return problem(route, 500, "The folder's zelko.toml cannot be used:", error.lines());
    } catch (const DataFileError& error) {
      const bool no_such_page = error.fault() == FileFault::NoSuchRecord;
      return problem(
          route, status_of(error),
          no_such_page ? "This page cannot be shown:" : "The data cannot be read:", {error.what()});
    } catch (const Failure& failure) {
      return problem(route, 500, "The data cannot be read:", {failure.what()});
    } catch (const std::bad_alloc&) {
      return problem(route, 503, "This page cannot be shown:", {"out of memory"});
    } catch (const std::exception& error) {
      return problem(route, 500, "This page cannot be shown:",
                     {std::string("unexpected failure: ") + error.what()});
    }
  }

 private:
  const fs::path& folder() const { return settings_.folder; }

  Response page(const Route& route) {
    const report::LoadedFolder& loaded = loaded_.emplace(folder());
    const Config& config = context_.config.emplace(loaded.config());
    context_.choices.emplace(choices_of(folder(), config));
    context_.filter = filter_of(request_, config.courses.course_count());
    if (is_course(route.page)) {
      if (!config.courses.has_course(static_cast<int>(route.number)))
        throw HttpError(404, "there is no course " + std::to_string(route.number) +
                                 "; the courses are numbered 1 to " +
                                 std::to_string(config.courses.course_count()));
      const std::string* chosen = request_.parameter("course");
      if (chosen && route.page == Page::Course) return course_choice(*chosen);
      context_.filter.course = static_cast<int>(route.number);
    }
    std::string body = is_json(route.page) ? document(route) : html(route, config);
    // The stamp of the files the loader opened for this answer, each as it was before it was
    // read, so that an answer is never older than its stamp says.
    const FileStamp stamp = stamp_of_opened(loaded.opened(), stamp_version(route.page));
    if (names_tag(request_.header("If-None-Match"), stamp.etag)) return not_modified(stamp);
    return stamped(page_answer(200, is_json(route.page) ? kJson : kHtml, std::move(body)), stamp);
  }

  // The filter bar of a course page chose another course: that course's page, or the season
  // of every course.
  Response course_choice(const std::string& chosen) {
    Filter filter = context_.filter;
    filter.course = 0;
    Response response;
    response.status = 303;
    const std::string query = query_string(filter_fields(filter));
    response.set_header("Location", chosen.empty() ? "/" + query : "/course/" + chosen + query);
    response.set_header("Cache-Control", "no-store");
    return response;
  }

  std::vector<std::string> chosen() const {
    return chosen_years(folder(), year_choice(context_.filter));
  }

  // The documents of zelko stats --json, zelko handicap --json and zelko export --format
  // json, for the filter's years and course, and those of a scorecard and a course.
  std::string document(const Route& route) const {
    switch (route.page) {
      case Page::ApiScorecard:
        return report::to_json(report::build_scorecard(*loaded_, route.year, route.number));
      case Page::ApiCourse:
        return report::to_json(
            report::build_course_report(*loaded_, chosen(), context_.filter.course));
      case Page::ApiStats:
        return report::to_json(report::build_season_report(*loaded_, chosen(), chosen_course()));
      case Page::ApiHandicap:
        return report::to_json(report::build_handicap_report(*loaded_));
      default:
        return report::to_json(
            report::build_rounds_report(*loaded_, chosen(), {.course = chosen_course()}));
    }
  }

  std::optional<int> chosen_course() const {
    if (context_.filter.course == 0) return std::nullopt;
    return context_.filter.course;
  }

  std::string html(const Route& route, const Config& config) const {
    const Filter& filter = context_.filter;
    switch (route.page) {
      case Page::Season: {
        const std::vector<std::string> years = chosen();
        const SeasonWithIndex figures = season_with_index(*loaded_, years, chosen_course());
        return season_page(frame_of(context_, choice_title("Season", filter, years, config)),
                           figures.season, {figures.index_tenths, figures.index_problem});
      }
      case Page::Rounds: {
        const std::vector<std::string> years = chosen();
        return rounds_page(
            frame_of(context_, choice_title("Rounds", filter, years, config)),
            report::build_rounds_report(*loaded_, years, {.course = chosen_course()}),
            page_number(request_));
      }
      case Page::Scorecard: {
        const report::ScorecardReport card =
            report::build_scorecard(*loaded_, route.year, route.number);
        Frame frame =
            frame_of(context_, "Round " + std::to_string(route.number) + " of " + route.year);
        frame.filter_action = "/rounds";  // one round obeys no filter: the list does
        return scorecard_page(frame, card);
      }
      case Page::Handicap: {
        Frame frame = frame_of(context_, "Handicap");
        frame.filter_action = "/";  // the estimate is of every year and course; the season is not
        return handicap_page(frame, report::build_handicap_report(*loaded_));
      }
      case Page::Course: {
        const std::vector<std::string> years = chosen();
        const std::string title = course_name(config, filter.course) + ", " +
                                  (filter.every_year() ? "every year" : years_text(years));
        return course_page(frame_of(context_, title),
                           report::build_course_report(*loaded_, years, filter.course));
      }
      default:
        throw HttpError(404, "no such page");
    }
  }

  Response problem(const Route& route, int status, const std::string& lead,
                   const std::vector<std::string>& messages) const {
    if (is_json(route.page)) {
      nlohmann::ordered_json json;
      json["status"] = status;
      json["error"] = messages;
      return page_answer(status, kJson, report::json_dump(json, 2) + "\n");
    }
    std::vector<std::string> lines = messages;
    lines.push_back("(in the data folder " + fs::absolute(folder()).lexically_normal().string() +
                    ")");
    return page_answer(status, kHtml,
                       problem_page(frame_of(context_, "Cannot show this page"), lead, lines));
  }

  const DashboardSettings& settings_;
  const Request& request_;
  Context context_;
  std::optional<report::LoadedFolder> loaded_;  // the folder as this answer reads it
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
  const std::string content = "<p>There is no page " + escape_html(request.path) +
                              " here.</p>\n<p><a href=\"/\">Back to the season</a></p>\n";
  return page_answer(404, kHtml, html_page(frame, content));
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

}  // namespace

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
    if (request.method != "GET" && request.method != "HEAD") {
      Response response = bare_answer(405, "Method not allowed", "This site is read-only.");
      response.set_header("Allow", "GET, HEAD");
      return response;
    }
    const std::optional<Route> route = route_of(request.path);
    if (!route) return not_found(settings_, request);
    if (route->page == Page::Style || route->page == Page::Icon)
      return static_answer(*route, request);
    return Answerer(settings_, request).answer(*route);
  } catch (...) {
    // Nothing below throws but an allocation: the least answer there is.
    Response response;
    response.status = 503;
    return response;
  }
}

}  // namespace zelko::web
