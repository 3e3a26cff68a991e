#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/base/Ref.h"

namespace engine {

/// The base of everything that is loaded from content: pictures, sounds, templates. Assets are shared through
/// shared_ptr. Unloading a bundle can destroy one while it is still held: it then counts as null (IsAlive).
class Asset {
public:
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& Name() const { return name_; }
    bool IsDestroyed() const { return destroyed_; }

    /// May be repeated.
    void MarkDestroyed() {
        if (!std::exchange(destroyed_, true))
            OnDestroyed();
    }

protected:
    explicit Asset(std::string name) : name_(std::move(name)) {}

private:
    /// The moment to let go of whatever is large.
    virtual void OnDestroyed() {}

    std::string name_;
    bool destroyed_ = false;
};

template <std::derived_from<Asset> T>
bool IsAlive(const std::shared_ptr<T>& asset) {
    return asset && !asset->IsDestroyed();
}

/// The object behind a shared pointer. Throws NullReferenceError for null and for a destroyed asset.
template <class T>
T& Require(const std::shared_ptr<T>& object) {
    if (!object)
        ThrowNullReference(typeid(T), true);
    if constexpr (std::derived_from<T, Asset>) {
        if (object->IsDestroyed())
            ThrowNullReference(typeid(T), false);
    }
    return *object;
}

}  // namespace engine
