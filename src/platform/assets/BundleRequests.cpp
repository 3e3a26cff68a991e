/*
 * Does the slow part of opening and loading in the background and the rest on the thread that
 * takes the result. A bundle joins the open ones only in Result, and assets are built only in
 * AllAssets.
 */
#include "platform/assets/BundleRequests.h"

#include "platform/assets/Background.h"

namespace engine {

BundleRequest::BundleRequest(std::string path, std::uint64_t offset)
    : file_(RunInBackground([path = std::move(path), offset] { return BundleFile::Open(path, offset); })) {}

bool BundleRequest::IsDone() const {
    // The exchange yields the old flag, so the first call is false even if the future is ready.
    return !file_.valid() || (std::exchange(polled_, true) && !IsUnderWay(file_));
}

std::shared_ptr<Bundle> BundleRequest::Result() {
    if (file_.valid())
        bundle_ = Bundle::Open(file_.get(), Bundle::Role::Content);
    return bundle_;
}

AssetRequest::AssetRequest(std::shared_ptr<Bundle> bundle, std::string name)
    : bundle_(std::move(bundle)), name_(std::move(name)) {
    bundle_->Prepare(name_);
}

bool AssetRequest::IsDone() const {
    return !bundle_ || (std::exchange(polled_, true) && bundle_->Prepare(name_));
}

const AssetList& AssetRequest::AllAssets() {
    if (const std::shared_ptr<Bundle> bundle = std::exchange(bundle_, nullptr))
        assets_ = bundle->LoadAll(name_);
    return assets_;
}

}  // namespace engine
