#include "platform/device/desktop/edges/Speaker.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include "platform/engine/Engine.h"

namespace velmora {
namespace {

/// Connecting to the sound server can take a while, so it waits until the window has shown its first picture.
constexpr double kQuietStartSeconds = 0.5;

Duration LengthOf(const std::string& clip) {
  constexpr int kHeaderBytes = 44;
  constexpr int kByteRateAt = 28;
  QFile file(QString::fromStdString(clip));
  const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(kHeaderBytes) : QByteArray();
  if (header.size() < kHeaderBytes) return {};
  const auto bytesPerSecond = qFromLittleEndian<quint32>(header.constData() + kByteRateAt);
  if (bytesPerSecond == 0) return {};
  return Duration(1s) * (file.size() - kHeaderBytes) / bytesPerSecond;
}

bool HasSoundDevice() {
  // Asking costs a failed connection and a warning each time where there is none, so it is asked once.
  static const bool present = !QMediaDevices::defaultAudioOutput().isNull();
  return present;
}

/// Keeps its own account of whether it is playing, since QSoundEffect's never ends without a working device.
class SpeakerChannel final : public AudioChannel {
 public:
  void Play(const std::string& clip, double volume, bool loop) override {
    Stop();
    clip_ = clip;
    volume_ = volume;
    loop_ = loop;
    endsAt_ = loop ? Duration::max() : clock_.Elapsed() + LengthOf(clip);
    SoundSoon();
  }

  void Stop() override {
    endsAt_ = {};
    pending_.Reset();
    if (std::exchange(sounding_, false)) effect_->stop();
  }

  void SetMuted(bool muted) override {
    muted_ = muted;
    if (effect_) effect_->setMuted(muted);
    if (loop_ && IsPlaying() && !sounding_) SoundSoon();
  }

  bool IsPlaying() const override { return clock_.Elapsed() < endsAt_; }
  const std::string& Clip() const override { return clip_; }

 private:
  void SoundSoon() {
    const double wait = std::max(0.0, kQuietStartSeconds - Engine::Instance().RealtimeSinceStartup());
    pending_ = clock_.After(FromSeconds(wait), [this] { Sound(); });
  }

  void Sound() {
    if (muted_ || volume_ <= 0 || !IsPlaying() || !HasSoundDevice()) return;
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl(QString::fromStdString("qrc" + clip_)));
    effect_->setLoopCount(loop_ ? QSoundEffect::Infinite : 1);
    effect_->setVolume(static_cast<float>(volume_));
    effect_->play();
    sounding_ = true;
  }

  Clock& clock_ = Engine::Instance().RealClock();
  std::string clip_;
  double volume_ = 1;
  bool loop_ = false;
  bool muted_ = false;
  bool sounding_ = false;
  Duration endsAt_{};
  std::unique_ptr<QSoundEffect> effect_;
  Subscription pending_;
};

}  // namespace

std::unique_ptr<AudioChannel> Speaker::CreateChannel() { return std::make_unique<SpeakerChannel>(); }

}  // namespace velmora
