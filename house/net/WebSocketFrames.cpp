/*
 * Cuts masked client frames out of a buffer, joins them into messages, and builds the frames and
 * handshake answer that go back. The caller adds bytes and then calls `Next` until it gives
 * nothing. An incomplete frame stays in the buffer and its header is parsed again on the next
 * call, while the UTF-8 check resumes where it stopped. A broken rule is thrown as a `Violation`
 * that carries the close code.
 */
#include "house/net/WebSocketFrames.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace velmora::house::websocket {
namespace {

constexpr uint8_t kFinal = 0x80;
constexpr uint8_t kReserved = 0x70;
constexpr uint8_t kOpcode = 0x0F;
constexpr uint8_t kMasked = 0x80;
constexpr uint8_t kLength = 0x7F;
constexpr uint8_t kLength16 = 126;
constexpr uint8_t kLength64 = 127;
constexpr size_t kMaxControlPayload = 125;
constexpr size_t kMaskSize = 4;

// This bit is also set in the unknown opcodes 0xB to 0xF, so `NextFrame` calls `IsKnown` first.
bool IsControl(uint8_t opcode) { return (opcode & 0x08) != 0; }

bool IsKnown(uint8_t opcode) {
  using enum Opcode;
  for (const Opcode known : {Continuation, Text, Binary, Close, Ping, Pong}) {
    if (opcode == static_cast<uint8_t>(known)) return true;
  }
  return false;
}

/// Payload bytes from `from` on, in their place in a frame masked with `mask`.
std::string Unmasked(std::string_view bytes, std::string_view mask, size_t from) {
  std::string payload(bytes);
  // The mask repeats every four bytes from the start of the payload, so a piece that starts at
  // byte 5 begins with `mask[1]`.
  for (size_t i = 0; i < payload.size(); ++i) payload[i] ^= mask[(from + i) % kMaskSize];
  return payload;
}

}  // namespace

// The state outlives the call, so a character may be split between pieces. For E2 82 AC, the first
// byte leaves two pending, and each of the others must lie in 80 to BF. E0 80 fails, as E0 raises
// the lower bound to A0.
bool Utf8Check::Add(std::string_view bytes) {
  for (const char character : bytes) {
    const auto byte = static_cast<uint8_t>(character);
    if (pending_ > 0) {
      if (byte < low_ || byte > high_) return false;
      --pending_;
      low_ = 0x80;
      high_ = 0xBF;
    } else if (byte >= 0x80) {
      // 80 to BF only continue a character, C0 and C1 could only begin overlong forms, and F5 and
      // up would pass U+10FFFF.
      if (byte < 0xC2 || byte > 0xF4) return false;
      pending_ = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
      // The second byte's range leaves out overlong forms, surrogates and whatever lies above U+10FFFF.
      low_ = byte == 0xE0 ? 0xA0 : byte == 0xF0 ? 0x90 : 0x80;
      high_ = byte == 0xED ? 0x9F : byte == 0xF4 ? 0x8F : 0xBF;
    }
  }
  return true;
}

std::string AcceptKey(std::string_view key) {
  const QByteArray keyed =
      QByteArray(key.data(), static_cast<qsizetype>(key.size())) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  // The raw 20-byte digest is encoded, not its hex form, which gives 28 characters.
  return QCryptographicHash::hash(keyed, QCryptographicHash::Sha1).toBase64().toStdString();
}

std::string Frame(Opcode opcode, std::string_view payload) {
  std::string frame(1, static_cast<char>(kFinal | static_cast<uint8_t>(opcode)));
  const uint64_t size = payload.size();
  if (size < kLength16) {
    frame += static_cast<char>(size);
  } else {
    // Lengths go out with the highest byte first: 300 becomes 126, 0x01, 0x2C, and 70000 becomes
    // 127 and eight bytes.
    const int bytes = size <= UINT16_MAX ? 2 : 8;
    frame += static_cast<char>(bytes == 2 ? kLength16 : kLength64);
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) frame += static_cast<char>(size >> shift & 0xFF);
  }
  return frame.append(payload);
}

std::string CloseFrame(uint16_t code) {
  const char payload[] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  // The size is given because the array has no terminator and a code may contain a zero byte.
  return Frame(Opcode::Close, {payload, sizeof payload});
}

uint16_t AnswerToClose(std::string_view payload) {
  if (payload.empty()) return kNormalClosure;
  // An empty payload is allowed, but a single byte cannot hold a code.
  if (payload.size() < 2) throw Violation{kProtocolError};
  // The casts keep a byte of 0x80 or more from being sign-extended where `char` is signed. 0x03
  // 0xE8 gives 1000.
  const uint16_t code = static_cast<uint8_t>(payload[0]) << 8 | static_cast<uint8_t>(payload[1]);
  // Those that may be sent (RFC 6455, section 7.4): 1004 to 1006 and 1015 are reserved, 1016 to 2999 are kept for
  // later, and 5000 and up are not codes.
  const bool isAllowed =
      (code >= 1000 && code <= 1014 && (code < 1004 || code > 1006)) || (code >= 3000 && code <= 4999);
  if (!isAllowed) throw Violation{kProtocolError};
  Utf8Check reason;
  if (!reason.Add(payload.substr(2)) || !reason.IsWhole()) throw Violation{kInvalidData};
  return code;
}

