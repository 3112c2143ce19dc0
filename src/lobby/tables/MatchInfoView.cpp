/*
 * Fills one row of the table list from a table's label and sends its button click to
 * MatchListManager. The same row serves running tables and templates; one flag decides which of
 * the two buttons shows.
 */
#include "lobby/tables/MatchInfoView.h"

#include "common/NumberConvertor.h"
#include "lobby/tables/MatchListManager.h"

namespace velmora {
namespace {

using NumberConvertor::NumberToCoinsFormat;

std::string ChipRange(int64_t low, int64_t high) { return NumberToCoinsFormat(low) + "/" + NumberToCoinsFormat(high); }

std::string BootOf(const MatchLabelModel& label) {
  switch (label.table_type) {
    case TableType::NORMAL:
    case TableType::VARIATION:
    case TableType::POKER_PATTI: return NumberToCoinsFormat(label.boot_amount);
    // Poker shows half the boot and then the boot, so 200 gives the coin texts of 100 and 200 with
    // a slash between.
    case TableType::POKER: return ChipRange(label.boot_amount / 2, label.boot_amount);
  }
  return "";
}

}  // namespace

void MatchInfoView::PopulateView(const MatchLabelModel& matchLabelModel, const std::string& matchId,
                                 bool doCreateMatch) {
  // Both buttons send this id, which is separate from the s_match_id that the player sees.
  matchId_ = matchId;
  tableId.SetText(matchLabelModel.s_match_id);
  bootAmount.SetText(BootOf(matchLabelModel));
  buyInAmount.SetText(ChipRange(matchLabelModel.buy_in_min, matchLabelModel.buy_in_max));
  playersCount.SetText(fmt::format("{0}/{1}", matchLabelModel.total_sitting, matchLabelModel.max_players));
  joinBtn.SetVisible(!doCreateMatch);
  createBtn.SetVisible(doCreateMatch);
}

void MatchInfoView::OnJoinClick() const { MatchListManager::Instance().JoinMatch(matchId_, true); }

void MatchInfoView::OnCreateClick() const { MatchListManager::Instance().CreateMatch(matchId_); }

}  // namespace velmora
