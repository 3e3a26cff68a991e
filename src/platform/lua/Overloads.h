/*
 * Wraps functions, methods, lambdas, fields and variables in the uniform Overload. MakeOverload,
 * MakeGetter and MakeSetter work out the signature, and Erase stores the callable as bytes beside
 * a pointer to the Invoker for that signature. At a call, Invoke turns the bytes back into the
 * callable and reads one Lua argument per parameter. CallWith then makes the call and pushes the
 * results, or reports the argument that could not be read.
 */
#pragma once

#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/lua/Containers.h"
#include "platform/lua/Function.h"

// Turns C++ functions into overloads. Code is made per signature, not per function: the function itself is
// data.

namespace engine::lua {
namespace detail {

template <class A>
concept Mutable = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

// The result tests false when the argument could not be read, and is dereferenced otherwise. A
// parameter `T&` borrows the object, so that changes reach it; others are converted.
template <class A>
auto ReadArgument(lua_State* lua, int index) {
    using T = std::remove_cvref_t<A>;
    if constexpr (Mutable<A>) {
        static_assert(std::is_class_v<T> && !std::same_as<T, std::string>, "return out-arguments in a tuple");
        static_assert(!std::same_as<T, Bytes>, "take a span<uint8_t> to change an array in place");
        return Borrow<T>(lua, index);
    } else {
        return Converter<T>::Read(lua, index);
    }
}

// Also false for a Converter that does not declare the constant, which makes its parameter
// required.
template <class T>
concept Omissible = Converter<T>::kMayBeLeftOut;

// The empty last entry keeps the array from having no elements when a function takes no
// parameters.
template <class... A>
inline constexpr Parameter kParameters[] = {
    {&Converter<std::remove_cvref_t<A>>::Expected, Omissible<std::remove_cvref_t<A>>}..., {}};

template <class T>
inline constexpr bool kIsTuple = false;
template <class... T>
inline constexpr bool kIsTuple<std::tuple<T...>> = true;
template <class First, class Second>
inline constexpr bool kIsTuple<std::pair<First, Second>> = true;

template <class R>
int PushResults(lua_State* lua, R&& result) {
    if constexpr (kIsTuple<std::remove_cvref_t<R>>) {
        std::apply([lua](auto&&... each) { (Push(lua, std::forward<decltype(each)>(each)), ...); },
                   std::forward<R>(result));
        return std::tuple_size_v<std::remove_cvref_t<R>>;
    } else {
        Converter<std::decay_t<R>>::Push(lua, static_cast<R&&>(result));
        return 1;
    }
}

template <class R, class F, class First, class... Others>
R CallOn(F function, First&& object, Others&&... others) {
    return (object.*function)(static_cast<Others&&>(others)...);
}

template <class F, class R, class... Read>
int CallWith(lua_State* lua, const F& function, Read&&... read) {
    int position = 0;
    // `position` stops at the first argument that failed: if the second of three cannot be read,
    // the result is -2 and nothing is called. Without arguments the fold is true.
    if (!((++position, static_cast<bool>(read)) && ...)) [[unlikely]]
        return -position;

    // The explicit R keeps a returned reference a reference; a deduced `auto` would copy the
    // object.
    const auto call = [&]() -> R {
        if constexpr (std::is_member_function_pointer_v<F>)
            return CallOn<R>(function, *static_cast<Read&&>(read)...);
        else
            return function(*static_cast<Read&&>(read)...);
    };
    if constexpr (std::is_void_v<R>) {
        call();
        return 0;
    } else {
        return PushResults(lua, call());
    }
}

template <class F, class R, class Positions, class... A>
struct Invoker;

template <class F, class R, int... kPositions, class... A>
struct Invoker<F, R, std::integer_sequence<int, kPositions...>, A...> {
    static int Invoke(lua_State* lua, const void* callable) {
        // Lua counts stack slots from 1. C++ leaves the order of these reads open, so none may
        // rely on another.
        return CallWith<F, R>(lua, *static_cast<const F*>(callable), ReadArgument<A>(lua, kPositions + 1)...);
    }
};

template <class R, class... A, class F>
Overload Erase(F function) {
    static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= sizeof(Overload::callable),
                  "a lambda may capture up to four references or pointers");
    constexpr int kCount = sizeof...(A);
    Overload overload{&Invoker<F, R, std::make_integer_sequence<int, kCount>, A...>::Invoke,
                      kParameters<A...>, kCount};
    // The callable lives inside the Overload, which is why it must be trivially copyable: its
    // bytes can be copied along and need no destructor.
    new (overload.callable) F(function);
    return overload;
}

template <class F, class R, class... A>
Overload EraseFunctor(F functor, R (F::*)(A...) const) {
    // A lambda without captures becomes a function pointer, so that all of one signature share one
    // Invoker; a capturing one keeps its own type.
    if constexpr (std::is_convertible_v<F, R (*)(A...)>)
        return Erase<R, A...>(static_cast<R (*)(A...)>(functor));
    else
        return Erase<R, A...>(functor);
}

}  // namespace detail

template <class R, class... A>
Overload MakeOverload(R (*function)(A...)) {
    return detail::Erase<R, A...>(function);
}

template <class R, class C, class... A>
Overload MakeOverload(R (C::*method)(A...)) {
    return detail::Erase<R, C&, A...>(method);
}

template <class R, class C, class... A>
Overload MakeOverload(R (C::*method)(A...) const) {
    return detail::Erase<R, const C&, A...>(method);
}

template <class F, class = decltype(&F::operator())>
Overload MakeOverload(F functor) {
    return detail::EraseFunctor(functor, &F::operator());
}

// Without this, `T C::*` would also match a pointer to a method, with T as the function type.
template <class T>
concept Data = !std::is_function_v<T>;

/// Reads through a function, a field or a variable.
template <class F>
Overload MakeGetter(F function) {
    return MakeOverload(function);
}

template <Data T, class C>
Overload MakeGetter(T C::*field) {
    return MakeOverload([field](const C& object) -> const T& { return object.*field; });
}

template <Data T>
Overload MakeGetter(T* variable) {
    // Only the address is kept, so the variable has to outlive the binding.
    return MakeOverload([variable]() -> const T& { return *variable; });
}

/// Writes through a function, a field or a variable.
template <class F>
Overload MakeSetter(F function) {
    return MakeOverload(function);
}

template <Data T, class C>
Overload MakeSetter(T C::*field) {
    return MakeOverload([field](C& object, T value) { object.*field = std::move(value); });
}

template <Data T>
Overload MakeSetter(T* variable) {
    return MakeOverload([variable](T value) { *variable = std::move(value); });
}

// A is fixed by the caller while R and C are deduced, so only an overload with exactly these
// parameters matches.
template <class... A>
struct Picker {
    template <class R>
    constexpr auto operator()(R (*function)(A...)) const {
        return function;
    }

    template <class R, class C>
    constexpr auto operator()(R (C::*method)(A...)) const {
        return method;
    }

    template <class R, class C>
    constexpr auto operator()(R (C::*method)(A...) const) const {
        return method;
    }
};

/// Chooses one of several C++ overloads by its parameters: `Pick<int, bool>(&Timers::Remove)`.
template <class... A>
inline constexpr Picker<A...> Pick;

}  // namespace engine::lua
