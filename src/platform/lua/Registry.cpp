/*
 * Keeps the C++ record of what is bound and mirrors it into Lua tables. AddClass has to come
 * before AddConstant and AddField, which need the class's tables; AddMember records a Member and
 * publishes it in its class. LayoutFor builds the metatable of a dynamic type when it is first
 * asked for, and a member bound later refills the metatables it concerns. Lua holds bare pointers
 * to the Members, which stay valid because a deque does not move its elements when it grows at the
 * end.
 */
#include "platform/lua/Registry.h"

#include <lua.hpp>

#include "platform/base/Asset.h"
#include "platform/base/Errors.h"
#include "platform/base/Strings.h"
#include "platform/base/TypeName.h"
#include "platform/lua/Box.h"
#include "platform/lua/Member.h"

namespace engine::lua {
namespace {

/// Pushes the table at a dotted path from the globals.
void PushPath(lua_State* lua, const std::string& path) {
    lua_pushglobaltable(lua);
    for (const std::string_view part : Split(path, '.')) {
        // A missing step is made as a new table, and each step replaces the last, so that `a.b`
        // leaves only b on the stack.
        luaL_getsubtable(lua, -1, std::string(part).c_str());
        lua_remove(lua, -2);
    }
}

/// Pops the value on top into the table that the reference names.
void SetRawField(lua_State* lua, int table, const char* name) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, table);
    lua_pushstring(lua, name);
    // Turns (value, table, name) into (table, name, value). The store is raw to keep a class's own
    // `__newindex` out of it.
    lua_rotate(lua, -3, -1);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

/// Pushes a metatable that scripts can neither read nor replace.
void PushSealedMetatable(lua_State* lua) {
    lua_newtable(lua);
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
}

bool IsMetamethod(const Member& member) {
    return member.name.starts_with("__");
}

}  // namespace

Registry::Registry(lua_State* lua) : lua_(lua) {
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushliteral(lua, "v");
    // Weak values: being found through this table must not keep a box alive.
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    boxes_ = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void Registry::PushBoxes(lua_State* lua) const {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, boxes_);
}

void Registry::AddClass(const std::string& name, const std::type_info* type) {
    if (type && types_[type].name.empty())
        types_[type].name = name;
    if (classes_.contains(name))
        return;

    PushPath(lua_, name);
    PushSealedMetatable(lua_);
    lua_newtable(lua_);
    lua_pushvalue(lua_, -1);
    // The reference is taken before ServeClassMembers pops the hidden table into its closures, so
    // that members can still be added from here.
    const int hidden = luaL_ref(lua_, LUA_REGISTRYINDEX);
    ServeClassMembers(lua_, name);
    lua_setmetatable(lua_, -2);
    classes_.emplace(name, ClassTables{luaL_ref(lua_, LUA_REGISTRYINDEX), hidden});
}

bool Registry::HasClass(const std::type_info& type) const {
    const auto found = types_.find(&type);
    // AddMember also makes entries for types that have no script name.
    return found != types_.end() && !found->second.name.empty();
}

Member& Registry::AddMember(const std::string& className, const std::type_info* type, std::string_view name,
                            Member::Kind kind) {
    Member fresh{className, std::string(name), kind};
    if (className.empty())
        fresh.owner = types_[type].name.empty() ? ShortTypeName(*type) : types_[type].name;
    // Owner `Timers` gives `Timers` for the constructor, `Timers[]` for the indexer and
    // `Timers.Remove` for a member Remove.
    const std::string fullName = kind == Member::Kind::Constructor ? fresh.owner
                                 : kind == Member::Kind::Indexer   ? fresh.owner + fresh.name
                                                                   : fresh.owner + "." + fresh.name;

    // Object members are kept by type, since FillMetatable collects them along the bases; the
    // others are kept by full name. A known member of the same kind is returned as it is, so that
    // one name can gather several overloads.
    Member*& member = fresh.BelongsToObjects() ? types_[type].members[fresh.name] : statics_[fullName];
    if (member) {
        if (member->kind != kind)
            throw ArgumentError(fullName + " is bound both as a function and as a property");
        return *member;
    }

    fresh.function = fresh.setter = Function{fullName, fresh.BelongsToObjects() && !IsMetamethod(fresh)};
    fresh.setter.assigns = kind == Member::Kind::Property || kind == Member::Kind::StaticProperty;
    member = &members_.emplace_back(std::move(fresh));
    Publish(*member);
    if (member->BelongsToObjects()) {
        // Boxes that scripts already hold share these metatables, so refilling them shows the new
        // member at once.
        for (auto& layouts : layouts_) {
            for (auto& [dynamicType, layout] : layouts) {
                if (layout.Find(*type))
                    FillMetatable(lua_, layout);
            }
        }
    }
    return *member;
}

