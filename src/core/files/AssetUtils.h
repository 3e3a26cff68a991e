#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetList.h"
#include "platform/base/Errors.h"

namespace QXGAME {

/// Loads from the built-in resource folder. The result is null when a text is empty or there is no such
/// asset; an asset that is no T is a CastError.
class AssetUtils {
public:
    AssetUtils() = delete;

    /// Turns each backslash, and each pair of them, into a slash.
    static std::string CleanPath(std::string_view path);

    /// Joins the two without a separator.
    template <class T>
    static std::shared_ptr<T> GetResource(std::string_view resourcesPath, std::string_view fileName) {
        return Cast<T>(FindResource(resourcesPath, fileName));
    }

    /// Tries `fileName` alone, and then in the folder that follows the last "Resources" of `resourcesPath`.
    /// Without that word, the second attempt is a RangeError.
    template <class T>
    static std::shared_ptr<T> GetScriptableObject(std::string_view fileName, std::string_view resourcesPath,
                                                  bool /*saveAssetDatabase*/ = false,
                                                  bool /*refreshAssetDatabase*/ = false) {
        return Cast<T>(FindScriptableObject(fileName, resourcesPath));
    }

private:
    static engine::AssetList FindResource(std::string_view resourcesPath, std::string_view fileName);
    static engine::AssetList FindScriptableObject(std::string_view fileName, std::string_view resourcesPath);

    template <class T>
    static std::shared_ptr<T> Cast(const engine::AssetList& assets) {
        auto asset = engine::FirstOf<T>(assets);
        if (!asset && !assets.empty())
            throw engine::CastError("the resource " + assets.front()->Name() + " is of another type");
        return asset;
    }
};

}  // namespace QXGAME
