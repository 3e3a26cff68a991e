#pragma once

#include "platform/toolkit/controls/ScrollView.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "support/pixels/Stage.h"

namespace test {

/// A touchable scroll view named "List" in the lower left corner of a new canvas of 1000 by 1000. Its
/// "Viewport" fills it; that and "Viewport/Content" hang from their upper left corners.
inline engine::ScrollView& MakeScrollView(engine::Vec2 size, engine::Vec2 contentSize) {
    using namespace engine;
    const auto hang = [](RectTransform& parent, const char* name, Vec2 size) -> RectTransform& {
        RectTransform& child = World::Create(name, parent)->Transform();
        child.SetAnchorMin({0, 1});
        child.SetAnchorMax({0, 1});
        child.SetPivot({0, 1});
        child.SetSizeDelta(size);
        return child;
    };
    Canvas& canvas = MakeCanvas(1000, 1000);
    canvas.Owner().AddComponent<GraphicRaycaster>();
    SceneObject& object = AddImage(canvas, {0, 0, size.x, size.y}).Owner();
    object.SetName("List");
    ScrollView& view = *object.AddComponent<ScrollView>();
    view.viewport = hang(object.Transform(), "Viewport", size);
    view.content = hang(*view.viewport, "Content", contentSize);
    return view;
}

}  // namespace test
