/*
 * Exposes the sound manager to Lua, for background music and for single sounds, through the
 * accessor `QXSoundManager` and the class behind it. Overloads that take a clip go through
 * lambdas, which unwrap the clip before the call.
 */
#include "bindings/Bind.h"
#include "bindings/OrNothing.h"
#include "bindings/panels/PanelBindings.h"
#include "ui/sound/SoundManager.h"

namespace bindings {

using namespace QXGAME::QXBoard;

void BindSoundManagerAccessor(lua::State& state) {
    BindAccessor<SoundManager>(state, "QXSoundManager");
}

void BindSoundManager(lua::State& state) {
    using Clip = OrNothing<std::shared_ptr<engine::AudioClip>>;
    // Lua names are case-sensitive, so `PlayBG` and `PlayBg` are two entries that lead to
    // different members, and merging the spellings would break scripts. Under `PlayBG` the
    // arguments choose the overload: `PlayBG(true)` takes the one with a flag alone, `PlayBG(clip,
    // true)` the one with a clip and a loop flag. `PlayAudio` chooses in the same way between a
    // clip and a string.
    lua::Class<SoundManager>(state, "QXGAME.QXBoard.SoundManager")
        .Method("Awake", &SoundManager::Awake)
        .Method("PlayBG", lua::Pick<bool>(&SoundManager::PlayBG))
        .Method("PlayBG", [](SoundManager& sound, Clip clip, bool loop) { sound.PlayBG(clip.value, loop); })
        .Method("PlayBg", &SoundManager::PlayBg)
        .Method("CloseBG", &SoundManager::CloseBG)
        .Method("PauseBgm", &SoundManager::PauseBgm)
        .Method("TurnOnBgm", &SoundManager::TurnOnBgm)
        .Method("TurnOffBgm", &SoundManager::TurnOffBgm)
        .Method("SetBGMVolume", &SoundManager::SetBGMVolume)
        .Method("SetBGMSpeed", &SoundManager::SetBGMSpeed)
        .Method("PlayAudio", [](SoundManager& sound, Clip clip) { sound.PlayAudio(clip.value); })
        .Method("PlayAudio", lua::Pick<const std::string&>(&SoundManager::PlayAudio))
        .Method("CloseAudio", &SoundManager::CloseAudio)
        .Method("TurnOnSound", &SoundManager::TurnOnSound)
        .Method("TurnOffSound", &SoundManager::TurnOffSound)
        .Method("SetAudioVolume", &SoundManager::SetAudioVolume)
        .Method("SetAudioSpeed", &SoundManager::SetAudioSpeed)
        .Method("CloseAll", &SoundManager::CloseAll);
}

}  // namespace bindings
