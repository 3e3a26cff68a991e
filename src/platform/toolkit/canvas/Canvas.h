#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

/// Makes the graphics on and below its object appear on the screen, in hierarchy order. Disabling it hides
/// them all.
///
/// A root canvas, one with no canvas above it, owns its transform: it keeps it spread over the screen, so
/// that world coordinates are screen pixels from the bottom left. A nested canvas draws in its place in the
/// hierarchy unless it overrides sorting.
class Canvas final : public Component {
public:
    /// Flags for the texture-coordinate sets, beyond the first, that the canvas passes to shaders.
    static constexpr int kUv1 = 1;
    static constexpr int kUv2 = 2;

    /// The canvases that are showing and sort by themselves, back to front. Of two with the same sorting
    /// order the one that woke first is at the back.
    static std::vector<Canvas*> Sorted();

    /// Higher is further in front. It counts for a root canvas and for one that overrides sorting.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// Takes a nested canvas out of the drawing order and the clipping of what lies above it.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrideSorting);

    int ShaderChannels() const { return shaderChannels_; }
    void SetShaderChannels(int flags);

    bool IsRoot() const { return !Parent(); }

    /// Screen pixels per unit of the root canvas, as its CanvasScaler says; 1 without one.
    float ScaleFactor() const;

    /// Spreads a root canvas over the screen now, rather than later in the frame.
    void FitToScreen();

    void DeclareFields(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The nearest canvas above, enabled or not.
    Ref<Canvas> Parent() const;
    bool IsShowing() const;

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    int shaderChannels_ = 0;
    std::uint64_t wakeOrder_ = 0;

    /// The answer of Parent, and the state of the tree in which it was found.
    mutable Ref<Canvas> parent_;
    mutable ObjectId treeRoot_;
    mutable std::uint64_t treeStructure_ = 0;
};

}  // namespace engine
