#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/round_fields.h"

namespace zelko {

// Comma-separated values as RFC 4180 has them: fields separated by commas, records by CRLF
// (a lone LF is taken too), a field in double quotes may hold commas, quotes (doubled) and
// line ends. Lines are counted from 1; a record's line is the line it begins on.
struct CsvRecord {
  long line = 0;
  std::vector<std::string> fields;
};

struct CsvError {
  long line = 0;
  std::string message;
};

struct CsvText {
  std::vector<CsvRecord> records;  // the header first; empty lines are no records
  std::vector<CsvError> errors;
};

// Reads every record; a record with a malformed field is left out and named in `errors`.
// A UTF-8 byte order mark at the start is skipped. A text whose lines end in CR alone is
// one error and no records.
CsvText parse_csv(std::string_view text);

// A field as written: in double quotes, its quotes doubled, when it holds a comma, a quote,
// CR or LF; else as it stands.
std::string csv_field(std::string_view text);

// A spreadsheet takes a cell that begins with = + - @ TAB or CR as a formula; such a text
// cell is written with an apostrophe before it. So that every text comes back as it was, a
// text that begins with an apostrophe of its own gets one more, and reading drops the first
// apostrophe of a cell, whatever follows it: "'=SUM(A1)" reads "=SUM(A1)", "''quoted" reads
// "'quoted".
std::string guard_formula(std::string_view text);
std::string_view unguard_formula(std::string_view text);

// A value of a round as a CSV cell: empty for no value, yes or no, a text with its formula
// guard (and quoted as csv_field does), a number.
std::string csv_cell(const FieldValue& value);

}  // namespace zelko
