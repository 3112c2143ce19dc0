#include "platform/device/desktop/edges/SoundStream.h"

namespace velmora {
namespace {

/// How late a sound may be heard.
constexpr qint64 kBufferMicroseconds = 100'000;
constexpr qint64 kSilentSamplesToClose = qint64{5} * Mixer::kSampleRate;

}  // namespace

SoundStream::SoundStream(QAudioDevice device, Mixer& mixer) : device_(std::move(device)), mixer_(mixer) {
  open(ReadOnly | Unbuffered);
  moveToThread(&thread_);
  connect(&thread_, &QThread::finished, this, [this] { sink_.reset(); }, Qt::DirectConnection);
  thread_.start();
}

SoundStream::~SoundStream() {
  thread_.quit();
  thread_.wait();
}

void SoundStream::Wake() { QMetaObject::invokeMethod(this, &SoundStream::Open); }

void SoundStream::Open() {
  silentSamples_ = 0;
  if (sink_ && sink_->state() != QAudio::StoppedState) return;
  QAudioFormat format;
  format.setSampleRate(Mixer::kSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  sink_ = std::make_unique<QAudioSink>(device_, format);
  sink_->setBufferSize(format.bytesForDuration(kBufferMicroseconds));
  sink_->start(this);
}

qint64 SoundStream::readData(char* data, qint64 maxSize) {
  const std::span samples(reinterpret_cast<int16_t*>(data), maxSize / sizeof(int16_t));
  silentSamples_ = mixer_.Fill(samples) ? 0 : silentSamples_ + std::ssize(samples);
  if (silentSamples_ > kSilentSamplesToClose) {
    // Later, because the sink is the caller; by then a new sound may have come.
    const auto closeIfSilent = [this] {
      if (silentSamples_ > kSilentSamplesToClose) sink_.reset();
    };
    QMetaObject::invokeMethod(this, closeIfSilent, Qt::QueuedConnection);
  }
  return static_cast<qint64>(samples.size_bytes());
}

}  // namespace velmora
