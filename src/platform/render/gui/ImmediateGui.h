#pragma once

#include <memory>
#include <string_view>

#include "platform/assets/Texture.h"
#include "platform/render/gui/GuiComponent.h"
#include "platform/toolkit/graphics/DrawList.h"

namespace engine {

/// Runs the GuiComponents in the Gui phase. Dear ImGui lives only while there are any, reads Input and draws
/// into a DrawList, so it works the same with and without a window.
class ImmediateGui {
public:
    /// What the latest frame drew, or null.
    static const DrawList* List();

    /// Screen pixels for each pixel of a desktop's GUI: 1, or more on a dense screen.
    static float Scale();

    // For OnGui only.

    /// From the next frame on, the font has the characters of this text, which it otherwise has only for
    /// ASCII.
    static void RequestCharacters(std::string_view text);

    /// The ImTextureID of a texture, good for this frame. Its texture coordinates count from the bottom.
    static void* TextureId(std::shared_ptr<Texture> texture);

private:
    friend class GuiComponent;

    static void Add(GuiComponent& component);
    static void Remove(GuiComponent& component);
};

}  // namespace engine
