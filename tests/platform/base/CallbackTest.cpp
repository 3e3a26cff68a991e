/*
 * Checks that callbacks and events survive being replaced or destroyed while they run.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/base/Callback.h"
#include "platform/base/Event.h"

using namespace engine;

TEST(Callback, SurvivesReplacingItself) {
    Callback<std::string()> callback;
    callback = [&callback, text = std::string(100, 'x')] {
        // This drops the running lambda. Its text, too long for the string's inner buffer, must
        // still be readable on the next line.
        callback = nullptr;
        return text;
    };
    EXPECT_EQ(callback().size(), 100u);
    EXPECT_THROW(callback(), NullReferenceError);
}

TEST(Event, RaisesToTheListenersOfThatMomentEvenIfOneDropsTheEvent) {
    auto event = std::make_unique<Event<char>>();
    std::string heard;
    const Event<char>::Listener twice = [&](char c) { heard += c; };
    event->Add(twice);
    event->Add([&](char) {
        heard += '!';
        event.reset();
    });
    event->Add(twice);
    event->Add(twice);
    // Removes one of three equal listeners; the remaining order gives "a!a", although the second
    // destroys the event.
    event->Remove(twice);

    event->Raise('a');
    EXPECT_EQ(heard, "a!a");
}
