#include "bindings/Bind.h"
#include "bindings/net/NetBindings.h"
#include "net/http/HttpManager.h"

namespace bindings {

using QXGAME::QXBoard::HttpManager;

void BindHttpManagerAccessor(lua::State& state) {
    BindAccessor<HttpManager>(state, "QXHttpManager");
}

void BindHttpManager(lua::State& state) {
    // The name is odd but fixed; scripts go through the accessor.
    lua::Class<HttpManager>(state, "null")
        .Method("SendGet", &HttpManager::SendGet)
        .Method("SendPost", &HttpManager::SendPost)
        .Method("SendPostJson", &HttpManager::SendPostJson)
        .Property("HttpQueue", &HttpManager::HttpQueue);
}

}  // namespace bindings
