#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "data/round_fields.h"

// The one JSON form of a round, read from the table of the round's fields.
namespace zelko::report {

// Every field the round has, or (Summary) those of the short form that the reports give
// every round they name.
enum class RoundForm { Full, Summary };
nlohmann::ordered_json round_json(const RoundEntry& entry, RoundForm form);
// The same written straight as compact text, as the value's dump gives it, for a document of
// many rounds: the keys and texts escaped by the one JSON writer (json_dump), the numbers as
// it writes them.
void append_round_json(std::string& text, const RoundEntry& entry, RoundForm form);

}  // namespace zelko::report
