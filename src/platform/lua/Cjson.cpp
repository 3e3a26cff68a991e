#include "platform/lua/Cjson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>
#include <string_view>

#include <lua.hpp>

#include "platform/lua/State.h"

extern "C" int luaopen_cjson(lua_State* lua);

namespace engine::lua {
namespace {

constexpr std::size_t kMaxText = std::size_t{256} << 20;
constexpr lua_Integer kMaxDepth = 10000;

/// What an encoding may need at most: the text, and the room that the library sets aside on its way. For a
/// string that is six bytes for each of its own, the most that one byte can become, whatever the string
/// holds. The walk reads tables raw and in the order of lua_next, as the library does, and where the
/// library's choices are unclear it counts the larger text.
class Estimate {
public:
    struct Settings {
        int precision;
        lua_Integer maxDepth;
        lua_Integer sparseRatio;
        lua_Integer sparseSafe;
    };

    Estimate(lua_State* lua, const Settings& settings) : lua_(lua), settings_(settings) {}

    /// Walks the value on top of the stack, and leaves it there. False as soon as the limit is passed.
    bool Value(lua_Integer depth) {
        switch (lua_type(lua_, -1)) {
            case LUA_TSTRING:
                return String();
            case LUA_TNUMBER:
                return Number(lua_tonumber(lua_, -1));
            case LUA_TBOOLEAN:
                return Add(5);
            case LUA_TTABLE:
                return Table(depth + 1);
            default:  // nil and cjson.null are "null"; anything else the library refuses
                return Add(4);
        }
    }

private:
    bool Add(std::size_t size) { return (length_ += size) <= kMaxText; }

    bool Reserve(std::size_t size) { return size <= kMaxText && length_ + size + 1 <= kMaxText; }

    bool String() {
        std::size_t size = 0;
        const char* text = lua_tolstring(lua_, -1, &size);
        if (!Reserve(6 * size + 2))
            return false;
        std::size_t escaped = 2;
        for (const unsigned char byte : std::string_view(text, size)) {
            if (byte == '"' || byte == '\\' || byte == '/' || byte == '\b' || byte == '\t' || byte == '\n' ||
                byte == '\f' || byte == '\r')
                escaped += 2;
            else if (byte < 0x20 || byte == 0x7F)
                escaped += 6;
            else
                escaped += 1;
        }
        return Add(escaped);
    }

    bool Number(double value) {
        constexpr std::size_t kLibraryRoom = 32;
        char text[64];
        const int size = std::snprintf(text, sizeof text, "%.*g", settings_.precision, value);
        return Reserve(kLibraryRoom) && Add(std::max(size, 4));
    }

    /// How the library writes the table on top: as an array of that length, or else (0) as an object. Where
    /// its choice is unclear, both are counted.
    struct Shape {
        lua_Integer arrayLength = 0;
        bool isObject = true;
    };

    Shape ShapeOf() {
        constexpr double kLargestIndex = std::numeric_limits<int>::max();
        double largest = 0;
        bool hasHugeIndex = false;
        lua_Integer items = 0;
        for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 1)) {
            const double key = lua_type(lua_, -2) == LUA_TNUMBER ? lua_tonumber(lua_, -2) : 0;
            if (key < 1 || key != std::floor(key)) {
                lua_pop(lua_, 2);
                return {};
            }
            if (key > kLargestIndex)
                hasHugeIndex = true;
            else
                largest = std::max(largest, key);
            ++items;
        }
        const auto length = static_cast<lua_Integer>(largest);
        // The library keeps the largest index in an int, which this would overflow.
        if (hasHugeIndex)
            return {length, true};
        const lua_Integer ratio = settings_.sparseRatio;
        const bool isSparse = ratio > 0 && length > items * ratio && length > settings_.sparseSafe;
        // A sparse array that is not converted is an error before any of its text.
        return {isSparse ? 0 : length, isSparse || length == 0};
    }

    bool Table(lua_Integer depth) {
        // One level more than the library allows, which then raises its error. Without the limit a table that
        // contains itself would be walked for ever.
        if (depth > settings_.maxDepth + 1 || !lua_checkstack(lua_, 4))
            return true;
        const Shape shape = ShapeOf();
        return (shape.arrayLength == 0 || Array(shape.arrayLength, depth)) &&
               (!shape.isObject || Object(depth));
    }

    bool Array(lua_Integer length, lua_Integer depth) {
        if (!Add(length + 1))
            return false;
        for (lua_Integer i = 1; i <= length; ++i) {
            lua_rawgeti(lua_, -1, i);
            const bool fits = Value(depth);
            lua_pop(lua_, 1);
            if (!fits)
                return false;
        }
        return true;
    }

