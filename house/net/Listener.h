#pragma once

#include <QTcpServer>

#include <deque>
#include <map>

#include "house/net/Budgets.h"
#include "house/server/HttpApi.h"

namespace velmora::house {

/// The house's one port, for HTTP and for the socket. Destroying it ends every connection.
class Listener {
 public:
  /// Open at once from one address. A client keeps its socket and a few requests open, and so does each game that
  /// shares its machine.
  static constexpr int kMaxConnectionsPerAddress = 64;
  /// Those that one address may have in the places for turning connections away. What it sends beyond is dropped
  /// unanswered at once.
  static constexpr int kMaxTurnedAwayPerAddress = 8;
  /// Open at once in all, unless the descriptors that the house may open allow fewer.
  static constexpr int kMaxConnections = 1024;

  /// Throws if it cannot listen there. The descriptors that the house may open are counted now.
  Listener(const std::string& address, uint16_t port, HttpApi& api, Services& services, const Sessions& sessions,
           const Budgets::Figures& budgets = {});

  /// How a client on this machine reaches that path.
  std::string Url(std::string_view path) const;

 private:
  /// Takes the connections that wait.
  void Accept();
  /// Admits a new connection unless the house or its address has too many, and turns it away if so.
  bool Admit(QTcpSocket& socket);
  /// While the house is full, ends the connection that has been idle longest of the address that holds the most, if
  /// that holds more than its share of the places and the newcomer's address less, and says whether it did. The share
  /// is the places divided among the addresses that hold them, the newcomer's included.
  bool MakeRoomFor(const QString& address);
  /// As the connection is ended or goes, unless it has left already.
  void LeaveAdmitted(const QString& address, QTcpSocket* socket);
  /// Answers with 503 where that takes a place that the address may have, and drops the connection at once otherwise.
  void Refuse(QTcpSocket& socket, const QString& address, bool isHouseFull);
  /// Ends the oldest of the connections being turned away from the address that has most of them, if it has more
  /// than `than`, and says whether it did.
  bool GiveUpAPlace(int than);
  void LeavePlace(const QString& address, const QTcpSocket* socket);
  /// After the system had no descriptor to spare.
  void Resume();

  HttpApi& api_;
  Services& services_;
  const Sessions& sessions_;
  QTcpServer server_;
  /// Connections in all, those being turned away included.
  int maxOpen_;
  /// Those admitted.
  int admitted_ = 0;
  int maxAdmitted_;
  /// Those admitted from each address, with when each last brought the house something or was served.
  std::map<QString, std::map<QTcpSocket*, Duration>> openFrom_;
  /// Those being turned away, each address's oldest first.
  int turnedAway_ = 0;
  std::map<QString, std::deque<QTcpSocket*>> turnedAwayFrom_;
  Subscription retry_;
  Subscription tidy_;
  Budgets budgets_;
  QObject connections_;
};

}  // namespace velmora::house
