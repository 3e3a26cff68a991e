/*
 * Normalises paths and looks assets up in the built-in resources, returning lists that the
 * header's templates cast.
 */
#include "core/files/AssetUtils.h"

#include "platform/assets/BuiltInContent.h"
#include "platform/base/Strings.h"

namespace QXGAME {

std::string AssetUtils::CleanPath(std::string_view path) {
    // Pairs go first; otherwise each would become two slashes.
    return engine::ReplaceAll(engine::ReplaceAll(path, R"(\\)", "/"), R"(\)", "/");
}

engine::AssetList AssetUtils::FindResource(std::string_view resourcesPath, std::string_view fileName) {
    if (resourcesPath.empty() || fileName.empty())
        return {};
    return engine::LoadAllResources(CleanPath(resourcesPath).append(fileName));
}

engine::AssetList AssetUtils::FindScriptableObject(std::string_view fileName,
                                                   std::string_view resourcesPath) {
    constexpr std::string_view kTopFolder = "Resources";
    if (resourcesPath.empty() || fileName.empty())
        return {};
    if (engine::AssetList assets = engine::LoadAllResources(fileName); !assets.empty())
        return assets;

    std::string folder = CleanPath(resourcesPath);
    const std::size_t top = folder.rfind(kTopFolder);
    if (top == folder.npos)
        throw engine::RangeError(folder + " is not in a folder named Resources");
    // With "Assets/Resources/Data", top is 7 and the erasure ends at 17, which leaves "Data" and
    // then "Data/". If nothing follows the word, the whole text is erased and fileName is looked
    // up alone.
    folder.erase(0, folder.find_first_not_of('/', top + kTopFolder.size()));
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return engine::LoadAllResources(folder.append(fileName));
}

}  // namespace QXGAME
