#include "platform/base/Ref.h"

#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/TypeName.h"

namespace engine {

void ThrowNullReference(const std::type_info& type, bool missing) {
    throw NullReferenceError(
        fmt::format("the {} {}", ShortTypeName(type), missing ? "is missing" : "has been destroyed"));
}

}  // namespace engine
