#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The frames of a WebSocket as its serving end reads and writes them (RFC 6455).
namespace velmora::house::websocket {

enum class Opcode : uint8_t { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

enum CloseCode : uint16_t { kNormalClosure = 1000, kProtocolError = 1002, kInvalidData = 1007, kTooBig = 1009 };

/// A client that broke the protocol. The socket ends with a close frame of this code.
struct Violation {
  CloseCode code;
};

/// Text that comes in pieces, which may split a character.
class Utf8Check {
 public:
  /// False once the bytes so far cannot begin UTF-8.
  bool Add(std::string_view bytes);
  /// No character is left unfinished.
  bool IsWhole() const { return pending_ == 0; }

 private:
  int pending_ = 0;  ///< Bytes still to come of the character begun.
  uint8_t low_ = 0;  ///< What the next of them may be.
  uint8_t high_ = 0;
};

/// What answers the key of an opening handshake.
std::string AcceptKey(std::string_view key);

/// A frame from the serving end, which is never masked.
std::string Frame(Opcode opcode, std::string_view payload);
std::string CloseFrame(uint16_t code);

/// What answers a client's close frame with this payload: its own code, or 1000 when it gave none. Throws `Violation`.
uint16_t AnswerToClose(std::string_view payload);

/// A whole message, or one control frame.
struct Incoming {
  Opcode opcode;  ///< Never `Continuation`.
  std::string payload;
  bool operator==(const Incoming&) const = default;
};

/// Reads what a client sends, which must be masked, and joins fragments into messages.
class Reader {
 public:
  /// The limit holds for a frame and for a message.
  explicit Reader(size_t maxMessageBytes) : maxMessageBytes_(maxMessageBytes) {}

  /// For the frames and messages that come from now on.
  void SetLimit(size_t maxMessageBytes) { maxMessageBytes_ = maxMessageBytes; }

  void Add(std::string_view bytes);
  /// Nothing while it is incomplete. Throws `Violation`.
  std::optional<Incoming> Next();
  /// Those taken so far, each piece of a message too.
  int64_t FrameCount() const { return frameCount_; }
  /// The bytes of those frames.
  int64_t ByteCount() const { return byteCount_; }
  /// What it keeps of frames and of a message that have not yet come whole.
  int64_t Held() const {
    return static_cast<int64_t>(buffer_.size() - taken_ + (message_ ? message_->payload.size() : 0));
  }

 private:
  /// The next frame, taken from the buffer once it is whole.
  std::optional<std::pair<uint8_t, std::string>> NextFrame();

  size_t maxMessageBytes_;
  std::string buffer_;
  size_t taken_ = 0;                 ///< From the start of the buffer, until more is added.
  std::optional<Incoming> message_;  ///< A text or binary message still in pieces.
  Utf8Check text_;                   ///< Of the text message, as far as it has come.
  size_t checked_ = 0;               ///< Of the payload of the next frame.
  int64_t frameCount_ = 0;
  int64_t byteCount_ = 0;
};

}  // namespace velmora::house::websocket
