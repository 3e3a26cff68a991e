/*
 * Turns Lua values into JSON and back. Reading walks the value recursively through one JsonReader,
 * which carries a nesting limit and a running byte budget, so cyclic and heavily shared tables end
 * in an error; each nested value is left on top of the stack for Take, which reads and pops it.
 * Pushing mirrors this, building tables from the inside out.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/Errors.h"
#include "platform/base/Json.h"
#include "platform/lua/Containers.h"
#include "platform/lua/Layout.h"
#include "platform/lua/Member.h"

namespace engine::lua {
namespace {

// The outermost value has depth 0. A table that contains itself is caught by this limit, as
// visited tables are not remembered.
constexpr int kMaxDepth = 100;

/// A few tables that hold each other many times over stand for a JSON text of any size.
constexpr std::size_t kMaxBytes = std::size_t{128} << 20;

class JsonReader {
public:
    explicit JsonReader(lua_State* lua) : lua_(lua) {}

    // The index must be positive, because reading a table or host object pushes values.
    Json Read(int index, int depth) {
        if (depth > kMaxDepth)
            throw ArgumentError("the value is nested too deeply for JSON, or contains itself");
        Spend(sizeof(Json));
        luaL_checkstack(lua_, LUA_MINSTACK, nullptr);

        switch (lua_type(lua_, index)) {
            case LUA_TNIL:
                return nullptr;
            case LUA_TBOOLEAN:
                // The comparison makes a bool; the plain int would become a JSON number.
                return lua_toboolean(lua_, index) != 0;
            case LUA_TNUMBER:
                return ReadNumber(index);
            case LUA_TSTRING:
                return Json(boost::json::string_view(ReadText(index)));
            case LUA_TTABLE:
                return IsArray(index) ? ReadArray(index, depth) : ReadObject(index, depth);
            case LUA_TLIGHTUSERDATA:  // cjson.null
                return nullptr;
            default:
                return ReadHostObject(index, depth);
        }
    }

private:
    // The total is never reduced, so a table that is reached twice is charged twice, as it also
    // appears twice in the result.
    void Spend(std::size_t bytes) {
        spent_ += bytes;
        if (spent_ > kMaxBytes)
            throw ArgumentError("the value is too large for JSON");
    }

    /// Reads the value on top of the stack, and pops it.
    Json Take(int depth) {
        // The one place where the depth grows, so whatever reads nested values has to go through
        // here.
        Json json = Read(lua_gettop(lua_), depth + 1);
        lua_pop(lua_, 1);
        return json;
    }

    Json ReadNumber(int index) const {
        // Keeps Lua's two kinds of number apart: 3 becomes an integer and 3.0 a double.
        if (lua_isinteger(lua_, index))
            return lua_tointeger(lua_, index);
        const double number = lua_tonumber(lua_, index);
        // JSON has no infinity or NaN.
        if (!std::isfinite(number))
            throw ArgumentError("JSON cannot hold " + DescribeValue(lua_, index));
        return number;
    }

    std::string ReadText(int index) {
        std::string text = Argument{lua_, index}.ToString();
        Spend(text.size());
        return text;
    }

    // Keys are distinct, so n positive integers whose highest is n must be 1 to n. Keys 1 and 3
    // give count 2 and highest 3, hence an object. Any other key sets `highest` to a maximum that
    // no count reaches.
    bool IsArray(int table) const {
        lua_Integer count = 0;
        lua_Integer highest = 0;
        for (lua_pushnil(lua_); lua_next(lua_, table); lua_pop(lua_, 1)) {
            const lua_Integer key = lua_isinteger(lua_, -2) ? lua_tointeger(lua_, -2) : 0;
            highest = key > 0 ? std::max(highest, key) : LUA_MAXINTEGER;
            ++count;
        }
        return count > 0 && highest == count;
    }

    Json ReadArray(int table, int depth) {
        boost::json::array array;
        // The size of the array so far gives the next position; the nil that ends the loop is
        // popped after it.
        while (lua_rawgeti(lua_, table, static_cast<lua_Integer>(array.size()) + 1) != LUA_TNIL)
            array.push_back(Take(depth));
        lua_pop(lua_, 1);
        return array;
    }

    Json ReadObject(int table, int depth) {
        // lua_next has no defined order, so sorting is what makes equal tables give equal JSON.
        // The order is that of text: "10" comes before "9".
        std::map<std::string, Json> sorted;
        for (lua_pushnil(lua_); lua_next(lua_, table);) {
            // True for numbers as well, so the key 5 becomes "5". If a table has both 5 and "5",
            // the one visited last remains.
            if (!lua_isstring(lua_, -2))
                throw ArgumentError("JSON cannot have a key of " + DescribeValue(lua_, -2));
            std::string key = ReadText(lua_gettop(lua_) - 1);
            // Take pops the value and leaves the key on top for lua_next, which is why the loop
            // header has no pop.
            sorted[std::move(key)] = Take(depth);
        }
        boost::json::object object;
        // A boost::json::object keeps the order of insertion, and so the sorting.
        for (auto& [key, value] : sorted)
            object.emplace(key, std::move(value));
        return object;
    }

    template <class List>
    Json ReadList(const List& list) {
        // Charged before the array is built, so that a huge list is refused without being copied.
        Spend(list.size() * sizeof(Json));
        return boost::json::array(list.begin(), list.end());
    }

    Json ReadHostObject(int index, int depth) {
        const Layout* layout = LayoutOf(lua_, index);
        // Functions, threads and userdata without a layout are refused, and so is whatever has
        // Object in its layout.
        if (!layout || layout->Find(typeid(Object)))
            throw ArgumentError("JSON cannot hold " + DescribeValue(lua_, index));
        // The two list types are recognised before the properties are walked, so they become
        // arrays.
        if (const auto bytes = ToByteArray(lua_, index))
            return ReadList(*bytes);
        if (const auto integers = Borrow<std::vector<int>>(lua_, index))
            return ReadList(*integers);

        boost::json::object object;
        for (const auto& [name, member] : layout->members) {
            // What can only be read is computed from the rest, and may go on without end, as `normalized`
            // does.
            if (member->kind == Member::Kind::Property && !member->function.overloads.empty() &&
                !member->setter.overloads.empty()) {
                // Not a raw access: it goes through the object's metamethods and leaves the
                // property's value on top for Take.
                lua_getfield(lua_, index, name.c_str());
                object.emplace(name, Take(depth));
            }
        }
        return object;
    }

    lua_State* lua_;
    std::size_t spent_ = 0;
};

}  // namespace

// The result is never empty: a value that cannot be JSON throws instead, which ends the call
// rather than moving on to the next overload.
std::optional<Json> Converter<Json>::Read(lua_State* lua, int index) {
    return JsonReader(lua).Read(index, 0);
}

void Converter<Json>::Push(lua_State* lua, const Json& json) {
    // Room for a table, a key and a value; each nested call asks for its own.
    luaL_checkstack(lua, 3, nullptr);
    if (const auto* array = json.if_array()) {
        lua_createtable(lua, static_cast<int>(array->size()), 0);
        lua_Integer position = 0;
        for (const Json& element : *array) {
            Push(lua, element);
            lua_rawseti(lua, -2, ++position);
        }
    } else if (const auto* object = json.if_object()) {
        lua_createtable(lua, 0, static_cast<int>(object->size()));
        for (const auto& [key, value] : *object) {
            lua_pushlstring(lua, key.data(), key.size());
            Push(lua, value);
            lua_rawset(lua, -3);
        }
    } else if (const auto* text = json.if_string()) {
        // The length is passed along, so zero bytes inside the text survive.
        lua_pushlstring(lua, text->data(), text->size());
    } else if (json.is_int64()) {
        // Must come before the general number case, which would also match and turn integers into
        // floats. Unsigned 64-bit values do go there and may lose precision.
        lua_pushinteger(lua, json.get_int64());
    } else if (json.is_number()) {
        lua_pushnumber(lua, json.to_number<double>());
    } else if (json.is_bool()) {
        lua_pushboolean(lua, json.get_bool());
    } else {
        // A null leaves a gap in an array, and its key is absent from an object.
        lua_pushnil(lua);
    }
}

}  // namespace engine::lua
