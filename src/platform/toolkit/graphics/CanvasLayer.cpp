#include "platform/toolkit/graphics/CanvasLayer.h"

#include <utility>

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "platform/scene/SceneObject.h"

namespace engine {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f);
    return {min.x, min.y, size.x, size.y};
}

/// Depth plays no part on the screen, so a canvas that is flat in z can be inverted all the same.
Mat4 ScreenToLocal(const RectTransform& transform) {
    Mat4 toScreen = transform.LocalToWorld();
    toScreen[2] = {0, 0, 1, 0};
    return glm::inverse(toScreen);
}

Mat4 Snapped(Mat4 toScreen) {
    toScreen[3] = glm::round(toScreen[3]);
    return toScreen;
}

}  // namespace

bool CanvasLayer::BuildIfStale() {
    if (!canvas_)
        return false;
    const RectTransform& top = canvas_->Transform();
    const Stamp now{top.TreeRevision(), top.PlacementRevision()};
    if (std::exchange(built_, now) == now)
        return false;

    Survey();
    list_.Clear();
    const float canvasScale = canvas_->ScaleFactor();
    for (const Entry& entry : entries_) {
        if (Graphic* graphic = entry.graphic.Get())
            Add(*graphic, scopes_[entry.scope], canvasScale);
    }
    return true;
}

void CanvasLayer::AppendGraphics(std::vector<ShownGraphic>& graphics) {
    Survey();
    for (const Entry& entry : entries_)
        graphics.push_back({entry.graphic, scopes_[entry.scope].canvas, scopes_[entry.scope].clip});
}

void CanvasLayer::Survey() {
    const RectTransform& top = canvas_->Transform();
    if (std::exchange(collectedStructure_, top.StructureRevision()) != top.StructureRevision()) {
        entries_.clear();
        scopes_.assign(1, Scope{.canvas = canvas_});
        Collect(top, 0);
    }
    for (Scope& scope : scopes_) {
        scope.screenToCanvas = ScreenToLocal(scope.canvas->Transform());
        scope.clip = scopes_[scope.outer].clip;
        if (scope.ownClip) {
            const Rect own = scope.ownClip->ScreenRect();
            scope.clip = scope.clip ? Intersection(*scope.clip, own) : own;
        }
    }
}

void CanvasLayer::Collect(const RectTransform& transform, std::size_t scope) {
    const SceneObject& object = transform.Owner();
    if (!object.IsActiveInHierarchy())
        return;
    const Ref<Canvas> nested = &transform != &canvas_->Transform() ? object.GetComponent<Canvas>() : nullptr;
    if (nested && (!nested->IsActiveAndEnabled() || nested->OverrideSorting()))
        return;
    Ref<RectClip> clip = object.GetComponent<RectClip>();
    if (clip && !clip->IsActiveAndEnabled())
        clip = nullptr;
    if (nested || clip) {
        scopes_.push_back(
            {.canvas = nested ? nested : scopes_[scope].canvas, .ownClip = clip, .outer = scope});
        scope = scopes_.size() - 1;
    }

    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsActiveAndEnabled())
            entries_.push_back({graphic, scope});
    }
    for (const RectTransform* child : transform.Children())
        Collect(*child, scope);
}

void CanvasLayer::Add(Graphic& graphic, const Scope& scope, float canvasScale) {
    const Mesh& mesh = graphic.MeshFor(canvasScale);
    const std::shared_ptr<Material>& material = graphic.material_;
    if (mesh.Indices().empty() || (graphic.meshIsTransparent_ && !material))
        return;

    // Only a material can tell one canvas from another. The common case touches no reference count.
    const DrawState* last = list_.State();
    if (material || !last || last->material || last->texture != graphic.builtTexture_ ||
        last->clip != scope.clip)
        list_.SetState(
            {graphic.builtTexture_, material, scope.clip, material ? scope.screenToCanvas : Mat4(1)});

    const int channels = material ? scope.canvas->ShaderChannels() : 0;
    const Mat4& toScreen = graphic.Transform().LocalToWorld();
    list_.Add(mesh, graphic.snapsToPixels_ ? Snapped(toScreen) : toScreen, channels & Canvas::kUv1,
              channels & Canvas::kUv2);
}

}  // namespace engine
