#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Bytes.h"

namespace engine {

/// What an entry's bytes are. The numbers are stored in bundles.
enum class AssetKind {
    Text = 0,
    Picture = 1,
    SpriteAtlas = 2,
    Font = 3,
    AudioClip = 4,
    VideoClip = 5,
    RenderTexture = 6,
    Shader = 7,
    Material = 8,
    AnimatorController = 9,
    Template = 10,
    Scene = 11,
    MainManifest = 12,
};

/// What a bundle's index says about one asset.
struct BundleEntry {
    std::string path;  ///< In lower case.
    std::string name;  ///< What its objects are called.
    AssetKind kind = AssetKind::Text;
    std::vector<std::string> references;  ///< The paths of the assets that it refers to directly.
    std::uint64_t size = 0;
    std::uint32_t checksum = 0;
};

/// The bundle format (docs/content-formats.md), apart from what the assets mean. Any thread may read.
class BundleFile {
public:
    struct Item {
        BundleEntry entry;  ///< Its size and checksum are filled in by Write.
        ByteView data;
    };

    static Bytes Write(const std::vector<Item>& items);

    /// Reads and checks the index, and keeps the file open. Null when no sound bundle begins at the offset.
    static std::shared_ptr<const BundleFile> Open(const std::string& path, std::uint64_t offset);
    static std::shared_ptr<const BundleFile> Open(Bytes file);

    BundleFile(const BundleFile&) = delete;
    BundleFile& operator=(const BundleFile&) = delete;
    ~BundleFile();

    const std::vector<BundleEntry>& Entries() const { return entries_; }

    /// The bytes of the entry with that index. Throws an Error when they are no longer there or have changed.
    Bytes Read(std::size_t index) const;

private:
    BundleFile() = default;

    bool ReadIndex(std::uint64_t offset);
    Bytes ReadRange(std::uint64_t offset, std::uint64_t size) const;

    int descriptor_ = -1;  ///< Without one, the file is in `memory_`.
    Bytes memory_;
    std::uint64_t fileSize_ = 0;
    std::vector<BundleEntry> entries_;
    std::vector<std::uint64_t> offsets_;
};

}  // namespace engine
