#include "platform/assets/AssetResolver.h"

#include <fmt/format.h>

#include "platform/assets/Texture.h"
#include "platform/base/Errors.h"
#include "platform/base/TypeName.h"

namespace engine {
namespace {

/// A type_info knows nothing of base classes, so those that a field may have are named here.
bool IsOfClass(const Asset& asset, const std::type_info& type) {
    return type == typeid(asset) || type == typeid(Asset) ||
           (type == typeid(Texture) && dynamic_cast<const Texture*>(&asset));
}

}  // namespace

std::shared_ptr<Asset> ResolveAs(const std::type_info& type, const std::string& path,
                                 const AssetResolver& resolve) {
    const AssetList assets = resolve(path);
    for (const std::shared_ptr<Asset>& asset : assets) {
        if (IsOfClass(*asset, type))
            return asset;
    }
    if (!assets.empty())
        throw FormatError(fmt::format("\"{}\" is no {}", path, ShortTypeName(type)));
    return nullptr;
}

}  // namespace engine
