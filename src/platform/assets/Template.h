#pragma once

#include <memory>
#include <string>

#include "platform/base/Asset.h"
#include "platform/scene/Prototype.h"

namespace engine {

/// A tree of objects to make copies of. It owns the dormant tree, which goes when it is destroyed or dropped.
class Template final : public Asset {
public:
    Template(std::string name, Ref<SceneObject> dormantRoot) : Asset(std::move(name)), root_(dormantRoot) {}
    ~Template() override;

    Ref<SceneObject> Root() const { return root_; }

private:
    void OnDestroyed() override;

    Ref<SceneObject> root_;
};

/// What Instantiate takes. It keeps the template loaded, and is false for a null or destroyed one.
Prototype PrototypeOf(std::shared_ptr<Template> asset);

}  // namespace engine
