#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// How the reports write their JSON documents: one object, its members indented, then its
// arrays one element a line, so that a document of every round of many seasons is written
// a piece at a time and never stands whole in memory.
namespace zelko::report {

// Where a document's text goes, piece by piece.
using JsonSink = std::function<void(std::string_view)>;

class JsonOut {
 public:
  // Indented: each member on a line of its own, indented, each array's elements indented
  // below it. Lines: the members on the first line, each array's elements one a line.
  enum class Layout { Indented, Lines };

  explicit JsonOut(JsonSink sink, Layout layout = Layout::Indented)
      : sink_(std::move(sink)), layout_(layout) {}

  // The members as given; they must not be empty. Then the arrays, then end(), which hands
  // the sink what is left.
  void begin(const nlohmann::ordered_json& members);
  void array(std::string_view key, std::size_t count,
             const std::function<nlohmann::ordered_json(std::size_t)>& element);
  // The same with each element written as JSON text onto the end of a text.
  void text_array(std::string_view key, std::size_t count,
                  const std::function<void(std::size_t, std::string&)>& element);
  // The same for elements that come one at a time, none of them held after its call:
  // open_array, then text_element once for each, then close_array.
  void open_array(std::string_view key);
  void text_element(const std::function<void(std::string&)>& element);
  void close_array();
  void end();

 private:
  static constexpr std::size_t kPiece = 1 << 16;  // the text handed on at once, at least
  void add(std::string_view text);

  JsonSink sink_;
  Layout layout_;
  std::string buffer_;
  std::string element_;             // the element being written, kept for its capacity
  std::size_t array_elements_ = 0;  // written so far into the open array
};

// A value as the documents write text: invalid UTF-8 replaced, never an exception.
std::string json_dump(const nlohmann::ordered_json& value, int indent = -1);

// A whole document written by `write` into a sink, as one text.
std::string json_text(const std::function<void(const JsonSink&)>& write);

}  // namespace zelko::report
