#include <gtest/gtest.h>

#include "house/net/WebSocketFrames.h"
#include "tools/fuzz/Target.h"

namespace velmora::fuzz {
namespace {

using house::websocket::Opcode;

/// The bytes that a client sends on its socket, read by the house's frame reader. The first byte cuts the rest into
/// the pieces in which they arrive, so that frames split anywhere are tried.
class FramesTarget final : public Target {
 public:
  bool TakesScripts() const override { return false; }

  void Run(std::string_view input) override {
    if (input.empty()) return;
    const size_t piece = 1 + static_cast<uint8_t>(input.front());
    input.remove_prefix(1);
    house::websocket::Reader reader(kLimit);
    try {
      for (; !input.empty(); input.remove_prefix(std::min(piece, input.size()))) {
        reader.Add(input.substr(0, piece));
        while (const auto message = reader.Next()) {
          EXPECT_NE(message->opcode, Opcode::Continuation);
          EXPECT_LE(message->payload.size(), kLimit);
        }
      }
    } catch (const house::websocket::Violation&) {
      // The socket ends here, as it should.
    }
  }

 private:
  /// Small, so that the limit is within the fuzzer's reach.
  static constexpr size_t kLimit = 300;
};

}  // namespace

std::unique_ptr<Target> MakeFramesTarget() { return std::make_unique<FramesTarget>(); }

}  // namespace velmora::fuzz
