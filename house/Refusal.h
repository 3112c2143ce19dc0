#pragma once

#include <stdexcept>
#include <string>

namespace velmora::house {

/// The house says no. The client gets the text as it stands, and over HTTP the status too.
class Refusal : public std::runtime_error {
 public:
  enum Status {
    kBadRequest = 400,
    kUnauthorized = 401,
    kForbidden = 403,
    kNotFound = 404,
    kTimeout = 408,
    kTooLarge = 413,
    kHeadTooLarge = 431,
    kInternalError = 500,
    kUnavailable = 503
  };

  explicit Refusal(const std::string& text, Status status = kBadRequest) : std::runtime_error(text), status_(status) {}

  /// What the client is told of the error being handled; for use in a catch block. A fault of the house is logged, and
  /// its details stay here.
  static Refusal Current();

  Status GetStatus() const { return status_; }

 private:
  Status status_;
};

}  // namespace velmora::house
