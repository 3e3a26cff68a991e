#include "core/records/BaseResult.h"

#include "core/records/JsonInfo.h"

namespace QXGAME {

std::span<const JsonProperty> BaseResult::MappedProperties() const {
    static constexpr JsonProperty kProperties[] = {
        JsonProp<&BaseResult::MethodId>("MethodId", "methodId"),
        JsonProp<&BaseResult::RetCode>("RetCode", "retCode"),
        JsonProp<&BaseResult::RetMsg>("RetMsg", "retMsg"),
        JsonProp<&BaseResult::ThirdCode>("ThirdCode", "thirdCode"),
        JsonProp<&BaseResult::ThirdMsg>("ThirdMsg", "thirdMsg"),
        JsonProp<&BaseResult::ExtraJson>("ExtraJson", "extra_json"),
    };
    return kProperties;
}

}  // namespace QXGAME
