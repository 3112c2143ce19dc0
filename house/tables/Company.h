#pragma once

#include <list>
#include <optional>

#include "house/Services.h"
#include "house/tables/HousePlayer.h"

namespace velmora::house {

class Table;

/// The house players at one table: enough for a good game, and never so many that a person finds no seat.
class Company {
 public:
  Company(Services& services, Table& table, Room& room) : services_(services), table_(table), room_(room) {}

  /// Lets house players come or go to suit the persons present. One who is in a hand plays it out first.
  void Adjust();
  /// Has this house player come as soon as another has made room.
  void Invite(const Account& housePlayer);
  void DismissAll();

  void Deliver(const Player& player, const Message& message);

 private:
  int Wanted() const;
  void AdjustSoon();
  void Dismiss(std::list<HousePlayer>::iterator player);
  void SeatOne();

  Services& services_;
  Table& table_;
  Room& room_;
  std::list<HousePlayer> players_;  ///< The longest here first.
  std::optional<std::string> invited_;
  Subscription retry_;
};

}  // namespace velmora::house
