/*
 * Plays generated tones and measures what comes out, as peak and frequency, or asks whether a
 * source is still playing after a given time. Playing sets up a source on a new object for all
 * three tests; Listen and StepSeconds let time pass.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Application.h"
#include "platform/scene/World.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/sound/Tones.h"

using namespace engine;
using namespace test;

namespace {

Ref<AudioSource> Playing(const std::string& file) {
    const auto source = World::Create()->AddComponent<AudioSource>();
    source->SetClip(std::make_shared<AudioClip>("tone", ToBytes(file)));
    source->Play();
    return source;
}

}  // namespace

TEST(AudioSource, EveryFormatIsHeardWithVolumePitchAndPause) {
    Listen();
    for (const auto format : {SoundFormat::Wav, SoundFormat::Ogg, SoundFormat::Mp3}) {
        const auto source = Playing(ToneFile(440, 3, format));
        const Heard plain = Listen();
        EXPECT_GT(plain.peak, 0.2);
        EXPECT_NEAR(plain.hertz, 440, 10);

        source->SetVolume(0.25f);
        source->SetPitch(2);
        const Heard changed = Listen();
        // Compares with the same format's own plain peak, so the formats need not be equally loud.
        EXPECT_NEAR(changed.peak / plain.peak, 0.25, 0.03);
        // Pitch 2 doubles the frequency: 440 becomes 880.
        EXPECT_NEAR(changed.hertz, 880, 10);

        source->SetPaused(true);
        EXPECT_LT(Listen(2).peak, 0.001);
        source->SetPaused(false);
        Application::SetPaused(true);
        EXPECT_LT(Listen().peak, 0.001);
        Application::SetPaused(false);
        // Pitch must outlast both kinds of pause, that of the source and that of the application.
        EXPECT_NEAR(Listen().hertz, 880, 10);

        source->Clip()->MarkDestroyed();
        EXPECT_LT(Listen().peak, 0.001);
    }
}

TEST(AudioSource, KeepsTheSameTimeWithAndWithoutADevice) {
    // The common signature drops Listen's result, so one schedule runs through both ways of
    // passing time.
    const std::function<void(float)> passTime[] = {StepSeconds, Listen};
    for (const auto& pass : passTime) {
        pass(0.1f);
        const auto once = Playing(ToneFile(440, 4));
        const auto looping = Playing(ToneFile(440, 0.5f));
        looping->SetLoop(true);
        // At pitch 2 the 4 seconds last 2. One second plays, the paused one does not count, 0.9
        // leads to 1.9, still playing, and 0.2 to 2.1, past the end. The looping tone of half a
        // second goes on throughout.
        once->SetPitch(2);
        pass(1);
        once->SetPaused(true);
        pass(1);
        once->SetPaused(false);
        pass(0.9f);
        EXPECT_TRUE(once->IsPlaying());
        pass(0.2f);
        EXPECT_FALSE(once->IsPlaying());
        EXPECT_TRUE(looping->IsPlaying());
    }
}

TEST(AudioSource, ADamagedClipPlaysAsFarAsItGoes) {
    Listen();
    EXPECT_FALSE(Playing("no sound")->IsPlaying());
    EXPECT_EQ(TakeErrors("\"tone\" cannot be played"), 1);

    // The start is intact, but the data ends long before the 60 seconds, so playing must stop
    // there.
    const auto cut = Playing(ToneFile(440, 60).substr(0, 2000));
    Listen();
    EXPECT_FALSE(cut->IsPlaying());
}
