#include "support/pixels/Stage.h"

#include "platform/scene/Screen.h"

namespace test {

using namespace engine;

Canvas& MakeCanvas(int width, int height) {
    Screen::SetSize(width, height);
    return *World::Create("Canvas")->AddComponent<Canvas>();
}

SceneObject& AddChild(const Component& parent, Rect rect, std::string name) {
    SceneObject& child = *World::Create(std::move(name), parent.Transform());
    RectTransform& transform = child.Transform();
    transform.SetAnchorMin(Vec2(0));
    transform.SetAnchorMax(Vec2(0));
    transform.SetSizeDelta(rect.Size());
    transform.SetAnchoredPosition(rect.Center());
    return child;
}

Image& AddImage(const Component& parent, Rect rect, Color color) {
    Image& image = *AddChild(parent, rect, "Image").AddComponent<Image>();
    image.SetColor(color);
    return image;
}

Text& AddText(const Component& parent, Rect rect, std::string text, int fontSize) {
    Text& label = *AddChild(parent, rect, "Text").AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFormat({.fontSize = fontSize});
    return label;
}

}  // namespace test
