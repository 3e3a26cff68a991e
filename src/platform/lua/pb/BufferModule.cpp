#include "platform/lua/pb/Data.h"
#include "platform/lua/pb/Formats.h"
#include "platform/lua/pb/Functions.h"
#include "platform/lua/pb/Modules.h"

namespace engine::lua::pb {
namespace {

/// new(data...): a buffer that holds the data.
int New(lua_State* state) {
    std::string bytes = JoinData(state, 1);
    PushObject<Buffer>(state).bytes = std::move(bytes);
    return 1;
}

/// buffer:pack(format, values...): appends all of them or none, and returns the buffer.
int PackInto(lua_State* state) {
    Buffer& buffer = ToObject<Buffer>(state, 1);
    buffer.Append(Pack(state, 2));
    lua_settop(state, 1);
    return 1;
}

/// The module's pack also does without a buffer, and then returns the bytes.
int PackIntoAny(lua_State* state) {
    if (lua_type(state, 1) != LUA_TSTRING)
        return PackInto(state);
    PushText(state, Pack(state, 1));
    return 1;
}

/// buffer:reset(data...): replaces what it holds, and returns the buffer.
int Reset(lua_State* state) {
    Buffer& buffer = ToObject<Buffer>(state, 1);
    buffer.bytes = JoinData(state, 2);
    lua_settop(state, 1);
    return 1;
}

int Result(lua_State* state) {
    PushText(state, ToObject<Buffer>(state, 1).bytes);
    return 1;
}

int ToHex(lua_State* state) {
    return PushHex(state, ToObject<Buffer>(state, 1).bytes);
}

int Length(lua_State* state) {
    Push(state, ToObject<Buffer>(state, 1).bytes.size());
    return 1;
}

}  // namespace

int OpenBuffer(lua_State* state) {
    const std::initializer_list<Function> methods = {
        {"pack", PackInto}, {"reset", Reset}, {"result", Result}, {"tohex", ToHex}};
    DeclareObject<Buffer>(state, methods, {{"__len", Length}});
    PushModule(state, Buffer::kTypeName, methods);
    SetFunctions(state, Buffer::kTypeName, {{"new", New}, {"pack", PackIntoAny}});
    return 1;
}

}  // namespace engine::lua::pb
