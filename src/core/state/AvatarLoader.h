#pragma once

#include <QPointer>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/widgets/Image.h"

namespace velmora {

/// Turns avatar URLs into pictures: built-in ones by their exact name, all others by a download that is remembered
/// for the rest of the run.
class AvatarLoader : public Component {
  Q_OBJECT

 public:
  static constexpr auto kDefaultAvatar = "avatar_default";

  explicit AvatarLoader(Component& owner) : Component(owner) {}

  /// The names that a player can choose from, in a fixed order.
  static std::vector<std::string> BuiltInNames();
  /// The picture of a built-in avatar, for `Image::SetSource`.
  static std::string BuiltInSource(const std::string& name);

  void DownloadImage(const std::string& avatarUrl, Image& image, const std::string& imageDownloadIsFor);
  void SetPlayerProfileImage(const std::string& avatarUrl, const std::string& source);
  std::optional<std::string> GetPlayerProfileImage(const std::string& avatarUrl) const;

 private:
  std::optional<std::string> FindWithoutDownload(const std::string& avatarUrl) const;
  Task<> DownloadImageFromUrl(std::string avatarUrl, QPointer<Image> image);

  const std::vector<std::string> builtInNames_ = BuiltInNames();
  std::map<std::string, std::string> playerProfileImages_;
  /// The URL that each image is waiting for. A seat may change hands while its last owner's picture is on its way.
  std::map<const Image*, std::string> awaited_;
  std::string imageDownloadIsFor_;
  int count_ = 0;
};

}  // namespace velmora
