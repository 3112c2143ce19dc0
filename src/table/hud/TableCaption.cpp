/*
 * Maps a kind of table to its localized caption with a plain switch.
 */
#include "table/hud/TableCaption.h"

#include "startup/localization/LocalizationManager.h"

namespace velmora {

std::string CaptionOf(TableType tableType) {
  switch (tableType) {
    case TableType::NORMAL: return Localized("GAME", "TABLE.TEENPATTI");
    case TableType::VARIATION: return Localized("GAME", "TABLE.VARIATION");
    case TableType::POKER: return Localized("GAME", "TABLE.POKER");
    case TableType::POKER_PATTI: return Localized("GAME", "TABLE.POKER_PATTI");
  }
  // Reached by a number cast to TableType that matches none of the four cases.
  return {};
}

}  // namespace velmora
