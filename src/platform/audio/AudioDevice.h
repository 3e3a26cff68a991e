#pragma once

#include <vector>

namespace engine {

/// Where sound goes. Until one is opened, audio sources keep time in silence. It is opened at most once, and
/// closes when the frame loop shuts down.
class AudioDevice {
public:
    /// Returns false when the machine has no sound device.
    static bool OpenSpeakers();

    /// A device that is heard by nobody and moves on only in Render. Throws IoError.
    static void OpenLoopback(int sampleRate);

    /// The next samples of the loopback device, in mono.
    static std::vector<float> Render(int count);

    static bool IsOpen();
};

}  // namespace engine
