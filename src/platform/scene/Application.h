#pragma once

#include <optional>
#include <string>

#include "platform/base/Settings.h"

namespace engine {

/// Where the running application lives, and whether it is paused or about to quit. Main thread only.
class Application {
public:
    struct Setup {
        std::string dataPath;            ///< The application package: a folder or a zip file.
        std::string persistentDataPath;  ///< The folder that the application may write to.
        Settings settings;
    };

    /// To be called before anything reads a path: the host computes its own paths from these only once.
    static void Configure(Setup setup);

    static const std::string& DataPath();
    static const std::string& PersistentDataPath();
    static const Settings& GetSettings();

    /// False once the frame loop has shut down.
    static bool IsPlaying() { return playing_; }

    static bool IsPaused() { return paused_; }

    /// Tells the active components of a change, and saves the preferences when pausing.
    static void SetPaused(bool paused);

    /// Asks to end the application after this frame. The first status stands.
    static void Quit(int status = 0);

    /// The status given to Quit, once it has been called.
    static std::optional<int> ExitStatus() { return exitStatus_; }

private:
    friend class FrameLoop;

    static inline bool playing_ = true;
    static inline bool paused_ = false;
    static inline std::optional<int> exitStatus_;
};

}  // namespace engine
