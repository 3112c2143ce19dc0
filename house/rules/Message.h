#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "platform/engine/Record.h"

namespace velmora::house {

/// A match message on its way out. House players read the record itself; it is written as JSON only if a person is to
/// get it, and then once for all of them. It refers to the record, so it must not be kept.
class Message {
 public:
  template <class Record>
  Message(int opcode, const Record& record)
      : opcode_(opcode),
        record_(&record),
        type_(typeid(Record)),
        write_([](const void* erased) -> std::string { return ToJson(*static_cast<const Record*>(erased)); }) {}

  /// A message that has nothing to say but its opcode.
  explicit Message(int opcode) : opcode_(opcode), type_(typeid(void)), body_("{}") {}

  int Opcode() const { return opcode_; }

  /// Calls `read` with the record if it is of that kind.
  template <class Record, class Reader>
  void If(Reader read) const {
    if (type_ == typeid(Record)) read(*static_cast<const Record*>(record_));
  }

  const std::string& Body() const {
    if (!body_) body_ = write_(record_);
    return *body_;
  }

 private:
  int opcode_;
  const void* record_ = nullptr;
  const std::type_info& type_;
  std::string (*write_)(const void*) = nullptr;
  mutable std::optional<std::string> body_;
};

}  // namespace velmora::house
