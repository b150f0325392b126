// The global listener: one volume (1 full, 0 silent) and one pause switch for the whole game's
// sound. The pause holds every source where it is until it is cleared; volume 0 silences every
// source while they play on. Each engine starts at volume 1, unpaused; with no engine the
// listener reads as that and ignores changes.
#pragma once

namespace platform {

class AudioListener {
  public:
    static float volume();
    // Clamped to [0, 1].
    static void setVolume(float volume);
    static bool paused();
    static void setPaused(bool paused);
};

}  // namespace platform
