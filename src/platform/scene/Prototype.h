#pragma once

#include <memory>
#include <utility>

#include "platform/base/Asset.h"
#include "platform/scene/SceneObject.h"

namespace engine {

/// Something to make copies of: an object of the scene, or the dormant tree of a template, which it then
/// keeps loaded. Like a Ref, it is false once the object is gone and throws when used then.
class Prototype {
public:
    Prototype() = default;
    Prototype(Ref<SceneObject> object, std::shared_ptr<Asset> owner = nullptr)
        : object_(object), owner_(std::move(owner)) {}

    Ref<SceneObject> Root() const { return object_; }

    /// The template, if it is one.
    const std::shared_ptr<Asset>& Owner() const { return owner_; }

    explicit operator bool() const { return static_cast<bool>(object_); }
    SceneObject* operator->() const { return &*object_; }

private:
    Ref<SceneObject> object_;
    std::shared_ptr<Asset> owner_;
};

/// Copies the object and all below it: names, active flags and declared fields, with references that point
/// inside the tree re-pointed to the copies. The copy goes below `parent` with its local values, or to the
/// top of the scene, and wakes inside the call if it is active there.
Ref<SceneObject> Instantiate(const Prototype& original, Ref<RectTransform> parent = nullptr);

}  // namespace engine
