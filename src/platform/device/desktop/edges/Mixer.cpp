/*
 * Sums 16-bit voices, keyed by channel, into the caller's buffer. One mutex guards the map, so a
 * voice is replaced or removed between fills, not during one.
 */
#include "platform/device/desktop/edges/Mixer.h"

#include <QtEndian>

#include <algorithm>

namespace velmora {
namespace {

int64_t LengthOf(const Mixer::Voice& voice) { return voice.samples.size() / qsizetype{sizeof(int16_t)}; }

// An empty clip counts as ended even when it loops, which also keeps the modulo in `Fill` from
// dividing by zero.
bool HasEnded(const Mixer::Voice& voice) {
  return LengthOf(voice) == 0 || (!voice.loop && voice.position >= LengthOf(voice));
}

}  // namespace

void Mixer::Play(const void* channel, Voice voice) {
  const std::scoped_lock lock(mutex_);
  voices_[channel] = std::move(voice);
}

void Mixer::Stop(const void* channel) {
  const std::scoped_lock lock(mutex_);
  voices_.erase(channel);
}

bool Mixer::Fill(std::span<int16_t> out) {
  const std::scoped_lock lock(mutex_);
  std::erase_if(voices_, [](const auto& entry) { return HasEnded(entry.second); });
  std::ranges::fill(out, 0);
  for (auto& [channel, voice] : voices_) {
    for (int16_t& sum : out) {
      if (HasEnded(voice)) break;
      // A looping clip of 5 samples at position 7 reads index 2.
      const int64_t index = voice.position++ % LengthOf(voice);
      const auto sample = qFromLittleEndian<int16_t>(voice.samples.constData() + index * sizeof(int16_t));
      // Clamped after each voice: 30000 plus 10000 is stored as 32767 instead of wrapping round.
      sum = static_cast<int16_t>(std::clamp<double>(sum + sample * voice.volume, INT16_MIN, INT16_MAX));
    }
  }
  return !voices_.empty();
}

}  // namespace velmora
