/*
 * Finds a target by its name and turns log lines about escaped errors into test failures.
 */
#include "tools/fuzz/Target.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"

namespace velmora::fuzz {

std::unique_ptr<Target> Target::Named(std::string_view name) {
  if (name == "link") return MakeLinkTarget();
  if (name == "http") return MakeHttpTarget();
  if (name == "frames") return MakeFramesTarget();
  if (name == "house") return MakeHouseTarget();
  if (name == "table") return MakeTableTarget();
  if (name == "battle") return MakeBattleTarget();
  return nullptr;
}

void CheckLogLine(std::string_view line) {
  const auto has = [line](std::string_view piece) { return line.find(piece) != line.npos; };
  // Mention of JsonError excuses an unhandled error, but not a failed request.
  if ((has("] : Unhandled error : ") && !has("JsonError")) || has("] : A request failed : ")) ADD_FAILURE() << line;
}

LogCheck::LogCheck() {
  // The sink is shared by the program, and the destructor empties it rather than restoring an
  // earlier one, so two checks must not overlap.
  SetLogSink([](LogLevel, std::string_view line) { CheckLogLine(line); });
}

LogCheck::~LogCheck() { SetLogSink({}); }

}  // namespace velmora::fuzz
