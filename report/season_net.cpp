#include "report/season_net.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "data/cp437.h"
#include "data/data_file_error.h"
#include "report/folder_rounds.h"
#include "report/handicap_report.h"

namespace zelko::report {
namespace {

// The years as numbers, so that each of many rounds is compared without making a text of it.
std::vector<int> year_numbers(const std::vector<std::string>& years) {
  std::vector<int> numbers;
  numbers.reserve(years.size());
  for (const std::string& year : years) numbers.push_back(std::stoi(year));
  return numbers;
}

// Adds the net round of a round of the folder when it is one of those counted: of the chosen
// years, at the course `at` or at any of `courses`; at the index in force before it (asked
// only then).
template <class IndexBefore>
void add_net_round(SeasonNet& net, const std::vector<stats::RatedCourse>& courses,
                   const std::vector<int>& chosen, const stats::RatedCourse* at,
                   const stats::PlayedRound& round, IndexBefore index_before) {
  if (std::find(chosen.begin(), chosen.end(), round.year) == chosen.end()) return;
  if (at && !stats::played_at(round, *at)) return;
  const stats::RatedCourse* course = stats::course_played(courses, round);
  if (!course) return;
  const stats::NetResult result = stats::net_round_played(round, *course, index_before());
  if (!result.round) {
    ++net.missing[*result.missing];
    return;
  }
  net.all.add(*result.round);
  if (!result.round->nine_holes)
    net.by_course[static_cast<std::size_t>(course - courses.data())].add(*result.round);
}

// The net scores of the rounds of the years, at one course or at every course of `courses`,
// each with the index in force before it.
SeasonNet net_of_rounds(const HandicapReport& handicap,
                        const std::vector<stats::RatedCourse>& courses,
                        const std::vector<std::string>& years, const stats::RatedCourse* at) {
  const std::vector<std::optional<int>> indexes =
      stats::indexes_before(handicap.rounds, handicap.estimate);
  const std::vector<int> chosen = year_numbers(years);
  SeasonNet net;
  net.by_course.resize(courses.size());
  for (std::size_t i = 0; i < handicap.rounds.size(); ++i)
    add_net_round(net, courses, chosen, at, handicap.rounds[i], [&] { return indexes[i]; });
  return net;
}

// The same from every round of the folder held, replayed for the index before each: a
// scored round's own as the replay scores it, any other's the index after the last scored
// round of an earlier day.
HandicapFigures held_figures(const HeldFolder& held, const SeasonReport& season) {
  const std::vector<int> chosen = year_numbers(season.years);
  const stats::RatedCourse* at = season.course ? &*season.course : nullptr;
  HandicapFigures figures;
  SeasonNet& net = figures.net.emplace();
  net.by_course.resize(season.courses.size());
  std::vector<bool> scored(held.size(), false);
  std::vector<stats::IndexAfter> days;  // the last scored round of each day
  ReplayWatch watch;
  watch.scored = [&](const stats::ScoredRound& round, std::size_t, std::size_t place) {
    scored[place] = true;
    if (days.empty() || days.back().day != round.day) days.push_back({round.day, std::nullopt});
    days.back().index_after_tenths = round.index_after_tenths;
    add_net_round(net, season.courses, chosen, at, *round.round, [&]() -> std::optional<int> {
      if (!round.index_before_tenths) return std::nullopt;
      return *round.index_before_tenths;
    });
  };
  figures.index_tenths =
      replay_handicap(held, stats::NineHoleRule::Expected, watch).estimate.index_tenths;
  for (std::size_t place = 0; place < held.size(); ++place) {
    if (scored[place]) continue;
    add_net_round(net, season.courses, chosen, at, held.rounds().round(place),
                  [&]() -> std::optional<int> {
                    const std::optional<long> day = held.rounds().day(place);
                    return day ? stats::index_before_day(days, *day) : std::nullopt;
                  });
  }
  return figures;
}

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
  for (const stats::PlaysLike& like : figures.plays_like.figures)
    json["figures"].push_back({{"figure", stats::game_figure_name(like.figure)},
                               {"value", std::round(like.value * 100.0) / 100.0},
                               {"plays_like", std::round(like.handicap * 10.0) / 10.0},
                               {"better_than_table", like.better_than_table},
                               {"worse_than_table", like.worse_than_table}});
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

SeasonNet season_net(const HandicapReport& handicap, const SeasonReport& season) {
  return net_of_rounds(handicap, season.courses, season.years,
                       season.course ? &*season.course : nullptr);
}

SeasonNet course_net(const HandicapReport& handicap, const CourseReport& course) {
  return net_of_rounds(handicap, handicap.courses, course.years, &course.course);
}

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
  for (const auto& [reason, count] : net.missing)
    json["without_net_score"].push_back(
        {{"rounds", count}, {"reason", stats::no_net_score_text(reason)}});
  return json;
}

HandicapFigures handicap_figures(const LoadedFolder& folder, const SeasonReport& season,
                                 const HandicapReport* handicap, const std::string& problem) {
  HandicapFigures figures;
  const Config& config = folder.config();
  if (!figures_wanted(config)) return figures;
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
  if (!config.courses_configured) return handicap_figures(folder, season, nullptr, {});
  // The chosen season was read; a fault in another year keeps back only these figures.
  try {
    const HandicapReport handicap = build_handicap_report(folder);
    return handicap_figures(folder, season, &handicap, {});
  } catch (const DataFileError& error) {
    return handicap_figures(folder, season, nullptr, error.what());
  }
}

namespace {

void write_season_json(const SeasonReport& season, const HandicapFigures& figures,
                       const JsonSink& sink, bool series) {
  nlohmann::ordered_json more = nlohmann::ordered_json::object();
  if (figures.net && (figures.net->any() || !figures.net->missing.empty()))
    more["net_scores"] = net_json(*figures.net, season.courses);
  if (figures.net_problem) more["net_scores"] = {{"problem", *figures.net_problem}};
  if (!figures.plays_like.figures.empty()) more["plays_like"] = plays_like_json(figures);
  to_json(season, sink, more, series);
}

bool has_year(const std::vector<std::string>& years, const std::string& year) {
  return std::find(years.begin(), years.end(), year) != years.end();
}

}  // namespace

SeasonSummary season_summary(const LoadedFolder& folder, const std::vector<std::string>& years,
                             std::optional<int> course, std::size_t newest) {
  const Config& config = folder.config();
  const bool net = config.courses_configured;
  SeasonBuilder builder(folder, years, course, newest);
  HeldFolder held(folder);
  std::optional<std::string> problem;
  // Every year the handicap needs, held as it is read; a fault in a year not chosen keeps
  // back only the net scores.
  const auto read = [&](const std::string& year, bool chosen, bool held_too) {
    const bool hold = held_too && net && !problem;
    if (!chosen && !hold) return;
    try {
      each_played_round(folder, {year},
                        [&](const stats::PlayedRound& round, const RoundDetails* details) {
                          if (chosen) builder.add(round, details);
                          if (hold) held.add(round);
                        });
    } catch (const DataFileError& error) {
      if (chosen) throw;
      problem = error.what();
    }
  };
  std::vector<std::string> every = folder.years();
  if (std::is_sorted(years.begin(), years.end())) {
    // In the folder's order: the chosen years once, for the season and the handicap alike.
    for (const std::string& year : years)
      if (!has_year(every, year)) every.push_back(year);
    std::sort(every.begin(), every.end());
    for (const std::string& year : every) read(year, has_year(years, year), true);
  } else {
    for (const std::string& year : years) read(year, true, false);
    for (const std::string& year : every) read(year, false, true);
  }
  SeasonSummary summary;
  summary.season = builder.take();
  if (!net || problem) {
    summary.figures = handicap_figures(folder, summary.season, nullptr, problem.value_or(""));
    return summary;
  }
  const HandicapFigures without_net = handicap_figures(folder, summary.season, nullptr, {});
  summary.figures = held_figures(held, summary.season);
  summary.figures.plays_like = without_net.plays_like;
  return summary;
}

void season_json(const LoadedFolder& folder, const SeasonReport& season, const JsonSink& sink,
                 bool series) {
  write_season_json(season, handicap_figures(folder, season), sink, series);
}

std::string season_json(const LoadedFolder& folder, const SeasonReport& season, bool series) {
  return json_text([&](const JsonSink& sink) { season_json(folder, season, sink, series); });
}

void season_json(const SeasonSummary& summary, const JsonSink& sink) {
  write_season_json(summary.season, summary.figures, sink, false);
}

}  // namespace zelko::report
