#pragma once

#include <string_view>

namespace velmora {

/// What a joined match is, as its label tells: a battle carries a bet, a card table a boot.
enum class MatchKind { Battle, CardTable, Unclear };

/// A label that names neither, or both, is unclear: the caller keeps to the scene that its join was heading for.
MatchKind MatchKindOf(std::string_view label);

}  // namespace velmora