void Registry::Publish(const Member& member) {
    const auto found = classes_.find(member.owner);
    if (found == classes_.end())
        return;
    const ClassTables& tables = found->second;

    if (member.kind == Member::Kind::Constructor) {
        lua_rawgeti(lua_, LUA_REGISTRYINDEX, tables.hidden);
        PushMember(lua_, member);
        // The table's own address is the key under which Construct looks.
        lua_rawsetp(lua_, -2, lua_topointer(lua_, -2));
        lua_pop(lua_, 1);
    } else if (member.kind == Member::Kind::StaticProperty) {
        PushMember(lua_, member);
        SetRawField(lua_, tables.hidden, member.name.c_str());
    } else if (member.kind == Member::Kind::Static ||
               (member.kind == Member::Kind::Method && !IsMetamethod(member) &&
                !statics_.contains(member.function.name))) {
        // As with a class written in Lua, `Class.Method(object)` is `object:Method()`.
        PushMember(lua_, member);
        // A static function wins over a method of its name in either order: if it came first the
        // method is skipped, and if it comes later it overwrites the field.
        SetRawField(lua_, tables.table, member.name.c_str());
    }
}

void Registry::AddConstant(const std::string& className, const char* name) {
    SetRawField(lua_, classes_.at(className).hidden, name);
    constants_.push_back({className, name});
}

void Registry::AddField(const std::string& className, const char* name) {
    ClassTables& tables = classes_.at(className);
    if (!tables.listed) {
        lua_newtable(lua_);
        tables.listed = luaL_ref(lua_, LUA_REGISTRYINDEX);
        lua_rawgeti(lua_, LUA_REGISTRYINDEX, tables.table);
        lua_getmetatable(lua_, -1);
        lua_rawgeti(lua_, LUA_REGISTRYINDEX, tables.listed);
        ServeClassFields(lua_);
        lua_pop(lua_, 2);
    }
    // The listed copy is for `pairs`; AddConstant pops the original into the hidden table, which
    // serves lookups and refuses assignments.
    lua_pushvalue(lua_, -1);
    SetRawField(lua_, tables.listed, name);
    AddConstant(className, name);
}

const Layout& Registry::LayoutFor(lua_State* lua, const std::type_info& type, const void* sample,
                                  bool shared) {
    auto& layouts = layouts_[shared];
    if (const auto found = layouts.find(&type); found != layouts.end())
        return found->second;

    Layout layout{Layout::PartsOf(type, sample)};
    if (const Layout::Part* asset = layout.Find(typeid(Asset)))
        layout.asset = asset->offset;

    luaL_checkstack(lua, LUA_MINSTACK, nullptr);
    PushSealedMetatable(lua);
    lua_pushcfunction(lua, BoxToString);
    lua_setfield(lua, -2, "__tostring");
    // Lua notices `__gc` only if it is there when the metatable is set on a value, so it cannot be
    // added later.
    if (shared) {
        lua_pushcfunction(lua, CollectBox);
        lua_setfield(lua, -2, "__gc");
    }
    layout.metatable = luaL_ref(lua, LUA_REGISTRYINDEX);
    FillMetatable(lua, layout);
    return layouts.emplace(&type, std::move(layout)).first->second;
}

void Registry::FillMetatable(lua_State* lua, Layout& layout) {
    layout.name.clear();
    layout.members.clear();
    for (const Layout::Part& part : layout.parts) {
        if (const auto bound = types_.find(part.type); bound != types_.end()) {
            if (layout.name.empty())
                layout.name = bound->second.name;
            // Parts come derived class first and insert keeps what is already there, so a member
            // of the class hides one of the same name in a base.
            layout.members.insert(bound->second.members.begin(), bound->second.members.end());
        }
    }
    if (layout.name.empty())
        layout.name = ShortTypeName(*layout.parts.front().type);

    const Member* indexer = nullptr;
    lua_rawgeti(lua, LUA_REGISTRYINDEX, layout.metatable);
    lua_pushstring(lua, layout.name.c_str());
    lua_setfield(lua, -2, "__name");
    lua_createtable(lua, 0, 2 * static_cast<int>(layout.members.size()));  // Sparse, for short hash chains.
    for (const auto& [name, member] : layout.members) {
        if (member->kind == Member::Kind::Indexer) {
            indexer = member;
        } else {
            PushMember(lua, *member);
            // The stack is (metatable, members, member): -3 is the metatable, where Lua looks for
            // operators, and -2 the table for ordinary names.
            lua_setfield(lua, IsMetamethod(*member) ? -3 : -2, name.c_str());
        }
    }
    ServeObjectMembers(lua, indexer);
    lua_pop(lua, 1);
}

}  // namespace engine::lua
