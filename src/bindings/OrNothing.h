#pragma once

// nil is an error for a text parameter, unless its binding says otherwise in one of two ways. Where the host
// tells no text from an empty one, it takes a std::optional. Where it does not, the parameter is an
// OrNothing: NilAsEmpty makes it so for all the texts of a function.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "bindings/Bind.h"

namespace bindings {

template <class T>
concept TextType = lua::OneOf<std::remove_cvref_t<T>, std::string, std::string_view>;

/// A parameter for which nil is no error, nor a destroyed object in place of an object: both arrive as T{}.
template <class T>
struct OrNothing {
    operator const T&() const { return value; }

    T value{};
};

/// Leaves a parameter that is no text as it is.
template <class T>
using TextOrNothing = std::conditional_t<TextType<T>, OrNothing<std::remove_cvref_t<T>>, T>;

template <class R, class... A>
auto NilAsEmpty(R (*function)(A...)) {
    return [function](TextOrNothing<A>... arguments) { return function(arguments...); };
}

template <class R, class C, class... A>
auto NilAsEmpty(R (C::*method)(A...)) {
    return [method](C& object, TextOrNothing<A>... arguments) { return (object.*method)(arguments...); };
}

template <class R, class C, class... A>
auto NilAsEmpty(R (C::*method)(A...) const) {
    return
        [method](const C& object, TextOrNothing<A>... arguments) { return (object.*method)(arguments...); };
}

}  // namespace bindings

template <class T>
struct engine::lua::Converter<bindings::OrNothing<T>> {
    static constexpr bool kIsText = bindings::TextType<T>;

    static std::string Expected() { return Converter<T>::Expected() + (kIsText ? " or nil" : ""); }

    static std::optional<bindings::OrNothing<T>> Read(lua_State* lua, int index) {
        if (lua_isnil(lua, index) || (!kIsText && IsDestroyed(lua, index)))
            return bindings::OrNothing<T>{};
        auto value = Converter<T>::Read(lua, index);
        return value ? std::optional(bindings::OrNothing<T>{*std::move(value)}) : std::nullopt;
    }
};
