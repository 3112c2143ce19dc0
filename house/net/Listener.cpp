#include "house/net/Listener.h"

#include <QNetworkProxy>

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include "house/net/HangUp.h"
#include "house/net/HttpConnection.h"
#include "house/net/SocketConnection.h"
#include "platform/link/Endpoint.h"

namespace velmora::house {
namespace {

/// Descriptors kept for the house's own files, its event loop and the like, apart from its connections.
constexpr rlim_t kOwnDescriptors = 64;
/// Descriptors kept, at most, for answering the connections that are turned away.
constexpr int kMaxTurningAway = 32;
/// Before the house tries to accept again when the system had no descriptor to spare.
constexpr Duration kRetryLimit = 1s;
/// From the first of the connections that end together to the heap's return of what they held.
constexpr Duration kTidyDelay = 1s;

/// Those left for connections by the limit on the descriptors that the house may open.
int DescriptorsForConnections() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return Listener::kMaxConnections + kMaxTurningAway;
  const rlim_t spare = limit.rlim_cur > kOwnDescriptors + 1 ? limit.rlim_cur - kOwnDescriptors : 1;
  return static_cast<int>(std::min<rlim_t>(spare, Listener::kMaxConnections + kMaxTurningAway));
}

}  // namespace

Listener::Listener(const std::string& address, uint16_t port, HttpApi& api, Services& services,
                   const Sessions& sessions, const Budgets::Figures& budgets)
    : api_(api),
      services_(services),
      sessions_(sessions),
      maxOpen_(DescriptorsForConnections()),
      maxAdmitted_(std::max(1, maxOpen_ - std::min(kMaxTurningAway, maxOpen_ / 4))),
      budgets_(budgets) {
  // Any that the house does not take yet wait in the system's queue, holding no descriptor of the house.
  server_.setMaxPendingConnections(1);
  // A connection that finds the queue full is retried by its client only a second later.
  server_.setListenBacklogSize(kMaxConnections);
  QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
  QObject::connect(&server_, &QTcpServer::acceptError, [this] {
    server_.pauseAccepting();
    retry_ = services_.clock.After(kRetryLimit, [this] { Resume(); });
  });

  server_.setProxy(QNetworkProxy::NoProxy);
  if (!server_.listen(QHostAddress(QString::fromStdString(address)), port)) {
    throw std::runtime_error(
        fmt::format("Cannot listen on {} port {}: {}.", address, port, server_.errorString().toStdString()));
  }
}

void Listener::Accept() {
  // Even a full house takes every connection at once, to answer it or to drop it: one left waiting in the system's
  // queue would wait behind all those that came before it.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    QObject::connect(socket, &QObject::destroyed, &connections_, [this] {
      // The heap keeps what it has been given back, and after a crowd has gone the house would go on holding what
      // the crowd made it take.
      if (!tidy_.IsActive()) tidy_ = services_.clock.After(kTidyDelay, [] { malloc_trim(0); });
    });
    const QString address = socket->peerAddress().toString();
    if (!Admit(*socket, address)) continue;
    // The place knows what speaks on it, to tell whether that waits for anything.
    const auto hold = [this, address](QTcpSocket* held, auto connection) {
      if (Place* place = PlaceOf(address, held)) place->connection = connection;
    };
    const auto upgrade = [this, hold](QTcpSocket* upgraded) {
      hold(upgraded, new SocketConnection(upgraded, services_, sessions_, budgets_, &connections_));
    };
    hold(socket, new HttpConnection(socket, api_, upgrade, services_.clock, budgets_, &connections_));
  }
}

bool Listener::Admit(QTcpSocket& socket, const QString& address) {
  const auto from = openFrom_.find(address);
  const bool isAddressFull = from != openFrom_.end() && std::ssize(from->second) >= kMaxConnectionsPerAddress;
  const bool isHouseFull = admitted_ >= maxAdmitted_ && (isAddressFull || !MakeRoomFor(address));
  if (isHouseFull || isAddressFull) {
    Refuse(socket, address, isHouseFull);
    return false;
  }
  ++admitted_;
  openFrom_[address][&socket] = {.busyAt = services_.clock.Elapsed()};
  // What the house writes to it is the house's own doing, and an HTTP connection tells when its client was seen
  // taking that.
  QObject::connect(&socket, &QIODevice::readyRead, &connections_, [this, address, admitted = &socket] {
    if (Place* place = PlaceOf(address, admitted)) place->busyAt = services_.clock.Elapsed();
  });
  QObject::connect(&socket, &QObject::destroyed, &connections_,
                   [this, address, admitted = &socket] { LeaveAdmitted(address, admitted); });
  return true;
}

bool Listener::MakeRoomFor(const QString& address) {
  const auto from = openFrom_.find(address);
  const int64_t own = from == openFrom_.end() ? 0 : std::ssize(from->second);
  const int64_t share = maxAdmitted_ / (std::ssize(openFrom_) + (own == 0 ? 1 : 0));
  // A full house of one connection from each of as many addresses as it has places has nothing to share.
  if (own >= share) return false;
  // The house is full, so that the address that holds the most holds more than the newcomer's share.
  const auto most = std::ranges::max_element(
      openFrom_, [](const auto& one, const auto& other) { return one.second.size() < other.second.size(); });
  QTcpSocket* const socket = LeastNeeded(most->second);
  LeaveAdmitted(QString(most->first), socket);
  // At once, as the newcomer needs the place now, and with nothing left behind in the system; its owner learns of it
  // as of any other drop.
  Reset(*socket);
  return true;
}

