/*
 * Reads CSV text into records and errors, and writes single values as CSV cells. For reading, one
 * cursor and one line counter move forward through the text, a record at a time and a field at a
 * time; a malformed field drops its record, and reading goes on at the next line, if there is one.
 * For writing, a text first gets its formula guard and then its quotes. The reader leaves the
 * guard in place, so whoever uses the fields must take it off with unguard_formula.
 */
#include "data/csv.h"

namespace zelko {
namespace {

bool starts_formula(char c) {
  return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  CsvText read_all() {
    while (pos_ < text_.size()) read_record();
    // Moves the result out, so a reader is good for one call.
    return std::move(result_);
  }

 private:
  bool at_end() const { return pos_ >= text_.size(); }
  char peek() const { return text_[pos_]; }

  // Reads the current character, so the caller must have ruled out the end of the text. A CR
  // without an LF after it is no record end and stays in the field as data.
  bool at_crlf() const {
    return peek() == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
  }

  // Consumes the record end (CRLF or LF) that stands here, if any.
  void take_record_end() {
    if (at_end()) return;
    if (peek() == '\n') {
      ++pos_;
      ++line_;
    } else if (at_crlf()) {
      pos_ += 2;
      ++line_;
    }
  }

  // Stops at the next LF whether or not it stands inside quotes.
  void skip_rest_of_line() {
    while (!at_end() && peek() != '\n') ++pos_;
    take_record_end();
  }

  void read_record() {
    CsvRecord record;
    record.line = line_;
    for (;;) {
      std::string field;
      if (!read_field(field)) return;
      record.fields.push_back(std::move(field));
      // A comma promises another field, even at the end of the text: "a," gives two fields, the
      // second empty.
      if (!at_end() && peek() == ',') {
        ++pos_;
        continue;
      }
      take_record_end();
      break;
    }
    // A line that holds only "" also comes out as one empty field and is left out too.
    if (record.fields.size() == 1 && record.fields[0].empty()) return;  // an empty line
    result_.records.push_back(std::move(record));
  }

  // Reads one field up to the comma or record end after it; false (the error noted and the
  // rest of the line skipped) when the field is malformed.
  bool read_field(std::string& field) {
    if (!at_end() && peek() == '"') return read_quoted_field(field);
    const long start_line = line_;
    while (!at_end() && peek() != ',' && peek() != '\n') {
      if (at_crlf()) break;
      if (peek() == '"') {
        fail(start_line, "a quote inside a field that does not begin with a quote");
        return false;
      }
      field += peek();
      ++pos_;
    }
    return true;
  }

  bool read_quoted_field(std::string& field) {
    // Kept because line_ moves on when the field holds line ends; errors name the line the field
    // opened on.
    const long start_line = line_;
    ++pos_;
    for (;;) {
      if (at_end()) {
        // The whole text has been read by now, so there is no rest of a line to skip as fail()
        // would.
        result_.errors.push_back({start_line, "a quoted field is not closed"});
        return false;
      }
      const char c = peek();
      ++pos_;
      if (c == '"') {
        // A doubled quote is one quote of the text, a single one closes the field: "a""b" reads
        // a"b.
        if (!at_end() && peek() == '"') {
          field += '"';
          ++pos_;
          continue;
        }
        break;
      }
      // Counting LF alone makes a CRLF inside the field one line.
      if (c == '\n') ++line_;
      field += c;
    }
    // Even a blank between the closing quote and the comma is an error.
    if (at_end() || peek() == ',' || peek() == '\n' || at_crlf()) return true;
    fail(start_line, "text after the closing quote of a field");
    return false;
  }

  void fail(long line, std::string message) {
    result_.errors.push_back({line, std::move(message)});
    skip_rest_of_line();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  long line_ = 1;
  CsvText result_;
};

}  // namespace

CsvText parse_csv(std::string_view text) {
  // Lines that end in CR alone (as an old Mac wrote them) would read as one long record.
  if (text.find('\r') != std::string_view::npos && text.find('\n') == std::string_view::npos)
    return {{}, {{1, "the lines end in CR only; save the file with CR LF or LF line ends"}}};
  return CsvReader(text).read_all();
}

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string guard_formula(std::string_view text) {
  std::string guarded;
  if (!text.empty() && (starts_formula(text[0]) || text[0] == '\'')) guarded = "'";
  guarded.append(text);
  return guarded;
}

std::string_view unguard_formula(std::string_view text) {
  if (!text.empty() && text[0] == '\'') return text.substr(1);
  return text;
}

std::string csv_cell(const FieldValue& value) {
  if (const auto* number = std::get_if<long long>(&value)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "yes" : "no";
  // The guard goes on first so that the apostrophe lands inside the quotes: =A1,B1 becomes
  // "'=A1,B1". Numbers get no guard, so -5 stays -5.
  if (const auto* text = std::get_if<std::string>(&value)) return csv_field(guard_formula(*text));
  if (const auto* tenths = std::get_if<Tenths>(&value)) return tenths_text(*tenths);
  return "";
}

}  // namespace zelko
