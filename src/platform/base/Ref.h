#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "platform/base/Object.h"

namespace engine {

/// Throws the NullReferenceError for using an object of that type which is missing, or else destroyed.
[[noreturn]] void ThrowNullReference(const std::type_info& type, bool missing);

/// A checked handle to a scene object or a component. It owns nothing and is trivially copyable. It is false
/// when it refers to nothing or its object has been destroyed, and using it then throws NullReferenceError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* object) : object_(object), id_(object ? object->Id() : ObjectId{}) {}

    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}

    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : object_(other.Get()), id_(other.Id()) {}

    /// The object, or null. The pointer is good until the end of the frame.
    T* Get() const { return Object::Exists(id_) ? object_ : nullptr; }

    T& operator*() const {
        if (!Object::Exists(id_)) [[unlikely]]
            ThrowNullReference(typeid(T), IsMissing());
        return *object_;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return Object::Exists(id_); }

    /// Whether it refers to nothing at all. A handle to a destroyed object is false, but not missing.
    bool IsMissing() const { return id_ == ObjectId{}; }

    ObjectId Id() const { return id_; }

    /// The same object as a U, or nothing when it is no U or is destroyed.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Identity, which outlasts the object.
    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

    /// Would be false for a destroyed object; test the handle itself, or IsMissing.
    friend bool operator==(const Ref&, std::nullptr_t) = delete;

private:
    T* object_ = nullptr;
    ObjectId id_;
};

}  // namespace engine
