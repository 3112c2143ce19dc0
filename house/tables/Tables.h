#pragma once

#include "common/table/TableInfoModel.h"
#include "common/table/TableProcedures.h"
#include "house/Services.h"
#include "house/tables/MatchPool.h"
#include "house/tables/MiniGames.h"

namespace velmora::house {

class Table;

/// All regular tables, and the procedures by which players find and open them.
class Tables {
 public:
  explicit Tables(Services& services);
  ~Tables();

 private:
  SearchMatchDataRPCReturn Search(const Account& caller, const SearchGameTables& search);
  MatchId Create(const Account& caller, const MatchId& request);
  SwitchTableReturn FindSwitch(const Account& caller, const SwitchTableCall& call);
  LastMatchData LastAmount(const Account& caller, const LastMatchRequest& request);

  /// A table of that kind with no person at it. One that is waiting already serves, so requests cannot pile tables up.
  Table& Open(TableInfoModel info);
  void Admit(const Account& user);
  void AnnounceJackpot(const JackpotWinNotification& news);

  Services& services_;
  MiniGames miniGames_{services_};
  MatchPool<Table> open_{services_};
  Subscription jackpots_;
};

}  // namespace velmora::house
