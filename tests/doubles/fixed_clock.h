#pragma once

#include <string>
#include <utility>

#include "screen/clock.h"

namespace zelko {

// A clock that always shows the same moment, for tests.
class FixedClock : public Clock {
 public:
  FixedClock(std::string date = "06-15-1991", std::string time = "10:30:00")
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
