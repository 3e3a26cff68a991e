#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/lua/Layout.h"
#include "platform/lua/Member.h"

namespace engine::lua {

/// Everything that is bound in one Lua state. Bindings fill it through Class (Class.h).
class Registry {
public:
    struct Constant {
        std::string owner;
        std::string name;
    };

    explicit Registry(lua_State* lua);

    /// Makes the tables of a dotted name that are missing. `type` is null for a namespace.
    void AddClass(const std::string& name, const std::type_info* type);

    /// The member of that name and kind, made if it is new. An empty `className` stands for the type's name.
    Member& AddMember(const std::string& className, const std::type_info* type, std::string_view name,
                      Member::Kind kind);

    /// Pops the value on top of the stack into the class, for good: hidden, or as a field that `pairs` finds.
    void AddConstant(const std::string& className, const char* name);
    void AddField(const std::string& className, const char* name);

    /// Whether the class itself, not only a base of it, is bound under a script name.
    bool HasClass(const std::type_info& type) const;

    /// In the order of registration.
    const std::deque<Member>& Members() const { return members_; }

    /// The same for what AddConstant and AddField have added.
    const std::vector<Constant>& Constants() const { return constants_; }

    /// `shared` says that the boxes of this layout own their objects, and so have to be finalised.
    const Layout& LayoutFor(lua_State* lua, const std::type_info& type, const void* sample, bool shared);

    /// Pushes the weak table that finds the box of an object.
    void PushBoxes(lua_State* lua) const;

private:
    /// References in the Lua registry.
    struct ClassTables {
        int table;
        int hidden;      // What the table's metamethods serve: properties, constants and the constructor.
        int listed = 0;  // The fields that `pairs` finds beside the table's own; 0 until there are some.
    };

    struct BoundType {
        std::string name;
        std::map<std::string, Member*, std::less<>> members;
    };

    void Publish(const Member& member);
    void FillMetatable(lua_State* lua, Layout& layout);

    lua_State* lua_;
    int boxes_;
    std::deque<Member> members_;
    std::vector<Constant> constants_;
    std::map<std::string, ClassTables, std::less<>> classes_;
    std::map<std::string, Member*> statics_;
    std::unordered_map<const std::type_info*, BoundType> types_;
    std::unordered_map<const std::type_info*, Layout> layouts_[2];  // By `shared`.
};

}  // namespace engine::lua
