#pragma once

#include <vector>

#include "platform/lua/State.h"

namespace bindings {

/// Registers one type with a state. Entries do not depend on each other.
using Entry = void (*)(engine::lua::State& state);

class BindCustom {
public:
    /// The host's own types, in the order of registration. Each area's folder declares its entries.
    static std::vector<Entry> GetBindList();
};

}  // namespace bindings
