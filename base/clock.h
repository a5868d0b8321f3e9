#pragma once

#include <string>
#include <utility>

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

// A clock that always shows the same moment: for scripted runs (tests, benchmarks, the
// screen pictures), whose screens must not change with the time they are made at.
class FixedClock : public Clock {
 public:
  explicit FixedClock(std::string date = "06-15-1991", std::string time = "10:30:00")
      : date_(std::move(date)), time_(std::move(time)) {}
  std::string date_text() const override { return date_; }
  std::string time_text() const override { return time_; }
  void set(std::string date, std::string time) {
    date_ = std::move(date);
    time_ = std::move(time);
  }

 private:
  std::string date_;
  std::string time_;
};

}  // namespace zelko
