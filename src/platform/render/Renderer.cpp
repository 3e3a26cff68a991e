/*
 * Turns the batches of each list into one indexed draw call apiece, setting program, texture and
 * clip anew for each. Dead shaders and textures leave the caches before drawing starts.
 */
#include "platform/render/Renderer.h"

#include <cmath>

namespace engine {
namespace {

/// The nearest pixel edge that the screen has. NaN gives 0.
glm::ivec2 ToPixelEdge(Vec2 point, glm::ivec2 size) {
    // The comparison sends NaN and negatives to 0, and fmin caps infinity before lround. With a
    // limit of 100, 2.5 gives 3 and 250 gives 100.
    const auto nearest = [](float value, int limit) {
        return value > 0 ? static_cast<int>(std::lround(std::fmin(value, static_cast<float>(limit)))) : 0;
    };
    return {nearest(point.x, size.x), nearest(point.y, size.y)};
}

void SetClip(const std::optional<Rect>& clip, glm::ivec2 size) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const glm::ivec2 min = ToPixelEdge(clip->Min(), size);
    // Both edges are rounded, not the width, so clips that share an edge meet without a gap. A
    // reversed clip becomes empty, as glScissor rejects negative sizes.
    const glm::ivec2 extent = glm::max(ToPixelEdge(clip->Max(), size) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, extent.x, extent.y);
}

}  // namespace

int Renderer::Draw(std::span<const DrawList* const> lists, glm::ivec2 size) {
    programs_.ForgetDeadShaders();
    textures_.ForgetDeadTextures();
    buffers_.resize(lists.size());

    glViewport(0, 0, size.x, size.y);
    // glClear obeys the scissor test, so a clip left from the last batch would keep part of the
    // old frame.
    SetClip(std::nullopt, size);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    int drawCalls = 0;
    for (std::size_t index = 0; index < lists.size(); ++index) {
        buffers_[index].Bind(*lists[index]);
        for (const DrawList::Batch& batch : lists[index]->Batches()) {
            DrawBatch(batch, size);
            ++drawCalls;
        }
    }
    return drawCalls;
}

void Renderer::DrawBatch(const DrawList::Batch& batch, glm::ivec2 size) {
    const DrawState& state = batch.state;
    const Material* material = IsAlive(state.material) ? state.material.get() : nullptr;
    programs_.Get(material ? material->GetShader() : nullptr).Use(size, state.screenToCanvas, material);
    textures_.Bind(state.texture);
    SetClip(state.clip, size);
    // With an index buffer bound, the pointer is a byte offset: firstIndex 6 gives 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine
