#pragma once

#include <nlohmann/json_fwd.hpp>

#include "data/round_fields.h"

// The one JSON form of a round, read from the table of the round's fields.
namespace zelko::report {

// Every field the round has, or (Summary) those of the short form that the reports give
// every round they name.
enum class RoundForm { Full, Summary };
nlohmann::ordered_json round_json(const RoundEntry& entry, RoundForm form);

}  // namespace zelko::report
