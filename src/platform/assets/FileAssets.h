#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Asset.h"
#include "platform/base/Bytes.h"
#include "platform/base/Strings.h"

namespace engine {

/// An asset that is a file's bytes, for whoever uses it to decode.
class FileAsset : public Asset {
public:
    FileAsset(std::string name, Bytes data)
        : Asset(std::move(name)), data_(std::make_shared<const Bytes>(std::move(data))) {}

    /// Empty once the asset is destroyed.
    const Bytes& Data() const { return *data_; }

    /// For a decoder that goes on reading the bytes: they stay for as long as it holds them. Never null.
    const std::shared_ptr<const Bytes>& SharedData() const { return data_; }

private:
    void OnDestroyed() override { data_ = std::make_shared<const Bytes>(); }

    std::shared_ptr<const Bytes> data_;
};

/// Any file that is of no other type, be it text or not.
class TextAsset final : public FileAsset {
public:
    using FileAsset::FileAsset;

    /// Without a byte-order mark.
    std::string_view Text() const { return WithoutByteOrderMark(AsText(Data())); }
};

/// A TrueType or OpenType file.
class Font final : public FileAsset {
public:
    using FileAsset::FileAsset;
};

/// A WAV, Ogg, FLAC or MP3 file.
class AudioClip final : public FileAsset {
public:
    using FileAsset::FileAsset;
};

/// A video file. It loads, but nothing plays it.
class VideoClip final : public FileAsset {
public:
    using FileAsset::FileAsset;
};

}  // namespace engine
