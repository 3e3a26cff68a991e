#include "platform/lua/Layout.h"

#include <cxxabi.h>

namespace engine::lua {
namespace {

// Reads the inheritance records that the Itanium C++ ABI puts behind every type_info. They spare the bindings
// from declaring bases, and cover the classes that nobody binds.
void AddParts(const std::type_info& type, const std::byte* sample, std::ptrdiff_t offset,
              std::vector<Layout::Part>& parts) {
    parts.push_back({&type, offset});
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return AddParts(*single->__base_type, sample, offset, parts);

    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    if (!several)
        return;
    const abi::__base_class_type_info* base = several->__base_info;
    for (unsigned left = several->__base_count; left > 0; --left, ++base) {
        if (!base->__is_public_p())
            continue;
        std::ptrdiff_t step = base->__offset();
        if (base->__is_virtual_p()) {
            const std::byte* virtualTable = *reinterpret_cast<const std::byte* const*>(sample + offset);
            step = *reinterpret_cast<const std::ptrdiff_t*>(virtualTable + step);
        }
        AddParts(*base->__base_type, sample, offset + step, parts);
    }
}

}  // namespace

std::vector<Layout::Part> Layout::PartsOf(const std::type_info& type, const void* sample) {
    std::vector<Part> parts;
    AddParts(type, static_cast<const std::byte*>(sample), 0, parts);
    return parts;
}

}  // namespace engine::lua
