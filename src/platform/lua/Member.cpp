/*
 * Turns field access, assignment and calls on objects and class tables into calls of bound C++
 * functions. A table of members, shared by the metamethods as their first upvalue, maps names to
 * functions, to constant values or, for properties, to a light userdata that points to the Member.
 * A lookup that meets such a marker runs the getter or setter; other values go to the script as
 * they are. The Member objects must therefore stay at one address while the Lua state can use
 * them.
 */
#include "platform/lua/Member.h"

#include <lua.hpp>

#include "platform/lua/Box.h"

namespace engine::lua {
namespace {

// The upvalues of the metamethods.
constexpr int kMembers = lua_upvalueindex(1);
// The second upvalue is the indexer in the metatable of an object, and the class name in that of a
// class.
constexpr int kIndexer = lua_upvalueindex(2);
constexpr int kClassName = lua_upvalueindex(2);

const Member& MemberAt(lua_State* lua, int index) {
    return *static_cast<const Member*>(lua_touserdata(lua, index));
}

int CallMember(lua_State* lua) {
    return MemberAt(lua, lua_upvalueindex(1)).function.Call(lua, lua_gettop(lua));
}

/// Lua passes the operand of a unary operator twice.
int CallUnaryOperator(lua_State* lua) {
    lua_settop(lua, 1);
    return CallMember(lua);
}

// `given` is passed instead of the stack's height, because Index leaves the marker in slot 2,
// above the getter's arguments.
int Read(lua_State* lua, const Member& member, int given) {
    if (member.function.overloads.empty()) [[unlikely]]
        return luaL_error(lua, "%s is write only", member.function.name.c_str());
    return member.function.Call(lua, given);
}

int Write(lua_State* lua, const Member& member) {
    if (member.setter.overloads.empty()) [[unlikely]]
        return luaL_error(lua, "%s is read only", member.function.name.c_str());
    member.setter.Call(lua, lua_gettop(lua));
    return 0;
}

// An object's getter takes the object, so the count is 1; a static property's getter takes
// nothing, so it is 0.
template <int kObjectCount>
int Index(lua_State* lua) {
    lua_settop(lua, 2);
    if (lua_rawget(lua, kMembers) != LUA_TLIGHTUSERDATA)
        return 1;
    return Read(lua, MemberAt(lua, 2), kObjectCount);
}

/// Takes (target, key, value). For a property it leaves (target, value); otherwise it adds what the key
/// names.
const Member* TakeProperty(lua_State* lua) {
    lua_settop(lua, 3);
    lua_pushvalue(lua, 2);
    if (lua_rawget(lua, kMembers) != LUA_TLIGHTUSERDATA)
        return nullptr;
    const Member& member = MemberAt(lua, 4);
    // The value overwrites the key: (object, "x", 5, marker) becomes (object, 5), just what the
    // setter takes.
    lua_copy(lua, 3, 2);
    lua_settop(lua, 2);
    return &member;
}

int AssignToObject(lua_State* lua) {
    if (const Member* member = TakeProperty(lua))
        return Write(lua, *member);
    return luaL_error(lua, "%s has no property '%s'", DescribeValue(lua, 1).c_str(),
                      luaL_tolstring(lua, 2, nullptr));
}

int IndexCollection(lua_State* lua) {
    // Only a true number is a position: `list[1]` runs the indexer, while `list["1"]` is looked up
    // as a name.
    return lua_type(lua, 2) == LUA_TNUMBER ? Read(lua, MemberAt(lua, kIndexer), 2) : Index<1>(lua);
}

int AssignToCollection(lua_State* lua) {
    return lua_type(lua, 2) == LUA_TNUMBER ? Write(lua, MemberAt(lua, kIndexer)) : AssignToObject(lua);
}

int AssignToClass(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    if (const Member* member = TakeProperty(lua)) {
        lua_remove(lua, 1);
        return Write(lua, *member);
    }
    // Slot 4 holds what TakeProperty found. A constant is refused; nil means a free name, stored
    // raw because a plain assignment would run this metamethod again.
    if (!lua_isnil(lua, 4))
        return luaL_error(lua, "%s.%s is read only", lua_tostring(lua, kClassName), lua_tostring(lua, 2));
    lua_settop(lua, 3);
    lua_rawset(lua, 1);
    return 0;
}

int Construct(lua_State* lua) {
    luaL_checkany(lua, 1);
    lua_remove(lua, 1);
    // Under a key that no script can index with.
    if (lua_rawgetp(lua, kMembers, lua_topointer(lua, kMembers)) == LUA_TNIL)
        return luaL_error(lua, "%s has no constructor", lua_tostring(lua, kClassName));
    const Member& constructor = MemberAt(lua, -1);
    lua_pop(lua, 1);
    return constructor.function.Call(lua, lua_gettop(lua));
}

/// Takes (class table, key) and goes on with the listed fields once the class's own are done.
int NextField(lua_State* lua) {
    // Scripts can call it on anything.
    luaL_checktype(lua, 1, LUA_TTABLE);
    lua_settop(lua, 2);
    bool ownDone = false;
    if (!lua_isnil(lua, 2)) {
        lua_pushvalue(lua, 2);
        // The iterator keeps no state but the key, and one that the class table lacks is taken for
        // a listed field. With own field a and listed field B, nil gives a, a gives B and B gives
        // nil.
        ownDone = lua_rawget(lua, 1) == LUA_TNIL;
        lua_pop(lua, 1);
    }
    if (!ownDone) {
        lua_pushvalue(lua, 2);
        if (lua_next(lua, 1))
            return 2;
        lua_pushnil(lua);
    } else {
        lua_pushvalue(lua, 2);
    }
    if (lua_next(lua, lua_upvalueindex(1)))
        return 2;
    lua_pushnil(lua);
    return 1;
}

int PairsOfClass(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_pushcclosure(lua, NextField, 1);
    lua_pushvalue(lua, 1);
    lua_pushnil(lua);
    return 3;
}

/// Takes (metatable, upvalue, upvalue), and leaves the metatable.
void SetMetamethods(lua_State* lua, std::initializer_list<luaL_Reg> functions) {
    // Each function gets both upvalues. The list must end with an empty entry, where luaL_setfuncs
    // stops.
    luaL_setfuncs(lua, functions.begin(), 2);
}

}  // namespace

void PushMember(lua_State* lua, const Member& member) {
    lua_pushlightuserdata(lua, const_cast<Member*>(&member));
    if (member.kind == Member::Kind::Method || member.kind == Member::Kind::Static) {
        const bool unary = member.name == "__len" || member.name == "__unm";
        lua_pushcclosure(lua, unary ? CallUnaryOperator : CallMember, 1);
    }
}

void ServeObjectMembers(lua_State* lua, const Member* indexer) {
    // Pushed even when null, because SetMetamethods takes two upvalues.
    lua_pushlightuserdata(lua, const_cast<Member*>(indexer));
    if (indexer)
        SetMetamethods(lua, {{"__index", IndexCollection}, {"__newindex", AssignToCollection}, {}});
    else
        SetMetamethods(lua, {{"__index", Index<1>}, {"__newindex", AssignToObject}, {}});
}

void ServeClassMembers(lua_State* lua, const std::string& className) {
    lua_pushstring(lua, className.c_str());
    SetMetamethods(lua, {{"__index", Index<0>}, {"__newindex", AssignToClass}, {"__call", Construct}, {}});
}

void ServeClassFields(lua_State* lua) {
    lua_pushcclosure(lua, PairsOfClass, 1);
    lua_setfield(lua, -2, "__pairs");
}

bool IsClassTable(lua_State* lua, int index) {
    if (!lua_istable(lua, index) || !lua_getmetatable(lua, index))
        return false;
    lua_pushliteral(lua, "__newindex");
    lua_rawget(lua, -2);
    // The C function alone identifies a class table; its upvalues differ from class to class and
    // do not matter here.
    const bool isClass = lua_tocfunction(lua, -1) == AssignToClass;
    lua_pop(lua, 2);
    return isClass;
}

}  // namespace engine::lua
