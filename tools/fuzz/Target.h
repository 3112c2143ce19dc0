#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::fuzz {

/// A piece of the system that must survive any input. It reports what a sanitizer cannot see as a test failure, so the
/// same target serves the fuzzer and the test that replays the corpus.
class Target {
 public:
  /// Null for a name that is not in `kTargetNames`.
  static std::unique_ptr<Target> Named(std::string_view name);

  virtual ~Target() = default;
  virtual void Run(std::string_view input) = 0;

  /// False where the input is plain bytes, and not the steps of Script.h.
  virtual bool TakesScripts() const { return true; }
  /// Inputs to start from that are too bulky to keep in the corpus.
  virtual std::vector<std::string> Examples() const { return {}; }
};

constexpr const char* kTargetNames[] = {"link", "http", "frames", "house", "table", "battle"};

std::unique_ptr<Target> MakeLinkTarget();
std::unique_ptr<Target> MakeHttpTarget();
std::unique_ptr<Target> MakeFramesTarget();
std::unique_ptr<Target> MakeHouseTarget();
std::unique_ptr<Target> MakeTableTarget();
std::unique_ptr<Target> MakeBattleTarget();

/// Fails on a log line that tells of an escaped error, other than that of an unreadable message.
void CheckLogLine(std::string_view line);

/// Puts the log through `CheckLogLine` for as long as it lives.
struct LogCheck {
  LogCheck();
  ~LogCheck();
};

}  // namespace velmora::fuzz
