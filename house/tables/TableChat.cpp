/*
 * Relays chat lines to the players at the table and keeps the recent ones for whoever asks later.
 * Posting and reading back share one visibility test, so a private line stays between its sender
 * and its receiver both times.
 */
#include "house/tables/TableChat.h"

#include "common/Opcodes.h"
#include "platform/engine/Text.h"

namespace velmora::house {
namespace {

constexpr size_t kHistoryLines = 30;
constexpr int kMaxLineLength = 300;

bool MayRead(const Player& reader, const ChatMessageData& line) {
  return line.toAll || reader.id == line.sId || reader.id == line.rId;
}

}  // namespace

void TableChat::Post(const Player& sender, ChatMessageData line) {
  if (line.sId != sender.id || line.msg.empty()) return;
  if (line.type != ChatType::TEXT && line.type != ChatType::EMOJI) return;
  if (!line.toAll && !room_.Find(line.rId)) return;
  if (line.toAll) line.rId.clear();
  line.sName = sender.name;
  line.msg = CutText(line.msg, kMaxLineLength);

  const Message message(ClientMatchOpcodes::ChatMessage, line);
  for (const Player& reader : room_.Players()) {
    if (MayRead(reader, line)) room_.Send(reader, message);
  }
  history_.push_back(line);
  // A call adds at most one line, so dropping one holds the cap. Private lines count towards it
  // too.
  if (history_.size() > kHistoryLines) history_.pop_front();
}

std::vector<ChatMessageData> TableChat::HistoryFor(const Player& reader) const {
  std::vector<ChatMessageData> lines;
  for (const ChatMessageData& line : history_) {
    if (MayRead(reader, line)) lines.push_back(line);
  }
  return lines;
}

}  // namespace velmora::house
