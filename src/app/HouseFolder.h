#pragma once

#include <QLockFile>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>
#include <string>

namespace velmora {

/// Where the game's own house keeps its data, claimed for this game alone: in the profile or, where that cannot be
/// written, in a folder that goes with the game.
class HouseFolder {
 public:
  struct InUse : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// Throws `InUse` while another game has it.
  explicit HouseFolder(const std::string& profileDir);

  QString Path() const { return standIn_ ? standIn_->path() : path_; }

 private:
  QString path_;
  QLockFile lock_{path_ + "/game.lock"};
  std::optional<QTemporaryDir> standIn_;
};

}  // namespace velmora
