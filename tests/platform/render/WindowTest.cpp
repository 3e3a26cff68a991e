/*
 * Feeds SDL events to a real but offscreen window and checks what the engine makes of them.
 * RunFrameWith carries each test through the same path: events are queued, the window polls them
 * into Input and Application, a frame is stepped, and the result is presented. SDL counts y from
 * the top and the engine from the bottom, so the expected positions are flipped.
 */
#include <cstdlib>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/render/Display.h"
#include "platform/scene/Application.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/pixels/Pixels.h"
#include "support/pixels/Stage.h"

namespace {

using namespace engine;
using namespace test;

/// A window of 200x100 that nobody sees.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the window opens, because SDL picks its video driver when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = Display::OpenWindow("Test", {200, 100});
    }

    void RunFrameWith(std::initializer_list<SDL_Event> events) {
        // Copies each event, as the list is const and SDL_PushEvent takes a pointer to a mutable
        // one.
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        window->PollEvents();
        StepFrames();
        window->Present();
    }

    static SDL_Event Mouse(Uint8 button, Uint32 which = 0) {
        return {.button{.type = SDL_MOUSEBUTTONDOWN,
                        .which = which,
                        .button = button,
                        .state = SDL_PRESSED,
                        .x = 20,
                        .y = 10}};
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID id) {
        // SDL gives finger positions as fractions of the window, not as pixels.
        return {.tfinger{.type = type, .touchId = 1, .fingerId = id, .x = 0.25f, .y = 0.25f}};
    }

    static SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0) {
        return {.key{.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym{.sym = key}}};
    }

    std::unique_ptr<Display> window;
};

TEST_F(WindowTest, TheLeftMouseButtonIsTheFirstFinger) {
    // SDL also reports touches as clicks of a mouse with this id. Taking them would count a finger
    // twice.
    RunFrameWith({Mouse(SDL_BUTTON_RIGHT), Mouse(SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(Input::Touches().empty());

    RunFrameWith({Mouse(SDL_BUTTON_LEFT)});
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].finger, 0);
    // Row 10 from the top of 100 rows is row 100 - 1 - 10 = 89 from the bottom. The floor allows
    // for a position inside the pixel.
    EXPECT_EQ(glm::floor(Input::Touches()[0].position), Vec2(20, 89));
}

TEST_F(WindowTest, FingersTakeTheLowestFreeNumber) {
    RunFrameWith({Finger(SDL_FINGERDOWN, 700), Finger(SDL_FINGERDOWN, 800)});
    RunFrameWith({Finger(SDL_FINGERUP, 700)});
    RunFrameWith({Finger(SDL_FINGERDOWN, 900)});
    ASSERT_EQ(Input::Touches().size(), 2u);
    // Finger 800 got number 1 and keeps it, while 900 takes the 0 that 700 gave up. Touches stay
    // in order of arrival, not of number.
    EXPECT_EQ(Input::Touches()[0].finger, 1);
    EXPECT_EQ(Input::Touches()[1].finger, 0);
    // A quarter of 200 is 50, and a quarter down from the top of 100 is 75.
    EXPECT_EQ(Input::Touches()[1].position, Vec2(50, 75));
}

TEST_F(WindowTest, ForwardsKeysAndText) {
    RunFrameWith({KeyDown(SDLK_ESCAPE),
                  KeyDown(SDLK_HOME),
                  KeyDown(SDLK_APPLICATION),
                  {.text{.type = SDL_TEXTINPUT, .text = "中"}}});
    for (const int code : {27, 278, 319})
        EXPECT_TRUE(Input::WentDown(static_cast<Key>(code))) << code;
    EXPECT_EQ(Input::TypedText(), "中");

    // Held keys repeat. A repeat counts as a new press for Backspace but not for Escape.
    RunFrameWith({KeyDown(SDLK_ESCAPE, 1), KeyDown(SDLK_BACKSPACE, 1)});
    EXPECT_FALSE(Input::WentDown(Key::Escape));
    EXPECT_TRUE(Input::WentDown(Key::Backspace));
}

TEST_F(WindowTest, PausesWhileMinimisedAndQuitsWhenClosed) {
    RunFrameWith({{.window{.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}});
    EXPECT_TRUE(Application::IsPaused());
    RunFrameWith({{.window{.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}}});
    EXPECT_FALSE(Application::IsPaused());
    RunFrameWith({{.type = SDL_QUIT}});
    EXPECT_EQ(Application::ExitStatus(), 0);
}

TEST_F(WindowTest, SavesTheFrameAtItsSize) {
    AddImage(MakeCanvas(1, 1), {150, 0, 50, 10}, {1, 0, 0, 1});
    RunFrameWith({});
    window->SaveScreenshot(TempPath("frame.png"));

    const Pixels pixels{Picture::Decode(ReadFile(TempPath("frame.png")))};
    // The frame has the window's 200 by 100 pixels, whatever size the canvas was made with, and
    // 500 of them are red.
    EXPECT_EQ(pixels.Count(IsColor(0, 0, 0)), 200 * 100 - 50 * 10);
    EXPECT_THAT(pixels.At(199, 0), IsColor(255, 0, 0));
}

}  // namespace
