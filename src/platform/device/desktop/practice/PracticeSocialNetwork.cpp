/*
 * Imitates a social network on top of two dialogs and a stored sign-in. The stored record is the
 * only sign-in state: logging in writes it, logging out deletes it, and the token and profile are
 * rebuilt from its name whenever they are asked for. Both dialogs also report when they cover the
 * game.
 */
#include "platform/device/desktop/practice/PracticeSocialNetwork.h"

#include "platform/engine/Record.h"

namespace velmora {
namespace {

constexpr auto kSignInKey = "practice.social";
constexpr int kPortraitCount = 16;

struct StoredSignIn {
  std::string name;
  std::vector<std::string> permissions;
  FIELDS(name, permissions)
};

std::optional<StoredSignIn> SignInIn(const ProtectedStore& secrets) {
  return TryFromJson<StoredSignIn>(secrets.GetString(kSignInKey));
}

/// The picture is one of the game's own portraits, whose names serve as their addresses.
Json ProfileOf(const PracticeAccount& account) {
  // Splits at the first blank: "Ann Lee May" gives "Ann" and "Lee May". Without a blank the whole
  // name is the first name.
  const size_t blank = account.name.find(' ');
  // Yields 1 to 16: an id of 35 leaves 3 and gives avatar_4. An id that does not parse counts as 0
  // and gives avatar_1.
  const std::string portrait = fmt::format("avatar_{}", ParseInteger(account.id).value_or(0) % kPortraitCount + 1);
  return Json::Object()
      .Add("id", account.id)
      .Add("first_name", account.name.substr(0, blank))
      .Add("last_name", blank == std::string::npos ? "" : account.name.substr(blank + 1))
      .Add("picture", Json::Object().Add("data", Json::Object().Add("url", portrait)));
}

}  // namespace

PracticeSocialNetwork::PracticeSocialNetwork(SignInDialog& signIn, InviteDialog& invite, ProtectedStore& secrets,
                                             Clock& clock)
    : signIn_(signIn),
      invite_(invite),
      secrets_(secrets),
      clock_(clock),
      signInCover_(ReportCover(signIn.panel)),
      inviteCover_(ReportCover(invite.panel)) {}

Subscription PracticeSocialNetwork::ReportCover(Panel& dialog) {
  // The flag is inverted: a dialog that becomes visible means that the game is no longer shown.
  return dialog.OnVisibleChanged.Subscribe(
      [this](bool covered) { Guarded("PracticeSocialNetwork/OnGameShown", [&] { OnGameShown.Raise(!covered); }); });
}

Task<> PracticeSocialNetwork::Init() {
  // Like a real network it answers later, when the scene that asked has woken and its listeners stand.
  co_await Delay(clock_, 0s);
  // `CurrentAccessToken` reads the store without waiting, so the store must be ready before this
  // reports itself initialised.
  co_await secrets_.Ready();
  initialized_ = true;
}

void PracticeSocialNetwork::ActivateApp() { LogAppEvent("activateApp", std::nullopt, {}); }

std::optional<AccessToken> PracticeSocialNetwork::CurrentAccessToken() const {
  const auto signIn = SignInIn(secrets_);
  if (!signIn) return std::nullopt;
  const auto account = PracticeAccount::Named(signIn->name);
  return AccessToken{account.Token(), account.id, signIn->permissions};
}

Task<LoginResult> PracticeSocialNetwork::LogInWithReadPermissions(std::vector<std::string> permissions) {
  const auto name = co_await signIn_.AskName();
  // Cancelling leaves an earlier sign-in as it was.
  if (!name) co_return LoginResult{{.cancelled = true}};
  secrets_.SetString(kSignInKey, ToJson(StoredSignIn{*name, std::move(permissions)}));
  // The token is read back from the store, so the record has to be written first.
  co_return LoginResult{{}, CurrentAccessToken()};
}

void PracticeSocialNetwork::LogOut() { secrets_.DeleteKey(kSignInKey); }

Task<std::string> PracticeSocialNetwork::Graph(std::string path) {
  co_await Delay(clock_, 0s);
  const auto signIn = SignInIn(secrets_);
  // The query is cut off before matching: "/me?fields=id" becomes "/me". Signed out, or for
  // another node, the reply is empty text.
  const std::string node = path.substr(0, path.find('?'));
  if (signIn && node.ends_with("/me")) co_return ProfileOf(PracticeAccount::Named(signIn->name)).Dump();
  if (signIn && node.ends_with("/me/friends")) co_return R"({"data":[]})";
  co_return "";
}

Task<DialogResult> PracticeSocialNetwork::AppRequest(std::string message, std::string title, std::string /*data*/) {
  // `Offer` takes the title first, the reverse of the order here.
  const bool accepted = co_await invite_.Offer(std::move(title), std::move(message));
  co_return DialogResult{.cancelled = !accepted};
}

void PracticeSocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                        const AppEventParameters& parameters) {
  Log("[PracticeSocialNetwork/LogAppEvent] : {0} {1} {2}", name, ToJson(valueToSum), ToJson(parameters));
}

}  // namespace velmora
