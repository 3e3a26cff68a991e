/*
 * Times two operations of the store at two sizes each: reading a manifest, and loading a text
 * asset from a large or a small bundle. The setup of each benchmark runs before its timed loop.
 * The ratios at the end compare the large size with the small one, so the goals judge how the cost
 * grows and not how fast the machine is. A load that yields nothing ends its benchmark with an
 * error.
 */
#include <fmt/core.h>

#include "platform/assets/FileAssets.h"
#include "platform/base/JsonRecords.h"
#include "platform/base/Strings.h"
#include "platform/scene/Application.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/ResourceManifest.h"
#include "support/Folders.h"
#include "support/Ratios.h"
#include "support/content/TestProject.h"
#include "support/store/Store.h"

using namespace QXGAME::QXBoard;

namespace {

std::string AssetPath(std::string_view folder, int index) {
    return fmt::format("Assets/GameRes/{}/note{}.txt", folder, index);
}

void LoadManifest(benchmark::State& state) {
    constexpr int kAssetsPerBundle = 100;
    ResourceManifestData data{.Version = "1.0.0"};
    for (int i = 0; i < state.range(0); ++i) {
        // Integer division groups the assets: index 250 falls into folder2, so 10,000 assets make
        // 100 bundles and 100,000 make 1,000.
        const std::string folder = fmt::format("folder{}", i / kAssetsPerBundle);
        auto& bundle = data.AssetBundles[test::BundleOf(folder)];
        bundle.AssetBundleName = test::BundleOf(folder);
        // In lower case, as the packer writes them and the loaders look them up.
        bundle.Assets.push_back(engine::ToLower(AssetPath(folder, i)));
    }
    const std::string path = test::TempPath("manifest.cfg");
    test::WriteDescription(path, engine::WriteJson(engine::ToJson(data)));
    // Asset 0 lies in folder0 at both sizes, so finding its bundle shows that the manifest was
    // really read.
    const std::string first = engine::ToLower(AssetPath("folder0", 0));
    for (auto _ : state) {
        if (!AssetBundleCommon::LoadResourcesManifestByPath(path)->GetAllAssetBundleName(first))
            return state.SkipWithError("the manifest did not load");
    }
}
BENCHMARK(LoadManifest)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// Holds a permanent bundle named after each of the two sizes.
AssetBundleManager& InstallStore() {
    engine::Application::Configure({test::TempPath("package"), test::TempPath("data")});
    test::TestProject project;
    project.Describe("1.0.0", R"("bundles": {"100": {"startup": true}, "10000": {"startup": true}})");
    // The folders are named after the sizes, so that LoadAsset can build its paths from its
    // argument alone.
    for (const int size : {100, 10'000}) {
        for (int i = 0; i < size; ++i)
            project.File(AssetPath(std::to_string(size), i), "a small text");
    }
    project.Pack();
    return test::LaunchStore();
}

void LoadAsset(benchmark::State& state) {
    // Being static, the store is packed and launched once, on the first call, and then serves both
    // sizes.
    static AssetBundleManager& store = InstallStore();
    std::vector<std::string> paths;
    for (int i = 0; i < state.range(0); ++i)
        paths.push_back(AssetPath(std::to_string(state.range(0)), i));
    std::size_t next = 0;
    for (auto _ : state) {
        // The index wraps around: with 100 paths, the 101st load asks for note0 again.
        const auto asset = store.LoadAsset<engine::TextAsset>(paths[next++ % paths.size()]);
        if (!asset)
            return state.SkipWithError("the asset did not load");
        // So that the next load of it reads the file again.
        asset->MarkDestroyed();
    }
}
BENCHMARK(LoadAsset)->Arg(100)->Arg(10'000);

// Ten times the assets may take 15 times as long, which leaves some room above linear growth.
const bench::Ratio manifest("loading a manifest of 100,000 assets / one of 10,000", "LoadManifest/100000",
                            "LoadManifest/10000", 15);
// A bundle a hundred times larger may at most double the time of one load.
const bench::Ratio asset("loading an asset from an open bundle of 10,000 / of 100", "LoadAsset/10000",
                         "LoadAsset/100", 2);

}  // namespace
