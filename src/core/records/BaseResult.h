#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records/JsonSerializable.h"

namespace QXGAME {

/// The outcome of a native call.
class BaseResult : public JsonSerializable {
public:
    BaseResult() = default;
    explicit BaseResult(std::string_view param) { Fill(param); }
    explicit BaseResult(const boost::json::value& json) { Fill(json); }

    std::span<const JsonProperty> MappedProperties() const override;

    std::int32_t MethodId = 0;
    std::int32_t RetCode = 0;
    std::optional<std::string> RetMsg;
    std::int32_t ThirdCode = 0;
    std::optional<std::string> ThirdMsg;
    std::optional<std::string> ExtraJson;
};

}  // namespace QXGAME
