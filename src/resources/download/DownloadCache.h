#pragma once

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "platform/base/OrderedMap.h"

namespace QXGAME::QXBoard {

/// What "DownloadCache.cfg" holds, as plain JSON whose keys are the names of these fields.
struct DownloadCacheData {
    struct AssetBundle {
        std::string AssetBundleName;
        std::string Hash;  ///< As the main manifest of that update gave it.
    };

    engine::OrderedMap<std::string, AssetBundle> AssetBundles;  ///< By bundle name.
};

BOOST_DESCRIBE_STRUCT(DownloadCacheData::AssetBundle, (), (AssetBundleName, Hash))
BOOST_DESCRIBE_STRUCT(DownloadCacheData, (), (AssetBundles))

/// The bundles that an interrupted update has already put into the store.
class DownloadCache {
public:
    DownloadCacheData Data;

    /// False, with Data unchanged, for a file that is missing or empty, or unreadable (which is logged).
    bool Load(const std::string& fileName);
    bool Save(const std::string& fileName) const;

    bool HasData() const { return !Data.AssetBundles.empty(); }
    bool IsExist(const std::string& assetBundle) const { return Data.AssetBundles.contains(assetBundle); }
    std::optional<std::string> GetHash(const std::string& assetBundle) const;
};

/// The same record, except that it has no table until one is read.
struct AssetBundleDownloadCacheData {
    using AssetBundle = DownloadCacheData::AssetBundle;

    std::optional<engine::OrderedMap<std::string, AssetBundle>> AssetBundles;
};

BOOST_DESCRIBE_STRUCT(AssetBundleDownloadCacheData, (), (AssetBundles))

/// Like DownloadCache, but it tells only which bundles are listed, never their hashes.
class AssetBundleDownloadCache {
public:
    AssetBundleDownloadCacheData Data;

    bool Load(const std::string& fileName);
    bool Save(const std::string& fileName) const;

    bool HasData() const { return Data.AssetBundles && !Data.AssetBundles->empty(); }
    bool IsExist(const std::string& assetBundle) const {
        return Data.AssetBundles && Data.AssetBundles->contains(assetBundle);
    }
    std::optional<std::string> GetHash(const std::string& /*assetbundle*/) const { return std::nullopt; }
};

}  // namespace QXGAME::QXBoard
