#pragma once

namespace app {

// The sound library under SDL's ALSA driver prints its own lines to stderr for every device it probes and
// cannot open (nine of them on a machine without a sound card). The game reports a missing sound card in
// one warning of its own, so those lines are dropped.
class AlsaMessages {
public:
    // Before the audio device is opened; does nothing when the library is not installed.
    static void Silence();
};

}  // namespace app
