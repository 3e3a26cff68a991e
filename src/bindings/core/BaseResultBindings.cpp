#include "bindings/Bind.h"
#include "bindings/core/CoreBindings.h"
#include "core/records/BaseResult.h"
#include "platform/base/Json.h"

namespace bindings {

using QXGAME::BaseResult;

void BindBaseResult(lua::State& state) {
    lua::Class<BaseResult>(state, "BaseResult")
        .Constructor<>()
        .Constructor<std::string_view>()
        .Constructor<engine::Json>()
        .Method("__tostring", &BaseResult::ToString)
        .Property("ExtraJson", &BaseResult::ExtraJson)
        .Property("MethodId", &BaseResult::MethodId)
        .Property("RetCode", &BaseResult::RetCode)
        .Property("RetMsg", &BaseResult::RetMsg)
        .Property("ThirdCode", &BaseResult::ThirdCode)
        .Property("ThirdMsg", &BaseResult::ThirdMsg);
}

}  // namespace bindings
