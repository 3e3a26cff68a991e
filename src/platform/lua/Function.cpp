/*
 * Chooses which C++ overload serves a call from Lua and turns failures into Lua errors. Overloads
 * are registered first, each optionally followed by its defaults; a call then tries them in order,
 * fills in the arguments that were left out, and takes the first that accepts its arguments. If
 * none does, the helpers compose a message from the position of the last refusal and from what the
 * overloads expect.
 */
#include "platform/lua/Function.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include <fmt/format.h>
#include <lua.hpp>

#include "platform/base/Errors.h"
#include "platform/lua/Box.h"
#include "platform/lua/Member.h"

namespace engine::lua {
namespace {

// Defaults cover the tail of the list, and the loop then walks back over parameters that may be
// left out. With 4 parameters, 1 default and an optional third, 3 drops to 2. An optional in front
// of a required parameter must still be given, if only as nil.
void CountRequired(Overload& overload) {
    overload.required = overload.count - overload.defaultCount;
    while (overload.required > 0 && overload.parameters[overload.required - 1].mayBeLeftOut)
        --overload.required;
}

void PushLeftOut(lua_State* lua, const Overload& overload, int given) {
    luaL_checkstack(lua, overload.count + LUA_MINSTACK, nullptr);
    for (int position = given + 1; position <= overload.count; ++position) {
        // Index into the table of defaults, counted from 1. With 5 parameters and 2 defaults,
        // position 4 gives 1 and position 5 gives 2; position 3 gives 0 and has no default.
        if (const int which = position - (overload.count - overload.defaultCount); which > 0) {
            lua_rawgeti(lua, LUA_REGISTRYINDEX, overload.defaults);
            lua_rawgeti(lua, -1, which);
            // Takes the table out from under the value, so that exactly one value is added per
            // position.
            lua_remove(lua, -2);
        } else {
            lua_pushnil(lua);
        }
    }
}

// Gives "()" when `last` is below `first`, as for a call without arguments.
template <class Describe>
std::string List(int first, int last, Describe describe) {
    std::string text;
    for (int position = first; position <= last; ++position)
        text += (position == first ? "" : ", ") + describe(position);
    return "(" + text + ")";
}

/// Joins the texts, each once, in their order: parameters of different C++ types can read alike.
std::string JoinDistinct(const std::vector<std::string>& texts, std::string_view separator) {
    // The views point into `texts`, which outlives them.
    std::vector<std::string_view> distinct;
    for (const std::string& text : texts) {
        if (std::ranges::find(distinct, text) == distinct.end())
            distinct.push_back(text);
    }
    return fmt::format("{}", fmt::join(distinct, separator));
}

// The value is the last argument, so the last parameter of each overload tells what could have
// been assigned.
std::string ExplainAssignment(lua_State* lua, const Function& function, int given) {
    std::vector<std::string> types;
    for (const Overload& overload : function.overloads)
        types.push_back(overload.parameters[overload.count - 1].expected());
    return fmt::format("cannot assign {} to {} (expected {})", DescribeValue(lua, given), function.name,
                       JoinDistinct(types, " or "));
}

/// `misfit` is the position of the argument that the last overload to be tried refused, or 0.
std::string ExplainMisfit(lua_State* lua, const Function& function, int given, int misfit) {
    const Overload& first = function.overloads.front();
    const int skipped = function.takesObject ? 1 : 0;
    // A count mismatch leaves `misfit` at 0 without the object having been looked at, so it is
    // checked here as well.
    if (function.takesObject && (misfit == 1 || !LayoutOf(lua, 1) || IsDestroyed(lua, 1))) {
        const char* hint = IsDestroyed(lua, 1)    ? ""
                           : IsClassTable(lua, 1) ? "; a method is called on an object, with ':'"
                                                  : "; a method is called with ':'";
        return fmt::format("bad object (expected {}, got {}){}", first.parameters[0].expected(),
                           DescribeValue(lua, 1), hint);
    }
    // `Class:Function()` hands the class in front of the arguments.
    const char* hint = !function.takesObject && given > 0 && IsClassTable(lua, 1)
                           ? "; a static function is called with '.'"
                           : "";
    if (function.overloads.size() == 1 && given <= first.count) {
        // With no misfit there were too few arguments, and the first missing one is named. The
        // object is not counted: position 3 of a method is reported as #2.
        const int position = misfit > 0 ? misfit : given + 1;
        return fmt::format("bad argument #{} (expected {}, got {}){}", position - skipped,
                           first.parameters[position - 1].expected(), DescribeValue(lua, position), hint);
    }

    std::vector<std::string> choices;
    for (const Overload& overload : function.overloads) {
        choices.push_back(List(skipped + 1, overload.count,
                               [&](int at) { return overload.parameters[at - 1].expected(); }));
    }
    return fmt::format("bad arguments (expected {}, got {}){}", JoinDistinct(choices, " or "),
                       List(skipped + 1, given, [&](int at) { return DescribeValue(lua, at); }), hint);
}

}  // namespace

void Function::Add(Overload overload) {
    CountRequired(overload);
    overloads.push_back(overload);
}

void Function::SetDefaults(lua_State* lua, int count) {
    if (overloads.empty() || count > overloads.back().count)
        throw ArgumentError(name + " has more defaults than parameters");
    lua_createtable(lua, count, 0);
    // Moves the table below the values, so that each rawseti can pop the top one. For two values,
    // the table is at -3 when the second is stored and at -2 for the first.
    lua_insert(lua, -count - 1);
    for (int which = count; which > 0; --which)
        lua_rawseti(lua, -which - 1, which);

    Overload& overload = overloads.back();
    // Pops the table too, which leaves nothing of the `count` values on the stack.
    overload.defaults = luaL_ref(lua, LUA_REGISTRYINDEX);
    overload.defaultCount = count;
    // The first count, made by Add, did not know of the defaults.
    CountRequired(overload);
}

int Function::Call(lua_State* lua, int given) const {
    // Lua's own errors are exceptions too, but no std::exception: they pass through.
    try {
        int misfit = 0;
        for (const Overload& overload : overloads) {
            if (given != overload.count) {
                if (given < overload.required || given > overload.count)
                    continue;
                // Brings the stack to the full count, since `invoke` finds its arguments by
                // position.
                PushLeftOut(lua, overload, given);
            }
            const int results = overload.invoke(lua, overload.callable);
            if (results >= 0) [[likely]]
                return results;
            // A result of -2 means that the second argument did not fit. Overloads skipped for
            // their count leave this as it was.
            misfit = -results;
            // Drops the filled-in arguments, so that the next overload sees just what the script
            // gave.
            lua_settop(lua, given);
        }
        // A wrong object is left to the general message below.
        if (assigns && !(takesObject && misfit == 1)) {
            const std::string message = ExplainAssignment(lua, *this, given);
            lua_settop(lua, 0);
            // Raised directly, since the message already names the property; the handler below
            // would put the name in front again. The "%s" keeps percent signs in the text from
            // being read as a format.
            return luaL_error(lua, "%s", message.c_str());
        }
        throw ArgumentError(ExplainMisfit(lua, *this, given, misfit));
    } catch (const std::exception& error) {
        lua_settop(lua, 0);
        return luaL_error(lua, "%s: %s", name.c_str(), error.what());
    }
}

}  // namespace engine::lua
