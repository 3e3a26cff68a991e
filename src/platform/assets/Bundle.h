#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetList.h"

namespace engine {

class AssetRequest;
class BundleFile;
class BundleRequest;

/// An open bundle: a file of assets, each named by its project path. Names are matched without regard to
/// case.
///
/// It is open until it is unloaded or its last holder drops it, and its file may be replaced or deleted in
/// the meantime. An asset is made on its first load, and later loads give the same objects. What it refers to
/// is loaded with it: from this bundle, else from any other open one, else from the built-in content. A
/// reference that leads nowhere is left empty, with a warning. Main thread only.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// Reads only the index. Null, with nothing logged, when no sound bundle begins at that byte of the file.
    static std::shared_ptr<Bundle> Open(const std::string& path, std::uint64_t offset = 0);

    /// The same on another thread (BundleRequests.h). Never null.
    static std::shared_ptr<BundleRequest> OpenAsync(const std::string& path, std::uint64_t offset = 0);

    /// Opens a file that has been read already.
    static std::shared_ptr<Bundle> Open(std::shared_ptr<const BundleFile> file);

    ~Bundle();

    /// In lower case, without the scenes. Empty once it is unloaded.
    std::vector<std::string> AssetNames() const;

    /// Empty when there is no such asset, and also, with an error in the log, when it is corrupt.
    AssetList LoadAll(std::string_view name);

    /// Null when the asset does not load or has no object of that type.
    template <class T = Asset>
    std::shared_ptr<T> Load(std::string_view name) {
        return FirstOf<T>(LoadAll(name));
    }

    /// Reads and decodes on another thread (BundleRequests.h). Never null.
    std::shared_ptr<AssetRequest> LoadAsync(std::string_view name);

    /// Closes it. The objects loaded from it are either destroyed or left to their holders. May be repeated.
    void Unload(bool destroyLoadedObjects);
};

}  // namespace engine
