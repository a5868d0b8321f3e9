#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/detail_figures.h"
#include "web/html.h"

// Pieces the pages share.
namespace zelko::web {

// One figure card: its label, the figure marked with data-figure="NAME" for tests and
// scripts, and an optional note.
Html figure_card(std::string_view label, const Html& figure, std::string_view name,
                 const Html& note = {});

// A section with its h2 heading (plain text) and content.
Html section(std::string_view heading, const Html& content);

// A paragraph of plain text.
Html paragraph(std::string_view text, std::string_view css_class = {});

// A chart (SVG) in its figure, or the note when there is nothing to draw (the chart empty).
Html chart_or_note(const Html& chart, const char* note);

// The cells of a table: a column's heading (a figure's right-aligned by the stylesheet), a
// row's heading, a cell, and a figure's cell, right-aligned.
Html column_heading(std::string_view text);
Html figure_heading(std::string_view text);
Html row_heading(const Html& content);
Html cell(const Html& content);
Html figure_cell(std::string_view text);

struct TableRow {
  Html cells;
  std::string_view css_class = {};  // of the row; none when empty
};

// A table in a box of its own. On a phone's width the stylesheet shows only the columns that
// matter of a table with an id (by its class); the link "All columns" under it, to the box,
// shows the others, the box then scrolling sideways.
struct Table {
  std::string_view css_class = {};  // of the table; none when empty
  std::string_view id = {};         // of its box, for the link to every column; none when empty
  Html caption = {};
  Html headings = {};  // the cells of the heading row
  std::vector<TableRow> rows = {};
};
Html table(const Table& table);

// "+1.25", "-0.50", "0.00" from hundredths.
std::string signed_hundredths_text(long long hundredths);

// "1990, 1991, 1993".
std::string years_text(const std::vector<std::string>& years);

// "1 round", "2 rounds".
using report::count_text;

}  // namespace zelko::web
