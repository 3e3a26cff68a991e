/*
 * Feeds a clip's bytes to libsndfile through callbacks and converts what it decodes to 16-bit
 * samples. The library moves the byte position in File, so successive reads continue where the
 * last one ended until Rewind goes back to the first frame.
 */
#include "platform/audio/Decoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <sndfile.h>

#include "platform/base/Errors.h"

namespace engine {

/// A clip's bytes as the file that libsndfile reads.
struct Decoder::File {
    static File& Of(void* user) { return *static_cast<File*>(user); }
    static sf_count_t Length(void* user) { return static_cast<sf_count_t>(Of(user).bytes->size()); }
    static sf_count_t Tell(void* user) { return Of(user).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
        const sf_count_t origin = whence == SEEK_CUR ? Tell(user) : whence == SEEK_END ? Length(user) : 0;
        // Holds the result within the file: at position 40 of 100 bytes, moving by -60 from there
        // is cut to -40 and lands on 0.
        return Of(user).position = origin + std::clamp(offset, -origin, Length(user) - origin);
    }

    static sf_count_t Read(void* out, sf_count_t count, void* user) {
        File& file = Of(user);
        count = std::clamp<sf_count_t>(count, 0, Length(user) - file.position);
        std::copy_n(file.bytes->begin() + file.position, count, static_cast<std::uint8_t*>(out));
        file.position += count;
        return count;
    }

    std::shared_ptr<const Bytes> bytes;
    sf_count_t position = 0;
    SF_INFO info{};
    // Declared last and so destroyed first: sf_close runs while the bytes and the position still
    // exist.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle{nullptr, sf_close};
};

// libsndfile keeps the File's address for its callbacks, so the File lives on the heap and must
// not move.
Decoder::Decoder(const AudioClip& clip) : file_(new File{clip.SharedData()}) {
    SF_VIRTUAL_IO io{File::Length, File::Seek, File::Read, nullptr, File::Tell};
    file_->handle.reset(sf_open_virtual(&io, SFM_READ, &file_->info, file_.get()));
    if (!file_->handle)
        throw FormatError("the audio clip \"" + clip.Name() + "\" cannot be played: " + sf_strerror(nullptr));
}

Decoder::~Decoder() = default;

int Decoder::Channels() const {
    return std::min(file_->info.channels, 2);
}

int Decoder::SampleRate() const {
    return file_->info.samplerate;
}

double Decoder::Seconds() const {
    return static_cast<double>(file_->info.frames) / SampleRate();
}

std::vector<std::int16_t> Decoder::Read(int maxFrames) {
    // Read as floats, since compressed formats overshoot full scale and would wrap around as integers.
    const int stride = file_->info.channels;
    // Holds all the file's channels, even those dropped below. With six channels, frame 2 starts
    // at index 12, and samples 12 and 13 are kept.
    std::vector<float> decoded(static_cast<std::size_t>(maxFrames) * stride);
    const sf_count_t frames = sf_readf_float(file_->handle.get(), decoded.data(), maxFrames);

    std::vector<std::int16_t> samples;
    for (sf_count_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < Channels(); ++channel) {
            // 1.2 is cut to 1 and gives 32767; -1 gives -32767. NaN ends up as -1, since fmax
            // passes over it.
            const float sample = std::fmin(std::fmax(decoded[frame * stride + channel], -1.0f), 1.0f);
            samples.push_back(static_cast<std::int16_t>(sample * 32767));
        }
    }
    return samples;
}

void Decoder::Rewind() {
    sf_seek(file_->handle.get(), 0, SEEK_SET);
}

}  // namespace engine
