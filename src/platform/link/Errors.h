#pragma once

#include <stdexcept>
#include <string>

/// How a call fails. Besides these, a reply that cannot be read is a `JsonError`.
namespace velmora::link {

/// The server refused an HTTP operation; the message is its own text.
class ApiError : public std::runtime_error {
 public:
  ApiError(int status, const std::string& message) : std::runtime_error(message), status(status) {}

  int status;
};

/// The server refused a socket request; the message is its own text.
class SocketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// No answer came in time.
class TimeoutError : public std::runtime_error {
 public:
  TimeoutError() : std::runtime_error("The request timed out.") {}
};

/// The other side could not be reached, was not trusted, or broke off.
class TransportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The message of the `TransportError` for anything asked of a closed socket, or still unanswered when it closed.
constexpr auto kNotConnected = "Socket is not connected.";

}  // namespace velmora::link
