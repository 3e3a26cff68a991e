#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace engine {

/// Keys that type an ASCII character have its lower-case code, whether they are named here or not.
enum class Key : int {
    Backspace = 8,
    Return = 13,
    Escape = 27,  ///< The Back key of a phone.
    Delete = 127,
    Right = 275,
    Left = 276,
    Home = 278,
    End = 279,
    F1 = 282,
    Menu = 319,
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  ///< In screen pixels from the bottom left.
    Vec2 delta{0};     ///< Since the frame before.
};

/// Keys and touches, which stay the same throughout a frame. Main thread only.
class Input {
public:
    static bool WentDown(Key key);
    static bool IsHeld(Key key);

    /// The fingers on the screen, oldest first, with those that left it in this frame.
    static const std::vector<Touch>& Touches();

    /// What was typed in this frame, as UTF-8.
    static const std::string& TypedText();

    // The window, or a test, feeds events in, and the next frame sees them. A finger has one phase per frame,
    // so the press and the release of a quick tap are spread over two frames rather than lost.

    static void FeedKey(Key key, bool down);
    static void FeedText(std::string_view text);
    static void FeedTouch(int finger, TouchPhase phase, Vec2 position);

private:
    friend class FrameLoop;
    static void BeginFrame();
};

}  // namespace engine