    bool Object(lua_Integer depth) {
        if (!Add(2))
            return false;
        for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 1)) {
            lua_pushvalue(lua_, -2);
            // A number key is written in quotes.
            const bool keyFits =
                lua_type(lua_, -1) == LUA_TNUMBER ? Add(2) && Number(lua_tonumber(lua_, -1)) : String();
            lua_pop(lua_, 1);
            if (!keyFits || !Add(2) || !Value(depth)) {
                lua_pop(lua_, 2);
                return false;
            }
        }
        return true;
    }

    lua_State* lua_;
    Settings settings_;
    std::size_t length_ = 0;
};

// The library counts in int whether an array is too sparse: its largest index against its items times the
// ratio. Lua 5.4 keeps each item of a table in 16 bytes or more, so no table of a state holds more than a
// sixteenth of the state's memory in items (2^26 in 1 GiB), and up to this ratio (31) the product stays
// within int.
static_assert(LUA_VERSION_NUM == 504, "the largest sparse ratio counts 16 bytes for an item of a table");
constexpr lua_Integer kMaxInt = std::numeric_limits<int>::max();
constexpr lua_Integer kMaxSparseRatio = kMaxInt / static_cast<lua_Integer>(State::kMemoryLimit / 16);

/// An argument of a setting: a switch (true, false, "on" or "off"), or an integer within bounds. The library
/// keeps only the low 32 bits of an integer, so -(1 << 32) + 5 would become 5: each is checked whole before
/// the library sees it.
struct Argument {
    const char* what = nullptr;  ///< Null for a switch.
    lua_Integer least = 0;
    lua_Integer most = 0;
};

/// A setting that reports its value when called without arguments, or with nil for one, as the library's do.
struct Setting {
    const char* name;
    int count;
    std::array<Argument, 3> arguments;
    /// Takes what the estimate needs of the values that the library reports, on top of the stack. Null when
    /// the estimate needs none.
    void (*keep)(lua_State* lua, Estimate::Settings& settings);
};

void KeepEncodeDepth(lua_State* lua, Estimate::Settings& settings) {
    // The estimate nests as deep as the value, so never beyond what the setters allow.
    settings.maxDepth = std::min(lua_tointeger(lua, -1), kMaxDepth);
}

void KeepPrecision(lua_State* lua, Estimate::Settings& settings) {
    settings.precision = static_cast<int>(lua_tointeger(lua, -1));
}

void KeepSparse(lua_State* lua, Estimate::Settings& settings) {
    settings.sparseRatio = lua_tointeger(lua, -2);
    settings.sparseSafe = lua_tointeger(lua, -1);
}

// The library nests in native code, so a deep value with a high limit would overflow the native stack.
constexpr std::array<Setting, 4> kSettings{{
    {"encode_max_depth", 1, {{{"the depth", 1, kMaxDepth}}}, KeepEncodeDepth},
    {"decode_max_depth", 1, {{{"the depth", 1, kMaxDepth}}}, nullptr},
    {"encode_number_precision", 1, {{{"the precision", 1, 14}}}, KeepPrecision},
    {"encode_sparse_array",
     3,
     {{{}, {"the ratio", 0, kMaxSparseRatio}, {"the safe length", 0, kMaxInt}}},
     KeepSparse},
}};

/// What the guards of one module share: the library's functions, and the settings that the estimate needs as
/// the library last reported them. The guards call those functions directly, with their own stack, and never
/// through Lua, so no hook fires on them and no frame shows them: a script that found one there could call it
/// unchecked, or change a value between the estimate and the encoding. The library reads its settings from
/// its functions' first upvalue, which each guard carries as its own first upvalue for that reason.
struct Library {
    lua_CFunction encode = nullptr;
    lua_CFunction decode = nullptr;
    lua_CFunction create = nullptr;
    std::array<lua_CFunction, kSettings.size()> setters{};
    Estimate::Settings settings{};
};

Library& Shared(lua_State* lua) {
    return *static_cast<Library*>(lua_touserdata(lua, lua_upvalueindex(2)));
}

// In the form of the other refusals, which name the module's function.
int ExpectOneArgument(lua_State* lua, const char* function) {
    return luaL_error(lua, "cjson.%s: expected 1 argument, got %d", function, lua_gettop(lua));
}

int Encode(lua_State* lua) {
    if (lua_gettop(lua) != 1)
        return ExpectOneArgument(lua, "encode");
    const Library& library = Shared(lua);
    // Neither the estimate nor the library's walk calls into Lua, makes a Lua object (which could run a
    // finaliser) or uses a metamethod, so no script runs in between, and the value and the settings stay as
    // they were estimated.
    if (!Estimate(lua, library.settings).Value(0))
        return luaL_error(lua, "cjson.encode: the value is too large: its text could need more than 256 MiB");
    return library.encode(lua);
}

