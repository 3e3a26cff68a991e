/*
 * Plays two test tones through the Lua sound manager and identifies what is audible by its pitch.
 * Speed scales pitch, so one number tells both which clip is heard and how fast it runs. Steps
 * within a test build on each other: switches, volume, speed and sounds still playing carry over
 * from one HeardAfter call to the next.
 */
#include "platform/scene/World.h"
#include "support/board/BoardTest.h"
#include "support/sound/Tones.h"

using namespace engine;
using namespace test;

class SoundTest : public BoardTest {
    void SetUp() override {
        project.File("Assets/GameRes/Sounds/Music.ogg", ToneFile(400, 1, SoundFormat::Ogg))
            .File("Assets/GameRes/Sounds/Click.wav", ToneFile(1000, 0.5f));
        Start();
        Listen();
        Run("sound, music, click = QXSoundManager.Instance, 'Assets/GameRes/Sounds/Music.ogg', "
            "'Assets/GameRes/Sounds/Click.wav'");
    }

protected:
    /// The tone, to the nearest 100 Hz, that is heard after running the chunk; 0 for silence.
    int HeardAfter(const char* chunk, float seconds = 0.25f) {
        Run(chunk);
        const Heard heard = Listen(seconds);
        // Adding 50 before the integer division rounds to the nearest hundred: 396 becomes 446,
        // then 4, then 400.
        return heard.peak < 0.001 ? 0 : static_cast<int>(heard.hertz + 50) / 100 * 100;
    }

    // Two components of SoundRoot are not effect sources and are taken off the count.
    static int EffectSources() { return static_cast<int>(World::Find("SoundRoot")->Components().size()) - 2; }
};

TEST_F(SoundTest, MusicFollowsItsSwitchAndLoopsWhenRestarted) {
    EXPECT_EQ(HeardAfter("sound:PlayBg(music, false)"), 400);
    EXPECT_EQ(HeardAfter("sound:PauseBgm(true)"), 0);
    EXPECT_EQ(HeardAfter("sound:PauseBgm(false) sound:SetBGMSpeed(2)"), 800);
    // The one-second clip has played 0.25 seconds at normal speed and 0.25 at double, about 0.75
    // of its length, so it runs out during this call.
    EXPECT_EQ(HeardAfter("", 1), 0);
    // At double speed the clip lasts half a second; hearing it over two seconds shows that it
    // loops.
    EXPECT_EQ(HeardAfter("sound:PlayBG(false)", 2), 800);
    EXPECT_EQ(HeardAfter("sound:TurnOffBgm() sound:PlayBg(click, true)"), 0);
    // 800 is the music at double speed. The click, requested while music was off, would give 2000.
    EXPECT_EQ(HeardAfter("sound:TurnOnBgm()"), 800);
    EXPECT_EQ(HeardAfter("sound:SetBGMVolume(0)"), 0);
}

TEST_F(SoundTest, EffectsReuseIdleSourcesAndTakeTheStoredVolumeAndSpeed) {
    EXPECT_EQ(HeardAfter("sound:SetAudioSpeed(0.5) sound:PlayAudio(click) sound:PlayAudio(click)"), 500);
    // Switching sound off does not silence effects already playing: at half speed the half-second
    // click lasts a full second.
    EXPECT_EQ(HeardAfter("sound:TurnOffSound() sound:PlayAudio(click)"), 500);
    EXPECT_EQ(HeardAfter("sound:CloseAudio() sound:TurnOnSound() sound:PlayAudio(nil)"), 0);
    EXPECT_EQ(HeardAfter("sound:SetAudioVolume(0) sound:PlayAudio(click)"), 0);
    // Raising the volume makes the click that was started at volume 0 audible, so the setting
    // reaches running sources too.
    EXPECT_EQ(HeardAfter("sound:SetAudioVolume(1)"), 500);
    EXPECT_EQ(EffectSources(), 2);
}

TEST_F(SoundTest, AClipThatWentWithItsBundleCountsAsNone) {
    Run(R"(local store = QXAssetBundleManager.Instance
           clip = QXResourceManager.Load(click, false)
           sound:PlayBG(clip, true)
           store:UnloadAllAssetBundle(true)
           assert(Engine.IsNull(clip)))");
    // The Lua variable still holds a value, but its asset is gone; both calls must treat it like
    // no clip.
    EXPECT_EQ(HeardAfter("sound:PlayAudio(clip) sound:PlayBG(clip, true)"), 0);
}

TEST_F(SoundTest, AManagerThatOutlivesItsSceneStartsAfresh) {
    Run("sound:PlayBg(music, true) sound:PlayAudio(click) Engine.KeepAcrossScenes(sound)");
    World::UnloadScenes();
    // Hearing 1000 shows that the music did not carry on into the new state.
    EXPECT_EQ(HeardAfter("sound:PlayAudio(click)"), 1000);
    EXPECT_EQ(EffectSources(), 1);
}
