/*
 * Sets the local scale to 1.2 on press and to 1 on release, so the object's resting scale is taken
 * to be 1.
 */
#pragma once

#include "platform/toolkit/events/Handlers.h"

/// Enlarges its object while it is pressed.
class ButtonOnClick : public engine::Component, public engine::PressHandler {
public:
    void OnPointerDown(const engine::PointerEventData&) override {
        Transform().SetLocalScale(engine::Vec3(1.2f));
    }
    void OnPointerUp(const engine::PointerEventData&) override { Transform().SetLocalScale(engine::Vec3(1)); }
};
