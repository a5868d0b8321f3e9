#pragma once

#include <optional>

#include "data/course_table.h"
#include "data/details_file.h"
#include "data/round_details.h"
#include "data/round_record.h"

namespace zelko {

// The one rule for the tee a round was played from: the tee stored with it, else (for a
// round saved before tees were stored) its tee number resolved through zelko.toml as it
// is now.

// Tee `number` (from 1) of course `course` as zelko.toml describes it now, to be stored with
// a round: its name, rating, slope and the course's par. Nothing for a number that is not one
// of the course's tees.
std::optional<PlayedTee> configured_played_tee(const CourseTable& table, int course, int number);

// The tee number of `details` turned into the tee it names at the round's course, to be
// saved: the stored tee then stands, whatever zelko.toml later becomes. A number that names
// no tee stays as it is.
void store_tee_played(RoundDetails& details, const CourseTable& table, const RoundRecord& round);

// The resolver a version 1 side file's upgrade turns tee numbers into tees with.
TeeResolver tee_resolver(const CourseTable& table);

// The tee the round was played from, as readers show and score it: the stored tee (with
// the yards of the configured tee of that name, else the course's), or the tee its number
// names now. Nothing when neither is known.
std::optional<Tee> tee_of_round(const CourseTable& table, const RoundRecord& round,
                                const RoundDetails& details);

// Whether the stored tee no longer matches zelko.toml: no tee of that name at the round's
// course, or one of another rating or slope. Nothing when it matches (or none is stored),
// else what differs, as "tee \"Blue\" is no longer configured".
std::optional<std::string> stored_tee_mismatch(const CourseTable& table, const RoundRecord& round,
                                               const RoundDetails& details);

}  // namespace zelko
