#pragma once

#include <QObject>

#include <optional>

#include "clubs/form/Choice.h"
#include "clubs/form/ClubAvatarSelectionView.h"
#include "common/clubs/ClubInfoModel.h"
#include "common/clubs/ClubModel.h"
#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The form that creates a club, or edits the player's own.
class CreateClubView : public View {
  Q_OBJECT
  WIDGET(Panel, panel)
  WIDGET(Input, clubName, ClubModel::kMaxNameLength)
  WIDGET(Input, clubDescription, ClubModel::kMaxDescriptionLength)
  WIDGET(Input, minPlayerlevel, kMaxDigits)
  WIDGET(Input, minHandWon, kMaxDigits)
  WIDGET(Choice, clubCountry, CountryOptions())
  WIDGET(Choice, clubType, TypeOptions())
  WIDGET(Choice, membersLimit, LimitOptions())
  WIDGET(Button, doneBtn)
  WIDGET(PopupPanel, countryPanel)
  WIDGET(PopupPanel, createConfirmationPanel)
  WIDGET(Label, createConfirmationLabel)
  WIDGET(PopupPanel, editConfirmationPanel)
  WIDGET(PopupPanel, requiredFieldPanel)
  WIDGET(PopupPanel, outOfRangePanel)
  SUBVIEW(ClubAvatarSelectionView, avatarSelection)

 public:
  using View::View;

  /// Readies the form for a new club. The entry rule and the choices stay as they were.
  void ResetAllValues();
  void SetupForEdit();
  void CheckForVipStatus() const;

  Q_INVOKABLE void OnCountryClick() { countryPanel.Show(); }
  Q_INVOKABLE void OnDoneClick();
  Q_INVOKABLE void OnCreateClubConfirmClick();
  Q_INVOKABLE void EditClubConfirmationClick();

  /// Whether the VIP offer should be open over the form.
  Event<bool> OnVipOfferNeeded;

 private:
  static constexpr int kMaxDigits = 20;
  enum TypeOption { kOpen, kClosed };

  static QStringList CountryOptions();
  static QStringList TypeOptions();
  static QStringList LimitOptions();
  /// Nothing while a number of the entry rule is out of range.
  std::optional<ClubInfoModel> GetClubInfoData() const;
};

}  // namespace velmora
