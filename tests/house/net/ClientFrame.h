#pragma once

#include <string>
#include <string_view>

#include "house/net/WebSocketFrames.h"

namespace velmora::house {

/// A frame as a client sends it, whose first byte is `head`. Its payload is masked unless said otherwise.
inline std::string ClientFrame(uint8_t head, std::string_view payload, bool isMasked = true) {
  std::string frame = websocket::Frame(websocket::Opcode::Text, payload);
  frame[0] = static_cast<char>(head);
  if (!isMasked) return frame;
  const std::string_view mask = "\x37\xfa\x21\x3d";
  frame.resize(frame.size() - payload.size());
  frame[1] = static_cast<char>(frame[1] | 0x80);
  frame += mask;
  for (size_t i = 0; i < payload.size(); ++i) frame += static_cast<char>(payload[i] ^ mask[i % mask.size()]);
  return frame;
}

}  // namespace velmora::house
