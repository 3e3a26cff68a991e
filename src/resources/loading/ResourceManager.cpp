/*
 * Holds the parts of loading that need no asset type; the templates in the header choose the
 * places by the load pattern and call in here. Store requests are awaited in a coroutine, and
 * built-in assets are found by a path derived from the project path. Unload is the counterpart of
 * a store load made without the unload flag, and it goes by the pattern in force when it is
 * called.
 */
#include "resources/loading/ResourceManager.h"

#include "core/CoroutineMaker.h"
#include "core/Platform.h"
#include "core/files/FileTools.h"
#include "platform/assets/BuiltInContent.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "resources/loading/LoadRequests.h"

namespace QXGAME::QXBoard {

using namespace engine;

std::shared_ptr<ILoadPattern> ResourceManager::CurLoadPattern = std::make_shared<DefaultLoadPattern>();

std::string ResourceManager::RESOURCES_DIR() {
    return RESOURCES_PATH() + "/";
}

std::string ResourceManager::RESOURCES_PATH() {
    return Platform::GAME_RESOURCE_PATH();
}

AssetList ResourceManager::LoadAllFromResources(const std::string& asset) {
    // For example, "Assets/GameRes/UI/Main.prefab" is looked up as "UI/Main".
    return LoadAllResources(
        FileTools::AbsoluteToRelativePath(RESOURCES_LOCAL_DIR, FileTools::GetPathWithoutExtension(asset)));
}

void ResourceManager::LoadFromStoreAsync(const std::string& asset, bool allowUnloadAssetBundle,
                                         Callback<void(std::shared_ptr<Asset>)> loaded) {
    // Without a request, `loaded` is never called.
    if (const auto request = AssetBundleManager::Instance()->LoadAssetAsync(asset, allowUnloadAssetBundle)) {
        CoroutineMaker::Make(WaitUntilDoneOrStopped(request), [request, loaded] {
            // The wait also ends when the request is stopped, and then nobody is called back.
            if (request->IsDone())
                loaded(request->Asset());
        });
    }
}

void ResourceManager::Unload(const std::string& asset) {
    if (!UsesBundles(Pattern()))
        return;
    // There is no manager while the application shuts down, and then nothing is left to give back.
    if (const auto manager = AssetBundleManager::Instance())
        manager->UnloadAsset(asset);
}

std::optional<std::string> ResourceManager::LoadTextFile(const std::string& fileName) {
    const std::optional<Bytes> bytes = LoadByteFile(fileName);
    // The text is copied into a string because the view points into `bytes`, which ends with this
    // function.
    return bytes ? std::optional(std::string(WithoutByteOrderMark(AsText(*bytes)))) : std::nullopt;
}

std::optional<Bytes> ResourceManager::LoadByteFile(const std::string& fileName) {
    std::optional<Bytes> bytes;
    // A missing file gives nothing without a log entry. If reading throws, the error is logged and
    // `bytes` stays unset.
    if (FileExists(fileName))
        RunLoggingErrors([&] { bytes = ReadFile(fileName); });
    return bytes;
}

}  // namespace QXGAME::QXBoard
