#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetList.h"
#include "platform/assets/AssetResolver.h"
#include "platform/assets/BundleFile.h"
#include "platform/base/NameMap.h"

namespace engine {

class AssetRequest;
class BundleRequest;

/// An open bundle: a file of assets, each named by its project path. A path is found in any case, by the rule
/// of NameMap.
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

    /// The built-in bundle is the last one to be searched.
    enum class Role { Content, BuiltIn };

    /// Null for a null file.
    static std::shared_ptr<Bundle> Open(std::shared_ptr<const BundleFile> file, Role role);

    /// In the order of search: the latest first.
    static std::vector<std::shared_ptr<Bundle>> AllOpen();

    ~Bundle();

    /// Empty once it is unloaded.
    const std::vector<BundleEntry>& Entries() const;

    /// The entry of that kind whose objects have that name, in any case, or null.
    const BundleEntry* FindNamed(AssetKind kind, std::string_view name) const;

    /// As the bundle stores them, without the scenes: in lower case, unless an earlier packer wrote it
    /// (NameMap). Empty once it is unloaded.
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

    /// Follows the references of the asset `referrer` as a load does. It must not outlive the bundle.
    AssetResolver ResolverFor(std::string referrer);

private:
    friend class AssetRequest;
    struct Slot;

    /// An entry of an open bundle, or none.
    struct Place {
        Bundle* bundle = nullptr;
        std::size_t index = 0;
    };

    explicit Bundle(std::shared_ptr<const BundleFile> file);

    Place Find(std::string_view path);
    Place FindAnywhere(std::string_view path);
    AssetList LoadAt(std::size_t index);

    /// Has the asset and all that it refers to decoded in the background. False while any of that is under
    /// way.
    bool Prepare(std::string_view path);

    std::shared_ptr<const BundleFile> file_;  ///< Null once it is unloaded.
    std::vector<Slot> slots_;                 ///< One for each entry.
    NameMap<std::size_t> indexByPath_;        ///< Of the first entry with each path.
};

}  // namespace engine
