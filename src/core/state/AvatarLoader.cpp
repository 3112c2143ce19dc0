/*
 * Finds a picture for an avatar name or address and shows it in an image. Built-in avatars and
 * addresses already looked up are shown at once; for others the default avatar stands in while a
 * download runs. `awaited_` records which address each image is waiting for, so that a late
 * download cannot overwrite a newer choice.
 */
#include "core/state/AvatarLoader.h"

#include <QDir>

#include <algorithm>

#include "platform/device/Device.h"

namespace velmora {
namespace {

constexpr auto kTag = "CGM/DownloadImage";
constexpr auto kFolder = ":/assets/DefaultAvatars/";
/// With more downloads than this in flight, a new one lets the frame finish first.
constexpr int kBusyAbove = 10;

}  // namespace

std::vector<std::string> AvatarLoader::BuiltInNames() {
  std::vector<std::string> names;
  for (const QFileInfo& file : QDir(kFolder).entryInfoList(QDir::Files)) names.push_back(file.baseName().toStdString());
  // The default is not among the names returned, so `FindWithoutDownload` tests for it separately.
  std::erase(names, kDefaultAvatar);
  // Shorter names first, so that avatar_2 comes before avatar_10.
  std::ranges::sort(names, {}, [](const std::string& name) { return std::pair(name.size(), name); });
  return names;
}

// `kFolder` already begins with a colon, as `QDir` needs it, so the prefix has none: `avatar_2`
// gives `qrc:/assets/DefaultAvatars/avatar_2.svg`.
std::string AvatarLoader::BuiltInSource(const std::string& name) { return fmt::format("qrc{0}{1}.svg", kFolder, name); }

void AvatarLoader::DownloadImage(const std::string& avatarUrl, Image& image, const std::string& imageDownloadIsFor) {
  Log("[{0}]  : imageDownloadIsFor = '{1}' : and now imageDownloadIsFor = '{2}'", kTag, imageDownloadIsFor_,
      imageDownloadIsFor);
  if (imageDownloadIsFor == imageDownloadIsFor_) {
    Log("Same");
  } else {
    imageDownloadIsFor_ = imageDownloadIsFor;
    // Stopped routines never reach their own decrement, so the counter has to be reset by hand.
    count_ = 0;
    StopAllRoutines();
    awaited_.clear();
  }

  Log("[{0}] : Downloading profile Avatar url {1}", kTag, avatarUrl);
  const auto known = FindWithoutDownload(avatarUrl);
  image.SetSource(known.value_or(BuiltInSource(kDefaultAvatar)));
  if (known) {
    // An earlier download for this image may still be running; without its entry it can no longer
    // replace the picture just set.
    awaited_.erase(&image);
  } else {
    awaited_[&image] = avatarUrl;
    Run(DownloadImageFromUrl(avatarUrl, &image));
  }
}

void AvatarLoader::SetPlayerProfileImage(const std::string& avatarUrl, const std::string& source) {
  if (!avatarUrl.empty()) playerProfileImages_[avatarUrl] = source;
}

std::optional<std::string> AvatarLoader::GetPlayerProfileImage(const std::string& avatarUrl) const {
  const auto found = playerProfileImages_.find(avatarUrl);
  return found == playerProfileImages_.end() ? std::nullopt : std::optional(found->second);
}

// Nothing is returned only when the address has to be downloaded.
std::optional<std::string> AvatarLoader::FindWithoutDownload(const std::string& avatarUrl) const {
  if (avatarUrl.empty() || avatarUrl == kDefaultAvatar) return BuiltInSource(kDefaultAvatar);
  if (std::ranges::count(builtInNames_, avatarUrl) > 0) return BuiltInSource(avatarUrl);
  return GetPlayerProfileImage(avatarUrl);
}

Task<> AvatarLoader::DownloadImageFromUrl(std::string avatarUrl, QPointer<Image> image) {
  // This delays a start but sets no upper limit: with 11 under way, a new download waits one frame
  // and then starts in any case.
  if (count_ > kBusyAbove) co_await EndOfFrame();
  ++count_;
  const Picture picture = co_await Device::Instance().pictures.Download(avatarUrl);
  --count_;

  const bool failed = picture.source.empty();
  if (failed)
    Log("[{0}] :  error in profile avatar download  : Reason = {1}", "GetPlayersProfileImages", picture.error);
  const std::string source = failed ? BuiltInSource(kDefaultAvatar) : picture.source;
  // A picture that does not exist is remembered as the default avatar and not requested again;
  // after any other failure the next request tries anew.
  if (!failed || picture.notFound) SetPlayerProfileImage(avatarUrl, source);

  const auto awaited = awaited_.find(image.data());
  // If the image has since been given another address, the entry no longer matches and the image
  // is left alone, but the result above stays stored for later use.
  if (!image || awaited == awaited_.end() || awaited->second != avatarUrl) co_return;
  awaited_.erase(awaited);
  image->SetSource(source);
}

}  // namespace velmora
