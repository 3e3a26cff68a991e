#pragma once

#include <vector>

namespace engine {

/// Where sound goes. Until one is opened, audio sources keep time in silence. It is opened at most once, and
/// closes when the frame loop shuts down.
class AudioDevice {
public:
    /// Finding the speakers is slow, so it goes on in another thread. On a machine without any, it logs that
    /// and nothing opens.
    static void OpenSpeakers();

    /// A device that is heard by nobody and moves on only in Render. Throws IoError.
    static void OpenLoopback(int sampleRate);

    /// The next samples of the loopback device, in mono.
    static std::vector<float> Render(int count);

    /// Waits for an OpenSpeakers that is under way.
    static bool IsOpen();
};

}  // namespace engine
