#include "bindings/Bind.h"
#include "bindings/core/CoreBindings.h"
#include "core/tools/NetworkTools.h"

namespace bindings {

using namespace QXGAME::QXBoard;

void BindNetworkTools(lua::State& state) {
    lua::Class<IPEndPoint>(state, "Engine.IPEndPoint")
        .ReadOnly("Address", &IPEndPoint::Address)
        .ReadOnly("Port", &IPEndPoint::Port)
        .Method("__tostring", &IPEndPoint::ToString);

    lua::Namespace(state, "QXNetworkTools")
        .Static("GetAddressIPs", &NetworkTools::GetAddressIPs)
        .Static("ToIPEndPoint", lua::Pick<std::string_view, int>(&NetworkTools::ToIPEndPoint))
        .Static("ToIPEndPoint", lua::Pick<std::string_view>(&NetworkTools::ToIPEndPoint));
}

}  // namespace bindings
