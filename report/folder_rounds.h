#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "data/course_table.h"
#include "data/round_details.h"
#include "data/round_fields.h"
#include "report/loaded_folder.h"
#include "stats/inputs.h"

// The folder's courses and rounds in the plain form of the statistics library.
namespace zelko::report {

// The courses of the folder's table, numbered from 1, names without padding blanks (code
// page 437).
std::vector<stats::RatedCourse> rated_courses(const CourseTable& table);

// Given each round whose side file holds its details, as played_rounds gives the round.
using DetailsSink = std::function<void(const stats::PlayedRound&, const RoundDetails&)>;

// The undeleted rounds of the years' files, in year and file order. Each carries the course
// it was played at as the data layer's course_of_round decides it (shown by the table's name
// for it), and the tee its details record. The details of a
// round (only those whose fingerprint is the round's) go to `details`, in the same order.
std::vector<stats::PlayedRound> played_rounds(const LoadedFolder& folder,
                                              const std::vector<std::string>& years,
                                              const DetailsSink& details = {});

// Given each undeleted round of the years as played_rounds gives it, with its details when
// the side file holds them (valid during the call only).
using PlayedRoundVisit = std::function<void(const stats::PlayedRound&, const RoundDetails*)>;
void each_played_round(const LoadedFolder& folder, const std::vector<std::string>& years,
                       const PlayedRoundVisit& visit);

// A round in the form of the round's fields (texts as UTF-8), and its short JSON form, which
// the reports give every round they name.
RoundEntry round_entry(const stats::PlayedRound& round);
nlohmann::ordered_json round_summary_json(const stats::PlayedRound& round);

}  // namespace zelko::report
