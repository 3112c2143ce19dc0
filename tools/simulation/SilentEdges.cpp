/*
 * Supplies desktop edges that accept calls and do nothing. A single shared object serves as audio
 * output, keyring and shell.
 */
#include "tools/simulation/SilentEdges.h"

namespace velmora {
namespace {

struct SilentChannel : AudioChannel {
  void Play(const std::string& /*clip*/, double /*volume*/, bool /*loop*/) override {}
  void Stop() override {}
  void SetMuted(bool /*muted*/) override {}
  bool IsPlaying() const override { return false; }
  const std::string& Clip() const override { return none; }

  // Clip returns a reference, so its text has to live in the channel.
  std::string none;
};

struct Silence : AudioOutput, Keyring, DesktopShell {
  std::unique_ptr<AudioChannel> CreateChannel() override { return std::make_unique<SilentChannel>(); }
  // What Write was given is dropped and has no influence on this answer.
  Task<std::string> Read(std::string /*entry*/) override { co_return ""; }
  Task<> Write(std::string /*entry*/, std::string /*secret*/) override { co_return; }
  void OpenUrl(const std::string& /*url*/) override {}
  void Notify(const std::string& /*title*/, const std::string& /*text*/, bool /*sound*/) override {}
};

}  // namespace

DesktopEdges SilentEdges() {
  const auto silence = std::make_shared<Silence>();
  return {silence, silence, silence};
}

}  // namespace velmora
