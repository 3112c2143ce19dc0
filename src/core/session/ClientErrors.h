#pragma once

#include <string_view>

#include "platform/engine/Error.h"

namespace velmora {

/// The screens word their error lines slightly differently, and people search the logs for them.
enum class ErrorWording {
  /// "Client Exception: Message : ... Full StackTrace : ...": the Menu, the clubs and the session itself.
  Usual,
  /// The same with "StackTrace" alone: the friends panel and the battle table.
  Brief,
  /// `Brief`, and a second line with the error's causes: the table scene.
  BriefWithCauses,
  /// "CLient Exception: ...": the second table.
  Capitals,
  /// `Capitals` and the causes: the table's HUD and the table list.
  CapitalsWithCauses,
  /// `Usual` after two blanks, and the causes: the Login scene.
  Login,
};

void LogClientException(const Error& error, std::string_view tag, ErrorWording wording = ErrorWording::Usual);

/// The common reaction to a failed call: logs it, puts its message into the overlay and hides that 0.7 s later.
void HandleErrors(const Error& error, std::string_view tag, ErrorWording wording = ErrorWording::Usual);

/// Why a table could not be joined, as far as the error's text tells.
enum class JoinRefusal { Other, SocketNotConnected, MatchNotFound, NotAllowed, VipOnly };

JoinRefusal JoinRefusalOf(const Error& error);

inline bool IsSocketNotConnected(const Error& error) { return JoinRefusalOf(error) == JoinRefusal::SocketNotConnected; }

}  // namespace velmora
