#pragma once

#include <type_traits>

#include "platform/engine/Task.h"
#include "platform/link/Records.h"

namespace velmora::link {

/// The answer to a call as its record; a task without a value where the reply says nothing.
template <class Reply, class Result = std::conditional_t<std::is_same_v<Reply, Empty>, void, Reply>>
Task<Result> ReadReply(Task<Json> answer) {
  co_return static_cast<Result>(FromJsonValue<Reply>(co_await answer));
}

}  // namespace velmora::link
