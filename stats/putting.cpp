#include "stats/putting.h"

#include <algorithm>

#include "stats/embedded_tables.h"
#include "stats/table_text.h"

namespace zelko::stats {
namespace {

constexpr int kMostFeet = 999;
constexpr double kMostPutts = 10;
constexpr int kLongPuttFeet = 20;
constexpr int kMostPuttsAvoidingThree = 2;
constexpr std::array<int, kDistanceBands> kBandFrom = {1, 3, 6, 10, 20, 40};

std::optional<double> share(int part, int whole) {
  if (whole == 0) return std::nullopt;
  return static_cast<double>(part) / whole;
}

PuttingBaseline built_in(std::string_view text, const char* file_name) {
  return parse_putting_baseline(text, file_name);
}

}  // namespace

double PuttingBaseline::expected_putts(int feet) const {
  if (feet <= 0) return 0;
  const auto above = std::lower_bound(points_.begin(), points_.end(), feet,
                                      [](const Point& point, int f) { return point.feet < f; });
  if (above == points_.begin()) return above->putts;
  if (above == points_.end()) return points_.back().putts;
  const Point& below = *std::prev(above);
  const double part = static_cast<double>(feet - below.feet) / (above->feet - below.feet);
  return below.putts + part * (above->putts - below.putts);
}

PuttingBaseline parse_putting_baseline(std::string_view text, const std::string& file_name) {
  TableReader reader(file_name);
  std::vector<PuttingBaseline::Point> points;
  for (const TableRow& row : reader.rows(text, "feet,putts")) {
    const std::optional<int> feet = reader.whole_number(row, 0, "feet", 1, kMostFeet);
    const std::optional<double> putts = reader.number(row, 1, "putts", 0, kMostPutts);
    if (!feet || !putts) continue;
    if (!points.empty() && *feet <= points.back().feet) {
      reader.error(row.line, "feet must rise from row to row: " + std::to_string(*feet) +
                                 " follows " + std::to_string(points.back().feet));
      continue;
    }
    if (!points.empty() && *putts < points.back().putts) {
      reader.error(row.line, "putts must not fall as the distance grows");
      continue;
    }
    points.push_back({*feet, *putts});
  }
  reader.throw_if_failed();
  return PuttingBaseline(std::move(points));
}

std::string_view built_in_baseline_name(BuiltInBaseline baseline) {
  switch (baseline) {
    case BuiltInBaseline::Tour:
      return "tour";
    case BuiltInBaseline::Scratch:
      return "scratch";
    case BuiltInBaseline::Ninety:
      return "ninety";
  }
  return "";
}

std::optional<BuiltInBaseline> built_in_baseline_named(std::string_view name) {
  for (const BuiltInBaseline baseline :
       {BuiltInBaseline::Tour, BuiltInBaseline::Scratch, BuiltInBaseline::Ninety})
    if (built_in_baseline_name(baseline) == name) return baseline;
  return std::nullopt;
}

const PuttingBaseline& built_in_baseline(BuiltInBaseline baseline) {
  static const PuttingBaseline tour = built_in(embedded::kPuttsTour, "putts_tour.csv");
  static const PuttingBaseline scratch = built_in(embedded::kPuttsScratch, "putts_scratch.csv");
  static const PuttingBaseline ninety = built_in(embedded::kPuttsNinety, "putts_ninety.csv");
  switch (baseline) {
    case BuiltInBaseline::Scratch:
      return scratch;
    case BuiltInBaseline::Ninety:
      return ninety;
    case BuiltInBaseline::Tour:
      break;
  }
  return tour;
}

std::string_view distance_band_name(DistanceBand band) {
  static constexpr std::array<std::string_view, kDistanceBands> kNames = {"0-3",   "3-6",   "6-10",
                                                                          "10-20", "20-40", "40+"};
  return kNames[static_cast<std::size_t>(band)];
}

std::optional<DistanceBand> distance_band(int feet) {
  if (feet < kBandFrom.front()) return std::nullopt;
  const auto after = std::upper_bound(kBandFrom.begin(), kBandFrom.end(), feet);
  return static_cast<DistanceBand>(after - kBandFrom.begin() - 1);
}

std::optional<double> hole_strokes_gained(const PuttingBaseline& baseline, const PuttedHole& hole) {
  if (!hole.first_putt_feet || hole.putts < 0) return std::nullopt;
  const bool holed_from_off = *hole.first_putt_feet == 0;
  if (holed_from_off != (hole.putts == 0)) return std::nullopt;
  return baseline.expected_putts(*hole.first_putt_feet) - hole.putts;
}

std::optional<double> BandFigures::make_share() const {
  return share(one_putts, holes);
}

void PuttingFigures::add_hole(const PuttingBaseline& baseline, const PuttedHole& hole) {
  const std::optional<double> gained = hole_strokes_gained(baseline, hole);
  if (!gained) return;
  ++holes;
  strokes_gained += *gained;
  const int feet = *hole.first_putt_feet;
  if (const std::optional<DistanceBand> which = distance_band(feet)) {
    BandFigures& band = bands[static_cast<std::size_t>(*which)];
    ++band.holes;
    if (hole.putts == 1) ++band.one_putts;
    band.strokes_gained += *gained;
  }
  if (feet >= kLongPuttFeet) {
    ++holes_from_twenty;
    if (hole.putts > kMostPuttsAvoidingThree) ++three_putts_from_twenty;
  }
}

void PuttingFigures::add(const PuttingFigures& other) {
  rounds += other.rounds;
  holes += other.holes;
  strokes_gained += other.strokes_gained;
  for (std::size_t b = 0; b < kDistanceBands; ++b) {
    bands[b].holes += other.bands[b].holes;
    bands[b].one_putts += other.bands[b].one_putts;
    bands[b].strokes_gained += other.bands[b].strokes_gained;
  }
  holes_from_twenty += other.holes_from_twenty;
  three_putts_from_twenty += other.three_putts_from_twenty;
}

std::optional<double> PuttingFigures::per_round() const {
  if (rounds == 0) return std::nullopt;
  return strokes_gained / rounds;
}

std::optional<double> PuttingFigures::three_putt_avoidance() const {
  return share(holes_from_twenty - three_putts_from_twenty, holes_from_twenty);
}

PuttingFigures round_putting(const PuttingBaseline& baseline, std::span<const PuttedHole> holes) {
  PuttingFigures figures;
  for (const PuttedHole& hole : holes) figures.add_hole(baseline, hole);
  if (figures.holes > 0) figures.rounds = 1;
  return figures;
}

}  // namespace zelko::stats