QTcpSocket* Listener::LeastNeeded(const std::map<QTcpSocket*, Place>& places) const {
  // A reply that the system holds brings no word of its client taking it, so the connection tells when it last saw
  // that.
  const auto busyAt = [](const Place& place, bool isLooking) {
    const auto* http = std::get_if<const HttpConnection*>(&place.connection);
    if (!http) return place.busyAt;
    return std::max(place.busyAt, isLooking ? (*http)->TakenAt() : (*http)->TakenAtLastLook());
  };
  // Between requests, or before its first, a connection costs its client nothing to open again when it needs one.
  const auto waitsForNothing = [](QTcpSocket* socket, const Place& place) {
    const auto* http = std::get_if<const HttpConnection*>(&place.connection);
    return http && (*http)->Held() == 0 && Untaken(*socket) == 0;
  };
  // Each look at the system costs a call, and a storm of newcomers may ask this thousands of times a second: those
  // that wait for nothing have nothing left to take, so their last look tells how long they have been idle, and the
  // idlest of them is the first that the order by it finds.
  std::vector<std::pair<Duration, QTcpSocket*>> rest;
  for (const auto& [socket, place] : places) rest.emplace_back(busyAt(place, false), socket);
  std::ranges::sort(rest);
  for (const auto& [at, socket] : rest) {
    if (waitsForNothing(socket, places.at(socket))) return socket;
  }
  for (auto& [at, socket] : rest) at = busyAt(places.at(socket), true);
  std::ranges::sort(rest);
  // Whether a player sits at a table is read from its account, so it is asked of as few as it takes.
  const auto free = std::ranges::find_if(rest, [&](const auto& each) {
    const auto* socket = std::get_if<const SocketConnection*>(&places.at(each.second).connection);
    return !socket || !(*socket)->IsSeated();
  });
  return (free == rest.end() ? rest.front() : *free).second;
}

Listener::Place* Listener::PlaceOf(const QString& address, QTcpSocket* socket) {
  const auto from = openFrom_.find(address);
  if (from == openFrom_.end()) return nullptr;
  const auto place = from->second.find(socket);
  return place == from->second.end() ? nullptr : &place->second;
}

void Listener::LeaveAdmitted(const QString& address, QTcpSocket* socket) {
  const auto from = openFrom_.find(address);
  if (from == openFrom_.end() || from->second.erase(socket) == 0) return;
  --admitted_;
  if (from->second.empty()) openFrom_.erase(from);
}

void Listener::Refuse(QTcpSocket& socket, const QString& address, bool isHouseFull) {
  // An answer holds a descriptor until it has gone, and the places for that are few. An address that sends more than
  // its part of them would keep the others from being answered. When all are taken, a newcomer takes the oldest place
  // of the address that has the most, if that has more than its own.
  const int places = maxOpen_ - maxAdmitted_;
  const int own = turnedAwayFrom_.contains(address) ? static_cast<int>(turnedAwayFrom_[address].size()) : 0;
  if (own >= std::min(kMaxTurnedAwayPerAddress, places) || (turnedAway_ >= places && !GiveUpAPlace(own))) {
    // Nothing has been written to it, and a reset would reach its client before it learns that it has connected.
    socket.abort();
    delete &socket;
    return;
  }
  ++turnedAway_;
  turnedAwayFrom_[address].push_back(&socket);
  QObject::connect(&socket, &QObject::destroyed, &connections_,
                   [this, address, turnedAway = &socket] { LeavePlace(address, turnedAway); });
  QObject::connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
  const Refusal busy(isHouseFull ? "Too many connections." : "Too many connections from one address.",
                     Refusal::kUnavailable);
  TurnAway(socket, busy, services_.clock);
}

bool Listener::GiveUpAPlace(int than) {
  const auto most = std::ranges::max_element(
      turnedAwayFrom_, [](const auto& one, const auto& other) { return one.second.size() < other.second.size(); });
  if (most == turnedAwayFrom_.end() || std::ssize(most->second) <= than) return false;
  QTcpSocket* oldest = most->second.front();
  LeavePlace(most->first, oldest);
  // It has had its answer, and what it has not taken of it yet it loses.
  Reset(*oldest);
  return true;
}

void Listener::LeavePlace(const QString& address, const QTcpSocket* socket) {
  const auto from = turnedAwayFrom_.find(address);
  if (from == turnedAwayFrom_.end() || std::erase(from->second, socket) == 0) return;
  --turnedAway_;
  if (from->second.empty()) turnedAwayFrom_.erase(from);
}

void Listener::Resume() {
  retry_.Reset();
  server_.resumeAccepting();
  Accept();
}

std::string Listener::Url(std::string_view path) const {
  QHostAddress address = server_.serverAddress();
  if (address == QHostAddress::AnyIPv4) address = QHostAddress::LocalHost;
  if (address == QHostAddress::AnyIPv6) address = QHostAddress::LocalHostIPv6;
  return link::Endpoint{.host = address.toString().toStdString(), .port = server_.serverPort()}.HttpUrl(path);
}

}  // namespace velmora::house
