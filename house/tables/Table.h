#pragma once

#include <memory>

#include "house/tables/Company.h"
#include "house/tables/MiniGames.h"
#include "house/tables/RoomMatch.h"
#include "house/tables/Seats.h"

namespace velmora::house {

/// One live table. It lets people in and out, hands each message to the piece that owns it, and closes when the last
/// person has gone.
class Table : public RoomMatch {
 public:
  struct Owner {
    /// Throws `Refusal` if this person may not be at one more table.
    std::function<void(const Account&)> admit;
    /// The table has closed. It must be kept until the current call has returned.
    std::function<void(const Table&)> onClosed;
  };

  Table(Services& services, MiniGames& miniGames, TableInfoModel info, Owner owner);

  void Join(const Account& user) override;
  void OnInvited(const Account& housePlayer) override { company_.Invite(housePlayer); }
  std::string Label() const override { return ToJson(LabelOf(Info())); }
  Venue GetVenue() const override;

  TableInfoModel Info() const;
  /// Gives a table that nobody has joined yet its full time to wait for them.
  void ExpectPerson();
  void Release(std::string userId) override;

 private:
  friend class Company;

  Player& Add(const Account& user);
  void Remove(Player& player);
  void HandleGame(Player& player, int opcode, const std::string& body) override;
  void TellHousePlayer(const Player& player, const Message& message) override { company_.Deliver(player, message); }
  void SendSnapshot(const Player& viewer) override;
  std::unique_ptr<CardGame> MakeGame();
  void SettleHand(const std::vector<Contender>& contenders);
  void OnSeatsChanged();
  void StartDealing();
  void Close();

  MiniGames& miniGames_;
  const TableInfoModel info_;
  Owner owner_;
  std::unique_ptr<CardGame> game_;
  Seats seats_;
  Company company_{services_, *this, room_};

  enum class Phase { Opening, Dealing, Closed } phase_ = Phase::Opening;
  Subscription firstDeal_;
  Subscription closing_;
};

}  // namespace velmora::house
