#pragma once

#include <boost/describe/enumerators.hpp>

#include "bindings/Bind.h"

namespace bindings {

/// Binds an enumeration that lists its own values with Boost.Describe.
template <class E>
void BindDescribedEnum(lua::State& state, const char* name) {
    [&]<template <class...> class List, class... Value>(List<Value...>) {
        lua::Enum<E>(state, name, {{Value::name, Value::value}...});
    }(boost::describe::describe_enumerators<E>());
}

}  // namespace bindings
