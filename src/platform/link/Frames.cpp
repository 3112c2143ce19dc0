#include "platform/link/Frames.h"

namespace velmora::link {

Json ParseObject(std::string_view text) {
  Json json = Json::Parse(text);
  if (json.GetKind() != Json::Kind::Object) throw JsonError("Expected an object.");
  return json;
}

std::string WriteFrame(const FrameHead& head, const Json& fields) {
  Json frame = ToJsonValue(head);
  for (size_t i = 0; i < fields.Keys().size(); ++i) frame.Add(fields.Keys()[i], fields.Values()[i]);
  return frame.Dump();
}

}  // namespace velmora::link
