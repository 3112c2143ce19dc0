/*
 * Turns a table's figures and rules into the texts of the information popup. SetTableInfo picks
 * one of two panels by table type, writes the figures common to both, and leaves the rest to the
 * method for that type. The description follows the table type first, and the game mode where the
 * type is neither POKER nor POKER_PATTI.
 */
#include "table/shared/TableInfoView.h"

#include "common/NumberConvertor.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {
namespace {

using NumberConvertor::NumberToCoinsFormat;

// A limit of 0 means that there is none, so it reads as a phrase and not as zero coins.
std::string LimitText(int64_t limit) {
  return limit == 0 ? Localized("GAME", "INFO.NO_LIMIT") : NumberToCoinsFormat(limit);
}

}  // namespace

void TableInfoView::SetTableInfo(const TableInfoModel& info, const TableDescription& description, GameMode gameMode) {
  const bool isPoker = info.table_type == TableType::POKER;
  pokerPanel.SetVisible(isPoker);
  teenpattiPanel.SetVisible(!isPoker);
  playerLimit.SetText(std::to_string(info.max_players));
  maxBet.SetText(LimitText(info.max_bet_amount));

  if (isPoker) {
    SetTableForPoker(info);
    tableDescriptionText.SetText(description.poker);
    return;
  }
  SetTableForTeenpatti(info);
  // POKER_PATTI shares the Teen Patti panel and figures, but has one text whatever `gameMode` is.
  if (info.table_type == TableType::POKER_PATTI) {
    tableDescriptionText.SetText(description.p_patti);
  } else {
    SetTableDescriptionForTeenPatti(description, gameMode);
  }
}

void TableInfoView::SetTableForTeenpatti(const TableInfoModel& info) {
  bootAmount.SetText(NumberToCoinsFormat(info.boot_amount));
  potLimit.SetText(LimitText(info.pot_limit));
  blindLimit.SetText(LimitText(info.blind_limit));
}

void TableInfoView::SetTableForPoker(const TableInfoModel& info) {
  // The boot amount serves as the larger blind: 200 gives the formatted 100 and 200 with a slash
  // between them.
  bootAmount.SetText(NumberToCoinsFormat(info.boot_amount / 2) + "/" + NumberToCoinsFormat(info.boot_amount));
}

void TableInfoView::SetTableDescriptionForTeenPatti(const TableDescription& description, GameMode gameMode) {
  switch (gameMode) {
    case GameMode::REGULAR: return tableDescriptionText.SetText(description.regular_teenpatti);
    case GameMode::MUFLIS: return tableDescriptionText.SetText(description.muflis);
    case GameMode::AK47: return tableDescriptionText.SetText(description.ak47);
    case GameMode::JOKER: return tableDescriptionText.SetText(description.joker);
    case GameMode::REVOLVING_JOKER: return tableDescriptionText.SetText(description.r_joker);
    // A mode without a case leaves the label as it was.
    default: return;
  }
}

}  // namespace velmora
