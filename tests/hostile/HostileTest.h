#pragma once

#include <string>
#include <vector>

#include "hostile/Confined.h"
#include "hostile/Dice.h"
#include "support/board/BoardTest.h"

namespace test {

/// A board with an asset of every kind in Assets/GameRes/Ui, and with the project in tests/hostile/board.
class HostileTest : public BoardTest {
protected:
    HostileTest();

    /// Starts the host on a small screen, with a sound device.
    void Start();

    /// A few frames of odd lengths, in which a finger taps or drags and keys are pressed.
    static void Play(Dice& dice);

    /// One frame, drawn and heard.
    static void Show();

    /// The name of every component class that can be made.
    static std::vector<std::string> ComponentNames();

    /// Leaves a line on standard error, to tell what led to a crash.
    static void Trace(const std::string& line);
};

}  // namespace test
