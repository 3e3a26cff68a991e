#include "platform/base/Errors.h"
#include "platform/lua/pb/Data.h"
#include "platform/lua/pb/Formats.h"
#include "platform/lua/pb/Functions.h"
#include "platform/lua/pb/Modules.h"

namespace engine::lua::pb {
namespace {

Slice SliceOver(lua_State* state, int index) {
    return {std::make_shared<const std::string>(ToData(state, index))};
}

/// new([data]): a slice at the start of the data.
int New(lua_State* state) {
    Slice slice = lua_isnone(state, 1) ? Slice() : SliceOver(state, 1);
    PushObject<Slice>(state) = std::move(slice);
    return 1;
}

/// slice:reset([data]): back to the start and the outermost level, of new data if given. Returns the slice.
int Reset(lua_State* state) {
    Slice& slice = ToObject<Slice>(state, 1);
    slice = lua_isnone(state, 2) ? Slice{slice.bytes} : SliceOver(state, 2);
    lua_settop(state, 1);
    return 1;
}

/// slice:unpack(format, lengths...): the next values. The position moves only if all of them are there.
int UnpackNext(lua_State* state) {
    Slice& slice = ToObject<Slice>(state, 1);
    // A finaliser that runs while the values are pushed may do anything to the slice.
    const std::shared_ptr<const std::string> bytes = slice.bytes;
    const std::size_t end = slice.End();
    std::string_view rest = slice.Rest();
    const int count = Unpack(state, 2, rest);
    if (slice.bytes == bytes && slice.End() == end)
        slice.position = end - rest.size();
    return count;
}

/// The module's unpack also reads from the start of any other data.
int UnpackAny(lua_State* state) {
    if (!TestObject<Slice>(state, 1)) {
        Slice slice = SliceOver(state, 1);
        PushObject<Slice>(state) = std::move(slice);
        lua_replace(state, 1);
    }
    return UnpackNext(state);
}

/// slice:enter(): narrows the slice to the length-prefixed value that comes next. Returns the slice.
int Enter(lua_State* state) {
    Slice& slice = ToObject<Slice>(state, 1);
    std::string_view rest = slice.Rest();
    const std::size_t length = TakeLengthPrefixed(rest).size();
    slice.enteredEnds.push_back(slice.End() - rest.size());
    slice.position = slice.End() - length;
    lua_settop(state, 1);
    return 1;
}

/// slice:leave([levels]): goes on behind the value that was entered. Returns the slice.
int Leave(lua_State* state) {
    Slice& slice = ToObject<Slice>(state, 1);
    const std::size_t levels = lua_isnoneornil(state, 2) ? 1 : To<std::uint32_t>(state, 2);
    if (levels > slice.enteredEnds.size())
        throw RangeError("the slice has not entered that many values");
    for (std::size_t left = 0; left < levels; ++left) {
        slice.position = slice.End();
        slice.enteredEnds.pop_back();
    }
    lua_settop(state, 1);
    return 1;
}

/// slice:level(): 1, and one more for each value entered.
int Level(lua_State* state) {
    Push(state, ToObject<Slice>(state, 1).enteredEnds.size() + 1);
    return 1;
}

/// slice:result(): what is left to read.
int Result(lua_State* state) {
    PushText(state, ToObject<Slice>(state, 1).Rest());
    return 1;
}

int Length(lua_State* state) {
    Push(state, ToObject<Slice>(state, 1).Rest().size());
    return 1;
}

}  // namespace

int OpenSlice(lua_State* state) {
    const std::initializer_list<Function> methods = {{"unpack", UnpackNext}, {"result", Result},
                                                     {"reset", Reset},       {"enter", Enter},
                                                     {"leave", Leave},       {"level", Level}};
    DeclareObject<Slice>(state, methods, {{"__len", Length}});
    PushModule(state, Slice::kTypeName, methods);
    SetFunctions(state, Slice::kTypeName, {{"new", New}, {"unpack", UnpackAny}});
    return 1;
}

}  // namespace engine::lua::pb
