#pragma once

#include <string>

namespace zelko {

// The system date and time in the forms the screens and printouts show.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::string date_text() const = 0;  // mm-dd-yyyy
  virtual std::string time_text() const = 0;  // hh:mm:ss
  // Characters 7 to 10 of the date: the calendar year.
  std::string year_text() const { return date_text().substr(6, 4); }
};

class SystemClock : public Clock {
 public:
  std::string date_text() const override;
  std::string time_text() const override;
};

}  // namespace zelko
