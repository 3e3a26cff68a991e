#include "resources/download/DownloadCache.h"

#include "core/files/FileToolsJson.h"

namespace QXGAME::QXBoard {

bool DownloadCache::Load(const std::string& fileName) {
    return FileTools::ReadJsonFile(Data, fileName);
}

bool DownloadCache::Save(const std::string& fileName) const {
    return FileTools::MakeJsonFile(Data, fileName);
}

std::optional<std::string> DownloadCache::GetHash(const std::string& assetBundle) const {
    return IsExist(assetBundle) ? std::optional(Data.AssetBundles.at(assetBundle).Hash) : std::nullopt;
}

bool AssetBundleDownloadCache::Load(const std::string& fileName) {
    return FileTools::ReadJsonFile(Data, fileName);
}

bool AssetBundleDownloadCache::Save(const std::string& fileName) const {
    return FileTools::MakeJsonFile(Data, fileName);
}

}  // namespace QXGAME::QXBoard
