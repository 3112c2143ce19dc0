#pragma once

#include <exception>
#include <string>
#include <utility>

namespace velmora {

/// A caught exception as a value that events can carry. A default-constructed one stands for "no error".
class Error {
 public:
  Error() = default;

  /// The exception being handled; for use in a catch block.
  static Error Current() { return Error(std::current_exception()); }

  template <class Exception>
  static Error Of(Exception exception) {
    return Error(std::make_exception_ptr(std::move(exception)));
  }

  explicit operator bool() const { return exception_ != nullptr; }

  std::string Message() const;
  /// The message followed by those of its causes, joined by " --> ".
  std::string GetFullMessage() const;
  /// Type and message of the error and of each cause: what log lines give in place of a stack trace.
  std::string Trace() const;

  /// The exception, if it is an `Exception` or derived from it. It lives as long as this object.
  template <class Exception>
  const Exception* As() const {
    return dynamic_cast<const Exception*>(Get());
  }

  [[noreturn]] void Throw() const { std::rethrow_exception(exception_); }

 private:
  explicit Error(std::exception_ptr exception) : exception_(std::move(exception)) {}

  const std::exception* Get() const;
  Error Cause() const;

  std::exception_ptr exception_;
};

}  // namespace velmora
