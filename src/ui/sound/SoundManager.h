#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/audio/AudioSource.h"

namespace QXGAME::QXBoard {

/// Background music on one audio source, and sound effects on as many as play at once. The sources live on
/// the object "SoundRoot"; when that has gone with its scene, the next operation makes it anew.
class SoundManager final : public MonoSingleton<SoundManager> {
public:
    /// Makes a "SoundRoot" with a new music source. An earlier one stays in the scene, no longer controlled.
    void Awake() override;

    // Music. While it is switched off, nothing starts it.

    /// Plays the present clip from the start. It always loops, whatever the argument says.
    void PlayBG(bool loop);
    void PlayBG(std::shared_ptr<engine::AudioClip> audioClip, bool loop);

    /// Does nothing when the clip does not load.
    void PlayBg(const std::string& assetName, bool loop);
    void CloseBG();
    void PauseBgm(bool isPause);
    void TurnOnBgm();
    void TurnOffBgm();
    void SetBGMVolume(float volume);
    void SetBGMSpeed(float speed);

    // Effects. Switching them off lets those that are playing finish.

    void PlayAudio(std::shared_ptr<engine::AudioClip> audioClip);
    void PlayAudio(const std::string& assetName);
    void CloseAudio();
    void TurnOnSound() { mTurnOffSound = false; }
    void TurnOffSound() { mTurnOffSound = true; }
    void SetAudioVolume(float volume);
    void SetAudioSpeed(float speed);

    void CloseAll();

private:
    void ReplaceLostSources();
    engine::AudioSource& Music();
    const std::vector<engine::Ref<engine::AudioSource>>& Effects();
    engine::AudioSource& IdleEffectSource();

    engine::Ref<engine::SceneObject> mInner;
    engine::Ref<engine::AudioSource> mBG;
    std::vector<engine::Ref<engine::AudioSource>> mAudioSourceList;
    bool mTurnOffSound = false;
    bool mTurnOffBgm = false;
    float audioVolume = 1;
    float audioSpeed = 1;
};

}  // namespace QXGAME::QXBoard
