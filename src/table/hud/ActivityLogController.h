#pragma once

#include "common/table/SideShowData.h"
#include "common/table/TurnData.h"
#include "table/TableScene.h"

namespace velmora {

/// Words turns and side shows for the ticker. A turn that names no last player gives no line.
class ActivityLogController {
 public:
  explicit ActivityLogController(const TableScene& scene) : scene_(scene) {}

  void UpdateTeenpattiActivity(const TeenpattiTurnData& turn);
  void UpdatePokerpatiActivity(const PokerPattiTurnData& turn);
  void UpdatePokerTurnActivity(const PokerTurnData& turn);
  void ShowSideShowRequestLog(const SideShowRequestedData& request);
  void ShowSideShowResultLog(const SideShowResultData& result);

 private:
  const TableScene& scene_;
};

}  // namespace velmora
