#pragma once

#include <string>

#include "platform/lua/Function.h"

namespace engine::lua {

/// One name that scripts can use on a class or on its objects.
struct Member {
    enum class Kind { Constructor, Static, StaticProperty, Method, Property, Indexer };

    bool BelongsToObjects() const { return kind >= Kind::Method; }

    /// The script name of the class.
    std::string owner;

    /// "new" for a constructor and "[]" for an indexer.
    std::string name;

    Kind kind;

    /// What a call or a read runs. Without overloads when the property is write only.
    Function function;

    /// Without overloads unless the member can be assigned.
    Function setter;
};

/// Pushes what stands for the member in a table of members: a function, or a marker for a property.
void PushMember(lua_State* lua, const Member& member);

// Each of these sets "__index" and "__newindex" in the metatable below the top of the stack, to serve the
// table of members on top, which it pops.

void ServeObjectMembers(lua_State* lua, const Member* indexer);

/// Also sets "__call". A name that is no member can be assigned, as in any table.
void ServeClassMembers(lua_State* lua, const std::string& className);

/// Sets "__pairs" in the metatable below the top of the stack: a class's own fields, then those of the table
/// on top, which it pops. Those are read only, since they live where the class serves its members from.
void ServeClassFields(lua_State* lua);

/// Whether the value is the table of a class.
bool IsClassTable(lua_State* lua, int index);

}  // namespace engine::lua
