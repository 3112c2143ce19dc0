#pragma once

#include <QObject>

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace velmora::house {

/// Shares the house's time between the addresses that its connections come from, so that no address, and no crowd of
/// them, keeps the others waiting. Reading goes in rounds. In each, an address may do its share of work, counted in
/// bytes read or their like; what its connections have left waits for the next round, after the event loop has seen
/// to everything else. The shares of a round add up to `kRound`: an address that has the house to itself may use all
/// of it.
class Turns {
 public:
  /// A connection that reads as its address may.
  class Reader {
   public:
    explicit Reader(std::string address) : address_(std::move(address)) {}
    const std::string& Address() const { return address_; }
    /// Reads on, while its address may.
    virtual void TakeTurn() = 0;

   protected:
    ~Reader() = default;

   private:
    friend Turns;
    std::string address_;
    bool isWaiting_ = false;
  };

  /// The work of a round, for all addresses together.
  static constexpr int64_t kRound = 1 << 20;
  /// That of an address in a round, however many others there are.
  static constexpr int64_t kLeastShare = 4 << 10;
  /// The work of a frame beyond its bytes, and of a request or a message beyond its frames: what it costs the house
  /// to take and answer.
  static constexpr int64_t kFrameWork = 256;
  static constexpr int64_t kRequestWork = 16 << 10;

  bool MaySpend(const Reader& reader) const;
  void Spend(const Reader& reader, int64_t work);
  /// The reader takes a turn in the next round, if it is not waiting for one already. Those that have had no turn in a
  /// round, as their address had done its share, go first in the next.
  void Wait(Reader& reader);
  bool IsWaiting(const Reader& reader) const { return reader.isWaiting_; }
  /// Before the reader goes.
  void Leave(Reader& reader);

 private:
  /// That of each address in this round: the addresses that did some work in the last round share it, and so do those
  /// that have come since.
  int64_t Share() const;
  /// Once something has been spent, or somebody waits.
  void ScheduleRound();
  void NextRound();

  /// This round's, by address.
  std::map<std::string, int64_t> spent_;
  int64_t addressesBefore_ = 1;
  std::deque<Reader*> waiting_;
  /// Those of this round that have still to take their turn, and those that had none.
  std::deque<Reader*> round_;
  std::deque<Reader*> skipped_;
  bool isRoundDue_ = false;
  QObject rounds_;
};

}  // namespace velmora::house
