#pragma once

#include <map>
#include <memory>

#include "house/matches/Match.h"
#include "house/tables/Company.h"
#include "house/tables/MiniGames.h"
#include "house/tables/Seats.h"
#include "house/tables/TableChat.h"
#include "house/tables/TableGifts.h"

namespace velmora::house {

/// One live table. It lets people in and out, hands each message to the piece that owns it, and closes when the last
/// person has gone.
class Table : public Match {
 public:
  struct Owner {
    /// Throws `Refusal` if this person may not be at one more table.
    std::function<void(const Account&)> admit;
    /// The table has closed. It must be kept until the current call has returned.
    std::function<void(const Table&)> onClosed;
  };

  Table(Services& services, MiniGames& miniGames, TableInfoModel info, Owner owner);
  ~Table() override;

  void Join(const Account& user) override;
  void OnMessage(const std::string& userId, int opcode, const std::string& body) override;
  void OnDropped(const std::string& userId) override;
  void OnInvited(const Account& housePlayer) override { company_.Invite(housePlayer); }
  std::string Label() const override { return ToJson(LabelOf(Info())); }
  Venue GetVenue() const override;
  std::vector<std::string> Present() const override;

  const std::string& Id() const { return id_; }
  TableInfoModel Info() const;
  bool HasPersons() const;
  bool Holds(const std::string& userId) const { return services_.matches.IsPresent(id_, userId); }
  bool IsDropped(const std::string& userId) const { return dropped_.contains(userId); }
  /// Gives a table that nobody has joined yet its full time to wait for them.
  void ExpectPerson();
  /// Sends a person away with their chips.
  void Release(std::string userId);

 private:
  friend class Company;

  Player& Add(const Account& user);
  void Remove(Player& player);
  void Handle(Player& player, int opcode, const std::string& body);
  void Deliver(const Player& player, const Message& message);
  void SendSnapshot(const Player& viewer);
  std::unique_ptr<CardGame> MakeGame();
  void Settle(const std::vector<Contender>& contenders);
  void OnSeatsChanged();
  void StartDealing();
  void Close();

  Services& services_;
  MiniGames& miniGames_;
  const std::string id_;
  const TableInfoModel info_;
  Owner owner_;
  Room room_;
  std::unique_ptr<CardGame> game_;
  Seats seats_;
  TableChat chat_{room_};
  TableGifts gifts_{room_, services_.ledger};
  Company company_{services_, *this, room_};

  enum class Phase { Opening, Dealing, Closed } phase_ = Phase::Opening;
  std::map<std::string, Subscription> dropped_;
  const Player* arriving_ = nullptr;  ///< Is told nothing before the snapshot.
  Subscription firstDeal_;
  Subscription closing_;
};

}  // namespace velmora::house
