/*
 * Replaces the audio, keyring and shell edges of the desktop services with in-memory ones that a
 * test can inspect and steer. `FakeEdges` converts to `DesktopEdges` by sharing its pointers, so
 * the services and the test work on the same objects. Clips end by the engine's clock, and keyring
 * calls can be made to fail or to wait.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/desktop/DesktopEdges.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Promise.h"

namespace velmora {

/// Records what is played. Every clip lasts half a second.
class FakeAudio : public AudioOutput {
 public:
  // Shared by the handle given to the caller and the `channels` list, so its state can still be
  // read after the handle is gone.
  struct Channel {
    // A loop plays until it is stopped. Any other clip ends when the clock reaches `endsAt`:
    // started at 2 s, it is over at exactly 2.5 s, though `started` stays true.
    bool IsPlaying() const { return started && (loop || Engine::Instance().RealClock().Elapsed() < endsAt); }

    std::string clip;
    double volume = 0;
    bool loop = false;
    bool muted = false;
    bool started = false;
    Duration endsAt{};
  };

  std::unique_ptr<AudioChannel> CreateChannel() override {
    // Entries are never removed, so the size of `channels` counts every channel ever created, not
    // those in use.
    return std::make_unique<Handle>(*this, channels.emplace_back(std::make_shared<Channel>()));
  }

  /// The names ("button_click") of the clips that can be heard now.
  std::vector<std::string> Audible() const {
    // Names come in the order the channels were created, not the order of playing, and a clip
    // sounding on two channels is listed twice.
    std::vector<std::string> names;
    for (const auto& channel : channels) {
      if (channel->IsPlaying() && !channel->muted) names.push_back(NameOf(channel->clip));
    }
    return names;
  }

  /// The names of all clips started so far.
  std::vector<std::string> played;
  std::vector<std::shared_ptr<Channel>> channels;

 private:
  static std::string NameOf(const std::string& clip) {
    // ":/assets/sounds/round_win.wav" gives "round_win". Without a slash, `npos + 1` wraps to 0
    // and the name starts at the beginning.
    const size_t start = clip.rfind('/') + 1;
    return clip.substr(start, clip.rfind('.') - start);
  }

  class Handle : public AudioChannel {
   public:
    Handle(FakeAudio& audio, std::shared_ptr<Channel> state) : audio_(audio), state_(std::move(state)) {}
    // Destroying the handle silences its channel. Only the shared state is touched here, whereas
    // `Play` also needs the `FakeAudio` to be alive.
    ~Handle() override { state_->started = false; }

    // Replaces whatever the channel was playing and restarts its time, but keeps the mute setting.
    // Muted clips are recorded in `played` too.
    void Play(const std::string& clip, double volume, bool loop) override {
      *state_ = {clip, volume, loop, state_->muted, true, Engine::Instance().RealClock().Elapsed() + 500ms};
      audio_.played.push_back(NameOf(clip));
    }
    void Stop() override { state_->started = false; }
    void SetMuted(bool muted) override { state_->muted = muted; }
    bool IsPlaying() const override { return state_->IsPlaying(); }
    const std::string& Clip() const override { return state_->clip; }

   private:
    FakeAudio& audio_;
    std::shared_ptr<Channel> state_;
  };
};

class FakeKeyring : public Keyring {
 public:
  Task<std::string> Read(std::string entry) override {
    co_await Enter();
    // A missing entry reads as an empty string, not as an error.
    co_return entries.contains(entry) ? entries.at(entry) : "";
  }

  Task<> Write(std::string entry, std::string secret) override {
    co_await Enter();
    entries[entry] = secret;
    // Writing an empty secret removes the entry, so `entries` never keeps an empty one written
    // this way.
    if (secret.empty()) entries.erase(entry);
  }

  // When false, reads and writes throw on being awaited.
  bool present = true;
  /// While set and unsettled, the keyring is waiting for its password.
  std::optional<Promise<>> unlocked;
  std::map<std::string, std::string> entries;

 private:
  // Runs before `entries` is touched, so a held write changes nothing until `unlocked` settles.
  // The callers take their strings by value because they must outlive that wait.
  Task<> Enter() {
    if (!present) throw std::runtime_error("No keyring.");
    if (unlocked) co_await unlocked->Result();
  }
};

// Records requests without opening or showing anything; a notification is kept as "title: text",
// without its sound flag.
class FakeShell : public DesktopShell {
 public:
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Notify(const std::string& title, const std::string& text, bool /*sound*/) override {
    notifications.push_back(title + ": " + text);
  }

  std::vector<std::string> openedUrls;
  std::vector<std::string> notifications;
};

/// Goes where `DesktopEdges` are asked for. Keep it across a restart to keep the keyring.
struct FakeEdges {
  operator DesktopEdges() const { return {audio, keyring, shell}; }

  std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
  std::shared_ptr<FakeKeyring> keyring = std::make_shared<FakeKeyring>();
  std::shared_ptr<FakeShell> shell = std::make_shared<FakeShell>();
};

}  // namespace velmora
