#include "bindings/Bind.h"
#include "bindings/services/SdkBindings.h"
#include "bindings/services/ServiceBindings.h"
#include "platform/sdk/Core.h"
#include "platform/sdk/Provider.h"
#include "services/SDKManager.h"

namespace bindings {

using namespace engine::sdk;
using namespace QXGAME::QXBoard;

void BindSDKManagerAccessor(lua::State& state) {
    BindAccessor<SDKManager>(state, "QXSDKManager");
}

void BindSDKManager(lua::State& state) {
    lua::Class<SDKManager>(state, "QXGAME.QXBoard.SDKManager")
        .Method("Init", &SDKManager::Init)
        .Method("CallAndroidFunction", &SDKManager::CallAndroidFunction)
        .Method("CallAndroidFunction_Float", &SDKManager::CallAndroidFunction_Float)
        .Method("OpenUrl", &SDKManager::OpenUrl)
        .Method("CallIOSInitSDK", &SDKManager::CallIOSInitSDK)
        .Method("GetIOSVolume", &SDKManager::GetIOSVolume)
        .Method("OnLoginSuccess", &SDKManager::OnLoginSuccess);
}

void BindSdkCore(lua::State& state) {
    lua::Class<Core>(state, "Sdk.Core")
        .StaticReadOnly("Instance", [] { return Installed().core; })
        .Method("Initialize", &Core::Initialize)
        .Method("SetLogLevel", &Core::SetLogLevel);
}

void BindSdkAppIdentity(lua::State& state) {
    lua::Class<AppIdentity>(state, "Sdk.AppIdentity")
        .Constructor([](std::int64_t gameId, std::string appKey) {
            return AppIdentity{gameId, std::move(appKey)};
        })
        .ReadOnly("GameId", &AppIdentity::gameId);
}

void BindSdkService(lua::State& state) {
    lua::Class<Service>(state, "Sdk.Service")
        .StaticReadOnly("Instance", [] { return Installed().service; })
        .Method("Initialize", &Service::Initialize)
        .Method("SetLogger", &Service::SetLogger);
}

}  // namespace bindings
