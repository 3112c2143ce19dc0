#pragma once

#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/engine/Clock.h"

namespace velmora::house {

/// Shares the house's time between the addresses that its connections come from, so that no address, and no crowd of
/// them, keeps the others waiting. Reading goes in rounds. In each, an address may do its share of work, counted as
/// the time that its connections' turns really took; what its connections have left waits for the next round, after
/// the event loop has seen to everything else. One that did more than its share owes the rest, and has no turn while
/// it owes, however much its request cost. The shares of a round add up to `kRound`: an address that has the house to
/// itself may use all of it.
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

  /// The work of one of a reader's turns, from its start to its end, charged to its address as it goes.
  class Turn {
   public:
    Turn(Turns& turns, const Reader& reader);
    ~Turn() { Charge(); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    /// Charges what has been done so far, and says whether the address may do more in this round.
    bool MayGoOn();

   private:
    void Charge();

    Turns& turns_;
    std::string address_;
    Duration from_;
  };

  /// Steady time, as the work of a turn is measured.
  using Reading = std::function<Duration()>;
  static Duration SteadyReading();

  /// The work of a round, for all addresses together.
  static constexpr Duration kRound = 2ms;
  /// That of an address in a round, however many others there are.
  static constexpr Duration kLeastShare = 20us;

  explicit Turns(Reading reading = SteadyReading) : reading_(std::move(reading)) {}

  /// The reader takes a turn in the next round, if it is not waiting for one already. Those that have had no turn in a
  /// round, as their address had done its share or owed, go first in the next.
  void Wait(Reader& reader);
  bool IsWaiting(const Reader& reader) const { return reader.isWaiting_; }
  /// Before the reader goes.
  void Leave(Reader& reader);

 private:
  /// That of each address in this round: the addresses that did some work in the last round, or still owed, share it,
  /// and so do those that have come since.
  Duration Share() const;
  /// Whether the address owes nothing, nor has done its share of this round.
  bool MaySpend(const std::string& address) const;
  void Spend(const std::string& address, Duration work);
  /// Once something has been spent, or somebody waits.
  void ScheduleRound();
  void NextRound();

  Reading reading_;
  /// This round's by address, with what each owed from those before.
  std::map<std::string, Duration> spent_;
  int64_t addressesBefore_ = 1;
  /// As this round began.
  Duration roundShare_ = kRound;
  std::deque<Reader*> waiting_;
  /// Those of this round that have still to take their turn, and those that had none.
  std::deque<Reader*> round_;
  std::deque<Reader*> skipped_;
  bool isRoundDue_ = false;
  QObject rounds_;
};

}  // namespace velmora::house
