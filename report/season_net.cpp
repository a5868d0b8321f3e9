/*
 * Joins the handicap report with the rounds of a season or a course to give net scores, and sets
 * the season's detail figures against golfers of each handicap. season_json starts the work:
 * handicap_figures builds the handicap report, net_of_rounds picks the wanted rounds out of it,
 * and the results go as extra members to the season's own to_json. A year file that cannot be read
 * while the handicap report is built becomes a problem text, so the season is still written.
 */
#include "report/season_net.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "data/cp437.h"
#include "data/data_file_error.h"
#include "report/handicap_report.h"

namespace zelko::report {
namespace {

// The years as numbers, so that each of many rounds is compared without making a text of it.
std::vector<int> year_numbers(const std::vector<std::string>& years) {
  std::vector<int> numbers;
  numbers.reserve(years.size());
  // std::stoi throws on a name that does not start with a number, so the years must be numeric.
  for (const std::string& year : years) numbers.push_back(std::stoi(year));
  return numbers;
}

// The net scores of the rounds of the years, at one course or at every course of `courses`,
// each with the index in force before it.
SeasonNet net_of_rounds(const HandicapReport& handicap,
                        const std::vector<stats::RatedCourse>& courses,
                        const std::vector<std::string>& years, const stats::RatedCourse* at) {
  // Worked out over all rounds of the report before any is filtered out, because indexes[i]
  // belongs to handicap.rounds[i]. Dropping the other years first would break that pairing and
  // take away the rounds the index rests on.
  const std::vector<std::optional<int>> indexes =
      stats::indexes_before(handicap.rounds, handicap.estimate);
  const std::vector<int> chosen = year_numbers(years);
  SeasonNet net;
  // One total for each course, even one without rounds, so that net_json can index it by the
  // course's position.
  net.by_course.resize(courses.size());
  for (std::size_t i = 0; i < handicap.rounds.size(); ++i) {
    const stats::PlayedRound& round = handicap.rounds[i];
    if (std::find(chosen.begin(), chosen.end(), round.year) == chosen.end()) continue;
    if (at && !stats::played_at(round, *at)) continue;
    // Has to point into `courses` itself: its distance from the start of that vector is the slot
    // in by_course. The third course, for example, gives 2.
    const stats::RatedCourse* course = stats::course_played(courses, round);
    // A round at none of the courses is passed over without being counted as missing; `missing`
    // holds only rounds at a known course that got no net score.
    if (!course) continue;
    const stats::NetResult result = stats::net_round_played(round, *course, indexes[i]);
    // The result holds either a round or the reason there is none, so `missing` is read only when
    // `round` is empty.
    if (!result.round) {
      ++net.missing[*result.missing];
      continue;
    }
    net.all.add(*result.round);
    // Nine-hole rounds count in the overall totals only; a course's average would otherwise mix
    // scores over 9 and 18 holes.
    if (!result.round->nine_holes)
      net.by_course[static_cast<std::size_t>(course - courses.data())].add(*result.round);
  }
  return net;
}

// Turns tenths into a decimal number: 123 gives 12.3, and no value gives null.
nlohmann::ordered_json tenths_json(const std::optional<int>& tenths) {
  return tenths ? nlohmann::ordered_json(*tenths / 10.0) : nullptr;
}

nlohmann::ordered_json totals_json(const stats::NetTotals& totals) {
  return {{"rounds", totals.rounds},
          {"average_net", tenths_json(totals.average_net_tenths())},
          {"average_points", tenths_json(totals.average_points_tenths())}};
}

nlohmann::ordered_json plays_like_json(const HandicapFigures& figures) {
  nlohmann::ordered_json json;
  json["index"] = tenths_json(figures.index_tenths);
  json["figures"] = nlohmann::ordered_json::array();
  // Values are rounded to two decimals and handicaps to one: 1.834 is written as 1.83 and 14.26 as
  // 14.3.
  for (const stats::PlaysLike& like : figures.plays_like.figures)
    json["figures"].push_back({{"figure", stats::game_figure_name(like.figure)},
                               {"value", std::round(like.value * 100.0) / 100.0},
                               {"plays_like", std::round(like.handicap * 10.0) / 10.0},
                               {"better_than_table", like.better_than_table},
                               {"worse_than_table", like.worse_than_table}});
  // Null when the profile names no strongest or weakest figure.
  const auto name = [](const std::optional<stats::GameFigure>& figure) {
    return figure ? nlohmann::ordered_json(stats::game_figure_name(*figure)) : nullptr;
  };
  json["strongest"] = name(figures.plays_like.strongest);
  json["weakest"] = name(figures.plays_like.weakest);
  return json;
}

bool figures_wanted(const Config& config) {
  return config.courses_configured || !config.details.empty();
}

}  // namespace

// by_course follows season.courses here, so net_json has to be given that same list.
SeasonNet season_net(const HandicapReport& handicap, const SeasonReport& season) {
  return net_of_rounds(handicap, season.courses, season.years,
                       season.course ? &*season.course : nullptr);
}

// by_course follows handicap.courses here, not a season's list, and only rounds played at the
// report's own course are counted.
SeasonNet course_net(const HandicapReport& handicap, const CourseReport& course) {
  return net_of_rounds(handicap, handicap.courses, course.years, &course.course);
}

// `courses` may be shorter than net.by_course, even empty, but not longer: each of its positions
// is read from by_course without a check.
nlohmann::ordered_json net_json(const SeasonNet& net,
                                const std::vector<stats::RatedCourse>& courses) {
  nlohmann::ordered_json json;
  json["eighteen_holes"] = totals_json(net.all.eighteen);
  json["nine_holes"] = totals_json(net.all.nine);
  json["courses"] = nlohmann::ordered_json::array();
  for (std::size_t c = 0; c < courses.size(); ++c) {
    nlohmann::ordered_json course = totals_json(net.by_course[c]);
    course["name"] = cp437_to_utf8(courses[c].name);
    json["courses"].push_back(course);
  }
  json["without_net_score"] = nlohmann::ordered_json::array();
  // A map goes through its keys in order, so the reasons come in the order of their enum values,
  // whatever order the rounds had.
  for (const auto& [reason, count] : net.missing)
    json["without_net_score"].push_back(
        {{"rounds", count}, {"reason", stats::no_net_score_text(reason)}});
  return json;
}

// `problem` is used only when courses are configured and `handicap` is null; the net scores and
// the index then stay empty.
HandicapFigures handicap_figures(const LoadedFolder& folder, const SeasonReport& season,
                                 const HandicapReport* handicap, const std::string& problem) {
  HandicapFigures figures;
  const Config& config = folder.config();
  if (!figures_wanted(config)) return figures;
  // Comes before the check for courses because these figures need only the hole details: a folder
  // with details but no courses still gets them.
  figures.plays_like = stats::game_profile(stats::built_in_handicap_averages(),
                                           stats::game_figures(season.details.figures));
  if (!config.courses_configured) return figures;
  if (!handicap) {
    figures.net_problem = problem;
    return figures;
  }
  figures.net = season_net(*handicap, season);
  figures.index_tenths = handicap->estimate.index_tenths;
  return figures;
}

// Leaves plays_like empty; a caller finds either `net` or `net_problem` set, or neither without
// configured courses.
HandicapFigures course_figures(const LoadedFolder& folder, const CourseReport& course,
                               const HandicapReport* handicap, const std::string& problem) {
  HandicapFigures figures;
  if (!folder.config().courses_configured) return figures;
  if (!handicap) {
    figures.net_problem = problem;
    return figures;
  }
  figures.net = course_net(*handicap, course);
  figures.index_tenths = handicap->estimate.index_tenths;
  return figures;
}

HandicapFigures handicap_figures(const LoadedFolder& folder, const SeasonReport& season) {
  const Config& config = folder.config();
  // The empty problem text is not shown: without configured courses the call returns before it
  // looks at it.
  if (!config.courses_configured) return handicap_figures(folder, season, nullptr, {});
  // The chosen season was read; a fault in another year keeps back only these figures.
  try {
    const HandicapReport handicap = build_handicap_report(folder);
    return handicap_figures(folder, season, &handicap, {});
  } catch (const DataFileError& error) {
    // Only a DataFileError is turned into a text; any other exception goes on to the caller.
    return handicap_figures(folder, season, nullptr, error.what());
  }
}

void season_json(const LoadedFolder& folder, const SeasonReport& season, const JsonSink& sink,
                 bool series) {
  const HandicapFigures figures = handicap_figures(folder, season);
  nlohmann::ordered_json more = nlohmann::ordered_json::object();
  // `net` and `net_problem` are not set together, so the two assignments to "net_scores" do not
  // overwrite each other. A season with nothing counted and nothing missing leaves the member out.
  if (figures.net && (figures.net->any() || !figures.net->missing.empty()))
    more["net_scores"] = net_json(*figures.net, season.courses);
  if (figures.net_problem) more["net_scores"] = {{"problem", *figures.net_problem}};
  if (!figures.plays_like.figures.empty()) more["plays_like"] = plays_like_json(figures);
  to_json(season, sink, more, series);
}

std::string season_json(const LoadedFolder& folder, const SeasonReport& season, bool series) {
  return json_text([&](const JsonSink& sink) { season_json(folder, season, sink, series); });
}

}  // namespace zelko::report
