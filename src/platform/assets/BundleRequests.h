#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/assets/Bundle.h"
#include "platform/scene/AsyncOperation.h"

// The first poll of a request always finds it under way, so that what its owner does next does not depend on
// how fast the other thread was. A request may be dropped at any time.

namespace engine {

/// A bundle that is being opened.
class BundleRequest final : public AsyncOperation {
public:
    BundleRequest(std::string path, std::uint64_t offset);

    bool IsDone() const override;

    /// The bundle, or null when the file is none. Before the request is done, this finishes it at once.
    std::shared_ptr<Bundle> Result();

private:
    std::future<std::shared_ptr<const BundleFile>> file_;
    std::shared_ptr<Bundle> bundle_;
    mutable bool polled_ = false;
};

/// An asset that is being loaded, with all that it refers to.
class AssetRequest final : public AsyncOperation {
public:
    AssetRequest(std::shared_ptr<Bundle> bundle, std::string name);

    bool IsDone() const override;

    /// As from Bundle::LoadAll; empty if the bundle was unloaded first. Before the request is done, this
    /// finishes it at once.
    const AssetList& AllAssets();

    /// The main object, or null.
    std::shared_ptr<Asset> Result() { return FirstOf<Asset>(AllAssets()); }

private:
    std::shared_ptr<Bundle> bundle_;  ///< Until the assets have been taken.
    std::string name_;
    AssetList assets_;
    mutable bool polled_ = false;
};

}  // namespace engine
