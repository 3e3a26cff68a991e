/*
 * Keeps the wanted controls apart from the voice that plays them. Play opens a voice, and Advance
 * hands it the limited controls on each update, and with 0 seconds at once when a setter changes
 * them. When the voice reports its end, Stop drops it.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>
#include <utility>

#include "platform/base/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Fields.h"

namespace engine {
namespace {

/// Unlike std::clamp, it turns a NaN into 0.
float Limit(float value, float max) {
    // fmax returns the number when the other operand is NaN, so the order matters: NaN becomes 0,
    // and 12 with a max of 10 becomes 10.
    return std::fmin(std::fmax(value, 0.0f), max);
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // The exchange copies `clip`, which must stay intact for the comparison.
    if (std::exchange(clip_, clip) != clip)
        Stop();
}

void AudioSource::SetVolume(float volume) {
    controls_.volume = volume;
    Advance(0);
}

void AudioSource::SetPitch(float pitch) {
    controls_.pitch = pitch;
    Advance(0);
}

void AudioSource::Play() {
    Stop();
    controls_.paused = false;
    if (IsAlive(clip_) && IsActiveAndEnabled())
        RunLoggingErrors([this] { voice_ = Voice::Open(*clip_); });
    Advance(0);
}

void AudioSource::Stop() {
    voice_.reset();
}

void AudioSource::SetPaused(bool paused) {
    controls_.paused = paused;
    Advance(0);
}

void AudioSource::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("clip", clip_);
    fields("volume", controls_.volume);
    fields("pitch", controls_.pitch);
    fields("loop", controls_.loop);
}

void AudioSource::Update() {
    Advance(Clock::RealDeltaTime());
}

void AudioSource::Advance(float seconds) {
    if (!voice_)
        return;
    // The application's pause is merged here, so the source's own flag survives it.
    const Voice::Controls heard{Limit(controls_.volume, 1), Limit(controls_.pitch, 10), controls_.loop,
                                controls_.paused || Application::IsPaused()};
    if (clip_->IsDestroyed() || !voice_->Advance(heard, seconds))
        Stop();
}

}  // namespace engine
