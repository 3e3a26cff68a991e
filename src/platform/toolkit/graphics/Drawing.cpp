#include "platform/toolkit/graphics/Drawing.h"

#include <algorithm>
#include <memory>

#include "platform/base/NeverDestroyed.h"
#include "platform/scene/FrameLoop.h"
#include "platform/toolkit/graphics/CanvasLayer.h"

namespace engine {
namespace {

/// Building one mesh can outdate another, as when a font's texture is laid out anew. What is still stale
/// after this many rounds waits for the next frame.
constexpr int kMaxRounds = 3;

struct Layers {
    Layers() {
        FrameLoop::AddSystem(FrameLoop::Phase::Draw, [this] { Build(); });
        FrameLoop::AddSystem(FrameLoop::Phase::Shutdown, [this] { all.clear(); });
    }

    /// Gives every canvas that sorts by itself a layer, in order, and keeps the layers that there are.
    void Sort() {
        const std::vector<Canvas*> canvases = Canvas::Sorted();
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            auto layer = std::find_if(all.begin() + i, all.end(),
                                      [&](const auto& old) { return old->Shows(*canvases[i]); });
            if (layer == all.end())
                layer = all.insert(layer, std::make_unique<CanvasLayer>(*canvases[i]));
            std::swap(all[i], *layer);
        }
        all.resize(canvases.size());
    }

    void Build() {
        Sort();
        bool built = true;
        for (int round = 0; built && round < kMaxRounds; ++round) {
            built = false;
            for (const auto& layer : all)
                built |= layer->BuildIfStale();
        }
    }

    std::vector<std::unique_ptr<CanvasLayer>> all;
};

}  // namespace

std::vector<const DrawList*> Drawing::Lists() {
    std::vector<const DrawList*> lists;
    for (const auto& layer : NeverDestroyed<Layers>().all)
        lists.push_back(&layer->List());
    return lists;
}

std::vector<ShownGraphic> Drawing::ShownGraphics() {
    Layers& layers = NeverDestroyed<Layers>();
    layers.Sort();
    std::vector<ShownGraphic> graphics;
    for (const auto& layer : layers.all)
        layer->AppendGraphics(graphics);
    return graphics;
}

void Drawing::JoinFrameLoop() {
    NeverDestroyed<Layers>();
}

}  // namespace engine
