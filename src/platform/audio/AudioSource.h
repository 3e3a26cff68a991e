#pragma once

#include <memory>

#include "platform/audio/Voice.h"
#include "platform/scene/Component.h"

namespace engine {

/// Plays one clip at a time, in real time. It stops when it is disabled or its clip is destroyed, and holds
/// still while the application is paused.
class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

    /// Another clip than the present one stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Kept as given; what is heard is held to the range from 0 to 1.
    float Volume() const { return controls_.volume; }
    void SetVolume(float volume);

    /// The speed, which shifts the pitch too. What is heard lies between 0 (standing still) and 10.
    float Pitch() const { return controls_.pitch; }
    void SetPitch(float pitch);

    bool Loop() const { return controls_.loop; }
    void SetLoop(bool loop) { controls_.loop = loop; }

    /// From the start. Without a clip, or while inactive, nothing plays; a damaged clip is logged.
    void Play();
    void Stop();

    /// Holds a playing clip where it is, or lets it go on.
    void SetPaused(bool paused);

    /// False while paused.
    bool IsPlaying() const { return voice_ && !controls_.paused; }

    void DeclareFields(Fields& fields) override;

private:
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool) override { Advance(0); }

    void Advance(float seconds);

    std::shared_ptr<AudioClip> clip_;
    Voice::Controls controls_;
    std::unique_ptr<Voice> voice_;
};

}  // namespace engine
