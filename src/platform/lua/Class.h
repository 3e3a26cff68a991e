#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/lua/Member.h"
#include "platform/lua/Overloads.h"
#include "platform/lua/State.h"
#include "platform/lua/Value.h"

namespace engine::lua {

/// The part of Class that does not depend on the type.
class ClassBuilder {
protected:
    ClassBuilder(State& state, std::string name, const std::type_info* type);

    void AddFunction(const char* name, Member::Kind kind, const Overload& overload);
    void AddSetter(const char* name, Member::Kind kind, const Overload& overload);

    // These pop their values.
    void SetDefaults(int count);
    void AddConstant(const char* name);
    void AddField(const char* name);

    lua_State* lua_;

private:
    Registry& registry_;
    std::string name_;
    const std::type_info* type_;
    Function* latest_ = nullptr;
};

/// Binds the members of a class, one call each. Bind.h shows how.
template <class T>
class Class : ClassBuilder {
    using Kind = Member::Kind;

public:
    Class(State& state, std::string name) : ClassBuilder(state, std::move(name), &typeid(T)) {}

    /// For instance members that extend a class which another entry names.
    explicit Class(State& state) : Class(state, {}) {}

    template <class... A>
    Class& Constructor() {
        return Constructor([](A... arguments) { return std::make_shared<T>(std::forward<A>(arguments)...); });
    }

    template <class F>
    Class& Constructor(F factory) {
        AddFunction("new", Kind::Constructor, MakeOverload(factory));
        return *this;
    }

    template <class F>
    Class& Method(const char* name, F function) {
        AddFunction(name, Kind::Method, MakeOverload(function));
        return *this;
    }

    template <class F>
    Class& Static(const char* name, F function) {
        AddFunction(name, Kind::Static, MakeOverload(function));
        return *this;
    }

    /// What the last parameters of the function that was just bound are when a script leaves them out.
    template <class... V>
    Class& Defaults(V... values) {
        (Push(lua_, values), ...);
        SetDefaults(sizeof...(V));
        return *this;
    }

    template <class Get>
    Class& ReadOnly(const char* name, Get get) {
        AddFunction(name, Kind::Property, MakeGetter(get));
        return *this;
    }

    template <class Set>
    Class& WriteOnly(const char* name, Set set) {
        AddSetter(name, Kind::Property, MakeSetter(set));
        return *this;
    }

    template <class Get, class Set>
    Class& Property(const char* name, Get get, Set set) {
        return ReadOnly(name, get).WriteOnly(name, set);
    }

    template <Data Field, class C>
    Class& Property(const char* name, Field C::*field) {
        return Property(name, field, field);
    }

    template <class Get>
    Class& StaticReadOnly(const char* name, Get get) {
        AddFunction(name, Kind::StaticProperty, MakeGetter(get));
        return *this;
    }

    template <class Set>
    Class& StaticWriteOnly(const char* name, Set set) {
        AddSetter(name, Kind::StaticProperty, MakeSetter(set));
        return *this;
    }

    template <class Get, class Set>
    Class& StaticProperty(const char* name, Get get, Set set) {
        return StaticReadOnly(name, get).StaticWriteOnly(name, set);
    }

    template <Data Variable>
    Class& StaticProperty(const char* name, Variable* variable) {
        return StaticProperty(name, variable, variable);
    }

    /// `object[number]`. The functions take the object, the number and, to write, the value.
    template <class Get, class Set>
    Class& Indexer(Get get, Set set) {
        AddFunction("[]", Kind::Indexer, MakeOverload(get));
        AddSetter("[]", Kind::Indexer, MakeOverload(set));
        return *this;
    }

    /// For numbers and texts. An object would be one that all scripts share: use StaticReadOnly.
    template <class V>
    Class& Constant(const char* name, V value) {
        Push(lua_, value);
        AddConstant(name);
        return *this;
    }
};

/// A table of static members that stands for no class.
using Namespace = Class<void>;

/// A table of named integers.
template <Enumeration E>
class Enum : ClassBuilder {
public:
    Enum(State& state, std::string name, std::initializer_list<std::pair<const char*, E>> values)
        : ClassBuilder(state, std::move(name), nullptr) {
        for (const auto& [valueName, value] : values) {
            Push(lua_, value);
            AddField(valueName);
        }
    }
};

}  // namespace engine::lua
