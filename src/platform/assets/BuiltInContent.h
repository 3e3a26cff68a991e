#pragma once

#include <memory>
#include <string_view>

#include "platform/assets/AssetList.h"

namespace engine {

class Bundle;
class Package;

/// Makes the package's resource folder and scenes the built-in ones, in place of any earlier ones. Until then
/// there are none. Throws an Error that names the package when it holds no sound built-in content.
void MountBuiltInContent(const Package& package);

/// Null until a package is mounted.
const std::shared_ptr<Bundle>& BuiltInBundle();

/// From the built-in resource folder, by the path below it without the extension, in any case (by the rule of
/// NameMap): "ui/logo" for Resources/Ui/Logo.png. Where several files share that path, the objects of all.
/// Empty when there is none.
AssetList LoadAllResources(std::string_view path);

template <class T = Asset>
std::shared_ptr<T> LoadResource(std::string_view path) {
    return FirstOf<T>(LoadAllResources(path));
}

}  // namespace engine
