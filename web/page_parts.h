#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/detail_figures.h"

// Pieces the pages share.
namespace zelko::web {

// One figure card: its label, the figure (HTML) marked with data-figure="NAME" for tests and
// scripts, and an optional note (HTML).
std::string figure_card(std::string_view label, std::string_view figure_html, std::string_view name,
                        std::string_view note_html = {});

// A section with its h2 heading (plain text) and content (HTML).
std::string section(std::string_view heading, std::string_view content_html);

// A paragraph of plain text, escaped.
std::string paragraph(std::string_view text, std::string_view css_class = {});

// A chart (SVG) in its figure, or the note when there is nothing to draw (the chart empty).
std::string chart_or_note(const std::string& chart, const char* note);

// A table cell of a figure, right-aligned by the stylesheet.
std::string figure_cell(std::string_view text);

// "+1.25", "-0.50", "0.00" from hundredths.
std::string signed_hundredths_text(long long hundredths);

// "1990, 1991, 1993".
std::string years_text(const std::vector<std::string>& years);

// "1 round", "2 rounds".
using report::count_text;

}  // namespace zelko::web
