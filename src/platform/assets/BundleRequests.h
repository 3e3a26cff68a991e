#pragma once

#include <memory>

#include "platform/assets/Bundle.h"
#include "platform/scene/AsyncOperation.h"

namespace engine {

/// A bundle that is being opened. It may be dropped at any time.
class BundleRequest final : public AsyncOperation {
public:
    /// The bundle, or null when the file is none. Before the request is done, this finishes it at once.
    std::shared_ptr<Bundle> Result();
};

/// An asset that is being loaded. It may be dropped at any time.
class AssetRequest final : public AsyncOperation {
public:
    /// As from Bundle::LoadAll; empty if the bundle was unloaded first. Before the request is done, this
    /// finishes it at once.
    const AssetList& AllAssets();

    /// The main object, or null.
    std::shared_ptr<Asset> Result() { return FirstOf<Asset>(AllAssets()); }
};

}  // namespace engine
