#include "platform/device/desktop/edges/Speaker.h"

#include <QFile>
#include <QMediaDevices>

#include <cmath>

#include "platform/device/desktop/edges/SoundStream.h"
#include "platform/engine/Engine.h"

namespace velmora {
namespace {

/// Connecting to the sound server can take a while, so it waits until the window has shown its first picture.
constexpr double kQuietStartSeconds = 0.5;
constexpr int kWavHeaderBytes = 44;

Duration LengthOf(const QString& clip) {
  const qint64 samples = (QFile(clip).size() - kWavHeaderBytes) / qint64{sizeof(int16_t)};
  return Duration(1s) * samples / Mixer::kSampleRate;
}

QByteArray SamplesOf(const QString& clip) {
  QFile file(clip);
  return file.open(QIODevice::ReadOnly) && file.seek(kWavHeaderBytes) ? file.readAll() : QByteArray();
}

}  // namespace

/// Goes by the clock, so that it plays on in the same way while it is muted or there is no device.
class Speaker::Channel final : public AudioChannel {
 public:
  explicit Channel(Speaker& speaker) : speaker_(speaker) {}
  ~Channel() override { Silence(); }

  void Play(const std::string& clip, double volume, bool loop) override {
    clip_ = clip;
    volume_ = volume;
    loop_ = loop;
    const Duration wait = FromSeconds(std::max(0.0, kQuietStartSeconds - Engine::Instance().RealtimeSinceStartup()));
    startsAt_ = clock_.Elapsed() + wait;
    endsAt_ = loop ? Duration::max() : startsAt_ + LengthOf(QString::fromStdString(clip));
    Silence();
    pending_ = clock_.After(wait, [this] { SoundFrom({}); });
  }

  void Stop() override {
    endsAt_ = {};
    Silence();
  }

  void SetMuted(bool muted) override {
    if (std::exchange(muted_, muted) == muted) return;
    if (muted) return speaker_.mixer_.Stop(this);
    if (IsPlaying() && clock_.Elapsed() >= startsAt_) SoundFrom(clock_.Elapsed() - startsAt_);
  }

  bool IsPlaying() const override { return clock_.Elapsed() < endsAt_; }
  const std::string& Clip() const override { return clip_; }

 private:
  void Silence() {
    pending_.Reset();
    speaker_.mixer_.Stop(this);
  }

  void SoundFrom(Duration offset) {
    if (muted_ || volume_ <= 0 || !speaker_.Stream()) return;
    speaker_.mixer_.Play(this, {.samples = SamplesOf(QString::fromStdString(clip_)),
                                .position = std::llround(ToSeconds(offset) * Mixer::kSampleRate),
                                .volume = volume_,
                                .loop = loop_});
    speaker_.Stream()->Wake();
  }

  Speaker& speaker_;
  Clock& clock_ = Engine::Instance().RealClock();
  std::string clip_;
  double volume_ = 1;
  bool loop_ = false;
  bool muted_ = false;
  Duration startsAt_{};
  Duration endsAt_{};
  Subscription pending_;
};

Speaker::Speaker() = default;

Speaker::~Speaker() = default;

std::unique_ptr<AudioChannel> Speaker::CreateChannel() { return std::make_unique<Channel>(*this); }

SoundStream* Speaker::Stream() {
  // Asking costs a failed connection and a warning each time where there is none, so it is asked once.
  if (!std::exchange(hasLookedForDevice_, true)) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isNull()) stream_ = std::make_unique<SoundStream>(device, mixer_);
  }
  return stream_.get();
}

}  // namespace velmora
