/*
 * Keeps the newest gift's picture and marks it fresh for five seconds of game time, after which
 * only the picture stays.
 */
#include "table/gifts/GiftAnchor.h"

#include "platform/engine/Engine.h"

namespace velmora {
namespace {

constexpr Duration kFreshFor = 5s;

std::string UniqueName() {
  // Shared by all anchors, so the names run gift1, gift2 and so on.
  static int count = 0;
  return "gift" + std::to_string(++count);
}

}  // namespace

GiftAnchor::GiftAnchor(Visibility visibility) : Widget(visibility), name_(UniqueName()) {}

void GiftAnchor::Land(const std::string& picture) {
  Set(picture_, picture);
  SetIdleState();
}

void GiftAnchor::SetIdleState() {
  Set(fresh_, true);
  settling_ = Engine::Instance().GameClock().After(kFreshFor, [this] { Set(fresh_, false); });
}

void GiftAnchor::Clear() {
  Set(picture_, {});
  Set(fresh_, false);
}

}  // namespace velmora
