/*
 * Plays one music track and a growing set of effects through audio sources on a scene object that
 * can vanish with its scene. Apart from Awake, public calls reach a source through Music() or
 * Effects(), which first run ReplaceLostSources, so a lost source is dropped or remade before use.
 * The off switches are tested when a clip starts, while the volume and speed of effects are kept
 * in fields for sources made later.
 */
#include "ui/sound/SoundManager.h"

#include "resources/loading/ResourceManager.h"

namespace QXGAME::QXBoard {

using namespace engine;

void SoundManager::Awake() {
    mInner = World::Create("SoundRoot");
    mBG = mInner->AddComponent<AudioSource>();
    mBG->SetLoop(true);
    // mBG has to be set by now: PlayBG asks Music(), which calls Awake again as long as there is
    // no music source.
    PlayBG(false);
}

void SoundManager::PlayBG(bool /*loop*/) {
    PlayBG(Music().Clip(), true);
}

void SoundManager::PlayBG(std::shared_ptr<AudioClip> audioClip, bool loop) {
    // A clip that arrives while music is off is not kept for TurnOnBgm.
    if (mTurnOffBgm)
        return;
    AudioSource& music = Music();
    music.SetLoop(loop);
    music.SetClip(std::move(audioClip));
    music.Play();
}

void SoundManager::PlayBg(const std::string& assetName, bool loop) {
    if (auto clip = ResourceManager::Load<AudioClip>(assetName, true))
        PlayBG(std::move(clip), loop);
}

void SoundManager::CloseBG() {
    Music().Stop();
}

void SoundManager::PauseBgm(bool isPause) {
    Music().SetPaused(isPause);
}

void SoundManager::TurnOnBgm() {
    mTurnOffBgm = false;
    PlayBG(true);
}

void SoundManager::TurnOffBgm() {
    mTurnOffBgm = true;
    CloseBG();
}

void SoundManager::SetBGMVolume(float volume) {
    Music().SetVolume(volume);
}

void SoundManager::SetBGMSpeed(float speed) {
    Music().SetPitch(speed);
}

void SoundManager::PlayAudio(std::shared_ptr<AudioClip> audioClip) {
    if (mTurnOffSound || !engine::IsAlive(audioClip))
        return;
    AudioSource& source = IdleEffectSource();
    source.SetClip(std::move(audioClip));
    source.SetVolume(audioVolume);
    source.Play();
}

void SoundManager::PlayAudio(const std::string& assetName) {
    PlayAudio(ResourceManager::Load<AudioClip>(assetName, true));
}

void SoundManager::CloseAudio() {
    for (const auto& source : Effects())
        source->Stop();
}

void SoundManager::SetAudioVolume(float volume) {
    audioVolume = volume;
    for (const auto& source : Effects())
        source->SetVolume(volume);
}

void SoundManager::SetAudioSpeed(float speed) {
    audioSpeed = speed;
    for (const auto& source : Effects())
        source->SetPitch(speed);
}

void SoundManager::CloseAll() {
    CloseBG();
    CloseAudio();
}

void SoundManager::ReplaceLostSources() {
    // Dead references go first, so that loops over Effects() can dereference each entry.
    std::erase_if(mAudioSourceList, [](const Ref<AudioSource>& source) { return !source; });
    if (!mBG)
        Awake();
}

AudioSource& SoundManager::Music() {
    ReplaceLostSources();
    return *mBG;
}

const std::vector<Ref<AudioSource>>& SoundManager::Effects() {
    ReplaceLostSources();
    return mAudioSourceList;
}

// Three sounds at once need three sources; a fourth that comes after one has ended takes over that
// source.
AudioSource& SoundManager::IdleEffectSource() {
    for (const auto& source : Effects()) {
        if (!source->IsPlaying())
            return *source;
    }
    AudioSource& added = *mAudioSourceList.emplace_back(mInner->AddComponent<AudioSource>());
    // Volume is left to PlayAudio, which sets it at each start.
    added.SetPitch(audioSpeed);
    return added;
}

}  // namespace QXGAME::QXBoard
