/*
 * Turns table enums into text by using a value's number as an index into a list of names, so each
 * list must stay in enumerator order, without gaps.
 */
#include "common/table/TableEnums.h"

#include <initializer_list>
#include <utility>

namespace velmora {
namespace {

template <class Enum>
std::string NameOf(Enum value, std::initializer_list<const char*> names) {
  const int number = static_cast<int>(value);
  // A number outside the list, such as TableType 7, comes back as "7" instead of reading past the
  // end.
  if (number < 0 || std::cmp_greater_equal(number, names.size())) return std::to_string(number);
  return names.begin()[number];
}

}  // namespace

std::string ToString(TableType type) { return NameOf(type, {"NORMAL", "VARIATION", "POKER", "POKER_PATTI"}); }

std::string ToString(TableLevel level) {
  return NameOf(level, {"NONE", "BEGINNER", "ADVANCED", "PROFESSIONAL", "CHAMPION", "VIP"});
}

std::string ToString(PlayerState state) {
  return NameOf(state, {"STANDING", "SITTING", "PLAYING", "ALL_IN", "PACKED"});
}

std::string ToString(SeatState state) { return NameOf(state, {"EMPTY", "OCCUPIED"}); }

}  // namespace velmora
