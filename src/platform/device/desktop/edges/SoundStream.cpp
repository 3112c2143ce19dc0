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
  thread_.start();
}

SoundStream::~SoundStream() {
  QMetaObject::invokeMethod(this, &SoundStream::DropSink, Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
}

void SoundStream::Wake() { QMetaObject::invokeMethod(this, &SoundStream::Open); }

void SoundStream::Open() {
  silentSamples_ = 0;
  if (!sink_) {
    QAudioFormat format;
    format.setSampleRate(Mixer::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(device_, format);
  }
  if (sink_->state() != QAudio::StoppedState) return;
  sink_->setBufferSize(sink_->format().bytesForDuration(kBufferMicroseconds));
  sink_->start(this);
}

void SoundStream::DropSink() {
  // A sink that is destroyed while it runs feeds its closed stream once more, and aborts.
  if (sink_) sink_->stop();
  sink_.reset();
}

qint64 SoundStream::readData(char* data, qint64 maxSize) {
  const std::span samples(reinterpret_cast<int16_t*>(data), maxSize / sizeof(int16_t));
  silentSamples_ = mixer_.Fill(samples) ? 0 : silentSamples_ + std::ssize(samples);
  if (silentSamples_ > kSilentSamplesToClose) {
    // Later, because the sink is the caller; by then a new sound may have come.
    const auto closeIfSilent = [this] {
      if (silentSamples_ > kSilentSamplesToClose && sink_) sink_->stop();
    };
    QMetaObject::invokeMethod(this, closeIfSilent, Qt::QueuedConnection);
  }
  return static_cast<qint64>(samples.size_bytes());
}

}  // namespace velmora
