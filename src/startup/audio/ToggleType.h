#pragma once

namespace velmora {

/// The switches of the settings panel.
enum class ToggleType { MUSIC_TOGGLE = 0, SOUND_TOGGLE = 1, NOTIFICATION_TOGGLE = 2 };

}  // namespace velmora
