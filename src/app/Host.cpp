/*
 * Brings the application up in a fixed order: the package is opened, its content mounted and its
 * settings configured, then the services, component classes and script hooks are put in place. The
 * first scene is loaded last, since its components may need all of these.
 */
#include "app/Host.h"

#include <filesystem>

#include "app/AllComponents.h"
#include "app/PlatformServices.h"
#include "app/startup/Main.h"
#include "bindings/BindAll.h"
#include "platform/assets/BuiltInContent.h"
#include "platform/assets/Package.h"
#include "platform/assets/SceneLoading.h"
#include "platform/base/Errors.h"
#include "platform/scene/Application.h"
#include "resources/store/AssetBundleManager.h"
#include "script/LuaStateManager.h"

namespace QXGAME::QXBoard {

using namespace engine;

void StartHost(const std::string& packagePath, const std::string& dataFolder) {
    const Package package(packagePath);
    MountBuiltInContent(package);
    Application::Configure({packagePath, dataFolder, package.ReadSettings()});

    std::error_code error;
    // A folder that already exists is no error here; a file in its place is.
    std::filesystem::create_directories(dataFolder, error);
    if (error)
        throw IoError(dataFolder + ": cannot serve as the data folder: " + error.message());

    InstallPlatformServices();
    RegisterAllComponents();
    LuaStateManager::SetBinder(&bindings::BindAll);
    AssetBundleManager::SetRelaunchCallback(&Main::RunLua);
    LoadFirstScene();
}

}  // namespace QXGAME::QXBoard