std::optional<Incoming> Reader::Next() {
  while (auto frame = NextFrame()) {
    auto& [head, payload] = *frame;
    const uint8_t opcode = head & kOpcode;
    const bool isFinal = (head & kFinal) != 0;
    // A control frame may come between the fragments of a message, so it is returned at once and
    // `message_` stays as it is.
    if (IsControl(opcode)) return Incoming{static_cast<Opcode>(opcode), std::move(payload)};

    // A fragment continues a message, and only a fragment may.
    if ((opcode == static_cast<uint8_t>(Opcode::Continuation)) != message_.has_value()) {
      throw Violation{kProtocolError};
    }
    if (!message_) message_ = Incoming{static_cast<Opcode>(opcode), {}};
    // `NextFrame` limits each frame alone; this limits their sum. With a limit of 16, fragments of
    // 10 and 7 bytes are refused at the second.
    if (message_->payload.size() + payload.size() > maxMessageBytes_) throw Violation{kTooBig};
    message_->payload += payload;
    if (!isFinal) continue;

    Incoming whole = std::move(*message_);
    message_.reset();
    // The exchange also leaves a fresh check for the next text message. A text that ends inside a
    // character is refused here, since `Add` only finds bytes that cannot follow.
    if (whole.opcode == Opcode::Text && !std::exchange(text_, {}).IsWhole()) throw Violation{kInvalidData};
    return whole;
  }
  return std::nullopt;
}

void Reader::Add(std::string_view bytes) {
  // Taken frames are dropped here, once for each batch of bytes, and not after every frame.
  buffer_.erase(0, taken_);
  taken_ = 0;
  buffer_.append(bytes);
}

std::optional<std::pair<uint8_t, std::string>> Reader::NextFrame() {
  const std::string_view bytes = std::string_view(buffer_).substr(taken_);
  if (bytes.size() < 2) return std::nullopt;
  const auto byteAt = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
  const uint8_t head = byteAt(0);
  const uint8_t opcode = head & kOpcode;
  // Every frame from a client is masked (RFC 6455, section 5.1).
  if ((head & kReserved) != 0 || !IsKnown(opcode) || (byteAt(1) & kMasked) == 0) throw Violation{kProtocolError};

  const uint8_t shortLength = byteAt(1) & kLength;
  if (IsControl(opcode) && (shortLength > kMaxControlPayload || (head & kFinal) == 0)) {
    throw Violation{kProtocolError};
  }
  const size_t lengthBytes = shortLength == kLength64 ? 8 : shortLength == kLength16 ? 2 : 0;
  if (bytes.size() < 2 + lengthBytes) return std::nullopt;
  uint64_t length = lengthBytes == 0 ? shortLength : 0;
  for (size_t i = 0; i < lengthBytes; ++i) length = length << 8 | byteAt(2 + i);
  // A 64-bit length has its top bit clear (RFC 6455, section 5.2).
  if (lengthBytes == 8 && (byteAt(2) & 0x80) != 0) throw Violation{kProtocolError};
  // The header alone is enough to refuse a frame, before its payload is waited for.
  if (length > maxMessageBytes_) throw Violation{kTooBig};

  const size_t maskAt = 2 + lengthBytes;
  const size_t payloadAt = maskAt + kMaskSize;
  if (bytes.size() < payloadAt) return std::nullopt;
  const std::string_view mask = bytes.substr(maskAt, kMaskSize);
  // Text is checked as it comes, so that a bad byte ends the socket at once, also in the middle of a frame.
  const bool isText = message_
                          ? opcode == static_cast<uint8_t>(Opcode::Continuation) && message_->opcode == Opcode::Text
                          : opcode == static_cast<uint8_t>(Opcode::Text);
  if (isText) {
    // The buffer may already hold bytes of later frames, which must not be checked as part of this
    // one.
    const size_t arrived = std::min<size_t>(bytes.size() - payloadAt, length);
    // If 4 of 10 bytes had come before and 7 are here now, only bytes 4 to 6 are checked, with the
    // mask continued from byte 4.
    if (!text_.Add(Unmasked(bytes.substr(payloadAt + checked_, arrived - checked_), mask, checked_))) {
      throw Violation{kInvalidData};
    }
    checked_ = arrived;
  }
  if (bytes.size() < payloadAt + length) return std::nullopt;
  // Nothing is consumed before this point, so every earlier return leaves the frame to be tried
  // again.
  checked_ = 0;
  taken_ += payloadAt + length;
  ++frameCount_;
  byteCount_ += static_cast<int64_t>(payloadAt + length);
  return std::pair{head, Unmasked(bytes.substr(payloadAt, length), mask, 0)};
}

}  // namespace velmora::house::websocket
