#pragma once

#include <stdexcept>
#include <string>

namespace zelko::web {

// A request that cannot be answered with its page: the status, and the message the error
// page shows.
class HttpError : public std::runtime_error {
 public:
  HttpError(int status, const std::string& what) : std::runtime_error(what), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

}  // namespace zelko::web
