// zelko stats: the season at a glance, from the rounds of the chosen years.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>

#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/output.h"
#include "cli/stats_details.h"
#include "cli/stats_handicap_figures.h"
#include "cli/stats_putting.h"
#include "cli/stats_support.h"
#include "cli/year_options.h"
#include "data/config.h"
#include "data/cp437.h"
#include "report/bests.h"
#include "report/chart_series.h"
#include "report/folder_rounds.h"
#include "report/season_net.h"
#include "report/season_report.h"
#include "stats/rounding.h"
#include "stats/season.h"

namespace zelko::cli {
namespace {

using stats::scaled_text;

struct StatsOptions {
  YearChoice years;
  std::optional<std::string> course;
  bool json = false;
  bool series = false;
  bool bests = false;
};

// The undated rounds a note names one by one; the rest it counts.
constexpr std::size_t kUndatedNamed = report::SeasonBuilder::kUndatedNamed;

std::string course_list(const std::vector<stats::RatedCourse>& courses) {
  std::string list;
  for (std::size_t i = 0; i < courses.size(); ++i)
    list += (i ? ", " : "") + std::to_string(i + 1) + " " + utf8(courses[i].name);
  return list;
}

// --course: a course number of the folder's table or a course name (UTF-8, turned into the
// code page of the names once).
int chosen_course(const std::string& wanted, const CourseTable& table,
                  const std::vector<stats::RatedCourse>& courses) {
  int number = 0;
  if (!wanted.empty() && wanted.find_first_not_of("0123456789") == std::string::npos) {
    if (wanted.size() <= 2) number = std::stoi(wanted);
    if (!table.has_course(number)) number = 0;
  } else if (const std::optional<std::string> name = cp437_exactly(wanted)) {
    number = find_course(table, *name);
  }
  if (number == 0)
    throw CommandError(
        Outcome::UsageError,
        "--course " + wanted + ": no such course; the courses are " + course_list(courses));
  return number;
}

// The years (in order) as items of a list, each run of three or more years in a row as one
// "1990-1999".
std::vector<std::string> year_items(const std::vector<std::string>& years) {
  std::vector<std::string> items;
  for (std::size_t first = 0; first < years.size();) {
    std::size_t last = first;
    while (last + 1 < years.size() && std::stoi(years[last + 1]) == std::stoi(years[last]) + 1)
      ++last;
    if (last - first >= 2) {
      items.push_back(years[first] + "-" + years[last]);
    } else {
      for (std::size_t at = first; at <= last; ++at) items.push_back(years[at]);
    }
    first = last + 1;
  }
  return items;
}

std::size_t characters_in(std::string_view utf8_text) {
  return static_cast<std::size_t>(std::count_if(utf8_text.begin(), utf8_text.end(), [](char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  }));
}

// "ZELKO GOLFER statistics: " and the items separated by ", ", in lines of at most the
// terminal's 80 columns, the later lines under the first item.
std::string title_text(const std::vector<std::string>& items) {
  const std::string head = "ZELKO GOLFER statistics: ";
  std::string text = head;
  std::size_t column = head.size();
  for (std::size_t at = 0; at < items.size(); ++at) {
    const bool last = at + 1 == items.size();
    const std::string item = items[at] + (last ? "" : ",");
    if (at > 0 && column + 1 + characters_in(item) > static_cast<std::size_t>(kChartWidth)) {
      text += "\n" + std::string(head.size(), ' ');
      column = head.size();
    } else if (at > 0) {
      text += ' ';
      ++column;
    }
    text += item;
    column += characters_in(item);
  }
  return text;
}

std::string hundredths_text(const std::optional<long long>& value) {
  return value ? scaled_text(*value, 2) : "-";
}

std::string signed_hundredths(const std::optional<long long>& value) {
  if (!value) return "-";
  return (*value > 0 ? "+" : "") + scaled_text(*value, 2);
}

std::string mention_text(const char* what, const stats::RoundMention& round) {
  return std::string(what) + right_in(std::to_string(round.total), 4) + " at " +
         utf8(round.course) + " on " + utf8(round.date) + " (" + round.label + ")\n";
}

// "  Front nine   2 rounds, average 40.50, best 39"
std::string nines_text(const stats::NineHoleFigures& nines, const char* which) {
  if (nines.rounds == 0) return "";
  return "  " + left_in(which, 13) + std::to_string(nines.rounds) +
         (nines.rounds == 1 ? " round" : " rounds") + ", average " +
         hundredths_text(nines.average_hundredths) + ", best " +
         (nines.best ? std::to_string(*nines.best) : "-") + "\n";
}

std::string nine_hole_text(const stats::SeasonStats& season) {
  const std::string lines =
      nines_text(season.front_nines, "Front nine") + nines_text(season.back_nines, "Back nine");
  if (lines.empty()) return "";
  return "Nine-hole rounds, not in the figures above:\n" + lines;
}

std::string summary_text(const report::SeasonReport& report) {
  const stats::SeasonStats& season = report.season;
  std::vector<std::string> items = year_items(report.years);
  if (report.course) items.push_back(utf8(report.course->name));
  std::string text = title_text(items);
  text += "\n\nRounds " + std::to_string(season.rounds) + ", average " +
          hundredths_text(season.average_hundredths) + "\n";
  if (season.best) text += mention_text("Best ", *season.best);
  if (season.worst) text += mention_text("Worst", *season.worst);
  text += nine_hole_text(season);
  return text;
}

bool has_rounds(const stats::SeasonStats& season) {
  return season.rounds + season.front_nines.rounds + season.back_nines.rounds > 0;
}

std::string courses_text(const report::SeasonReport& report) {
  std::string text = "\n" + left_in("Course", 22) + "Rounds  Average  Best\n";
  bool unconfigured = false;
  for (const stats::CourseSummary& course : report.season.courses) {
    std::string name = utf8(course.name);
    if (!course.configured) {
      name += " *";
      unconfigured = true;
    }
    text += left_in(name, 22) + right_in(std::to_string(course.rounds), 6) +
            right_in(hundredths_text(course.average_hundredths), 9) +
            right_in(course.best ? std::to_string(*course.best) : "-", 6) + "\n";
  }
  if (unconfigured)
    text += "* not a course of this folder: no par, so not in the figures against par\n";
  return text;
}

std::string scoring_text(const stats::SeasonStats& season) {
  const stats::ScoringAgainstPar& scoring = season.scoring;
  std::string text = "\nAgainst par, over " + std::to_string(scoring.holes) + " holes played\n" +
                     std::string(22, ' ') + " Count   Share\n";
  for (int k = 0; k < stats::kScoreKinds; ++k) {
    const auto kind = static_cast<stats::ScoreKind>(k);
    const std::optional<long long> share = scoring.percent_tenths(kind);
    text += left_in(report::score_kind_title(kind), 22) +
            right_in(std::to_string(scoring.count(kind)), 6) +
            right_in(share ? scaled_text(*share, 1) + "%" : "-", 8) + "\n";
  }
  text += "Average on";
  for (const stats::ParAverage& average : season.par_averages)
    text += " par " + std::to_string(average.par) + ": " +
            hundredths_text(average.average_hundredths) +
            (&average != &season.par_averages.back() ? "," : "\n");
  return text;
}

std::string holes_text(const stats::RatedCourse& course, const stats::CourseHoles& holes) {
  std::string text = "\nHoles of " + utf8(course.name) + "\nHole  Par  Played  Average  Over par\n";
  for (const stats::HoleFigures& hole : holes.holes)
    text += right_in(std::to_string(hole.hole), 4) + right_in(std::to_string(hole.par), 5) +
            right_in(std::to_string(hole.played), 8) +
            right_in(hundredths_text(hole.average_hundredths), 9) +
            right_in(signed_hundredths(hole.over_par_hundredths), 10) + "\n";
  auto named = [&](int number) {
    return "hole " + std::to_string(number) + " (" +
           signed_hundredths(
               holes.holes[static_cast<std::size_t>(number - 1)].over_par_hundredths) +
           " over par)";
  };
  if (holes.hardest && holes.easiest)
    text += "Hardest " + named(*holes.hardest) + ", easiest " + named(*holes.easiest) + "\n";
  return text;
}

std::string trend_text(const CommandContext& context, const stats::Trend& trend) {
  // Only the newest rounds can fit; the chart takes no more columns than it has room for.
  const report::ChartSeries series = report::trend_series(trend, kChartWidth);
  const stats::Chart chart = stats::bar_chart(report::chart_columns(series), {kChartWidth, 10, 0});
  if (chart.rows.empty()) return "";
  std::string text = "\nTrend: the total of each round in date order; " +
                     std::string(stats::kLineMark) + " five-round average\n";
  text += chart_text(context, chart);
  const std::size_t first_shown = series.first + chart.first_shown;
  const stats::PlayedRound& first = *trend.points[first_shown - trend.points_before].round;
  const stats::PlayedRound& last = *trend.points.back().round;
  text += (first_shown > 0 ? "The last " + std::to_string(chart.shown) + " of " +
                                 std::to_string(trend.point_count()) + " rounds"
                           : count_text(static_cast<long long>(chart.shown), "round")) +
          ", " + utf8(first.date.view()) + " to " + utf8(last.date.view()) + "\n";
  return text;
}

std::string undated_text(const stats::Trend& trend) {
  if (trend.undated_count() == 0) return "";
  std::string text = "\nNote: not dated mm-dd-yyyy, so placed in the trend by file order:\n";
  for (std::size_t i = 0; i < trend.undated.size() && i < kUndatedNamed; ++i) {
    const stats::PlayedRound& round = *trend.undated[i];
    text += "  " + round.label() + ", date \"" + utf8(round.date.view()) + "\"\n";
  }
  if (trend.undated_count() > kUndatedNamed)
    text += "  and " + std::to_string(trend.undated_count() - kUndatedNamed) + " more\n";
  return text;
}

std::string without_scores_text(const stats::SeasonStats& season) {
  if (season.rounds_without_scores == 0) return "";
  const int count = season.rounds_without_scores;
  return "\nNote: " + std::to_string(count) + (count == 1 ? " round has" : " rounds have") +
         " no hole score at all and " + (count == 1 ? "is" : "are") +
         " in no figure (zelko check names " + (count == 1 ? "it" : "them") + ").\n";
}

std::string report_text(const CommandContext& context, const report::SeasonReport& report,
                        const std::string& handicap_figures) {
  std::string text = summary_text(report);
  if (!has_rounds(report.season)) return text + without_scores_text(report.season);
  if (!report.course) text += courses_text(report);
  text += scoring_text(report.season);
  if (report.holes) text += holes_text(*report.course, *report.holes);
  text += detail_figures_text(report.details.figures);
  if (report.details.holes) text += detail_holes_text(report.course->name, *report.details.holes);
  text += handicap_figures;
  text += trend_text(context, report.trend);
  text += detail_charts_text(context, report.details.series);
  text += undated_text(report.trend);
  text += without_scores_text(report.season);
  return text;
}

// Each best in two lines within 80 columns:
// "  Best 18 holes                        71  04-08-1990 (1990 round 2)"
// "                                           Pine, front nine"
std::string bests_text(const report::SeasonReport& report,
                       const std::vector<report::PersonalBest>& bests) {
  std::vector<std::string> items = year_items(report.years);
  if (report.course) items.push_back(utf8(report.course->name));
  std::string text = title_text(items) + "\n\nPersonal bests\n";
  if (bests.empty()) return text + "  none yet: no round\n";
  for (const report::PersonalBest& best : bests)
    text += "  " + left_in(std::string(best.title), 30) + right_in(best.figure_text(), 9) + "  " +
            utf8(best.round.date.view()) + " (" + best.round.label() + ")\n" +
            std::string(43, ' ') + utf8(best.round.course.view()) +
            (best.note.empty() ? "" : ", " + best.note) + "\n";
  return text;
}

Outcome run_stats(const StatsOptions& options, const CommandContext& context) {
  const report::LoadedFolder folder = report::load_folder(context.folder, report::YearsKept::None);
  const Config& config = folder.config();
  const std::vector<std::string> years = chosen_years(context.folder, options.years);
  std::optional<int> course;
  if (options.course)
    course = chosen_course(*options.course, config.courses, report::rated_courses(config.courses));
  OutputWriter out(context, {});
  const report::JsonSink to_out = [&out](std::string_view piece) { out << piece; };
  if (!options.bests && !options.series) {
    // Every year read once, holding only what the charts of the terminal show.
    const report::SeasonSummary summary =
        report::season_summary(folder, years, course, static_cast<std::size_t>(kChartWidth));
    if (options.json)
      report::season_json(summary, to_out);
    else
      out << report_text(
          context, summary.season,
          putting_text(summary.season) + handicap_figures_text(summary.figures, summary.season));
    out.finish();
    return Outcome::Done;
  }
  const report::SeasonReport report = report::build_season_report(folder, years, course);
  if (options.bests && options.json)
    report::to_json(report::personal_bests(report), to_out);
  else if (options.bests)
    out << bests_text(report, report::personal_bests(report));
  else if (options.json)
    report::season_json(folder, report, to_out, options.series);
  else
    out << report_text(context, report,
                       putting_text(report) +
                           handicap_figures_text(report::handicap_figures(folder, report), report));
  out.finish();
  return Outcome::Done;
}

void add_stats_options(CLI::App& command, StatsOptions& options) {
  add_year_options(command, options.years);
  command
      .add_option("--course", options.course,
                  "one course, by its number or name: every hole's figures too")
      ->type_name("N|NAME");
  command.add_flag("--json", options.json, "the figures as one JSON object");
  command.add_flag("--series", options.series,
                   "with --json: also each round's figures (trend, details, putting)");
  command.add_flag("--bests", options.bests,
                   "the personal bests instead, each with the round that set it");
  add_examples(command, {{"zelko stats --all", "every year of the folder at a glance"},
                         {"zelko stats --year 1990 --course \"Maple Hollow\"",
                          "one season at one course, hole by hole"}});
}

}  // namespace

CommandEntry stats_command() {
  return command_with_options("stats",
                              "the season at a glance: averages, scoring against par and the trend",
                              add_stats_options, run_stats);
}

}  // namespace zelko::cli
