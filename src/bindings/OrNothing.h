#pragma once

#include <optional>
#include <string>
#include <utility>

#include "bindings/Bind.h"

namespace bindings {

/// A parameter for which nil and a destroyed object are no error: both arrive as T{}.
template <class T>
struct OrNothing {
    operator const T&() const { return value; }

    T value{};
};

}  // namespace bindings

template <class T>
struct engine::lua::Converter<bindings::OrNothing<T>> {
    static std::string Expected() { return Converter<T>::Expected(); }

    static std::optional<bindings::OrNothing<T>> Read(lua_State* lua, int index) {
        if (lua_isnil(lua, index) || IsDestroyed(lua, index))
            return bindings::OrNothing<T>{};
        auto value = Converter<T>::Read(lua, index);
        return value ? std::optional(bindings::OrNothing<T>{*std::move(value)}) : std::nullopt;
    }
};
