#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/toolkit/canvas/RectClip.h"
#include "platform/toolkit/graphics/Drawing.h"

namespace engine {

/// The draw list of one canvas that sorts by itself, with the nested canvases that do not. It walks the tree
/// only when that has changed shape, and builds the list only when anything in it has changed.
class CanvasLayer {
public:
    explicit CanvasLayer(Canvas& canvas) : canvas_(canvas) {}

    bool Shows(Canvas& canvas) const { return canvas_ == Ref<Canvas>(canvas); }
    const DrawList& List() const { return list_; }

    /// Returns whether it was stale.
    bool BuildIfStale();

    void AppendGraphics(std::vector<ShownGraphic>& graphics);

private:
    /// A stretch of the tree with one nearest canvas and one nearest clip.
    struct Scope {
        Ref<Canvas> canvas;
        Ref<RectClip> ownClip;
        std::size_t outer = 0;  ///< Always an earlier scope.
        std::optional<Rect> clip;
        Mat4 screenToCanvas{1};
    };

    struct Entry {
        Ref<Graphic> graphic;
        std::size_t scope = 0;
    };

    struct Stamp {
        std::uint64_t tree = 0;
        std::uint64_t placement = 0;

        bool operator==(const Stamp&) const = default;
    };

    /// Brings entries and scopes up to date.
    void Survey();
    void Collect(const RectTransform& transform, std::size_t scope);
    void Add(Graphic& graphic, const Scope& scope, float canvasScale);

    Ref<Canvas> canvas_;
    std::vector<Scope> scopes_;
    std::vector<Entry> entries_;
    std::uint64_t collectedStructure_ = 0;
    Stamp built_;
    DrawList list_;
};

}  // namespace engine
