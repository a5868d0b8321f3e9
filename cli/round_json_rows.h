#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelko::cli {

// Whether a text is a JSON document rather than CSV: its first character after blanks (and
// a UTF-8 byte order mark) is { or [, which no CSV header of rounds begins with.
bool looks_like_json(std::string_view text);

// The rounds of a JSON document as export writes it ({"rounds": [...]}, or the list alone)
// as the CSV text of the same columns, each round a row in the document's order (the first
// round is line 2), so that one check reads both forms. nullopt, with `problem` set, for a
// text that is no such document.
std::optional<std::string> csv_of_round_json(std::string_view json, std::string& problem);

}  // namespace zelko::cli
