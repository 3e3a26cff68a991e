/*
 * Wraps host objects in userdata, called boxes, and turns Lua values back into typed pointers.
 * Reading starts with ToBox, which recognises a box; As then yields a pointer only for a living
 * object of the wanted type. PushObject and PushShared look in a table of known boxes before they
 * make one, while PushCopy makes a new box on each call.
 */
#include "platform/lua/Box.h"

#include <cstring>
#include <new>

#include <fmt/core.h>
#include <lua.hpp>

#include "platform/base/Asset.h"
#include "platform/base/Errors.h"
#include "platform/lua/Registry.h"
#include "platform/lua/State.h"

namespace engine::lua {
namespace {

constexpr char kMark = 0;

// Its destructor never runs: emptying `owner` is all that it would do.
struct Box {
    const char* mark = &kMark;
    const Layout* layout = nullptr;
    std::byte* object = nullptr;  // The complete object. Null once the box has been finalised.
    ObjectId id;                  // Of a scene object.
    std::shared_ptr<void> owner;  // Of a shared object.

    bool IsAlive() const {
        // Scene objects are looked up by id, so the pointer of one that is gone is never followed.
        if (id != ObjectId{})
            return Object::Exists(id);
        // Holding an asset does not stop it from being destroyed, so it is asked as well;
        // `layout->asset` is where its Asset part starts.
        return object && !(layout->asset && reinterpret_cast<Asset*>(object + *layout->asset)->IsDestroyed());
    }

    void* As(const std::type_info& type) const {
        const Layout::Part* part = layout->Find(type);
        return part && IsAlive() ? object + part->offset : nullptr;
    }
};

Box* ToBox(lua_State* lua, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(lua, index));
    // The length is tested before the mark is read, since another library's userdata may be
    // smaller than a Box. A light userdata has length 0 and fails here too. Longer blocks pass,
    // because PushCopy puts the value behind the box.
    return box && lua_rawlen(lua, index) >= sizeof(Box) && box->mark == &kMark ? box : nullptr;
}

Box& PushBox(lua_State* lua, const Layout& layout, const void* object, std::size_t extraSize = 0) {
    Box& box = *new (lua_newuserdatauv(lua, sizeof(Box) + extraSize, 0)) Box;
    box.layout = &layout;
    box.object = static_cast<std::byte*>(const_cast<void*>(object));
    lua_rawgeti(lua, LUA_REGISTRYINDEX, layout.metatable);
    lua_setmetatable(lua, -2);
    return box;
}

}  // namespace

void* Peek(lua_State* lua, int index, const std::type_info& type) {
    const Box* box = ToBox(lua, index);
    return box ? box->As(type) : nullptr;
}

Unboxed Unbox(lua_State* lua, int index, const std::type_info& type) {
    const Box* box = ToBox(lua, index);
    // The owner is handed over even when the type does not fit, so only `pointer` tells whether
    // the call succeeded.
    return box ? Unboxed{box->As(type), box->owner} : Unboxed{};
}

bool IsDestroyed(lua_State* lua, int index) {
    const Box* box = ToBox(lua, index);
    return box && !box->IsAlive();
}

const Layout* LayoutOf(lua_State* lua, int index) {
    const Box* box = ToBox(lua, index);
    return box ? box->layout : nullptr;
}

void PushObject(lua_State* lua, const Object* object) {
    if (!object)
        return lua_pushnil(lua);

    Registry& registry = State::Of(lua).Classes();
    const auto key = static_cast<lua_Integer>(object->Id().Packed());
    registry.PushBoxes(lua);
    if (lua_rawgeti(lua, -1, key) == LUA_TNIL) {
        lua_pop(lua, 1);
        // Layout offsets count from the complete object, which may start before its Object part.
        const void* complete = dynamic_cast<const void*>(object);
        PushBox(lua, registry.LayoutFor(lua, typeid(*object), complete, false), complete).id = object->Id();
        lua_pushvalue(lua, -1);
        lua_rawseti(lua, -3, key);
    }
    lua_remove(lua, -2);
}

void PushShared(lua_State* lua, std::shared_ptr<const void> object, const std::type_info& type) {
    State& state = State::Of(lua);
    // Lua finalises nothing that is made while it closes, so the object would never be let go.
    if (state.weak_from_this().expired())
        throw StateError("the Lua state is closing");

    const void* address = object.get();
    state.Classes().PushBoxes(lua);
    lua_rawgetp(lua, -1, address);
    // An object shares its address with its first member.
    if (const Box* known = ToBox(lua, -1); !known || !known->object || !known->layout->Find(type)) {
        // The new box takes over the entry; an older box of another type keeps its own owner and
        // stays usable.
        lua_pop(lua, 1);
        Box& box = PushBox(lua, state.Classes().LayoutFor(lua, type, address, true), address);
        box.owner = std::const_pointer_cast<void>(std::move(object));
        lua_pushvalue(lua, -1);
        lua_rawsetp(lua, -3, address);
    }
    lua_remove(lua, -2);
}

void* PushCopy(lua_State* lua, const void* value, std::size_t size, const std::type_info& type,
               std::size_t room) {
    Box& box =
        PushBox(lua, State::Of(lua).Classes().LayoutFor(lua, type, value, false), nullptr, size + room);
    // The value starts right behind the box: 8 bytes with 100 of room make a block of sizeof(Box)
    // + 108. The room is not initialised.
    box.object = reinterpret_cast<std::byte*>(&box + 1);
    return std::memcpy(box.object, value, size);
}

std::string DescribeValue(lua_State* lua, int index) {
    if (const Box* box = ToBox(lua, index))
        return (box->IsAlive() ? "" : "destroyed ") + box->layout->name;
    if (lua_isinteger(lua, index))
        return fmt::format("number {}", lua_tointeger(lua, index));
    if (lua_type(lua, index) == LUA_TNUMBER)
        return fmt::format("number {}", lua_tonumber(lua, index));
    return luaL_typename(lua, index);
}

int CollectBox(lua_State* lua) {
    // Another finaliser may have kept the box, which from now on counts as destroyed.
    if (Box* box = ToBox(lua, 1); box && box->owner) {
        // Cleared first, so that whatever the release runs already finds the box destroyed.
        box->object = nullptr;
        box->owner.reset();
    }
    return 0;
}

int BoxToString(lua_State* lua) {
    std::string text = DescribeValue(lua, 1);
    // Peek gives null for a destroyed object, so the box's own address is shown instead of a name.
    if (const auto* object = static_cast<Object*>(Peek(lua, 1, typeid(Object))))
        text += ": " + object->Name();
    else if (const auto* asset = static_cast<Asset*>(Peek(lua, 1, typeid(Asset))))
        text += ": " + asset->Name();
    else
        text += fmt::format(": {}", lua_topointer(lua, 1));
    lua_pushlstring(lua, text.data(), text.size());
    return 1;
}

}  // namespace engine::lua
