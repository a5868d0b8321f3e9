#include "web/svg.h"

#include <cmath>

#include "web/html.h"

namespace zelko::web {
namespace {

constexpr double kValueLabelGap = 6;
constexpr double kTextMiddle = 4;  // half the height of a label's digits
constexpr double kColumnLabelDrop = 18;
constexpr double kTitleLine = 20;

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

Html column_labels(const stats::PlotGeometry& plot) {
  Html svg = "<g class=\"column-labels\">"_html;
  for (const stats::PlotLabel& label : plot.labels)
    svg += "<text"_html + attribute("x", label.x) +
           attribute("y", plot.area.bottom() + kColumnLabelDrop) + " text-anchor=\"middle\">"_html +
           Html(label.label) + "</text>"_html;
  return svg + "</g>"_html;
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

Html line(const stats::PlotGeometry& plot) {
  if (plot.line.empty()) return {};
  if (plot.line.size() == 1)
    return "<circle class=\"point\""_html + attribute("cx", plot.line[0].x) +
           attribute("cy", plot.line[0].y) + " r=\"3\"/>"_html;
  std::string points;
  for (const stats::PlotPoint& point : plot.line)
    points += (points.empty() ? "" : " ") + svg_number(point.x) + "," + svg_number(point.y);
  return "<polyline class=\"line\" points=\""_html + Html(points) + "\"/>"_html;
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
  Html svg = "<svg class=\"chart\" viewBox=\"0 0 "_html + Html(svg_number(plot.width)) + " "_html +
             Html(svg_number(plot.height)) + "\" role=\"img\" aria-label=\""_html +
             Html(text.title + ": " + text.description) + "\">"_html;
  svg += "<title id=\""_html + id + "-title\">"_html + Html(text.title) + "</title>"_html;
  svg += "<desc id=\""_html + id + "-desc\">"_html + Html(text.description) + "</desc>"_html;
  svg += "<text class=\"chart-title\""_html + attribute("x", plot.area.left) +
         attribute("y", kTitleLine) + ">"_html + Html(text.title) + "</text>"_html;
  svg += value_axis(plot);
  if (plot.baseline > plot.area.top && plot.baseline < plot.area.bottom())
    svg += horizontal_line("zero", plot.area.left, plot.area.right(), plot.baseline);
  svg += bars(plot, text);
  svg += line(plot);
  svg += column_labels(plot);
  return svg + "</svg>\n"_html;
}

}  // namespace zelko::web