int Decode(lua_State* lua) {
    if (lua_gettop(lua) != 1)
        return ExpectOneArgument(lua, "decode");
    if (lua_type(lua, 1) != LUA_TSTRING && lua_type(lua, 1) != LUA_TNUMBER)
        return luaL_error(lua, "cjson.decode: expected a string, got %s", luaL_typename(lua, 1));
    if (lua_type(lua, 1) == LUA_TSTRING && luaL_len(lua, 1) > static_cast<lua_Integer>(kMaxText))
        return luaL_error(lua, "cjson.decode: the text is longer than 256 MiB");
    return Shared(lua).decode(lua);
}

bool IsSwitch(lua_State* lua, int index) {
    if (lua_type(lua, index) == LUA_TBOOLEAN)
        return true;
    const char* text = lua_type(lua, index) == LUA_TSTRING ? lua_tostring(lua, index) : "";
    return std::string_view(text) == "on" || std::string_view(text) == "off";
}

/// Refuses, in the setting's name, what the library would misread or refuse without a name; passes the rest
/// on to it, and keeps what it then reports.
int SetSetting(lua_State* lua) {
    const auto& setting = *static_cast<const Setting*>(lua_touserdata(lua, lua_upvalueindex(3)));
    if (lua_gettop(lua) > setting.count)
        return luaL_error(lua, "cjson.%s: expected at most %d argument%s", setting.name, setting.count,
                          setting.count == 1 ? "" : "s");
    for (int index = 1; index <= setting.count; ++index) {
        const Argument& argument = setting.arguments[index - 1];
        if (lua_isnoneornil(lua, index))
            continue;
        if (!argument.what && !IsSwitch(lua, index))
            return luaL_error(lua, "cjson.%s: argument #%d must be true, false, \"on\" or \"off\"",
                              setting.name, index);
        int isInteger = 0;
        const lua_Integer value = lua_tointegerx(lua, index, &isInteger);
        if (argument.what && (!isInteger || value < argument.least || value > argument.most))
            return luaL_error(lua, "cjson.%s: %s must be an integer from %d to %d", setting.name,
                              argument.what, static_cast<int>(argument.least),
                              static_cast<int>(argument.most));
    }
    Library& library = Shared(lua);
    const int results = library.setters[&setting - kSettings.data()](lua);
    if (setting.keep)
        setting.keep(lua, library.settings);
    return results;
}

void Guard(lua_State* lua, int module);

int New(lua_State* lua) {
    Shared(lua).create(lua);
    Guard(lua, lua_gettop(lua));
    return 1;
}

/// Replaces the library's function `name` in the module with `guard`, and gives the library's function. The
/// guard's upvalues: the library's settings, the library at `shared`, and `setting` if there is one.
lua_CFunction Replace(lua_State* lua, int module, int shared, const char* name, lua_CFunction guard,
                      const Setting* setting = nullptr) {
    lua_getfield(lua, module, name);
    const lua_CFunction original = lua_tocfunction(lua, -1);
    if (!original)
        luaL_error(lua, "cjson: the library has no function %s", name);
    // Called directly, the library's function would read its settings from a missing upvalue.
    if (!lua_getupvalue(lua, -1, 1) || !lua_isuserdata(lua, -1))
        luaL_error(lua, "cjson: the library's function %s keeps no settings", name);
    lua_replace(lua, -2);
    lua_pushvalue(lua, shared);
    if (setting)
        lua_pushlightuserdata(lua, const_cast<Setting*>(setting));
    lua_pushcclosure(lua, guard, setting ? 3 : 2);
    lua_setfield(lua, module, name);
    return original;
}

/// Guards the module at `module`: afterwards only the guards hold the library's functions that they replace.
/// The library's other setters stay as they are, since they take switches only and change nothing that the
/// checks rely on.
void Guard(lua_State* lua, int module) {
    luaL_checkstack(lua, 5, nullptr);
    auto& library = *new (lua_newuserdatauv(lua, sizeof(Library), 0)) Library{};
    const int shared = lua_gettop(lua);
    library.encode = Replace(lua, module, shared, "encode", Encode);
    library.decode = Replace(lua, module, shared, "decode", Decode);
    library.create = Replace(lua, module, shared, "new", New);
    for (std::size_t slot = 0; slot < kSettings.size(); ++slot)
        library.setters[slot] =
            Replace(lua, module, shared, kSettings[slot].name, SetSetting, &kSettings[slot]);
    lua_pop(lua, 1);
    // The library's setters read their arguments from the bottom of the stack, so the settings as they start
    // are read by calls to the guards, in frames of their own that hold no arguments.
    for (const Setting& setting : kSettings) {
        lua_getfield(lua, module, setting.name);
        lua_call(lua, 0, 0);
    }
}

int Open(lua_State* lua) {
    luaopen_cjson(lua);
    Guard(lua, lua_gettop(lua));
    return 1;
}

}  // namespace

void PreloadCjson(lua_State* state) {
    luaL_getsubtable(state, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
    lua_pushcfunction(state, Open);
    lua_setfield(state, -2, "cjson");
    lua_pop(state, 1);
}

}  // namespace engine::lua
