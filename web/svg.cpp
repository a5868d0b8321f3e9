#include "web/svg.h"

#include <cmath>

#include "web/html.h"

namespace zelko::web {
namespace {

constexpr double kValueLabelGap = 6;
constexpr double kTextMiddle = 4;  // half the height of a label's digits
constexpr double kColumnLabelDrop = 18;
constexpr double kTitleLine = 20;

std::string attribute(const char* name, double value) {
  return std::string(" ") + name + "=\"" + svg_number(value) + "\"";
}

std::string horizontal_line(const char* css_class, double x1, double x2, double y) {
  return std::string("<line class=\"") + css_class + "\"" + attribute("x1", x1) +
         attribute("y1", y) + attribute("x2", x2) + attribute("y2", y) + "/>";
}

std::string value_axis(const stats::PlotGeometry& plot) {
  const stats::PlotArea& area = plot.area;
  std::string svg = "<g class=\"value-axis\">";
  for (const stats::PlotTick& tick : plot.ticks) {
    svg += horizontal_line("grid", area.left, area.right(), tick.y);
    svg += "<text" + attribute("x", area.left - kValueLabelGap) +
           attribute("y", tick.y + kTextMiddle) + " text-anchor=\"end\">" +
           escape_html(tick.label) + "</text>";
  }
  svg += "<line class=\"axis\"" + attribute("x1", area.left) + attribute("y1", area.top) +
         attribute("x2", area.left) + attribute("y2", area.bottom()) + "/>";
  svg += horizontal_line("axis", area.left, area.right(), area.bottom());
  return svg + "</g>";
}

std::string column_labels(const stats::PlotGeometry& plot) {
  std::string svg = "<g class=\"column-labels\">";
  for (const stats::PlotLabel& label : plot.labels)
    svg += "<text" + attribute("x", label.x) +
           attribute("y", plot.area.bottom() + kColumnLabelDrop) + " text-anchor=\"middle\">" +
           escape_html(label.label) + "</text>";
  return svg + "</g>";
}

std::string bars(const stats::PlotGeometry& plot, const ChartText& text) {
  if (plot.bars.empty()) return "";
  std::string svg = "<g class=\"bars\">";
  for (const stats::PlotBar& bar : plot.bars) {
    const std::string css_class =
        bar.column < text.bar_classes.size() ? "bar " + text.bar_classes[bar.column] : "bar";
    svg += "<rect class=\"" + escape_html(css_class) + "\"" + attribute("x", bar.x) +
           attribute("y", bar.y) + attribute("width", bar.width) + attribute("height", bar.height);
    if (bar.column < text.bar_titles.size())
      svg += "><title>" + escape_html(text.bar_titles[bar.column]) + "</title></rect>";
    else
      svg += "/>";
  }
  return svg + "</g>";
}

std::string line(const stats::PlotGeometry& plot) {
  if (plot.line.empty()) return "";
  if (plot.line.size() == 1)
    return "<circle class=\"point\"" + attribute("cx", plot.line[0].x) +
           attribute("cy", plot.line[0].y) + " r=\"3\"/>";
  std::string points;
  for (const stats::PlotPoint& point : plot.line)
    points += (points.empty() ? "" : " ") + svg_number(point.x) + "," + svg_number(point.y);
  return "<polyline class=\"line\" points=\"" + points + "\"/>";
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

std::string svg_chart(const stats::PlotGeometry& plot, const ChartText& text) {
  const std::string id = escape_html(text.id);
  std::string svg = "<svg class=\"chart\" viewBox=\"0 0 " + svg_number(plot.width) + " " +
                    svg_number(plot.height) + "\" role=\"img\" aria-label=\"" +
                    escape_html(text.title + ": " + text.description) + "\">";
  svg += "<title id=\"" + id + "-title\">" + escape_html(text.title) + "</title>";
  svg += "<desc id=\"" + id + "-desc\">" + escape_html(text.description) + "</desc>";
  svg += "<text class=\"chart-title\"" + attribute("x", plot.area.left) +
         attribute("y", kTitleLine) + ">" + escape_html(text.title) + "</text>";
  svg += value_axis(plot);
  if (plot.baseline > plot.area.top && plot.baseline < plot.area.bottom())
    svg += horizontal_line("zero", plot.area.left, plot.area.right(), plot.baseline);
  svg += bars(plot, text);
  svg += line(plot);
  svg += column_labels(plot);
  return svg + "</svg>\n";
}

}  // namespace zelko::web
