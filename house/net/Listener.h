#pragma once

#include <QTcpServer>

#include <deque>
#include <map>
#include <variant>

#include "house/net/Budgets.h"
#include "house/server/HttpApi.h"

namespace velmora::house {

class HttpConnection;
class SocketConnection;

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
  /// One of the places, held by an admitted connection.
  struct Place {
    /// When its client last brought the house something.
    Duration busyAt;
    /// What speaks on it, once that has been made.
    std::variant<std::monostate, const HttpConnection*, const SocketConnection*> connection;
  };

  /// Takes the connections that wait.
  void Accept();
  /// Admits a new connection unless the house or its address has too many, and turns it away if so.
  bool Admit(QTcpSocket& socket, const QString& address);
  /// While the house is full, ends a connection of the address that holds the most, if the newcomer's address holds
  /// less than its share of the places, and says whether it did. The share is the places divided among the addresses
  /// that hold them, the newcomer's included.
  bool MakeRoomFor(const QString& address);
  /// Of an address's places, the one to give up: the longest idle of those that wait for nothing, or else the
  /// longest idle of the rest, a player at a table last.
  QTcpSocket* LeastNeeded(const std::map<QTcpSocket*, Place>& places) const;
  /// That of the connection, unless it has left.
  Place* PlaceOf(const QString& address, QTcpSocket* socket);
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
  /// Those admitted from each address.
  std::map<QString, std::map<QTcpSocket*, Place>> openFrom_;
  /// Those being turned away, each address's oldest first.
  int turnedAway_ = 0;
  std::map<QString, std::deque<QTcpSocket*>> turnedAwayFrom_;
  Subscription retry_;
  Subscription tidy_;
  Budgets budgets_;
  QObject connections_;
};

}  // namespace velmora::house
