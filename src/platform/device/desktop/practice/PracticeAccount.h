#pragma once

#include <string>

namespace velmora {

/// An account with a practice provider. Its name is all there is to it, so its token proves nothing.
struct PracticeAccount {
  /// The same name, in any letter case, always gives the same id.
  static PracticeAccount Named(const std::string& name);

  /// `practice:<id>:<name>`
  std::string Token() const;

  std::string id;
  std::string name;
};

}  // namespace velmora
