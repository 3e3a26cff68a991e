#pragma once

struct lua_State;

namespace engine::lua::pb {

// The functions of "pb" that describe the loaded types. What does not exist gives nil.

/// type(name): its full name with a leading dot, its own name, and "message", "map" or "enum".
int DescribeType(lua_State* state);

/// types(): an iterator that gives the same of every type.
int IterateTypes(lua_State* state);

/// field(type, name or number): its name, number, type, declared default, one of "optional", "required",
/// "repeated" and "packed", and the name of its oneof. Of an enumeration's value: its name and number.
int DescribeField(lua_State* state);

/// fields(type): an iterator that gives the same of every field, in the order of declaration, and then of
/// every extension by number. Extensions go by the names that ExtensionsOf gives.
int IterateFields(lua_State* state);

/// enum(type, name or number): the number of a name, and the name of a number.
int TranslateEnum(lua_State* state);

}  // namespace engine::lua::pb
