#pragma once

/// Puts a random tip into the loading overlay, to be read while a table loads. Both throw when there is none.
namespace velmora::TipManager {

void SetRandomPokerTip();
void SetRandomTeenpattiTip();

}  // namespace velmora::TipManager
