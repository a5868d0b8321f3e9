#include "report/detail_figures.h"

#include <algorithm>
#include <array>

#include "stats/rounding.h"

namespace zelko::report {
namespace {

constexpr const char* kLongHoles = "par 4 and longer holes";

constexpr std::array kSeasonRows = {
    SeasonFigureRow{
        "Putts per round", "putts_per_round", nullptr, "details-putts", "rounds", "round", nullptr,
        [](const stats::DetailFigures& f) -> DetailFigure { return f.putts_per_round; }},
    SeasonFigureRow{
        "One-putts per round", "one_putts_per_round", nullptr, "details-one-putts", "rounds",
        "round", nullptr,
        [](const stats::DetailFigures& f) -> DetailFigure { return f.one_putts_per_round; }},
    SeasonFigureRow{
        "Three-putts per round", "three_putts_per_round", nullptr, "details-three-putts", "rounds",
        "round", nullptr,
        [](const stats::DetailFigures& f) -> DetailFigure { return f.three_putts_per_round; }},
    SeasonFigureRow{
        "Putts per green in regulation", "putts_per_green", nullptr, "details-putts-per-green",
        "greens", "green", nullptr,
        [](const stats::DetailFigures& f) -> DetailFigure { return f.putts_per_green; }},
    SeasonFigureRow{"Greens in regulation", "greens_in_regulation", nullptr, "details-greens",
                    "holes", "holes", nullptr,
                    [](const stats::DetailFigures& f) -> DetailFigure { return f.greens; }},
    SeasonFigureRow{"Fairways hit", "hit", "fairways", "details-fairways", "holes", kLongHoles,
                    nullptr,
                    [](const stats::DetailFigures& f) -> DetailFigure { return f.fairways_hit; }},
    SeasonFigureRow{"Fairways missed left", "left", "fairways", "details-left", "holes", kLongHoles,
                    "  missed left",
                    [](const stats::DetailFigures& f) -> DetailFigure { return f.missed_left; }},
    SeasonFigureRow{"Fairways missed right", "right", "fairways", "details-right", "holes",
                    kLongHoles, "  missed right",
                    [](const stats::DetailFigures& f) -> DetailFigure { return f.missed_right; }},
    SeasonFigureRow{"Scrambling", "scrambling", nullptr, "details-scrambling", "greens_missed",
                    "greens missed", nullptr,
                    [](const stats::DetailFigures& f) -> DetailFigure { return f.scrambling; }},
    SeasonFigureRow{"Par or better after a bunker", "sand_saves", nullptr, "details-sand-saves",
                    "holes", "holes with a bunker shot", nullptr,
                    [](const stats::DetailFigures& f) -> DetailFigure { return f.sand_saves; }},
    SeasonFigureRow{
        "Penalty strokes per round", "penalties_per_round", nullptr, "details-penalties", "rounds",
        "round", nullptr,
        [](const stats::DetailFigures& f) -> DetailFigure { return f.penalties_per_round; }},
};

constexpr std::array kHoleRows = {
    HoleFigureRow{"Putts", "putts", "holes", 13,
                  [](const stats::HoleDetailFigures& h) -> DetailFigure { return h.putts; }},
    HoleFigureRow{"Greens", "greens_in_regulation", "holes", 15,
                  [](const stats::HoleDetailFigures& h) -> DetailFigure { return h.greens; }},
    HoleFigureRow{"Fairways", "fairways_hit", "holes", 15,
                  [](const stats::HoleDetailFigures& h) -> DetailFigure { return h.fairways_hit; }},
    HoleFigureRow{"Scrambling", "scrambling", "greens_missed", 15,
                  [](const stats::HoleDetailFigures& h) -> DetailFigure { return h.scrambling; }},
    HoleFigureRow{"After bunker", "sand_saves", "holes", 14,
                  [](const stats::HoleDetailFigures& h) -> DetailFigure { return h.sand_saves; }},
    HoleFigureRow{"Penalties", "penalties", "holes", 13,
                  [](const stats::HoleDetailFigures& h) -> DetailFigure { return h.penalties; }},
};

long over_of(const DetailFigure& figure) {
  return std::visit([](const auto& value) { return value.over; }, figure);
}

}  // namespace

std::string figure_text(const DetailFigure& figure) {
  if (const auto* share = std::get_if<stats::Share>(&figure)) {
    const std::optional<long long> tenths = share->percent_tenths();
    return tenths ? stats::scaled_text(*tenths, 1) + "%" : "-";
  }
  const std::optional<long long> hundredths = std::get<stats::Average>(figure).hundredths();
  return hundredths ? stats::scaled_text(*hundredths, 2) : "-";
}

std::string hole_cell_text(const DetailFigure& figure) {
  return figure_text(figure) + " (" + std::to_string(over_of(figure)) + ")";
}

std::span<const SeasonFigureRow> season_figure_rows() {
  return kSeasonRows;
}

std::span<const HoleFigureRow> hole_figure_rows() {
  return kHoleRows;
}

std::string count_of(const stats::Share& share) {
  return std::to_string(share.count) + " of " + std::to_string(share.over);
}

std::string taken_over(const SeasonFigureRow& row, const DetailFigure& figure) {
  if (const auto* share = std::get_if<stats::Share>(&figure))
    return count_of(*share) + " " + row.over_name;
  return count_text(over_of(figure), row.over_name);
}

bool any_hole_recorded(const stats::CourseHoleDetails& holes) {
  return std::any_of(holes.begin(), holes.end(), [](const stats::HoleDetailFigures& hole) {
    return hole.putts.over > 0 || hole.fairways_hit.over > 0 || hole.sand_saves.over > 0 ||
           hole.penalties.over > 0;
  });
}

}  // namespace zelko::report
