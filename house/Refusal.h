#pragma once

#include <stdexcept>
#include <string>

namespace velmora::house {

/// The house says no. The client gets the text as it stands, and over HTTP the status too.
class Refusal : public std::runtime_error {
 public:
  enum Status { kBadRequest = 400, kUnauthorized = 401, kForbidden = 403, kNotFound = 404, kInternalError = 500 };

  explicit Refusal(const std::string& text, Status status = kBadRequest) : std::runtime_error(text), status_(status) {}

  Status GetStatus() const { return status_; }

 private:
  Status status_;
};

}  // namespace velmora::house
