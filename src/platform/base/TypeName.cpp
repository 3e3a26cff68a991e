#include "platform/base/TypeName.h"

#include <boost/core/demangle.hpp>

#include "platform/base/Strings.h"

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    return ReplaceAll(boost::core::demangle(type.name()), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace engine
