/*
 * Feeds bytes made by ClientFrame to a Reader and checks what Next hands out: whole messages, or a
 * Violation that carries the close code. Bytes go in through Add, and Next is called until it has
 * nothing more to give, because one Add may complete several messages or none. The last test skips
 * the Reader and gives the payloads of close frames straight to AnswerToClose. Bad input shows
 * itself as an exception, so the table loops catch it case by case and go on.
 */
#include <gmock/gmock.h>

#include "ClientFrame.h"

namespace velmora::house::websocket {
namespace {

TEST(WebSocketFrames, ArriveInAnyPiecesWithControlFramesBetweenFragments) {
  EXPECT_EQ(AcceptKey("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
  // The three lengths sit at the edges of the length encoding: 126 is the first that no longer
  // fits in the 7-bit field, 65,535 the last that fits in 16 bits, and 70,000 needs the 64-bit
  // form.
  const std::string longText(70'000, 'x');
  const std::string shortestOf16Bits(126, 'y');
  const std::string longestOf16Bits(65'535, 'z');
  // In the first byte 0x80 marks the last fragment and the low four bits are the opcode: 0x01
  // opens a text, 0x89 is a whole ping, and 0x80 continues and ends the text. The last two frames
  // split one character, so its bytes are valid UTF-8 only once joined.
  const std::string bytes = ClientFrame(0x01, R"({"id":)") + ClientFrame(0x89, "hi") + ClientFrame(0x80, "1}") +
                            ClientFrame(0x81, longText) + ClientFrame(0x81, shortestOf16Bits) +
                            ClientFrame(0x81, longestOf16Bits) + ClientFrame(0x81, "") + ClientFrame(0x01, "\xCE") +
                            ClientFrame(0x80, "\xBA");
  Reader reader(1 << 20);
  std::vector<Incoming> heard;
  for (const char byte : bytes) {
    // One byte for each Add puts a break at every possible place, within lengths, masks and
    // characters too.
    reader.Add({&byte, 1});
    while (auto message = reader.Next()) heard.push_back(*message);
  }
  // The ping comes out before the text that was begun earlier, since that text is whole only when
  // its 0x80 fragment arrives.
  EXPECT_EQ(heard, (std::vector<Incoming>{{Opcode::Ping, "hi"},
                                          {Opcode::Text, R"({"id":1})"},
                                          {Opcode::Text, longText},
                                          {Opcode::Text, shortestOf16Bits},
                                          {Opcode::Text, longestOf16Bits},
                                          {Opcode::Text, ""},
                                          {Opcode::Text, "κ"}}));
}

TEST(WebSocketFrames, AFrameThatBreaksTheRulesEndsTheSocketWithItsCode) {
  const std::string greek = "κόσμε";
  // The Reader's limit here is 100 bytes, so 101 in one frame is too long, and so are fragments of
  // 60 and 41. The cases cut by substr must fail early: four bytes hold the length but not yet the
  // whole mask, and 6 + greek.size() + 2 ends one byte before the bad character does (6 is two
  // bytes of header and four of mask).
  const struct {
    const char* name;
    std::string bytes;
    CloseCode code;
  } cases[] = {
      {"unmasked", ClientFrame(0x81, R"({"id":1,"op":"ping"})", false), kProtocolError},
      {"a reserved bit", ClientFrame(0xC1, "x"), kProtocolError},
      {"an unknown opcode", ClientFrame(0x83, "x"), kProtocolError},
      {"a long control frame", ClientFrame(0x89, std::string(126, 'p')), kProtocolError},
      {"a fragmented control frame", ClientFrame(0x09, "p"), kProtocolError},
      {"a fragment of nothing", ClientFrame(0x80, "x"), kProtocolError},
      {"a message within a message", ClientFrame(0x01, "a") + ClientFrame(0x81, "b"), kProtocolError},
      {"a frame too long", ClientFrame(0x82, std::string(101, 'x')).substr(0, 4), kTooBig},
      {"a length with its top bit set", std::string("\x82\xFF\x80\0\0\0\0\0\0\x01", 10), kProtocolError},
      {"a message too long", ClientFrame(0x01, std::string(60, 'x')) + ClientFrame(0x80, std::string(41, 'x')),
       kTooBig},
      {"text that is no UTF-8", ClientFrame(0x81, "\xC3\x28"), kInvalidData},
      {"text that ends in half a character", ClientFrame(0x01, "\xCE") + ClientFrame(0x80, ""), kInvalidData},
      {"bad text in a first fragment", ClientFrame(0x01, greek + "\xF4\x90\x80\x80"), kInvalidData},
      {"bad text split between fragments", ClientFrame(0x01, greek + "\xF4") + ClientFrame(0x00, "\x90"), kInvalidData},
      {"bad text in the part of a frame that has come",
       ClientFrame(0x81, greek + "\xED\xA0\x80").substr(0, 6 + greek.size() + 2), kInvalidData},
  };
  for (const auto& [name, bytes, code] : cases) {
    Reader reader(100);
    reader.Add(bytes);
    try {
      // Messages that precede the fault are dropped. If Next runs dry without throwing, control
      // falls through to the failure below.
      while (reader.Next()) {
      }
      ADD_FAILURE() << name;
    } catch (const Violation& violation) {
      EXPECT_EQ(violation.code, code) << name;
    }
  }
}

TEST(WebSocketFrames, ACloseIsAnsweredWithItsOwnCodeUnlessItIsBroken) {
  const auto close = [](uint16_t code, std::string_view reason = "") {
    // The code goes first, high byte before low: 1000 is 0x03E8 and becomes the bytes 03 E8.
    return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}.append(reason);
  };
  // An empty payload is a normal close, while a single byte is half a code and breaks the
  // protocol. The numbers on either side of each gap are tried, such as 1014 and 1015, 2999 and
  // 3000, 4999 and 5000.
  const struct {
    std::string payload;
    uint16_t answer;
  } cases[] = {
      {"", kNormalClosure},
      {close(1000), 1000},
      {close(1001, "नमस्ते"), 1001},
      {close(1003), 1003},
      {close(1007), 1007},
      {close(1014), 1014},
      {close(3000), 3000},
      {close(4999), 4999},
      {"\x03", kProtocolError},
      {close(0), kProtocolError},
      {close(999), kProtocolError},
      {close(1004), kProtocolError},
      {close(1006), kProtocolError},
      {close(1015), kProtocolError},
      {close(1016), kProtocolError},
      {close(2999), kProtocolError},
      {close(5000), kProtocolError},
      {close(65535), kProtocolError},
      {close(1000, "\xCE\xBA\xE1\xBD"), kInvalidData},
      {close(1000, "\xED\xA0\x80"), kInvalidData},
  };
  // The answer may be returned or thrown; both are compared with the same column.
  for (const auto& [payload, answer] : cases) {
    try {
      EXPECT_EQ(AnswerToClose(payload), answer) << testing::PrintToString(payload);
    } catch (const Violation& violation) {
      EXPECT_EQ(violation.code, answer) << testing::PrintToString(payload);
    }
  }
}

}  // namespace
}  // namespace velmora::house::websocket
