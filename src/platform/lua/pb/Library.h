#pragma once

#include "platform/lua/pb/Schema.h"

struct lua_State;

namespace engine::lua::pb {

/// How decoded values are shown to scripts.
struct Options {
    /// Which absent fields a decoded table gets, with their default or as an empty table. Messages and the
    /// members of a oneof are never among them.
    enum class Defaults { OfProto3, All, None };

    bool enumAsName = true;
    bool int64AsString = false;
    Defaults defaults = Defaults::OfProto3;
};

/// All that the "pb" module remembers for one Lua state.
struct Library {
    static constexpr char kTypeName[] = "pb.library";

    /// Made on first use; lasts as long as the state.
    static Library& Of(lua_State* state);

    Schema schema;
    Options options;
};

}  // namespace engine::lua::pb
