#pragma once

#include <memory>
#include <vector>

#include "platform/base/Asset.h"

namespace engine {

/// The objects that loading one file produces, the main one first. A picture gives a Texture and a Sprite,
/// every other file one object, and a failed load none.
using AssetList = std::vector<std::shared_ptr<Asset>>;

/// The first that is a T, or null. With Asset for T, that is the main object.
template <class T>
std::shared_ptr<T> FirstOf(const AssetList& assets) {
    for (const std::shared_ptr<Asset>& asset : assets) {
        if (std::shared_ptr<T> found = std::dynamic_pointer_cast<T>(asset))
            return found;
    }
    return nullptr;
}

}  // namespace engine
