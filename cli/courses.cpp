// zelko courses: the configured courses as a table, or as a zelko.toml.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/output.h"
#include "data/config.h"
#include "data/cp437.h"

namespace zelko::cli {
namespace {

struct CoursesOptions {
  bool toml = false;
};

std::string padded_left(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string whole(float value) {
  return std::to_string(static_cast<long>(value));
}

std::string table_line(const std::string& label, const std::string& par, const std::string& yards,
                       const std::string& index) {
  std::string line = padded_left(label, 7) + padded_left(par, 6) + padded_left(yards, 7) +
                     (index.empty() ? "" : padded_left(index, 7));
  return line + "\n";
}

std::string rating_text(std::optional<double> rating) {
  if (!rating) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", *rating);
  return text;
}

// The tees of a course with tee tables: name, rating, slope and the yards of all 18 holes.
std::string tees_table(const CourseTable& courses, int course) {
  if (courses.tee_definitions(course).empty()) return {};
  const auto line = [](std::string name, const std::string& rating, const std::string& slope,
                       const std::string& yards) {
    name.insert(0, "   ");
    name.resize(std::max<std::size_t>(name.size(), 24), ' ');
    return name + padded_left(rating, 7) + padded_left(slope, 7) + padded_left(yards, 7) + "\n";
  };
  std::string text = line("Tee", "Rating", "Slope", "Yards");
  for (const Tee& tee : course_tees(courses, course)) {
    long yards = 0;
    for (const int hole_yards : tee.yards) yards += hole_yards;
    text += line(cp437_to_utf8(tee.name), rating_text(tee.rating),
                 tee.slope ? std::to_string(*tee.slope) : "-", std::to_string(yards));
  }
  return text;
}

std::string course_heading(const CourseTable& courses, int course) {
  std::string heading =
      std::to_string(course) + "  " + cp437_to_utf8(std::string(courses.name(course)));
  while (!heading.empty() && heading.back() == ' ') heading.pop_back();
  if (const auto rating = courses.rating(course)) heading += "   rating " + rating_text(rating);
  if (const auto slope = courses.slope(course)) heading += "   slope " + std::to_string(*slope);
  return heading;
}

std::string course_table(const CourseTable& courses, int course, const CommandContext& context) {
  std::string text = bold_text(context, course_heading(courses, course)) + "\n";
  text += table_line("Hole", "Par", "Yards", "Index");
  const auto& index = courses.stroke_index(course);
  const auto sum_line = [&](const char* label, int sum) {
    text += table_line(label, whole(courses.par_sum(course, sum)),
                       whole(courses.yard_sum(course, sum)), "");
  };
  for (int hole = 1; hole <= kHoles; ++hole) {
    text += table_line(std::to_string(hole), whole(courses.hole_par(course, hole)),
                       whole(courses.hole_yards(course, hole)),
                       index ? std::to_string((*index)[static_cast<std::size_t>(hole - 1)]) : "");
    if (hole == 9) sum_line("Out", 1);
  }
  sum_line("In", 2);
  sum_line("Total", 3);
  return text + tees_table(courses, course);
}

Outcome run_courses(const CoursesOptions& options, const CommandContext& context) {
  const Config config = load_config(context.folder);
  if (options.toml) {
    write_output(context, {}, config_toml(config));
    return Outcome::Done;
  }
  std::string text;
  for (int course = 1; course <= config.courses.course_count(); ++course)
    text += (course > 1 ? "\n" : "") + course_table(config.courses, course, context);
  write_output(context, {}, text);
  return Outcome::Done;
}

void add_courses_options(CLI::App& command, CoursesOptions& options) {
  command.add_flag("--toml", options.toml, "as a complete zelko.toml");
  add_examples(command,
               {{"zelko courses", "each course with its tees, ratings, slopes and yards"},
                {"zelko courses --toml > courses.toml", "the same as a zelko.toml to edit"}});
}

}  // namespace

CommandEntry courses_command() {
  return command_with_options("courses",
                              "show the configured courses, or write them as a zelko.toml",
                              add_courses_options, run_courses);
}

}  // namespace zelko::cli
