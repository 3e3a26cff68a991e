#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "platform/assets/AssetList.h"

namespace engine {

/// Gives the objects of the asset that a file refers to by its project path. For one that it does not have,
/// it either throws or gives none, which leaves the reference empty.
using AssetResolver = std::function<AssetList(const std::string& path)>;

/// The object of that class among those of the asset; null when the resolver gives none. Throws FormatError
/// when the asset is something else.
std::shared_ptr<Asset> ResolveAs(const std::type_info& type, const std::string& path,
                                 const AssetResolver& resolve);

template <class T>
std::shared_ptr<T> ResolveAs(const std::string& path, const AssetResolver& resolve) {
    return std::static_pointer_cast<T>(ResolveAs(typeid(T), path, resolve));
}

/// How long a chain of references from asset to asset may be.
inline constexpr int kMaxReferenceDepth = 32;

}  // namespace engine
