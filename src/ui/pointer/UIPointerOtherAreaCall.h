#pragma once

#include <utility>

#include "platform/base/Callback.h"
#include "platform/scene/RectTransform.h"

/// Reports a touch that begins outside its object's rectangle, whatever that touch lands on. A finger that
/// joins another one does not count.
class UIPointerOtherAreaCall : public engine::Component {
public:
    void Init(engine::Action onOutside) { callback = std::move(onOutside); }

    /// Runs the callback if the point lies outside.
    void OnPointer(engine::Vec2 screenPoint);

private:
    void Awake() override { rectTransform = Transform(); }
    void Update() override;

    engine::Action callback;
    engine::Ref<engine::RectTransform> rectTransform;
};
