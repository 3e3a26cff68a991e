/*
 * Registers the canvas and graphic classes with a Lua state, under names that begin with
 * "Engine.". BindGraphics is the way in: it runs the file-local BindCanvases and then adds the
 * graphics. Canvas and graphic properties go through getter and setter methods, so a script's
 * assignment runs engine code, while the scaler's settings are bound straight to its data members.
 */
#include "bindings/Bind.h"
#include "bindings/engine/EngineBindings.h"
#include "platform/toolkit/canvas/CanvasScaler.h"
#include "platform/toolkit/canvas/RectClip.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "platform/toolkit/graphics/Image.h"
#include "platform/toolkit/graphics/RawImage.h"

namespace bindings {
namespace {

using namespace engine;

void BindCanvases(lua::State& state) {
    lua::Class<Canvas>(state, "Engine.Canvas")
        .Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting)
        .Property("shaderChannels", &Canvas::ShaderChannels, &Canvas::SetShaderChannels)
        .ReadOnly("scaleFactor", &Canvas::ScaleFactor)
        .ReadOnly("isRoot", &Canvas::IsRoot);

    lua::Class<CanvasScaler>(state, "Engine.CanvasScaler")
        .Property("scaleMode", &CanvasScaler::scaleMode)
        .Property("scaleFactor", &CanvasScaler::scaleFactor)
        .Property("referenceResolution", &CanvasScaler::referenceResolution)
        .Property("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);

    using ScaleMode = CanvasScaler::ScaleMode;
    // A mode has a name in scripts by being listed here, so a new enumerator needs a line of its
    // own.
    lua::Enum<ScaleMode>(state, "Engine.ScaleMode",
                         {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                          {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});

    using MatchMode = CanvasScaler::ScreenMatchMode;
    lua::Enum<MatchMode>(
        state, "Engine.ScreenMatchMode",
        {{"MatchWidthOrHeight", MatchMode::MatchWidthOrHeight}, {"Expand", MatchMode::Expand}});

    // The registration counts even without members: AddComponent refuses scripts a component type
    // whose class the registry does not hold.
    lua::Class<RectClip>(state, "Engine.RectClip");

    // Without members: scripts add one to a canvas so that its graphics catch touches.
    lua::Class<GraphicRaycaster>(state, "Engine.GraphicRaycaster");
}

}  // namespace

void BindGraphics(lua::State& state) {
    BindCanvases(state);

    // A script can read a graphic's canvas but not assign it, as the property has no setter.
    lua::Class<Graphic>(state, "Engine.Graphic")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget)
        .ReadOnly("canvas", &Graphic::GetCanvas);

    lua::Class<Image>(state, "Engine.Image").Property("sprite", &Image::GetSprite, &Image::SetSprite);

    lua::Class<RawImage>(state, "Engine.RawImage")
        .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture);
}

}  // namespace bindings
