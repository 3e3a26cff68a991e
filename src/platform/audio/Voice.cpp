/*
 * Plays a clip through OpenAL, or merely counts its time. Open picks the kind of voice; the caller
 * then drives either through Advance until that returns false. The device voice moves its buffers
 * in a circle: played ones become idle, are filled by the decoder and queued again.
 */
#include "platform/audio/Voice.h"

#include <array>
#include <cmath>

#include <AL/al.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Decoder.h"

namespace engine {
namespace {

class SilentVoice final : public Voice {
public:
    explicit SilentVoice(double length) : length_(length) {}

    bool Advance(const Controls& controls, float seconds) override {
        if (!controls.paused)
            position_ += seconds * controls.pitch;
        // With a length of 2, position 2.1 wraps to 0.1 and goes on; without the loop it ends the
        // voice. An empty clip is left out, as fmod by 0 gives NaN.
        if (controls.loop && length_ > 0)
            position_ = std::fmod(position_, length_);
        return position_ < length_;
    }

private:
    double length_;
    double position_ = 0;
};

/// Streams the clip through a queue of buffers that is long enough to bridge a slow frame.
class DeviceVoice final : public Voice {
public:
    DeviceVoice(std::unique_ptr<Decoder> decoder, ALuint source)
        : decoder_(std::move(decoder)), source_(source) {
        alGenBuffers(kBufferCount, buffers_.data());
        idle_.assign(buffers_.begin(), buffers_.end());
    }

    ~DeviceVoice() override {
        // The source goes first, because OpenAL refuses to delete buffers that are still queued on
        // one.
        alDeleteSources(1, &source_);
        alDeleteBuffers(kBufferCount, buffers_.data());
    }

    // The seconds are ignored, since the device keeps its own time.
    bool Advance(const Controls& controls, float) override {
        alSourcef(source_, AL_GAIN, controls.volume);
        alSourcef(source_, AL_PITCH, controls.pitch);

        // The state is read first: a source that ran dry just after the refill would replay its whole queue.
        const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
        for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source_, 1, &idle_.emplace_back());
        // Returns before the end test, so a held voice never counts as ended.
        if (controls.paused || controls.pitch == 0) {
            alSourcePause(source_);
            return true;
        }
        // A buffer leaves the idle list only once it is queued, so none is lost when the clip has
        // no more samples.
        while (!idle_.empty() && Enqueue(idle_.back(), controls.loop))
            idle_.pop_back();
        // All buffers idle means that the last queued sound has been played, not just that the
        // decoder is at its end.
        if (idle_.size() == kBufferCount)
            return false;
        // Playing a source that already plays would restart it; a paused one resumes.
        if (!playing)
            alSourcePlay(source_);
        return true;
    }

private:
    static constexpr int kBufferCount = 8;
    // Eight of these make 65536 frames: about 1.5 seconds at 44100 Hz and pitch 1, a tenth of that
    // at pitch 10.
    static constexpr int kBufferFrames = 8192;

    int Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    bool Enqueue(ALuint buffer, bool loop) {
        auto samples = decoder_->Read(kBufferFrames);
        // Rewinds once at most, so a clip without samples ends instead of looping forever.
        if (samples.empty() && loop) {
            decoder_->Rewind();
            samples = decoder_->Read(kBufferFrames);
        }
        if (samples.empty())
            return false;
        alBufferData(buffer, decoder_->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                     decoder_->SampleRate());
        alSourceQueueBuffers(source_, 1, &buffer);
        return true;
    }

    std::unique_ptr<Decoder> decoder_;
    ALuint source_;
    std::array<ALuint, kBufferCount> buffers_{};
    std::vector<ALuint> idle_;
};

}  // namespace

std::unique_ptr<Voice> Voice::Open(const AudioClip& clip) {
    // Opened before the device is asked, so a damaged clip throws even without one, and no source
    // is left behind.
    auto decoder = std::make_unique<Decoder>(clip);
    ALuint source = 0;
    if (AudioDevice::IsOpen())
        alGenSources(1, &source);
    if (source == 0)
        return std::make_unique<SilentVoice>(decoder->Seconds());
    return std::make_unique<DeviceVoice>(std::move(decoder), source);
}

}  // namespace engine
