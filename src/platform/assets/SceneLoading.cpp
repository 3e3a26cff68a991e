/*
 * Finds scenes in the open bundles, reads their files in the background and places their objects
 * in the world. LoadSceneAsync appends a SceneLoad, whose file request starts at once, to the one
 * SceneQueue. In the Events phase the queue finishes at most one load per frame, from the front.
 * LoadFirstScene bypasses the queue and finishes its load on the spot.
 */
#include "platform/assets/SceneLoading.h"

#include <deque>

#include <fmt/format.h>

#include "platform/assets/BuiltInContent.h"
#include "platform/assets/BundleRequests.h"
#include "platform/assets/FileAssets.h"
#include "platform/assets/ObjectBuilding.h"
#include "platform/assets/StrictJson.h"
#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

class SceneLoad final : public AsyncOperation {
public:
    // The request is made from bundle_ and path_, so these must stay declared before it.
    SceneLoad(std::shared_ptr<Bundle> bundle, const BundleEntry& scene, LoadSceneMode mode)
        : bundle_(std::move(bundle)), path_(scene.path), request_(bundle_->LoadAsync(path_)), mode_(mode) {}

    // The request doubles as the flag: Finish takes it away before anything is built, so a load
    // that fails is done too.
    bool IsDone() const override { return !request_; }
    float Progress() const override { return placed_ ? 1 : 0; }
    // Only valid before Finish, which leaves request_ null.
    bool CanFinishAtOnce() const { return request_->IsDone(); }

    /// Returns false when the scene's file did not load. The old scene goes only when the new one is whole.
    bool Finish() {
        // The local pointer keeps the bundle alive for the resolver, while the operation itself,
        // which a caller may hold for long, lets go of it.
        const std::shared_ptr<Bundle> bundle = std::exchange(bundle_, nullptr);
        const auto file = FirstOf<TextAsset>(std::exchange(request_, nullptr)->AllAssets());
        if (!file)
            return false;
        // Building comes before UnloadScenes, so a fault thrown here leaves the old scene
        // untouched.
        const auto roots = At(path_, [&] { return BuildScene(file->Text(), bundle->ResolverFor(path_)); });
        if (mode_ == LoadSceneMode::Single)
            World::UnloadScenes();
        World::Place(roots);
        placed_ = true;
        return true;
    }

private:
    std::shared_ptr<Bundle> bundle_;
    std::string path_;
    std::shared_ptr<AssetRequest> request_;
    LoadSceneMode mode_;
    bool placed_ = false;
};

/// Scenes arrive in the order in which they were asked for, at the beginning of a frame, when no component is
/// in the middle of anything.
struct SceneQueue {
    SceneQueue() {
        FrameLoop::AddSystem(FrameLoop::Phase::Events, [this] { Advance(); });
        // Loads that still wait hold their bundles; clearing the queue releases them.
        FrameLoop::AddSystem(FrameLoop::Phase::Shutdown, [this] { loads.clear(); });
    }

    void Advance() {
        // Only the front is looked at: a second scene that is ready waits until the first has been
        // finished.
        if (loads.empty() || !loads.front()->CanFinishAtOnce())
            return;
        const std::shared_ptr<SceneLoad> load = std::move(loads.front());
        // Removed before Finish runs, so a load that throws is not tried again in the next frame.
        loads.pop_front();
        RunLoggingErrors([&] { load->Finish(); });
    }

    std::deque<std::shared_ptr<SceneLoad>> loads;
};

const BundleEntry* FindBuiltInScene(std::string_view name) {
    return BuiltInBundle() ? BuiltInBundle()->FindNamed(AssetKind::Scene, name) : nullptr;
}

}  // namespace

bool IsBuiltInScene(std::string_view name) {
    return FindBuiltInScene(name) != nullptr;
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    for (const std::shared_ptr<Bundle>& bundle : Bundle::AllOpen()) {
        // With equal names in several bundles, the first in the order of AllOpen wins.
        if (const BundleEntry* scene = bundle->FindNamed(AssetKind::Scene, name))
            return NeverDestroyed<SceneQueue>().loads.emplace_back(
                std::make_shared<SceneLoad>(bundle, *scene, mode));
    }
    LogError(fmt::format("the scene \"{}\" is neither built in nor in an open bundle", name));
    return nullptr;
}

void LoadFirstScene() {
    const BundleEntry* scene = FindBuiltInScene(kFirstScene);
    // Faults inside the scene's JSON leave Finish as exceptions of their own; this message covers
    // a scene that is not found or whose file did not load.
    if (!scene || !SceneLoad(BuiltInBundle(), *scene, LoadSceneMode::Additive).Finish())
        throw FormatError(fmt::format("the built-in scene \"{}\" is missing or corrupt", kFirstScene));
}

}  // namespace engine
