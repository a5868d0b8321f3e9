/*
 * Settles which tee a round was played from, and turns tee numbers into tees that can be stored.
 * The round's course text gives the course, and the course gives the list of configured tees. A
 * number is a position in that list, while a stored tee is matched to it by name.
 * configured_played_tee does the conversion for both saving a round and the resolver, so the two
 * paths store the same values.
 */
#include "data/played_tee.h"

#include <cmath>
#include <numeric>

#include "data/cp437.h"

namespace zelko {
namespace {

int rating_tenths_of(double rating) {
  // Rounded, not truncated: a product that lands just under 713 still gives 713.
  return static_cast<int>(std::lround(rating * 10));
}

int course_par(const CourseTable& table, int course) {
  int par = 0;
  for (int hole = 1; hole <= kHoles; ++hole)
    par += static_cast<int>(std::lround(table.hole_par(course, hole)));
  return par;
}

// The configured tee of the stored tee's name at the course, or nullptr.
const Tee* configured_tee_named(const std::vector<Tee>& tees, const PlayedTee& played) {
  for (const Tee& tee : tees)
    if (same_course_name(tee.name, played.name)) return &tee;
  return nullptr;
}

std::string tee_label(const PlayedTee& tee) {
  return tee.name.empty() ? std::string("the course's own tee")
                          : "tee \"" + cp437_to_utf8(tee.name) + "\"";
}

}  // namespace

std::optional<PlayedTee> configured_played_tee(const CourseTable& table, int course, int number) {
  if (!table.has_course(course)) return std::nullopt;
  const std::vector<Tee> tees = course_tees(table, course);
  if (number < 1 || number > static_cast<int>(tees.size())) return std::nullopt;
  const Tee& tee = tees[static_cast<std::size_t>(number - 1)];
  PlayedTee played;
  // Cut to the longest name that details_problem accepts.
  played.name = tee.name.substr(0, kTeeNameLength);
  if (tee.rating) played.rating_tenths = rating_tenths_of(*tee.rating);
  played.slope = tee.slope;
  // A sum of 0 leaves the par empty, since a stored par starts at 1.
  if (const int par = course_par(table, course); par > 0) played.par = par;
  return played;
}

void store_tee_played(RoundDetails& details, const CourseTable& table, const RoundRecord& round) {
  if (!details.tee) return;
  const int course = course_of_round(table, round.course_text());
  if (std::optional<PlayedTee> played = configured_played_tee(table, course, *details.tee)) {
    details.played_tee = std::move(played);
    // The number goes once the tee is stored, so its meaning no longer hangs on the order of the
    // configured tees.
    details.tee.reset();
  }
}

TeeResolver tee_resolver(const CourseTable& table) {
  // The table is captured by value, so the resolver may outlive the caller's table.
  return [table](const RoundRecord& round, int tee) {
    return configured_played_tee(table, course_of_round(table, round.course_text()), tee);
  };
}

std::optional<Tee> tee_of_round(const CourseTable& table, const RoundRecord& round,
                                const RoundDetails& details) {
  const int course = course_of_round(table, round.course_text());
  const std::vector<Tee> tees =
      table.has_course(course) ? course_tees(table, course) : std::vector<Tee>{};
  // The stored tee wins over a number. Its name, rating and slope are used as saved; yards are not
  // stored and come from the table as it is now.
  if (details.played_tee) {
    const PlayedTee& played = *details.played_tee;
    Tee tee;
    tee.name = played.name;
    if (played.rating_tenths) tee.rating = *played.rating_tenths / 10.0;
    tee.slope = played.slope;
    if (const Tee* same = configured_tee_named(tees, played)) {
      tee.yards = same->yards;
    } else if (table.has_course(course)) {
      for (int hole = 1; hole <= kHoles; ++hole)
        tee.yards[static_cast<std::size_t>(hole - 1)] =
            static_cast<int>(std::lround(table.hole_yards(course, hole)));
    }
    return tee;
  }
  // The number may have been saved under another list of tees, so it is checked against the
  // current one before it becomes an index.
  if (!details.tee || *details.tee < 1 || *details.tee > static_cast<int>(tees.size()))
    return std::nullopt;
  return tees[static_cast<std::size_t>(*details.tee - 1)];
}

std::optional<std::string> stored_tee_mismatch(const CourseTable& table, const RoundRecord& round,
                                               const RoundDetails& details) {
  if (!details.played_tee) return std::nullopt;
  const PlayedTee& played = *details.played_tee;
  const int course = course_of_round(table, round.course_text());
  if (!table.has_course(course)) return std::nullopt;  // the course itself is noted apart
  const std::vector<Tee> tees = course_tees(table, course);
  const Tee* same = configured_tee_named(tees, played);
  if (!same) return tee_label(played) + " is no longer configured at the course";
  // Compared in tenths, as stored: 71.3 becomes 713. An empty rating or slope matches just another
  // empty one, and a change of par or yards is not reported.
  const std::optional<int> rating =
      same->rating ? std::optional<int>(rating_tenths_of(*same->rating)) : std::nullopt;
  if (rating != played.rating_tenths || same->slope != played.slope)
    return tee_label(played) +
           " was played at a rating and slope that zelko.toml no longer gives it";
  return std::nullopt;
}

}  // namespace zelko
