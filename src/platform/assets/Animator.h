#pragma once

#include <memory>

#include "platform/assets/AnimatorController.h"
#include "platform/scene/Component.h"

namespace engine {

/// Tells which animation clips an object has. It plays nothing.
class Animator final : public Component {
public:
    /// May be null.
    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
    void SetController(std::shared_ptr<AnimatorController> controller) {
        controller_ = std::move(controller);
    }

    void DeclareFields(Fields& fields) override;

private:
    std::shared_ptr<AnimatorController> controller_;
};

}  // namespace engine
