/*
 * Looks into a stored exception by rethrowing it, and follows nested exceptions to join an error
 * with its causes.
 */
#include "platform/engine/Error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace velmora {
namespace {

std::string NameOf(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence std::free; on failure the pointer is null
  // and the raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace

std::string Error::Message() const {
  if (const auto* exception = Get()) return exception->what();
  return exception_ ? "Unknown error." : "";
}

// An error "a" caused by "b" gives "a --> b"; the recursion ends at the first error without a
// cause.
std::string Error::GetFullMessage() const {
  const Error cause = Cause();
  return cause ? Message() + " --> " + cause.GetFullMessage() : Message();
}

std::string Error::Trace() const {
  const auto* exception = Get();
  const std::string own = exception ? NameOf(typeid(*exception)) + ": " + Message() : Message();
  const Error cause = Cause();
  return cause ? own + " --> " + cause.Trace() : own;
}

const std::exception* Error::Get() const {
  if (!exception_) return nullptr;
  try {
    Throw();
  } catch (const std::exception& exception) {
    // The pointer stays usable after the catch block because exception_ keeps the object alive.
    return &exception;
  } catch (...) {
    return nullptr;
  }
}

Error Error::Cause() const {
  const auto* nested = As<std::nested_exception>();
  return nested ? Error(nested->nested_ptr()) : Error();
}

}  // namespace velmora
