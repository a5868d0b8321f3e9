#include "web/svg.h"

#include <algorithm>
#include <cmath>

#include "web/html.h"

namespace zelko::web {
namespace {

constexpr double kValueLabelGap = 6;
constexpr double kTextMiddle = 4;  // half the height of a label's digits
constexpr double kColumnLabelDrop = 18;
constexpr double kTitleLine = 20;
constexpr double kLabelLine = 22;       // a line of the column labels, the widest text drawn
constexpr double kLabelCharacter = 10;  // the width of a character of the widest text drawn
constexpr double kAxisTitleGap = 20;    // over the top label of the axis

Html attribute(const char* name, double value) {
  return " "_html + Html(name) + "=\""_html + Html(svg_number(value)) + "\""_html;
}

Html horizontal_line(const char* css_class, double x1, double x2, double y) {
  return "<line class=\""_html + Html(css_class) + "\""_html + attribute("x1", x1) +
         attribute("y1", y) + attribute("x2", x2) + attribute("y2", y) + "/>"_html;
}

Html value_axis(const stats::PlotGeometry& plot) {
  const stats::PlotArea& area = plot.area;
  Html svg = "<g class=\"value-axis\">"_html;
  for (const stats::PlotTick& tick : plot.ticks) {
    svg += horizontal_line("grid", area.left, area.right(), tick.y);
    svg += "<text"_html + attribute("x", area.left - kValueLabelGap) +
           attribute("y", tick.y + kTextMiddle) + " text-anchor=\"end\">"_html + Html(tick.label) +
           "</text>"_html;
  }
  svg += "<line class=\"axis\""_html + attribute("x1", area.left) + attribute("y1", area.top) +
         attribute("x2", area.left) + attribute("y2", area.bottom()) + "/>"_html;
  svg += horizontal_line("axis", area.left, area.right(), area.bottom());
  return svg + "</g>"_html;
}

// The room between two labels' middles; the whole width for one.
double label_room(const stats::PlotGeometry& plot) {
  if (plot.labels.size() < 2) return plot.area.width;
  return plot.labels[1].x - plot.labels[0].x;
}

// A label of words too wide for its room, in two lines broken at the space nearest its
// middle; else one line.
std::vector<std::string> label_lines(const std::string& label, double room) {
  if (static_cast<double>(label.size()) * kLabelCharacter <= room) return {label};
  std::size_t best = std::string::npos;
  for (std::size_t i = label.find(' '); i != std::string::npos; i = label.find(' ', i + 1))
    if (best == std::string::npos ||
        std::abs(static_cast<double>(i) - static_cast<double>(label.size()) / 2) <
            std::abs(static_cast<double>(best) - static_cast<double>(label.size()) / 2))
      best = i;
  if (best == std::string::npos) return {label};
  return {label.substr(0, best), label.substr(best + 1)};
}

Html column_labels(const stats::PlotGeometry& plot, const ChartText& text) {
  Html svg = "<g class=\"column-labels\">"_html;
  std::size_t most_lines = 1;
  for (const stats::PlotLabel& label : plot.labels) {
    const std::vector<std::string> lines = label_lines(label.label, label_room(plot));
    most_lines = std::max(most_lines, lines.size());
    svg += "<text"_html + attribute("x", label.x) +
           attribute("y", plot.area.bottom() + kColumnLabelDrop) + " text-anchor=\"middle\">"_html;
    if (lines.size() == 1) {
      svg += Html(lines[0]);
    } else {
      for (std::size_t i = 0; i < lines.size(); ++i)
        svg += "<tspan"_html + attribute("x", label.x) + attribute("dy", i == 0 ? 0 : kLabelLine) +
               ">"_html + Html(lines[i]) + "</tspan>"_html;
    }
    svg += "</text>"_html;
  }
  svg += "</g>"_html;
  if (text.column_title.empty()) return svg;
  const double y =
      plot.area.bottom() + kColumnLabelDrop + kLabelLine * static_cast<double>(most_lines);
  return svg + "<text class=\"axis-title\""_html +
         attribute("x", plot.area.left + plot.area.width / 2) + attribute("y", y) +
         " text-anchor=\"middle\">"_html + Html(text.column_title) + "</text>"_html;
}

Html value_title(const stats::PlotGeometry& plot, const ChartText& text) {
  if (text.value_title.empty()) return {};
  return "<text class=\"axis-title\""_html + attribute("x", 0) +
         attribute("y", plot.area.top - kAxisTitleGap) + ">"_html + Html(text.value_title) +
         "</text>"_html;
}

Html bars(const stats::PlotGeometry& plot, const ChartText& text) {
  if (plot.bars.empty()) return {};
  Html svg = "<g class=\"bars\">"_html;
  for (const stats::PlotBar& bar : plot.bars) {
    const std::string css_class =
        bar.column < text.bar_classes.size() ? "bar " + text.bar_classes[bar.column] : "bar";
    svg += "<rect class=\""_html + Html(css_class) + "\""_html + attribute("x", bar.x) +
           attribute("y", bar.y) + attribute("width", bar.width) + attribute("height", bar.height);
    if (bar.column < text.bar_titles.size())
      svg += "><title>"_html + Html(text.bar_titles[bar.column]) + "</title></rect>"_html;
    else
      svg += "/>"_html;
  }
  return svg + "</g>"_html;
}

Html point(const stats::PlotPoint& point, const ChartText& text) {
  Html svg = "<circle class=\"point\""_html + attribute("cx", point.x) + attribute("cy", point.y) +
             " r=\"3\""_html;
  if (point.column >= text.point_titles.size()) return svg + "/>"_html;
  return svg + "><title>"_html + Html(text.point_titles[point.column]) + "</title></circle>"_html;
}

// The line through its points, each point drawn when it has a tooltip (or is the only one).
Html line(const stats::PlotGeometry& plot, const ChartText& text) {
  if (plot.line.empty()) return {};
  if (plot.line.size() == 1) return point(plot.line[0], text);
  std::string points;
  for (const stats::PlotPoint& at : plot.line)
    points += (points.empty() ? "" : " ") + svg_number(at.x) + "," + svg_number(at.y);
  Html svg = "<polyline class=\"line\" points=\""_html + Html(points) + "\"/>"_html;
  if (text.point_titles.empty()) return svg;
  for (const stats::PlotPoint& at : plot.line) svg += point(at, text);
  return svg;
}

Html legend(const ChartText& text) {
  if (text.legend.empty()) return {};
  Html html = "<ul class=\"legend\">"_html;
  for (const LegendEntry& entry : text.legend)
    html += "<li><span class=\"swatch "_html + Html(entry.css_class) +
            "\" aria-hidden=\"true\"></span>"_html + Html(entry.text) + "</li>"_html;
  return html + "</ul>\n"_html;
}

// Every figure of the chart in words, as its tooltips give them.
Html figures(const ChartText& text) {
  if (text.bar_titles.empty() && text.point_titles.empty()) return {};
  Html html =
      "<details class=\"chart-figures\"><summary>Every figure of the chart</summary><ul>"_html;
  for (std::size_t i = 0; i < std::max(text.bar_titles.size(), text.point_titles.size()); ++i) {
    std::string item = i < text.bar_titles.size() ? text.bar_titles[i] : "";
    if (i < text.point_titles.size() && !text.point_titles[i].empty())
      item += (item.empty() ? "" : "; ") + text.point_titles[i];
    html += "<li>"_html + Html(item) + "</li>"_html;
  }
  return html + "</ul></details>\n"_html;
}

}  // namespace

std::string svg_number(double value) {
  const long long hundredths = std::llround(value * 100);
  const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
  std::string text = (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100);
  const long long fraction = magnitude % 100;
  if (fraction != 0) {
    text += "." + std::to_string(fraction / 10);
    if (fraction % 10 != 0) text += std::to_string(fraction % 10);
  }
  return text;
}

Html svg_chart(const stats::PlotGeometry& plot, const ChartText& text) {
  const Html id(text.id);
  const Html css_class(text.css_class.empty() ? "chart" : "chart " + text.css_class);
  Html svg = "<svg class=\""_html + css_class + "\" viewBox=\"0 0 "_html +
             Html(svg_number(plot.width)) + " "_html + Html(svg_number(plot.height)) +
             "\" role=\"img\" aria-label=\""_html + Html(text.title + ": " + text.description) +
             "\">"_html;
  svg += "<title id=\""_html + id + "-title\">"_html + Html(text.title) + "</title>"_html;
  svg += "<desc id=\""_html + id + "-desc\">"_html + Html(text.description) + "</desc>"_html;
  svg += "<text class=\"chart-title\""_html + attribute("x", plot.area.left) +
         attribute("y", kTitleLine) + ">"_html + Html(text.title) + "</text>"_html;
  svg += value_title(plot, text);
  svg += value_axis(plot);
  if (plot.baseline > plot.area.top && plot.baseline < plot.area.bottom())
    svg += horizontal_line("zero", plot.area.left, plot.area.right(), plot.baseline);
  svg += bars(plot, text);
  svg += line(plot, text);
  svg += column_labels(plot, text);
  return svg + "</svg>\n"_html + legend(text) + figures(text);
}

}  // namespace zelko::web
