#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine::lua {

struct Member;

/// What one Lua state knows about the objects of one dynamic type.
struct Layout {
    /// The class itself or a base, and where it lies in the complete object.
    struct Part {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };

    /// The class and its public bases, each before its own bases. `sample` is a complete object of the class.
    static std::vector<Part> PartsOf(const std::type_info& type, const void* sample);

    const Part* Find(const std::type_info& type) const {
        // The program is linked statically, so each type has one type_info.
        for (const Part& part : parts) {
            if (part.type == &type)
                return &part;
        }
        return nullptr;
    }

    std::vector<Part> parts;

    /// The offset of the Asset part, if there is one.
    std::optional<std::ptrdiff_t> asset;

    /// The script name of the nearest class that has one.
    std::string name;

    /// The instance members of all parts.
    std::map<std::string, const Member*> members;

    /// A reference in the Lua registry.
    int metatable = 0;
};

}  // namespace engine::lua
