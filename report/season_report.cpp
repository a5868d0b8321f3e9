#include "report/season_report.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "data/cp437.h"
#include "report/course_report.h"
#include "report/detail_json.h"
#include "report/folder_rounds.h"
#include "report/round_json.h"

namespace zelko::report {
namespace {

nlohmann::ordered_json mention_json(const std::optional<stats::RoundMention>& round) {
  if (!round) return nullptr;
  RoundEntry entry;
  entry.year = std::to_string(round->year);
  entry.round = round->round_number;
  entry.date = cp437_to_utf8(round->date);
  entry.course = cp437_to_utf8(round->course);
  entry.holes = round->holes;
  entry.total = round->total;
  return round_json(entry, RoundForm::Summary);
}

nlohmann::ordered_json nines_json(const stats::NineHoleFigures& nines) {
  return {{"rounds", nines.rounds},
          {"average", scaled_json(nines.average_hundredths, 2)},
          {"best", nines.best ? nlohmann::ordered_json(*nines.best) : nullptr}};
}

template <class Value>
nlohmann::ordered_json value_or_null(const std::optional<Value>& value) {
  return value ? nlohmann::ordered_json(*value) : nullptr;
}

nlohmann::ordered_json courses_json(const std::vector<stats::CourseSummary>& courses) {
  nlohmann::ordered_json json = nlohmann::ordered_json::array();
  for (const stats::CourseSummary& course : courses)
    json.push_back({{"name", cp437_to_utf8(course.name)},
                    {"configured", course.configured},
                    {"rounds", course.rounds},
                    {"average", scaled_json(course.average_hundredths, 2)},
                    {"best", value_or_null(course.best)}});
  return json;
}

// Keyed by the kind's name with underscores: "eagle_or_better", ..., "triple_or_worse".
nlohmann::ordered_json against_par_json(const stats::ScoringAgainstPar& scoring) {
  nlohmann::ordered_json json;
  json["holes"] = scoring.holes;
  for (int k = 0; k < stats::kScoreKinds; ++k) {
    const auto kind = static_cast<stats::ScoreKind>(k);
    std::string key = stats::score_kind_name(kind);
    for (char& c : key)
      if (c == ' ') c = '_';
    json[key] = {{"count", scoring.count(kind)},
                 {"percent", scaled_json(scoring.percent_tenths(kind), 1)}};
  }
  return json;
}

nlohmann::ordered_json share_json(const std::optional<double>& share) {
  return share ? nlohmann::ordered_json(std::round(*share * 1000.0) / 10.0) : nullptr;
}

nlohmann::ordered_json strokes_json(double strokes) {
  return std::round(strokes * 100.0) / 100.0;
}

// Strokes gained putting, or where no distance is recorded the detail that would give it.
nlohmann::ordered_json putting_json(const PuttingReport& putting) {
  const stats::PuttingFigures& figures = putting.figures;
  nlohmann::ordered_json json;
  json["baseline"] = putting.baseline;
  if (!putting.shown()) {
    json["shown"] = false;
    json["needs_detail"] = detail_name(Detail::FirstPutt);
    return json;
  }
  json["shown"] = true;
  json["rounds"] = figures.rounds;
  json["holes"] = figures.holes;
  json["strokes_gained"] = strokes_json(figures.strokes_gained);
  json["per_round"] = strokes_json(figures.per_round().value_or(0));
  nlohmann::ordered_json bands = nlohmann::ordered_json::array();
  for (std::size_t b = 0; b < stats::kDistanceBands; ++b) {
    const auto which = static_cast<stats::DistanceBand>(b);
    const stats::BandFigures& band = figures.band(which);
    bands.push_back({{"feet", stats::distance_band_name(which)},
                     {"holes", band.holes},
                     {"make_percent", share_json(band.make_share())},
                     {"strokes_gained", strokes_json(band.strokes_gained)}});
  }
  json["bands"] = bands;
  json["from_twenty_feet"] = {{"holes", figures.holes_from_twenty},
                              {"three_putts", figures.three_putts_from_twenty},
                              {"avoidance_percent", share_json(figures.three_putt_avoidance())}};
  return json;
}

nlohmann::ordered_json round_putting_json(const RoundPutting& round) {
  return {{"year", std::to_string(round.year)},
          {"round", round.round_number},
          {"date", cp437_to_utf8(round.date.str())},
          {"holes", round.holes},
          {"strokes_gained", strokes_json(round.strokes_gained)}};
}

bool has_details(const SeasonReport& report) {
  return report.details.figures.rounds > 0;
}

nlohmann::ordered_json members_json(const SeasonReport& report) {
  const stats::SeasonStats& season = report.season;
  nlohmann::ordered_json json;
  json["years"] = report.years;
  json["course"] =
      report.course ? nlohmann::ordered_json(cp437_to_utf8(report.course->name)) : nullptr;
  json["rounds"] = season.rounds;
  json["average"] = scaled_json(season.average_hundredths, 2);
  json["best"] = mention_json(season.best);
  json["worst"] = mention_json(season.worst);
  json["nine_hole_rounds"] = {{"front", nines_json(season.front_nines)},
                              {"back", nines_json(season.back_nines)}};
  json["courses"] = courses_json(season.courses);
  json["against_par"] = against_par_json(season.scoring);
  json["rounds_without_par"] = season.rounds_without_par;
  json["rounds_without_scores"] = season.rounds_without_scores;
  for (const stats::ParAverage& average : season.par_averages)
    json["par_averages"][std::to_string(average.par)] = scaled_json(average.average_hundredths, 2);
  if (report.holes) add_holes_json(json, *report.holes);
  // A folder whose rounds record no details gives the document it always gave.
  if (has_details(report))
    json["details"] = details_json(report.details.figures, report.details.holes);
  if (has_details(report) || report.details.putting.shown())
    json["strokes_gained_putting"] = putting_json(report.details.putting);
  return json;
}

}  // namespace

std::string score_kind_title(stats::ScoreKind kind) {
  std::string text = stats::score_kind_name(kind);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

nlohmann::ordered_json scaled_json(const std::optional<long long>& value, int decimals) {
  if (!value) return nullptr;
  return static_cast<double>(*value) / (decimals == 2 ? 100.0 : 10.0);
}

SeasonBuilder::SeasonBuilder(const LoadedFolder& folder, std::vector<std::string> years,
                             std::optional<int> course, std::size_t newest)
    : courses_(rated_courses(folder.config().courses)),
      newest_(newest),
      season_(courses_),
      trend_(newest, kUndatedNamed),
      details_(courses_, newest),
      putting_(folder, newest == kEveryRound) {
  report_.years = std::move(years);
  report_.courses = courses_;
  if (!course) return;
  chosen_ = &courses_.at(static_cast<std::size_t>(*course - 1));
  report_.course_number = course;
  report_.course = *chosen_;
  holes_.emplace(*chosen_);
}

void SeasonBuilder::add(const stats::PlayedRound& round, const RoundDetails* details) {
  if (chosen_ && !stats::played_at(round, *chosen_)) return;
  if (details) {
    details_.add(round, *details);
    putting_.add(round, *details);
  }
  season_.add(round);
  if (holes_) holes_->add(round);
  if (newest_ == kEveryRound)
    report_.rounds.push_back(round);
  else
    trend_.add(round);
}

SeasonReport SeasonBuilder::take() {
  report_.season = season_.figures();
  if (holes_) report_.holes = holes_->figures();
  report_.trend = newest_ == kEveryRound ? stats::season_trend(report_.rounds) : trend_.take();
  report_.details.figures = details_.figures();
  if (chosen_) report_.details.holes = details_.holes_of(*chosen_);
  report_.details.series = details_.take_series();
  report_.details.putting = putting_.take();
  return std::move(report_);
}

SeasonReport build_season_report(const LoadedFolder& folder, const std::vector<std::string>& years,
                                 std::optional<int> course) {
  SeasonBuilder builder(folder, years, course);
  each_played_round(folder, years,
                    [&](const stats::PlayedRound& round, const RoundDetails* details) {
                      builder.add(round, details);
                    });
  return builder.take();
}

namespace {

// The trend, the undated rounds and the series of each round's details and putting, which
// may hold every round of many seasons, one element at a time.
void write_series(const SeasonReport& report, JsonOut& out) {
  const stats::Trend& trend = report.trend;
  out.array("trend", trend.points.size(), [&](std::size_t i) {
    const stats::TrendPoint& point = trend.points[i];
    nlohmann::ordered_json entry = round_summary_json(*point.round);
    entry["moving_average"] = point.moving_average_hundredths
                                  ? nlohmann::ordered_json(*point.moving_average_hundredths / 100.0)
                                  : nullptr;
    return entry;
  });
  out.array("undated", trend.undated.size(),
            [&](std::size_t i) { return round_summary_json(*trend.undated[i]); });
  const std::vector<stats::DetailPoint>& points = report.details.series.points;
  if (has_details(report))
    out.array("details_series", points.size(),
              [&](std::size_t i) { return detail_point_json(points[i]); });
  const std::vector<RoundPutting>& putted = report.details.putting.rounds;
  if (report.details.putting.shown())
    out.array("putting_series", putted.size(),
              [&](std::size_t i) { return round_putting_json(putted[i]); });
}

}  // namespace

void to_json(const SeasonReport& report, const JsonSink& sink, const nlohmann::ordered_json& more,
             bool series) {
  JsonOut out(sink);
  nlohmann::ordered_json members = members_json(report);
  for (const auto& [key, value] : more.items()) members[key] = value;
  out.begin(members);
  if (series) write_series(report, out);
  out.end();
}

void to_json(const SeasonReport& report, const JsonSink& sink) {
  to_json(report, sink, nlohmann::ordered_json::object(), true);
}

std::string to_json(const SeasonReport& report) {
  return json_text([&](const JsonSink& sink) { to_json(report, sink); });
}

}  // namespace zelko::report
