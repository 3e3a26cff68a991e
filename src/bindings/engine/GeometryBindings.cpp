#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include "bindings/Bind.h"
#include "bindings/engine/EngineBindings.h"

namespace bindings {
namespace {

using namespace engine;

/// Boxes of other types are unequal, not an error.
template <class T>
bool Equal(lua::Argument a, lua::Argument b) {
    const T* left = static_cast<const T*>(lua::Peek(a.lua, a.index, typeid(T)));
    const T* right = static_cast<const T*>(lua::Peek(b.lua, b.index, typeid(T)));
    return left && right && *left == *right;
}

std::string Describe(std::initializer_list<float> numbers) {
    std::string text;
    for (const float number : numbers)
        text += fmt::format("{}{}", text.empty() ? "(" : ", ", number);
    return text + ")";
}

template <class V>
lua::Class<V> BindVector(lua::State& state, const char* name) {
    return lua::Class<V>(state, name)
        .StaticReadOnly("zero", [] { return V(0); })
        .StaticReadOnly("one", [] { return V(1); })
        .Static("Dot", [](V a, V b) { return glm::dot(a, b); })
        .Static("Distance", [](V a, V b) { return glm::distance(a, b); })
        .Static("Lerp", [](V a, V b, float t) { return glm::mix(a, b, glm::clamp(t, 0.0f, 1.0f)); })
        .Property("x", &V::x)
        .Property("y", &V::y)
        .ReadOnly("magnitude", [](V v) { return glm::length(v); })
        .ReadOnly("normalized", [](V v) { return glm::length(v) > 0 ? glm::normalize(v) : V(0); })
        .Method("__add", [](V a, V b) { return a + b; })
        .Method("__sub", [](V a, V b) { return a - b; })
        .Method("__mul", [](V v, float factor) { return v * factor; })
        .Method("__mul", [](float factor, V v) { return v * factor; })
        .Method("__div", [](V v, float divisor) { return v / divisor; })
        .Method("__unm", [](V v) { return -v; })
        .Method("__eq", &Equal<V>);
}

}  // namespace

// These are values: reading `transform.localPosition` gives a copy, and changing the copy moves nothing.
void BindGeometry(lua::State& state) {
    BindVector<Vec2>(state, "Engine.Vector2")
        .Constructor([](float x, float y) { return Vec2(x, y); })
        .Defaults(0, 0)
        .Method("__tostring", [](Vec2 v) {
            return Describe({v.x, v.y});
        });

    BindVector<Vec3>(state, "Engine.Vector3")
        .Constructor([](float x, float y, float z) { return Vec3(x, y, z); })
        .Defaults(0, 0, 0)
        .Property("z", &Vec3::z)
        .Method("__tostring", [](Vec3 v) {
            return Describe({v.x, v.y, v.z});
        });

    BindVector<Vec4>(state, "Engine.Vector4")
        .Constructor([](float x, float y, float z, float w) { return Vec4(x, y, z, w); })
        .Defaults(0, 0, 0, 0)
        .Property("z", &Vec4::z)
        .Property("w", &Vec4::w)
        .Method("__tostring", [](Vec4 v) {
            return Describe({v.x, v.y, v.z, v.w});
        });

    lua::Class<Quat>(state, "Engine.Quaternion")
        .Constructor([](float x, float y, float z, float w) { return Quat(w, x, y, z); })
        .StaticReadOnly("identity", [] { return Quat(1, 0, 0, 0); })
        .Static("Euler", [](float x, float y, float z) { return Quat(glm::radians(Vec3(x, y, z))); })
        .Property("x", &Quat::x)
        .Property("y", &Quat::y)
        .Property("z", &Quat::z)
        .Property("w", &Quat::w)
        .ReadOnly("eulerAngles", [](Quat q) { return glm::degrees(glm::eulerAngles(q)); })
        .Method("__mul", [](Quat a, Quat b) { return a * b; })
        .Method("__mul", [](Quat q, Vec3 v) { return q * v; })
        .Method("__eq", &Equal<Quat>)
        .Method("__tostring", [](Quat q) {
            return Describe({q.x, q.y, q.z, q.w});
        });

    lua::Class<Color>(state, "Engine.Color")
        .Constructor([](float r, float g, float b, float a) {
            return Color{r, g, b, a};
        })
        .Defaults(1)
        .StaticReadOnly("white", [] { return Color{}; })
        .StaticReadOnly("black",
                        [] {
                            return Color{0, 0, 0, 1};
                        })
        .StaticReadOnly("clear",
                        [] {
                            return Color{0, 0, 0, 0};
                        })
        .Property("r", &Color::r)
        .Property("g", &Color::g)
        .Property("b", &Color::b)
        .Property("a", &Color::a)
        .Method("__eq", &Equal<Color>)
        .Method("__tostring", [](Color c) {
            return Describe({c.r, c.g, c.b, c.a});
        });

    lua::Class<Rect>(state, "Engine.Rect")
        .Constructor([](float x, float y, float width, float height) {
            return Rect{x, y, width, height};
        })
        .Property("x", &Rect::x)
        .Property("y", &Rect::y)
        .Property("width", &Rect::width)
        .Property("height", &Rect::height)
        .ReadOnly("min", &Rect::Min)
        .ReadOnly("max", &Rect::Max)
        .ReadOnly("size", &Rect::Size)
        .ReadOnly("center", &Rect::Center)
        .Method("Contains", &Rect::Contains)
        .Method("__eq", &Equal<Rect>)
        .Method("__tostring", [](Rect r) {
            return Describe({r.x, r.y, r.width, r.height});
        });
}

}  // namespace bindings
