#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/FileAssets.h"

namespace engine {

/// Turns a clip into 16-bit samples piece by piece, so that neither time nor memory depends on its length.
class Decoder {
public:
    /// Throws a FormatError that names the clip.
    explicit Decoder(const AudioClip& clip);
    ~Decoder();

    /// 1 or 2: of more channels, only the first two are kept.
    int Channels() const;
    int SampleRate() const;
    double Seconds() const;

    /// The next frames, interleaved. Empty at the end, and where the file is damaged.
    std::vector<std::int16_t> Read(int maxFrames);
    void Rewind();

private:
    struct File;
    std::unique_ptr<File> file_;
};

}  // namespace engine
